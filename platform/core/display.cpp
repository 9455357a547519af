/*
 * Keeps the display tree: who owns which child, where objects stand, which listeners they have,
 * and which children a clip's timeline shows. advanceTree steps the playing clips; a step or a
 * jump ends in showFrame, which keeps, retires or instantiates children, and a new child clip
 * builds its own first frame in turn. Objects taken off the tree go to one shared list and live on
 * until releaseRetiredObjects runs. A revision counter, also shared, goes up with changes to the
 * picture.
 */
#include "display.h"

#include <algorithm>
#include <stdexcept>

#include "library.h"

namespace drav {

namespace {
uint64_t g_revision = 1;
std::vector<std::unique_ptr<DisplayObject>>& retired() {
  static std::vector<std::unique_ptr<DisplayObject>> objects;
  return objects;
}
}  // namespace

uint64_t displayRevision() { return g_revision; }
void markDisplayChanged() { ++g_revision; }

// Takes ownership and puts off destruction, so that an object removed by its own handler is still
// alive when dispatch returns to it. For the same reason releaseRetiredObjects must not run inside
// a handler.
void retireObject(std::unique_ptr<DisplayObject> obj) {
  if (obj) retired().push_back(std::move(obj));
}

void releaseRetiredObjects() {
  // Destroying an object may retire more (a clip's children), so drain until empty.
  while (!retired().empty()) {
    // The list is moved out before anything is destroyed, so objects retired by a destructor land
    // in the emptied list and not in the one being cleared.
    auto batch = std::move(retired());
    retired().clear();
    batch.clear();
  }
}

const char* eventName(Ev ev) {
  switch (ev) {
    case Ev::Press:
      return "press";
    case Ev::Release:
      return "release";
    case Ev::ReleaseOutside:
      return "releaseOutside";
    case Ev::Move:
      return "move";
    case Ev::RollOut:
      return "rollOut";
  }
  return "?";
}

// ---- DisplayObject ----

void DisplayObject::setVisible(bool v) {
  if (visible_ != v) {
    visible_ = v;
    markDisplayChanged();
  }
}

// Works by ratio: at scaleX 0.5 and a width of 50, asking for 100 gives scaleX 1. A width of 0
// offers no ratio, so the object is left as it is.
void DisplayObject::setWidth(double w) {
  double current = width();
  if (current > 0) setScaleX(scaleX_ * w / current);
}

void DisplayObject::setHeight(double h) {
  double current = height();
  if (current > 0) setScaleY(scaleY_ * h / current);
}

Matrix DisplayObject::globalMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

// Looks at the visible flags alone, up to the root; an object with alpha 0 still counts as shown.
bool DisplayObject::shownOnScreen() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible_) return false;
  return true;
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

namespace {
// The pointer in screen pixels, kept by the stage.
Point g_pointer{-1e9, -1e9};
}  // namespace

// One pointer serves all objects and is converted on each read, so an object that moves under a
// resting finger reads new coordinates. Until the first call it lies at -1e9 on both axes.
void setGlobalPointer(Point p) { g_pointer = p; }

double DisplayObject::mouseX() const { return globalToLocal(g_pointer).x; }
double DisplayObject::mouseY() const { return globalToLocal(g_pointer).y; }

// Type and key together identify a listener. Adding the same pair again swaps the handler in its
// old place, so it never fires twice for one event.
void DisplayObject::addEventListener(Ev type, const std::string& key, Handler handler) {
  for (Listener& l : listeners_) {
    if (l.type == type && l.key == key) {
      l.handler = std::move(handler);
      return;
    }
  }
  listeners_.push_back({type, key, std::move(handler)});
}

void DisplayObject::removeEventListener(Ev type, const std::string& key) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool DisplayObject::hasEventListener(Ev type, const std::string& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && l.key == key; });
}

std::vector<std::string> DisplayObject::listenerKeys(Ev type) const {
  std::vector<std::string> keys;
  for (const Listener& l : listeners_)
    if (l.type == type) keys.push_back(l.key);
  return keys;
}

