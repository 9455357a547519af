/*
 * Plays parsed commands against a stage without a window. run() passes each command to execute(),
 * which calls the stage directly or goes through a helper that first turns a target into a screen
 * point. No clock is involved: the commands that tick the stage are frames, drag and swipe, so a
 * script decides how much game time passes between two actions. Game state comes back as text,
 * which expect compares and print traces.
 */
#include "session.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "cairo_canvas.h"
#include "canvas.h"

namespace drav {

namespace {

// Rounds to two decimals and drops trailing zeros: 3.14159 becomes 314 hundredths, then "3.14",
// and 2.0 prints as "2".
std::string formatNumber(double v) {
  std::ostringstream s;
  s << std::round(v * 100) / 100;
  return s.str();
}

bool asNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == '\0';
}

}  // namespace

bool sameValue(const std::string& expected, const std::string& actual) {
  double e = 0, a = 0;
  // Comparing whole hundredths makes "2.50" equal "2.5", both being 250. If either side is not a
  // number, the texts must match exactly.
  if (asNumber(expected, e) && asNumber(actual, a)) return std::round(e * 100) == std::round(a * 100);
  return expected == actual;
}

Session::Session(const Config& config, const Library& lib, AppFactory factory, std::ostream* trace)
    : config_(config), lib_(lib) {
  if (config.storePath.empty())
    store_ = std::make_unique<MemoryStore>();
  else
    store_ = std::make_unique<FileStore>(config.storePath);
  // The host gets plain pointers to the store and the audio, so both members are declared ahead of
  // it and outlive it.
  host_ = std::make_unique<Host>(Host::Backends{store_.get(), &audio_, nullptr, nullptr});
  host_->library = &lib_;
  host_->launchOptions = config.gameOptions;
  host_->display = config.display;
  // Set before the stage starts, so that lines traced during start-up are caught. The sink keeps
  // the pointer, so the stream must outlive the session.
  if (trace) host_->setTraceSink([trace](const std::string& line) { *trace << line << '\n'; });
  stage_ = std::make_unique<Stage>(config.width, config.height, *host_);
  // The library, options and display are filled in by now, as the factory receives this host. A
  // ContentError thrown here leaves the constructor and is caught by runHeadless.
  stage_->start(factory(*host_));
}

void Session::frames(int n) {
  for (int i = 0; i < n && !host_->exitRequested(); ++i) stage_->tick();
}

DisplayObject* Session::lookup(const std::string& path) const {
  const Container* scope = stage_->app();
  DisplayObject* found = nullptr;
  size_t start = 0;
  // For "a/b", the first pass finds a in the application and makes it the scope, and the second
  // looks for b inside it. An object that is no container ends the loop with null.
  while (scope) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    found = scope->find(part);
    if (!found || slash == std::string::npos) return found;
    scope = found->asContainer();
    start = slash + 1;
  }
  return nullptr;
}

