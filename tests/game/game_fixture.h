#pragma once
// Plays the real game in-process through the headless session, with its own content.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/main.h"
#include "level/level.h"
#include "library.h"
#include "session.h"

namespace drav::testing {

inline const Library& gameContent() {
  static const Library* lib = [] {
    auto* l = new Library();
    l->loadDirectory(DRAV_CONTENT_DIR);
    return l;
  }();
  return *lib;
}

// A fresh temporary folder per fixture, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "drav-test-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

class GameTest : public ::testing::Test {
 protected:
  struct Start {
    int width = 1080, height = 2160;
    int cutout = -1;  // a phone's top cut-out in pixels; -1: a display that tells none
    int level = 0;    // 0: from the splash
    std::map<std::string, int> store;
    std::string rawStore;  // written as the store file's text when not empty

    static Start atLevel(int n) {
      Start s;
      s.level = n;
      return s;
    }
    Start& with(const std::string& key, int v) {
      store[key] = v;
      return *this;
    }
    Start& sized(int w, int h) {
      width = w;
      height = h;
      return *this;
    }
    Start& withCutout(int px) {
      cutout = px;
      return *this;
    }
  };

  void start(const Start& s) {
    std::string storePath = dir.file("store.json");
    if (!s.rawStore.empty() || !s.store.empty()) {
      std::ofstream out(storePath);
      if (!s.rawStore.empty()) {
        out << s.rawStore;
      } else {
        out << "{";
        bool first = true;
        for (const auto& [k, v] : s.store) {
          out << (first ? "" : ",") << "\"" << k << "\":" << v;
          first = false;
        }
        out << "}";
      }
    }
    Session::Config config;
    config.width = s.width;
    config.height = s.height;
    config.storePath = storePath;
    if (s.cutout >= 0) config.display = {true, s.cutout};
    if (s.level) config.gameOptions["level"] = std::to_string(s.level);
    trace.str("");
    setStrictFrames(true);
    session = std::make_unique<Session>(config, gameContent(), createApplication, &trace);
  }
  void start() { start(Start{}); }

  // Runs script lines; a failed expectation fails the test with the script's message.
  void play(const std::string& script) {
    std::string error;
    auto cmds = parseScript(script, error);
    ASSERT_TRUE(cmds) << error;
    std::string failure;
    EXPECT_EQ(session->run(*cmds, failure), 0) << failure;
  }

  // How a player solves level n: tests/game/solutions/ln.script, played from the level's first
  // frame and ending on the solving input. The level tests and the whole game share it.
  static std::string solution(int n) {
    std::ifstream in(std::string(DRAV_SOLUTIONS_DIR) + "/l" + std::to_string(n) + ".script");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static bool hasSolution(int n) {
    return std::filesystem::exists(std::string(DRAV_SOLUTIONS_DIR) + "/l" + std::to_string(n) + ".script");
  }
  void playSolution(int n) {
    ASSERT_TRUE(hasSolution(n)) << "no solution script for level " << n;
    play(solution(n));
  }

  Main& game() { return static_cast<Main&>(session->app()); }
  // A field of the level being visited (or, between visits, of the one visited last), by its
  // name in the level's field table; a name the level lacks fails the test.
  template <class T>
  T& levelField(const std::string& name) {
    return *levelRef<T*>(name);
  }
  std::span<int> levelArray(const std::string& name) { return levelRef<std::span<int>>(name); }
  // The visited level's field of that name and kind; a name the level lacks fails the test.
  template <class Ref>
  Ref levelRef(const std::string& name) {
    Level* level = game().visitedLevel();
    std::optional<FieldRef> ref = level ? level->field(name) : std::nullopt;
    if (!ref || !std::holds_alternative<Ref>(*ref))
      throw std::logic_error("the level has no such field: " + name);
    return std::get<Ref>(*ref);
  }
  std::string value(const std::string& name) { return session->valueOf(name).value_or("<none>"); }
  bool traced(const std::string& line) const {
    return ("\n" + trace.str()).find("\n" + line + "\n") != std::string::npos;
  }
  int count(const std::string& fragment) const {
    int n = 0;
    std::string all = trace.str();
    for (size_t p = all.find(fragment); p != std::string::npos; p = all.find(fragment, p + 1)) ++n;
    return n;
  }
  std::optional<int> storedValue(const std::string& key) {
    FileStore fresh(dir.file("store.json"));
    return fresh.get(key);
  }

  TempDir dir;
  std::ostringstream trace;
  std::unique_ptr<Session> session;
};

}  // namespace drav::testing
