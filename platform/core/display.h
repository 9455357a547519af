#pragma once
// The display tree: objects with a transform, containers, authored clips with frames,
// vector shapes and text fields, and the pointer listeners registered on them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content_defs.h"
#include "geometry.h"

namespace drav {

class Container;
class Clip;
class Text;
class Shape;
class Stage;
class DisplayObject;
class Library;

enum class Ev { Press, Release, ReleaseOutside, Move, RollOut };
const char* eventName(Ev ev);

struct Event {
  Ev type;
  DisplayObject* target;         // the innermost object under the pointer (or the pressed one)
  DisplayObject* currentTarget;  // the object whose listener runs
};

using Handler = std::function<void(const Event&)>;

// A listener is known by its key (the handler's name), so that removing it needs no
// handle and removing one that is not registered is harmless.
struct Listener {
  Ev type;
  std::string key;
  Handler handler;
};

// Every change that can alter the picture bumps this counter; a frame whose counter did not
// move since the last drawing needs no drawing.
uint64_t displayRevision();
void markDisplayChanged();
// The pointer in screen pixels, which every object's mouseX and mouseY read.
void setGlobalPointer(Point screen);

class DisplayObject {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject() = default;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v) { set(x_, v); }
  void setY(double v) { set(y_, v); }
  void setScaleX(double v) { set(scaleX_, v); }
  void setScaleY(double v) { set(scaleY_, v); }
  void setRotation(double v) { set(rotation_, v); }
  void setAlpha(double v) { set(alpha_, v); }
  void setVisible(bool v);
  // An object that is not touchable (with its children) lets touches through to what is below.
  bool touchable() const { return touchable_; }
  void setTouchable(bool t) { touchable_ = t; }

  // Size of the current content in the parent's space; setting it scales the object.
  double width() const { return boundsInParent().w; }
  double height() const { return boundsInParent().h; }
  void setWidth(double w);
  void setHeight(double h);

  Container* parent() const { return parent_; }
  Matrix localMatrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }
  Matrix globalMatrix() const;  // own coordinates to screen pixels
  Point globalToLocal(Point screen) const { return globalMatrix().inverse().apply(screen); }
  Point localToGlobal(Point local) const { return globalMatrix().apply(local); }
  // True when this object and all its ancestors are visible.
  bool shownOnScreen() const;
  // The root of the tree this object hangs in (itself when it has no parent).
  const DisplayObject* root() const;

  // Bounds of the content in the object's own coordinates (visible children only).
  virtual Rect contentBounds() const = 0;
  Rect boundsInParent() const { return localMatrix().apply(contentBounds()); }
  Rect globalBounds() const { return globalMatrix().apply(contentBounds()); }
  // True when the point (own coordinates) falls on drawn content of this object itself.
  virtual bool hitsOwnContent(Point) const { return false; }

  // The pointer in this object's coordinates, readable at any time.
  double mouseX() const;
  double mouseY() const;

  void addEventListener(Ev type, const std::string& key, Handler handler);
  void removeEventListener(Ev type, const std::string& key);
  bool hasEventListener(Ev type, const std::string& key) const;
  bool hasAnyListener() const { return !listeners_.empty(); }
  const std::vector<Listener>& listeners() const { return listeners_; }
  // The keys of the listeners for one event type, in registration order.
  std::vector<std::string> listenerKeys(Ev type) const;
  // Runs the listeners of `keys` for the event; one removed by an earlier listener does not run.
  void dispatch(const Event& ev, const std::vector<std::string>& keys);

  virtual Container* asContainer() { return nullptr; }
  virtual Clip* asClip() { return nullptr; }
  virtual Text* asText() { return nullptr; }
  virtual Shape* asShape() { return nullptr; }

  // The content placement this object was created from; null for objects the code made.
  const PlacementDef* placement() const { return placement_; }
  // Expires when the object is destroyed; see ObjRef.
  std::weak_ptr<char> lifeToken() const { return alive_; }

 protected:
  void set(double& field, double v) {
    if (field != v) {
      field = v;
      markDisplayChanged();
    }
  }

 private:
  friend class Container;
  friend class Clip;
  friend std::unique_ptr<DisplayObject> instantiate(const PlacementDef& pl, const Library* lib);
  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool touchable_ = true;
  Container* parent_ = nullptr;
  const PlacementDef* placement_ = nullptr;
  std::vector<Listener> listeners_;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

// A reference that reads as null once its object is destroyed, for holding an object across
// ticks (a pressed object, the overlay laid last) without dangling.
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(DisplayObject* obj) : ptr_(obj), alive_(obj ? obj->lifeToken() : std::weak_ptr<char>()) {}  // NOLINT
  DisplayObject* get() const { return alive_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjRef& o) const { return get() == o.get(); }

 private:
  DisplayObject* ptr_ = nullptr;
  std::weak_ptr<char> alive_;
};

