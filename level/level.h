#pragma once
// One visit of one level. The lifecycle makes the level's object when the visit begins and
// destroys it when the visit ends; the object holds all of the level's own state and owns every
// listener it registered, so ending the visit removes them and the next visit starts afresh.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "display.h"
#include "small_call.h"

namespace drav {

class Main;

// A field of a level by reference, as scripts and tests read it by name.
using FieldRef = std::variant<int*, bool*, double*, std::string*, std::span<int>>;

// The fields a level shows by name. A level lists them once, in `describeFields`.
class FieldTable {
 public:
  void add(const char* name, int& v) { entries_.push_back({name, &v}); }
  void add(const char* name, bool& v) { entries_.push_back({name, &v}); }
  void add(const char* name, double& v) { entries_.push_back({name, &v}); }
  void add(const char* name, std::string& v) { entries_.push_back({name, &v}); }
  void add(const char* name, std::span<int> v) { entries_.push_back({name, v}); }
  std::optional<FieldRef> find(const std::string& name) const;
  // Every field as "name=value", in the order listed.
  std::vector<std::string> describe() const;

 private:
  struct Entry {
    const char* name;
    FieldRef ref;
  };
  std::vector<Entry> entries_;
};

// Flags as 1/0, reals rounded to two decimals, arrays as their values joined by commas.
std::string formatField(const FieldRef& ref);

class Level {
 public:
  explicit Level(Main& main) : m(main) {}
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;
  // Removes every listener the level still has registered.
  virtual ~Level();

  // Gives every field its starting value, lays the frame out and registers the listeners.
  virtual void setUp() = 0;
  // Once a frame while the level is active and the app is in front, before the success test.
  virtual void step() {}
  // Hides what the level hides when its visit ends; the listeners go with the object.
  virtual void tearDown() {}
  // The level's fields by name, for scripts (`expect rem3`) and tests.
  virtual void describeFields(FieldTable&) {}

  std::optional<FieldRef> field(const std::string& name);
  // Removes the listeners now: the lifecycle ends a visit before it lets the object go.
  void removeListeners();

 protected:
  // Registers a listener keyed by the handler's name; the level removes it when it goes. The code
  // is a callable taking the event or nothing.
  template <class F>
  void listen(const std::string& name, Ev ev, const std::string& handler, const F& fn) {
    listen(objectNamed(name), ev, handler, fn);
  }
  template <class F>
  void listen(DisplayObject& o, Ev ev, const std::string& handler, const F& fn) {
    add(o, ev, handler, toHandler(fn));
  }
  void unlisten(const std::string& name, Ev ev, const std::string& handler);
  void unlisten(DisplayObject& o, Ev ev, const std::string& handler);
  // A press, and the lift of that finger wherever it is lifted (over the object, or anywhere else
  // as a release outside), so that a drag or a hold always ends with the finger.
  template <class P, class L>
  void listenPressAndLift(const std::string& name, const std::string& press, const P& onPress,
                          const std::string& lift, const L& onLift) {
    DisplayObject& o = objectNamed(name);
    listen(o, Ev::Press, press, onPress);
    listen(o, Ev::Release, lift, onLift);
    listen(o, Ev::ReleaseOutside, lift, onLift);
  }
  void unlistenPressAndLift(const std::string& name, const std::string& press, const std::string& lift);

  Main& m;

 private:
  struct Registration {
    ObjRef target;
    Ev ev;
    std::string handler;
  };
  DisplayObject& objectNamed(const std::string& name);
  void add(DisplayObject& o, Ev ev, const std::string& handler, Handler fn);
  void forget(DisplayObject& o, Ev ev, const std::string& handler);
  std::vector<Registration> listeners_;
};

}  // namespace drav