namespace {

// The properties `expect OBJ.PROP` reads; sizes are bounds in the parent's space, as the game
// reads them.
std::optional<std::string> propertyOf(DisplayObject& obj, const std::string& prop) {
  // Null for anything that is not a clip; such an object reports frame 1 and an empty label rather
  // than nothing.
  const Clip* clip = obj.asClip();
  if (prop == "visible") return obj.visible() ? "1" : "0";
  if (prop == "x") return formatNumber(obj.x());
  if (prop == "y") return formatNumber(obj.y());
  if (prop == "width") return formatNumber(obj.width());
  if (prop == "height") return formatNumber(obj.height());
  if (prop == "rotation") return formatNumber(obj.rotation());
  if (prop == "scaleX") return formatNumber(obj.scaleX());
  if (prop == "scaleY") return formatNumber(obj.scaleY());
  if (prop == "alpha") return formatNumber(obj.alpha());
  if (prop == "frame") return clip ? std::to_string(clip->currentFrame()) : "1";
  if (prop == "label") return clip ? clip->labelInForce() : std::string();
  if (prop == "text") return obj.asText() ? std::optional(obj.asText()->text()) : std::nullopt;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Session::valueOf(const std::string& name) const {
  // The last dot splits object from property. A name without a dot goes to the application's own
  // inspect().
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    DisplayObject* obj = lookup(name.substr(0, dot));
    if (!obj) return std::nullopt;
    return propertyOf(*obj, name.substr(dot + 1));
  }
  return stage_->app()->inspect(name);
}

std::optional<Point> Session::screenPoint(const ScriptTarget& t, std::string& failure) const {
  if (!t.byName()) return stage_->sceneToScreen(t.point);
  DisplayObject* obj = lookup(t.name);
  if (!obj) {
    failure = "no object named " + t.name;
    return std::nullopt;
  }
  // The centre is worked out when the command runs, so it reflects where the object is at that
  // moment.
  return obj->globalBounds().centre();
}

bool Session::pointerCommand(const ScriptCommand& cmd, std::string& failure) {
  // Stands in for a missing target, which the script allows for release.
  Point p = stage_->pointer();
  if (cmd.at) {
    auto sp = screenPoint(*cmd.at, failure);
    if (!sp) return false;
    p = *sp;
  }
  switch (cmd.kind) {
    case ScriptCommand::Press:
      stage_->pointerDown(p);
      break;
    case ScriptCommand::Move:
      stage_->pointerMove(p);
      break;
    case ScriptCommand::Release:
      stage_->pointerUp(p);
      break;
    default:  // tap
      // Press and release come with no tick between them.
      stage_->pointerDown(p);
      stage_->pointerUp(p);
      break;
  }
  return true;
}

bool Session::dragCommand(const ScriptCommand& cmd, std::string& failure) {
  // Both ends are resolved before the press, so an unknown name fails without leaving the pointer
  // down. The destination is fixed here and does not follow an object that moves during the drag.
  auto from = screenPoint(*cmd.at, failure);
  if (!from) return false;
  auto to = screenPoint(*cmd.to, failure);
  if (!to) return false;
  stage_->pointerDown(*from);
  for (int i = 1; i <= cmd.count && !host_->exitRequested(); ++i) {
    stage_->tick();
    // With 10 steps from x 100 to x 200, the first move goes to 110 and the tenth to 200.
    double t = double(i) / cmd.count;
    stage_->pointerMove({from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t});
  }
  stage_->pointerUp(*to);
  return true;
}

void Session::swipe(Point direction, double pixels) {
  // Starts at the middle of the stage: at 1080x2160, 200 pixels to the right runs from (540, 1080)
  // to (740, 1080), in a single move after one tick.
  Point c{stage_->width() / 2.0, stage_->height() / 2.0};
  Point end{c.x + direction.x * pixels, c.y + direction.y * pixels};
  stage_->pointerDown(c);
  stage_->tick();
  stage_->pointerMove(end);
  stage_->pointerUp(end);
}

bool Session::writeShot(const std::string& file) {
  namespace fs = std::filesystem;
  fs::path path = file;
  if (path.is_relative() && !config_.shotDir.empty()) path = fs::path(config_.shotDir) / path;
  std::error_code ec;
  // The error code keeps a failure here from throwing; the result returned is that of writing the
  // image.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  CairoImage image(stage_->width(), stage_->height());
  drawTree(*stage_->app(), image.canvas(), lib_.background());
  return image.writePng(path.string());
}

bool Session::execute(const ScriptCommand& cmd, std::string& failure) {
  switch (cmd.kind) {
    case ScriptCommand::Frames:
      frames(cmd.count);
      return true;
    case ScriptCommand::Press:
    case ScriptCommand::Move:
    case ScriptCommand::Release:
    case ScriptCommand::Tap:
      return pointerCommand(cmd, failure);
    case ScriptCommand::Drag:
      return dragCommand(cmd, failure);
    case ScriptCommand::Swipe:
      swipe(cmd.direction, cmd.pixels);
      return true;
    case ScriptCommand::Back:
      stage_->backKey();
      return true;
    case ScriptCommand::Deactivate:
      stage_->deactivate();
      return true;
    case ScriptCommand::Activate:
      stage_->activate();
      return true;
    case ScriptCommand::Shot:
      if (!writeShot(cmd.file)) failure = "cannot write " + cmd.file;
      // Relies on `failure` being empty on entry, which holds in run() because it stops at the
      // first failure.
      return failure.empty();
    case ScriptCommand::Expect: {
      auto actual = valueOf(cmd.name);
      if (actual && sameValue(cmd.value, *actual)) return true;
      failure = "expected " + cmd.name + " " + cmd.value + ", got " + actual.value_or("nothing");
      return false;
    }
    case ScriptCommand::Print:
      host_->trace("print " + cmd.name + " " + valueOf(cmd.name).value_or("nothing"));
      return true;
  }
  return true;
}

int Session::run(const std::vector<ScriptCommand>& commands, std::string& failure) {
  for (const ScriptCommand& cmd : commands) {
    // A game that has asked to exit ends the run with success, and the remaining commands,
    // expectations included, are not run.
    if (host_->exitRequested()) return 0;
    if (!execute(cmd, failure)) {
      // The line number is added here, once for every kind of command.
      failure = "line " + std::to_string(cmd.line) + ": " + failure;
      return 1;
    }
    // A level's content found broken when it was first shown stops the run as at start-up.
    if (!lib_.failure().empty()) {
      failure = lib_.failure();
      return 1;
    }
  }
  return 0;
}

}  // namespace drav