// Works through a list of keys and looks each one up afresh, so handlers may add and remove
// listeners meanwhile: one removed by an earlier handler is skipped, and one added under an
// unlisted key waits for the next event.
void DisplayObject::dispatch(const Event& ev, const std::vector<std::string>& keys) {
  Event e = ev;
  e.currentTarget = this;
  // Removing this object or an ancestor cuts a parent link, after which root() ends somewhere
  // else.
  const DisplayObject* startRoot = root();
  for (const std::string& key : keys) {
    if (root() != startRoot) return;  // an earlier listener took this object off the stage
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const Listener& l) { return l.type == ev.type && l.key == key; });
    if (it == listeners_.end()) continue;
    Handler handler = it->handler;  // the listener may remove itself while it runs
    handler(e);
  }
}

// ---- Container ----

DisplayObject* Container::addChild(std::unique_ptr<DisplayObject> child) {
  return addChildAt(std::move(child), children_.size());
}

DisplayObject* Container::addChildAt(std::unique_ptr<DisplayObject> child, size_t index) {
  DisplayObject* raw = child.get();
  if (raw->parent_) raw->parent_->removeChild(raw);
  raw->parent_ = this;
  // An index past the end appends. In a clip a low index lasts only until the next frame change,
  // when showFrame puts code-made children back on top.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  markDisplayChanged();
  return raw;
}

// Does nothing if the object is not a direct child. A timeline child removed this way comes back
// as a new instance at the next frame change that its placement spans.
void Container::removeChild(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  std::unique_ptr<DisplayObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  retireObject(std::move(owned));
  markDisplayChanged();
}

