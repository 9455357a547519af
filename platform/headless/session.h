#pragma once
// A game running without a window: the stage, its services and the script commands that
// drive it. Tests use it in-process; the headless runner wraps it around a script file.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "file_store.h"
#include "library.h"
#include "script.h"
#include "services.h"
#include "stage.h"

namespace drav {

class Session {
 public:
  using AppFactory = std::function<std::unique_ptr<Application>(Host&)>;
  struct Config {
    int width = 1080, height = 2160;
    std::string storePath;  // empty: a fresh store in memory
    std::string shotDir;
    std::map<std::string, std::string> gameOptions;
    Host::Display display;
  };

  // `lib` must outlive the session. Trace lines go to `trace` (may be null).
  Session(const Config& config, const Library& lib, AppFactory factory, std::ostream* trace);

  Stage& stage() { return *stage_; }
  Host& host() { return *host_; }
  KeyValueStore& store() { return *store_; }
  Application& app() { return *stage_->app(); }

  // Runs commands until the end, a failed expectation (returns 1, message in `failure`), or exit.
  int run(const std::vector<ScriptCommand>& commands, std::string& failure);
  // Runs one command; false when an expectation failed.
  bool execute(const ScriptCommand& cmd, std::string& failure);
  void frames(int n);

  // Looks up an object by instance name or by a path of names joined by '/'.
  DisplayObject* lookup(const std::string& path) const;
  // The value a script's `expect` compares, or nullopt when there is no such thing.
  std::optional<std::string> valueOf(const std::string& name) const;
  bool writeShot(const std::string& file);

 private:
  std::optional<Point> screenPoint(const ScriptTarget& t, std::string& failure) const;
  bool pointerCommand(const ScriptCommand& cmd, std::string& failure);
  bool dragCommand(const ScriptCommand& cmd, std::string& failure);
  void swipe(Point direction, double pixels);

  Config config_;
  const Library& lib_;
  std::unique_ptr<KeyValueStore> store_;
  SilentAudio audio_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Stage> stage_;
};

// Compares an expected and an actual value: numbers after rounding to two decimals, else text.
bool sameValue(const std::string& expected, const std::string& actual);

}  // namespace drav