// Objects removed from the tree are kept until the event or tick that removed them has
// finished, so that a handler may remove the very object whose listener is running.
void retireObject(std::unique_ptr<DisplayObject> obj);
void releaseRetiredObjects();

class Container : public DisplayObject {
 public:
  Container* asContainer() override { return this; }

  DisplayObject* addChild(std::unique_ptr<DisplayObject> child);
  DisplayObject* addChildAt(std::unique_ptr<DisplayObject> child, size_t index);
  // Removes the child from the tree; it stays alive until the current event or tick ends.
  void removeChild(DisplayObject* child);
  bool contains(const DisplayObject* child) const;

  size_t numChildren() const { return children_.size(); }
  DisplayObject* childAt(size_t i) const { return children_[i].get(); }
  // The first direct child of that name.
  DisplayObject* getChildByName(const std::string& name) const;
  // Depth first through every descendant: the first visible one of that name, else the first hidden one.
  DisplayObject* find(const std::string& name) const;
  template <class T>
  T* findAs(const std::string& name) const;

  Rect contentBounds() const override;

 protected:
  std::vector<std::unique_ptr<DisplayObject>>& children() { return children_; }

 private:
  void findInto(const std::string& name, DisplayObject*& firstVisible, DisplayObject*& firstHidden,
                bool parentsShown) const;
  std::vector<std::unique_ptr<DisplayObject>> children_;
};

class Shape : public DisplayObject {
 public:
  explicit Shape(std::shared_ptr<const ShapeDef> def) : def_(std::move(def)) {}
  Shape* asShape() override { return this; }
  const ShapeDef& def() const { return *def_; }
  Rect contentBounds() const override { return def_->bounds; }
  bool hitsOwnContent(Point p) const override;

 private:
  std::shared_ptr<const ShapeDef> def_;
};

class Text : public DisplayObject {
 public:
  explicit Text(TextDef def) : def_(std::move(def)) {}
  Text* asText() override { return this; }
  const std::string& text() const { return def_.value; }
  void setText(const std::string& t);
  const TextDef& def() const { return def_; }
  Rect contentBounds() const override { return def_.box; }
  bool hitsOwnContent(Point p) const override { return def_.box.contains(p); }

 private:
  TextDef def_;
};

// In strict mode (the tests) a clip asked for a label it lacks throws instead of staying put.
void setStrictFrames(bool strict);

// A clip plays the timeline of a symbol: numbered frames, labels, stop marks, children that
// span frames, and tweened properties. A clip without a symbol is a plain container.
class Clip : public Container {
 public:
  Clip() = default;
  Clip(const SymbolDef* def, const Library* lib);
  Clip* asClip() override { return this; }

  const SymbolDef* symbol() const { return def_; }
  int currentFrame() const { return frame_; }
  int totalFrames() const { return def_ ? def_->frames : 1; }
  std::string currentLabel() const { return def_ ? def_->labelOf(frame_) : std::string(); }
  std::string labelInForce() const { return def_ ? def_->labelAtOrBefore(frame_) : std::string(); }
  bool isPlaying() const { return playing_; }
  bool hasLabel(const std::string& label) const { return def_ && def_->frameOf(label).has_value(); }

  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play();
  void stop() { playing_ = false; }

  // One tick of playback: the next frame, or a stop, or a loop back to frame 1.
  void advance();
  // Advances this clip and every playing clip below it (children first seen this tick included).
  void advanceTree();

  // A tag under which frame changes are reported (the game reports its scene this way).
  void setFrameReporter(std::function<void(const Clip&)> reporter) { reporter_ = std::move(reporter); }

 private:
  int resolve(const std::string& label) const;
  void showFrame(int frame);
  void applyKeys(DisplayObject& obj, const PlacementDef& pl) const;

  const SymbolDef* def_ = nullptr;
  const Library* lib_ = nullptr;
  int frame_ = 1;
  bool playing_ = false;
  std::function<void(const Clip&)> reporter_;
};

template <class T>
T* Container::findAs(const std::string& name) const {
  DisplayObject* o = find(name);
  if (!o) return nullptr;
  if constexpr (std::is_same_v<T, Clip>) return o->asClip();
  if constexpr (std::is_same_v<T, Text>) return o->asText();
  if constexpr (std::is_same_v<T, Shape>) return o->asShape();
  if constexpr (std::is_same_v<T, Container>) return o->asContainer();
  if constexpr (std::is_same_v<T, DisplayObject>) return o;
}

// Builds a display object for a placement (a clip instance, a shape or a text).
std::unique_ptr<DisplayObject> instantiate(const PlacementDef& pl, const Library* lib);

}  // namespace drav
