#pragma once
// The stage: the screen the application object hangs on, the frame tick with its per-frame
// drivers, and the pointer input that it hit-tests and delivers to display objects.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display.h"
#include "services.h"

namespace drav {

class Stage;

// The application object: sits unscaled at the screen's top-left corner, holds the scene.
class Application : public Clip {
 public:
  // Runs once when the application object is placed on the stage.
  virtual void addedToStage(Stage& stage) = 0;
  virtual void activate() {}
  virtual void deactivate() {}
  // The platform's back key. Returns true when the platform's default action is suppressed.
  virtual bool backKey() { return false; }
  // Named game state for scripts (`lvl`, `hoogste`, `frame` and the like); nullopt when unknown.
  virtual std::optional<std::string> inspect(const std::string&) const { return std::nullopt; }
};

class Stage {
 public:
  static constexpr int kTicksPerSecond = 60;
  static constexpr double kSceneWidth = 600;

  Stage(int width, int height, Host& host);
  ~Stage();

  int width() const { return width_; }
  int height() const { return height_; }
  Host& host() { return host_; }

  // Places the application on the stage and runs its start-up.
  void start(std::unique_ptr<Application> app);
  Application* app() const { return app_.get(); }

  // Scene space: 600 units across the screen's width, origin at the screen's centre.
  double sceneScale() const { return width_ / kSceneWidth; }
  Point sceneToScreen(Point scene) const;
  Point screenToScene(Point screen) const;

  // Pointer input in screen pixels, primary pointer only.
  void pointerDown(Point screen);
  void pointerMove(Point screen);
  void pointerUp(Point screen);
  Point pointer() const { return pointer_; }
  bool pointerIsDown() const { return pressed_.has_value(); }

  void backKey();
  void activate();
  void deactivate();

  // Per-frame drivers, run in registration order. A driver added during a tick first runs on
  // the next tick; one removed during a tick does not run again, not even later in that tick.
  void addDriver(const std::string& name, std::function<void()> step);
  void removeDriver(const std::string& name);
  bool hasDriver(const std::string& name) const;
  std::vector<std::string> driverNames() const;

  // One tick: playing clips advance, then the drivers run.
  void tick();
  int64_t tickCount() const { return ticks_; }

  // The innermost visible object under a screen point, or null.
  DisplayObject* hitTest(Point screen) const;

  // True when something visible changed since the last call of `markDrawn`.
  bool needsDrawing() const { return displayRevision() != drawnRevision_; }
  void markDrawn() { drawnRevision_ = displayRevision(); }

 private:
  struct Driver {
    std::string name;
    std::function<void()> step;
    uint64_t id;
    bool active;
  };
  void deliver(Ev type, const std::vector<DisplayObject*>& chain, DisplayObject* target);
  void deliverTo(Ev type, DisplayObject* obj, DisplayObject* target);
  std::vector<DisplayObject*> chainOf(DisplayObject* leaf) const;
  void updateHover(const std::vector<DisplayObject*>& chain);
  void finishEvent();

  int width_, height_;
  Host& host_;
  std::unique_ptr<Application> app_;
  Point pointer_{-1e9, -1e9};
  std::optional<std::vector<ObjRef>> pressed_;  // the chain under the press
  std::vector<ObjRef> hover_;
  std::vector<Driver> drivers_;
  uint64_t nextDriverId_ = 1;
  int64_t ticks_ = 0;
  uint64_t drawnRevision_ = ~uint64_t(0);
};

// The application the platform runs; the game provides it.
std::unique_ptr<Application> createApplication(Host& host);

}  // namespace drav
