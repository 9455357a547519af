/*
 * Ties a level's listeners and named fields to the life of its object. Registrations pass through
 * add, which records each in listeners_ so that removeListeners can find them again. Field lookups
 * build a new FieldTable from describeFields on each call.
 */
#include "level/level.h"

#include "app/main.h"

namespace drav {

std::optional<FieldRef> FieldTable::find(const std::string& name) const {
  for (const Entry& e : entries_)
    if (name == e.name) return e.ref;
  return std::nullopt;
}

std::vector<std::string> FieldTable::describe() const {
  std::vector<std::string> all;
  for (const Entry& e : entries_) all.push_back(std::string(e.name) + "=" + formatField(e.ref));
  return all;
}

std::string formatField(const FieldRef& ref) {
  if (auto flag = std::get_if<bool*>(&ref)) return **flag ? "1" : "0";
  if (auto real = std::get_if<double*>(&ref)) return formatReal(**real);
  if (auto whole = std::get_if<int*>(&ref)) return std::to_string(**whole);
  if (auto words = std::get_if<std::string*>(&ref)) return **words;
  std::string all;
  // The comma waits until the text is non-empty, so 3, 0, 5 gives "3,0,5" and an empty span gives
  // "".
  for (int v : std::get<std::span<int>>(ref)) all += (all.empty() ? "" : ",") + std::to_string(v);
  return all;
}

Level::~Level() { removeListeners(); }

std::optional<FieldRef> Level::field(const std::string& name) {
  FieldTable table;
  describeFields(table);
  // The table is local, but the reference found points into this level and must not be used after
  // its destruction.
  return table.find(name);
}

void Level::removeListeners() {
  for (const Registration& r : listeners_)
    if (DisplayObject* o = r.target.get()) o->removeEventListener(r.ev, r.handler);
  // Emptying the list leaves the destructor nothing to do when endLevelVisit has already made this
  // call.
  listeners_.clear();
}

DisplayObject& Level::objectNamed(const std::string& name) { return m.obj(name); }

void Level::add(DisplayObject& o, Ev ev, const std::string& handler, Handler fn) {
  forget(o, ev, handler);  // registering a key again replaces its listener
  o.addEventListener(ev, handler, std::move(fn));
  listeners_.push_back({ObjRef(&o), ev, handler});
}

void Level::unlisten(const std::string& name, Ev ev, const std::string& handler) {
  unlisten(m.obj(name), ev, handler);
}

void Level::unlisten(DisplayObject& o, Ev ev, const std::string& handler) {
  o.removeEventListener(ev, handler);
  forget(o, ev, handler);
}

void Level::forget(DisplayObject& o, Ev ev, const std::string& handler) {
  // Records under this key whose object is gone are dropped too, as they have no listener left to
  // remove.
  std::erase_if(listeners_, [&](const Registration& r) {
    return r.ev == ev && r.handler == handler && (r.target.get() == &o || !r.target);
  });
}

void Level::unlistenPressAndLift(const std::string& name, const std::string& press, const std::string& lift) {
  unlisten(name, Ev::Press, press);
  unlisten(name, Ev::Release, lift);
  unlisten(name, Ev::ReleaseOutside, lift);
}

}  // namespace drav
