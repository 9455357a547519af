/*
 * Connects the platform's pointer input, keys and ticks to the application's display tree. A
 * pointer call hit-tests the tree, builds the chain from the object hit up to the root, and
 * delivers the event along it; presses and moves update the hover chain first. Handlers may change
 * the tree meanwhile, so chains kept between calls hold ObjRefs, and delivery checks that an
 * object still hangs under the application. Retired objects are released by finishEvent, after the
 * handlers, because the chain in use holds bare pointers.
 */
#include "stage.h"

#include <algorithm>

namespace drav {

namespace {

// Searches children from last to first, so a later sibling wins. A container is never the hit
// itself, and one that is hidden or untouchable shuts out its whole subtree.
DisplayObject* hitIn(DisplayObject& obj, const Matrix& parentMatrix, Point screen) {
  if (!obj.visible() || !obj.touchable()) return nullptr;
  Matrix m = parentMatrix * obj.localMatrix();
  if (Container* c = obj.asContainer()) {
    for (size_t i = c->numChildren(); i-- > 0;)
      if (DisplayObject* hit = hitIn(*c->childAt(i), m, screen)) return hit;
    return nullptr;
  }
  // The screen point has to be taken back into the object's own coordinates, which a matrix
  // without an inverse cannot do.
  if (!m.invertible()) return nullptr;
  return obj.hitsOwnContent(m.inverse().apply(screen)) ? &obj : nullptr;
}

bool chainHolds(const std::vector<DisplayObject*>& chain, const DisplayObject* obj) {
  return std::find(chain.begin(), chain.end(), obj) != chain.end();
}

}  // namespace

// A size of at least 1 keeps sceneScale above zero, which screenToScene divides by.
Stage::Stage(int width, int height, Host& host)
    : width_(std::max(1, width)), height_(std::max(1, height)), host_(host) {}

Stage::~Stage() {
  // The application goes first, so that objects retired during its teardown are released as well.
  app_.reset();
  releaseRetiredObjects();
}

void Stage::start(std::unique_ptr<Application> app) {
  // Stored before addedToStage runs, so start-up code already finds it through app().
  app_ = std::move(app);
  app_->addedToStage(*this);
  finishEvent();
}

// Both axes use the width's scale: on a screen 1200 wide the scale is 2, and scene x = 100 lands
// at 600 + 200 = 800.
Point Stage::sceneToScreen(Point scene) const {
  return {width_ / 2.0 + scene.x * sceneScale(), height_ / 2.0 + scene.y * sceneScale()};
}

Point Stage::screenToScene(Point screen) const {
  return {(screen.x - width_ / 2.0) / sceneScale(), (screen.y - height_ / 2.0) / sceneScale()};
}

DisplayObject* Stage::hitTest(Point screen) const {
  if (!app_) return nullptr;
  return hitIn(*app_, Matrix{}, screen);
}

// Ordered from the leaf to the root. While there is an application the chain is never empty, which
// the callers rely on when they take its front.
std::vector<DisplayObject*> Stage::chainOf(DisplayObject* leaf) const {
  std::vector<DisplayObject*> chain;
  for (DisplayObject* o = leaf; o; o = o->parent()) chain.push_back(o);
  if (chain.empty() && app_) chain.push_back(app_.get());  // a touch on nothing still reaches the application
  return chain;
}

void Stage::deliver(Ev type, const std::vector<DisplayObject*>& chain, DisplayObject* target) {
  // Listeners registered while the event travels (a level set up by a press) do not hear it.
  std::vector<std::vector<std::string>> keys;
  for (DisplayObject* obj : chain) keys.push_back(obj->listenerKeys(type));
  for (size_t i = 0; i < chain.size(); ++i) {
    // An earlier handler may have taken the object off the stage; it hears no more.
    if (keys[i].empty() || chain[i]->root() != app_.get()) continue;
    chain[i]->dispatch(Event{type, target, chain[i]}, keys[i]);
  }
}

void Stage::deliverTo(Ev type, DisplayObject* obj, DisplayObject* target) {
  if (obj && obj->root() == app_.get()) obj->dispatch(Event{type, target, obj}, obj->listenerKeys(type));
}

// Only objects that dropped out of the chain hear RollOut: going from button, panel, application
// to panel, application tells just the button.
void Stage::updateHover(const std::vector<DisplayObject*>& chain) {
  for (const ObjRef& ref : hover_) {
    DisplayObject* obj = ref.get();
    if (obj && !chainHolds(chain, obj)) deliverTo(Ev::RollOut, obj, obj);
  }
  hover_.assign(chain.begin(), chain.end());
}

void Stage::finishEvent() { releaseRetiredObjects(); }

void Stage::pointerDown(Point screen) {
  if (!app_) return;
  pointer_ = screen;
  setGlobalPointer(screen);
  DisplayObject* hit = hitTest(screen);
  auto chain = chainOf(hit);
  updateHover(chain);
  // Set before the event is delivered, so pointerIsDown is already true in a Press handler.
  pressed_ = std::vector<ObjRef>(chain.begin(), chain.end());
  deliver(Ev::Press, chain, chain.front());
  finishEvent();
}

void Stage::pointerMove(Point screen) {
  if (!app_) return;
  pointer_ = screen;
  setGlobalPointer(screen);
  auto chain = chainOf(hitTest(screen));
  updateHover(chain);
  deliver(Ev::Move, chain, chain.front());
  finishEvent();
}

void Stage::pointerUp(Point screen) {
  if (!app_) return;
  pointer_ = screen;
  setGlobalPointer(screen);
  auto chain = chainOf(hitTest(screen));
  // pressed_ is still set here, so pointerIsDown stays true in Release handlers and turns false
  // before ReleaseOutside goes out.
  deliver(Ev::Release, chain, chain.front());
  // Objects under the press that the release missed hear that it happened outside them.
  if (pressed_) {
    std::vector<ObjRef> pressed = std::move(*pressed_);
    pressed_.reset();
    // The target is the innermost object of the press, or null when its reference no longer yields
    // one; the rest of the chain is still told.
    DisplayObject* target = pressed.empty() ? nullptr : pressed.front().get();
    for (const ObjRef& ref : pressed) {
      DisplayObject* obj = ref.get();
      if (obj && !chainHolds(chain, obj)) deliverTo(Ev::ReleaseOutside, obj, target);
    }
  }
  finishEvent();
}

void Stage::backKey() {
  if (!app_) return;
  if (!app_->backKey()) host_.exitApp();
  finishEvent();
}

void Stage::activate() {
  if (app_) app_->activate();
  finishEvent();
}

void Stage::deactivate() {
  if (app_) app_->deactivate();
  finishEvent();
}

// Only active drivers count as duplicates, so one removed and added again within a tick gets a new
// entry with a new id, at the end of the order.
void Stage::addDriver(const std::string& name, std::function<void()> step) {
  for (const Driver& d : drivers_)
    if (d.active && d.name == name) return;  // registering twice changes nothing
  drivers_.push_back({name, std::move(step), nextDriverId_++, true});
}

// Only marks the entry: erasing it here would shift the indexes under the loop in tick, which
// drops marked entries once it has finished.
void Stage::removeDriver(const std::string& name) {
  for (Driver& d : drivers_)
    if (d.name == name) d.active = false;
}

bool Stage::hasDriver(const std::string& name) const {
  return std::any_of(drivers_.begin(), drivers_.end(),
                     [&](const Driver& d) { return d.active && d.name == name; });
}

std::vector<std::string> Stage::driverNames() const {
  std::vector<std::string> names;
  for (const Driver& d : drivers_)
    if (d.active) names.push_back(d.name);
  return names;
}

void Stage::tick() {
  ++ticks_;
  // Set before anything runs, so trace lines written during this tick carry its number.
  host_.setTick(ticks_);
  if (AudioBackend* audio = host_.audio()) audio->tick();
  if (app_) app_->advanceTree();
  // Only drivers registered before this tick run in it, each unless removed meanwhile.
  uint64_t lastId = nextDriverId_;
  // Ids grow along the vector, so the first one too new ends the loop: with lastId 4, drivers 1 to
  // 3 run and one added by their steps, id 4, waits.
  for (size_t i = 0; i < drivers_.size() && drivers_[i].id < lastId; ++i) {
    if (!drivers_[i].active) continue;
    auto step = drivers_[i].step;  // the vector may grow while the step runs
    step();
  }
  std::erase_if(drivers_, [](const Driver& d) { return !d.active; });
  finishEvent();
}

}  // namespace drav