// An object contains itself; null gives false.
bool Container::contains(const DisplayObject* child) const {
  for (const DisplayObject* o = child; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

DisplayObject* Container::getChildByName(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

// Searches depth first in stacking order and ends at the first visible match. A hidden match is
// only remembered, in case no visible one turns up, and anything below a hidden parent counts as
// hidden.
void Container::findInto(const std::string& name, DisplayObject*& firstVisible, DisplayObject*& firstHidden,
                         bool parentsShown) const {
  for (const auto& c : children_) {
    bool shown = parentsShown && c->visible();
    if (c->name() == name) {
      if (shown && !firstVisible) firstVisible = c.get();
      if (!shown && !firstHidden) firstHidden = c.get();
    }
    if (firstVisible) return;
    if (Container* sub = c->asContainer()) sub->findInto(name, firstVisible, firstHidden, shown);
    if (firstVisible) return;
  }
}

DisplayObject* Container::find(const std::string& name) const {
  DisplayObject *visible = nullptr, *hidden = nullptr;
  findInto(name, visible, hidden, true);
  return visible ? visible : hidden;
}

Rect Container::contentBounds() const {
  Rect r;
  for (const auto& c : children_) {
    // Hidden children do not widen the container, so showing or hiding one can change its measured
    // size.
    if (!c->visible()) continue;
    r.include(c->boundsInParent());
  }
  return r;
}

// ---- Shape and Text ----

bool Shape::hitsOwnContent(Point p) const {
  for (const Primitive& prim : def_->primitives) {
    if (!prim.bounds.contains(p)) continue;
    if (prim.hasFill && polygonsContain(prim.flat, p)) return true;
    // Half the width, because a stroke spreads equally to both sides of its outline: a width of 10
    // reaches 5 from the line.
    if (prim.hasStroke && polylinesNear(prim.flat, p, prim.strokeWidth / 2, prim.closed)) return true;
  }
  return false;
}

void Text::setText(const std::string& t) {
  if (def_.value != t) {
    def_.value = t;
    markDisplayChanged();
  }
}

// ---- Clip ----

Clip::Clip(const SymbolDef* def, const Library* lib) : def_(def), lib_(lib) {
  frame_ = 0;  // nothing shown yet, so that frame 1 builds its children
  showFrame(1);
  playing_ = def_ && def_->autoplay && def_->frames > 1;
}

namespace {
bool strictFrames = false;
}

void setStrictFrames(bool strict) { strictFrames = strict; }

// Frames count from 1, so 0 can mean "no such label". The label forms of gotoAndStop and
// gotoAndPlay then leave both frame and playing state alone.
int Clip::resolve(const std::string& label) const {
  if (!def_) return 0;
  int frame = def_->frameOf(label).value_or(0);
  // A player's build carries on past a content slip; a test build stops at it.
  if (!frame && strictFrames)
    throw std::logic_error("clip '" + name() + "' has no frame label '" + label + "'");
  return frame;
}

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  showFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
  if (int f = resolve(label)) gotoAndStop(f);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = totalFrames() > 1;
  showFrame(frame);
  // Tests frame_ and not the argument, because showFrame clamps: in a clip of 10 frames a jump to
  // 12 lands on 10, and a stop there holds it.
  if (def_ && def_->stops.count(frame_)) playing_ = false;
}

void Clip::gotoAndPlay(const std::string& label) {
  if (int f = resolve(label)) gotoAndPlay(f);
}

// Does not look at the stops, so a clip held on a stop frame can move on at the next advance.
void Clip::play() { playing_ = totalFrames() > 1; }

void Clip::advance() {
  if (!playing_ || !def_) return;
  // Catches a clip set playing while already on its last frame. Otherwise a clip of 3 frames
  // without loop stops as soon as it shows 3, and one with loop goes from 3 to 1.
  if (frame_ >= def_->frames && !def_->loop) {
    playing_ = false;
    return;
  }
  showFrame(frame_ >= def_->frames ? 1 : frame_ + 1);
  if (def_->stops.count(frame_) || (frame_ >= def_->frames && !def_->loop)) playing_ = false;
}

// The clip steps before its children, so a child clip made by this step is advanced in the same
// walk: with autoplay it goes straight on to frame 2.
void Clip::advanceTree() {
  advance();
  // Index loop: a clip's advance may rebuild the children of that clip only, never ours.
  for (size_t i = 0; i < numChildren(); ++i)
    if (Clip* c = childAt(i)->asClip()) c->advanceTree();
}

void Clip::applyKeys(DisplayObject& obj, const PlacementDef& pl) const {
  if (pl.keys.empty()) return;
  // The key at or before this frame, and the next one to tween towards.
  const Key* prev = nullptr;
  const Key* next = nullptr;
  for (const Key& k : pl.keys) {
    if (k.frame <= frame_) prev = &k;
    if (k.frame > frame_ && !next) next = &k;
  }
  // Before the first key, prev and next are the same key, so t stays 0 and the first key's values
  // hold. The keys must be in ascending frame order.
  if (!prev) prev = &pl.keys.front();
  double t = 0;
  if (next && next->frame > prev->frame) {
    // Between keys at 10 and 20, frame 15 gives t 0.5, which Ease::In turns into 0.25 and
    // Ease::Out into 0.75.
    t = double(frame_ - prev->frame) / double(next->frame - prev->frame);
    if (prev->ease == Ease::In) t = t * t;
    if (prev->ease == Ease::Out) t = 1 - (1 - t) * (1 - t);
  }
  // A property that prev leaves out starts from the placement's value, not from an older key; one
  // that next leaves out holds without a tween.
  auto value = [&](const std::optional<double> Key::*field, double fallback) {
    double a = (prev->*field).value_or(fallback);
    if (!next || !(next->*field)) return a;
    return a + (*(next->*field) - a) * std::max(0.0, t);
  };
  // All six are written at every frame change, so a position set by code on a keyed child is lost
  // then. Children without keys keep theirs.
  obj.setX(value(&Key::x, pl.x));
  obj.setY(value(&Key::y, pl.y));
  obj.setScaleX(value(&Key::scaleX, pl.scaleX));
  obj.setScaleY(value(&Key::scaleY, pl.scaleY));
  obj.setRotation(value(&Key::rotation, pl.rotation));
  obj.setAlpha(value(&Key::alpha, pl.alpha));
}

void Clip::showFrame(int frame) {
  if (!def_) return;
  frame = std::clamp(frame, 1, def_->frames);
  // Going to the frame already shown rebuilds nothing and calls no reporter.
  if (frame == frame_) return;
  frame_ = frame;
  markDisplayChanged();
  auto& kids = children();
  // Children of the timeline that do not span the new frame leave; code-made children stay.
  std::vector<std::unique_ptr<DisplayObject>> kept;
  std::vector<std::unique_ptr<DisplayObject>> made;  // code-made, kept on top in their order
  for (auto& c : kids) {
    const PlacementDef* pl = c->placement_;
    if (!pl) {
      made.push_back(std::move(c));
    } else if (pl->from <= frame && frame <= pl->to) {
      kept.push_back(std::move(c));
    } else {
      c->parent_ = nullptr;
      retireObject(std::move(c));
    }
  }
  kids.clear();
  // Rebuild in authored stacking order, reusing the instances that span both frames.
  for (const PlacementDef& pl : def_->children) {
    // From frame 1 to 2, a placement spanning 1 to 3 keeps its instance and state, one spanning
    // only 1 has been retired above, and one starting at 2 is made new.
    if (pl.from > frame || frame > pl.to) continue;
    // Instances are matched by the address of their placement, so def_->children must not be
    // reallocated while they live. Entries already taken are null, hence the test of c.
    auto it =
        std::find_if(kept.begin(), kept.end(), [&](const auto& c) { return c && c->placement_ == &pl; });
    std::unique_ptr<DisplayObject> obj;
    if (it != kept.end()) {
      obj = std::move(*it);
    } else {
      obj = drav::instantiate(pl, lib_);
    }
    obj->parent_ = this;
    applyKeys(*obj, pl);
    // The frame counts from the start of the span: a holder placed from 5 shows its frame 3 when
    // the parent shows 7.
    if (Clip* holder = pl.followsParent ? obj->asClip() : nullptr) holder->showFrame(frame - pl.from + 1);
    kids.push_back(std::move(obj));
  }
  for (auto& c : made) kids.push_back(std::move(c));
  // Comes last, when the children are complete and in order.
  if (reporter_) reporter_(*this);
}

std::unique_ptr<DisplayObject> instantiate(const PlacementDef& pl, const Library* lib) {
  std::unique_ptr<DisplayObject> obj;
  switch (pl.kind) {
    case PlacementDef::Symbol: {
      // Must come before the Clip is made, as its constructor builds frame 1 at once from the
      // symbol's children.
      if (lib && pl.symbol) lib->readDeferred(*pl.symbol);  // a level's objects, on first showing
      auto clip = std::make_unique<Clip>(pl.symbol, lib);
      // gotoAndStop also ends autoplay, so a child that starts on another frame stands still
      // unless the placement sets play.
      if (pl.startFrame != 1) clip->gotoAndStop(pl.startFrame);
      if (pl.play.has_value()) {
        if (*pl.play)
          clip->play();
        else
          clip->stop();
      }
      obj = std::move(clip);
      break;
    }
    case PlacementDef::Shape:
      obj = std::make_unique<Shape>(pl.shape);
      break;
    case PlacementDef::Text:
      obj = std::make_unique<Text>(pl.text);
      break;
  }
  obj->setName(pl.name);
  // Marks the object as a timeline child for showFrame. Only the address is kept, so the placement
  // must outlive the object.
  obj->placement_ = &pl;
  obj->setX(pl.x);
  obj->setY(pl.y);
  obj->setScaleX(pl.scaleX);
  obj->setScaleY(pl.scaleY);
  obj->setRotation(pl.rotation);
  obj->setAlpha(pl.alpha);
  obj->setVisible(pl.visible);
  return obj;
}

}  // namespace drav
