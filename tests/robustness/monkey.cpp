#include "monkey.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <utility>

#include "../game/game_fixture.h"
#include "app/main.h"
#include "cairo_canvas.h"
#include "canvas.h"
#include "file_store.h"
#include "level/level_registry.h"
#include "session.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
#endif

// The undefined-behaviour checker ends the process with a bare exit of its own, which no
// handler sees; made to abort instead, it lets the stream be printed like any other crash.
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace drav::robustness {

namespace {

// The controls every level frame shares; their listeners belong to the visit, not the level.
const std::set<std::string> kSharedControls = {"quitbutton", "buttonhintecht", "hintveld", "buttonyes",
                                               "buttonno"};
const char* const kLifecycleDrivers[] = {"MainGameChecker", "EndLevelChecker", "backtomenuChecker"};

// ---- What to print when the process dies in the middle of a stream ----

// Header and script of the stream running now. A crash or a sanitizer report ends the process
// before any test can print it, so it is written out from the signal or death handler.
std::string g_liveReplay;

void writeLiveReplay() {
  if (g_liveReplay.empty()) return;  // the process died outside a stream
  const char intro[] = "\n==== the monkey's stream up to the crash, as a replay script ====\n";
  [[maybe_unused]] ssize_t n = ::write(2, intro, sizeof intro - 1);
  n = ::write(2, g_liveReplay.data(), g_liveReplay.size());
  const char outro[] = "# the game died on the last line above\n";
  n = ::write(2, outro, sizeof outro - 1);
}

void onFatalSignal(int sig) {
  writeLiveReplay();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void installCrashReport() {
  static bool installed = false;
  if (installed) return;
  installed = true;
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers catch bad accesses themselves and report before dying.
  __sanitizer_set_death_callback(writeLiveReplay);
  for (int sig : {SIGABRT}) ::signal(sig, onFatalSignal);
#else
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(sig, onFatalSignal);
#endif
}

// ---- Listeners in the tree ----

struct ListenerId {
  std::weak_ptr<char> life;  // tells apart a new object at the address of a destroyed one
  std::string object;
  Ev type;
  std::string key;
};

struct ListenerIdLess {
  bool operator()(const ListenerId& a, const ListenerId& b) const {
    if (a.life.owner_before(b.life)) return true;
    if (b.life.owner_before(a.life)) return false;
    if (a.type != b.type) return a.type < b.type;
    return a.key < b.key;
  }
};

using ListenerSet = std::set<ListenerId, ListenerIdLess>;

void collectListeners(DisplayObject& o, ListenerSet& out) {
  for (const Listener& l : o.listeners()) out.insert({o.lifeToken(), o.name(), l.type, l.key});
  if (Container* c = o.asContainer())
    for (size_t i = 0; i < c->numChildren(); ++i) collectListeners(*c->childAt(i), out);
}

// Names a script can use: a name the tokenizer keeps whole and does not read as a number.
bool scriptableName(const std::string& name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

bool anyListenerOf(const DisplayObject& o, Ev type) {
  return std::any_of(o.listeners().begin(), o.listeners().end(),
                     [type](const Listener& l) { return l.type == type; });
}

bool touchableChain(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->touchable()) return false;
  return true;
}

class Monkey;
Monkey* g_active = nullptr;

// Wraps every built level's set-up and teardown once, so that the running monkey sees both.
// Levels register before the tests start, so whatever is built when this runs is covered.
void observeLevels();

class Monkey {
 public:
  Monkey(const MonkeyRun& run, const std::string& storePath)
      : run_(run), storePath_(storePath), random_(run.seed), model_(run.store) {}

  MonkeyResult go() {
    writeStore();
    // The pointer that mouseX reads is the process's; a replay starts from a fresh process.
    setGlobalPointer({-1e9, -1e9});
    Session::Config config;
    config.width = run_.width;
    config.height = run_.height;
    config.storePath = storePath_;
    if (run_.level) config.gameOptions["level"] = std::to_string(run_.level);
    header_ = replayHeader();
    g_liveReplay = header_ + "# (starting the game)\n";
    observeLevels();
    g_active = this;
    try {
      session_ = std::make_unique<Session>(config, testing::gameContent(), createApplication, &trace_);
    } catch (const std::exception& e) {
      fail(std::string("start-up threw: ") + e.what());
    }
    if (fault_.empty()) {
      prevHoogste_ = game().hoogste;
      check();
      std::istringstream prelude(run_.prelude);
      for (std::string line; fault_.empty() && !exited() && std::getline(prelude, line);)
        if (!line.empty()) play(line);
      drawPicture();
      const int end = events_ + run_.events;
      while (events_ < end && fault_.empty() && !exited())
        for (const std::string& line : nextGesture()) {
          if (events_ >= end || !fault_.empty() || exited()) break;
          play(line);
        }
      drawPicture();
    }
    g_active = nullptr;
    MonkeyResult result;
    result.events = events_;
    result.ticks = ticks_;
    result.teardowns = teardowns_;
    result.exited = session_ && exited();
    result.fault = fault_;
    result.trace = trace_.str();
    result.replay = header_ + script_ + (fault_.empty() ? "" : "# fault: " + fault_ + "\n");
    session_.reset();
    g_liveReplay.clear();
    return result;
  }

  // ---- Called from the wrapped level hooks ----

  // The hooks may run inside the session's constructor (a start at a level), so they are
  // handed the game rather than reaching it through the session.
  void beforeSetUp(int level, Main& m) {
    if (setUp_)
      fail("level " + std::to_string(level) + " set up while level " + std::to_string(setUp_) +
           " was never torn down");
    setUp_ = level;
    beforeSetUp_ = listenersOf(m);
  }

  void afterSetUp(Main& m) { afterSetUp_ = listenersOf(m); }

  void afterTeardown(int level, Main& m) {
    if (setUp_ != level) {
      fail("level " + std::to_string(level) + " torn down " +
           (setUp_ ? "while level " + std::to_string(setUp_) + " was the one set up"
                   : "twice, or without a set-up"));
      return;
    }
    setUp_ = 0;
    ++teardowns_;
    for (const ListenerId& l : listenersOf(m)) {
      if (beforeSetUp_.count(l) || kSharedControls.count(l.object)) continue;
      fail("level " + std::to_string(level) + " teardown left listener " + l.key + " (" + eventName(l.type) +
           ") on '" + l.object + "', registered " + (afterSetUp_.count(l) ? "by its set-up" : "during play"));
      return;
    }
  }

 private:
  Main& game() { return static_cast<Main&>(session_->app()); }
  bool exited() { return session_->host().exitRequested(); }

  void fail(const std::string& what) {
    if (fault_.empty()) fault_ = what;
  }

  static ListenerSet listenersOf(Main& m) {
    ListenerSet all;
    collectListeners(m, all);
    return all;
  }

  std::string storeText() const {
    std::string text = "{";
    for (const auto& [key, value] : run_.store)
      text += (text.size() > 1 ? "," : "") + std::string("\"") + key + "\":" + std::to_string(value);
    return text + "}";
  }

  void writeStore() {
    std::remove(storePath_.c_str());
    if (run_.store.empty()) return;
    std::ofstream(storePath_) << storeText();
  }

  std::string replayHeader() const {
    std::string size = std::to_string(run_.width) + "x" + std::to_string(run_.height);
    std::string level = run_.level ? " --level " + std::to_string(run_.level) : "";
    std::string store = run_.store.empty() ? "rm -f " + std::string(kReplayStore)
                                           : "printf '%s' '" + storeText() + "' > " + kReplayStore;
    return "# monkey seed " + std::to_string(run_.seed) + ", " +
           (run_.level ? "from level " + std::to_string(run_.level) : std::string("from start-up")) + " at " +
           size + "\n# replay: save as monkey.script, then\n#   " + store +
           " && ./build/release/drav --headless --script monkey.script --size " + size + level + " --store " +
           kReplayStore + "\n";
  }

  // ---- Playing one line ----

  void play(const std::string& line) {
    std::string error;
    auto cmds = parseScript(line, error);
    if (!cmds || cmds->size() != 1) {
      fail("the monkey wrote a line the script reader refuses: '" + line + "' (" + error + ")");
      return;
    }
    const ScriptCommand& cmd = cmds->front();
    ++events_;
    if (cmd.kind == ScriptCommand::Frames) {
      // Tick by tick, so that the checks run after every one; the replay keeps the ticks run.
      int done = 0;
      g_liveReplay = header_ + script_ + "frames " + std::to_string(cmd.count) + "\n";
      while (done < cmd.count && fault_.empty() && !exited()) {
        guarded([&] { session_->frames(1); });
        ++done;
        ++ticks_;
        check();
      }
      script_ += "frames " + std::to_string(done) + "\n";
      return;
    }
    g_liveReplay = header_ + script_ + line + "\n";
    script_ += line + "\n";
    std::string failure;
    bool ok = true;
    guarded([&] { ok = session_->execute(cmd, failure); });
    if (!ok) fail("the script runner refused '" + line + "': " + failure);
    check();
  }

  void drawPicture() {
    if (!run_.draw || !fault_.empty()) return;
    guarded([&] {
      CairoImage image(run_.width, run_.height);
      drawTree(session_->app(), image.canvas(), testing::gameContent().background());
    });
  }

  void guarded(const std::function<void()>& step) {
    try {
      step();
    } catch (const std::exception& e) {
      fail(std::string("an exception escaped the game: ") + e.what());
    } catch (...) {
      fail("an exception escaped the game");
    }
  }

  // ---- The invariants ----

  // Store writes since the last check, from the trace; erase progress is the one write that may
  // lower the highest level.
  bool readNewStoreWrites() {
    std::string all = trace_.str();
    bool erased = false;
    size_t pos = traceRead_;
    while (pos < all.size()) {
      size_t end = all.find('\n', pos);
      if (end == std::string::npos) break;
      std::istringstream line(all.substr(pos, end - pos));
      std::string tick, what, key;
      int value = 0;
      if (line >> tick >> what >> key >> value && what == "store") {
        model_[key] = value;
        storeWritten_ = true;
        if (key == "sohigh" && value == 1) erased = true;
      }
      pos = end + 1;
    }
    traceRead_ = pos;
    return erased;
  }

  void check() {
    if (!fault_.empty() || !session_) return;
    Main& m = game();
    bool erased = readNewStoreWrites();
    std::vector<std::string> drivers = session_->stage().driverNames();
    int lifecycle = 0;
    for (const char* name : kLifecycleDrivers)
      lifecycle += int(std::count(drivers.begin(), drivers.end(), name));
    if (lifecycle > 1) {
      std::string list;
      for (const std::string& d : drivers) list += (list.empty() ? "" : ",") + d;
      return fail("more than one of the lifecycle drivers registered: " + list);
    }
    if (m.hoogste < 1 || m.hoogste > 50) return fail("hoogste is " + std::to_string(m.hoogste));
    if (m.hoogste < prevHoogste_ && !(erased && m.hoogste == 1))
      return fail("hoogste fell from " + std::to_string(prevHoogste_) + " to " + std::to_string(m.hoogste) +
                  " without erase progress");
    prevHoogste_ = m.hoogste;
    if (m.lvl < 1 || m.lvl > 50) return fail("lvl is " + std::to_string(m.lvl));
    checkStore(m);
    if (drivers.empty() && !pressReachesAListener())
      return fail("dead end: no per-frame driver and no listener that a press can reach");
  }

  // The game's settings are what it last wrote, and a fresh read of the file says the same.
  void checkStore(Main& m) {
    auto stored = [&](const char* key) -> std::optional<int> {
      auto it = model_.find(key);
      return it == model_.end() ? std::nullopt : std::optional<int>(it->second);
    };
    int high = stored("sohigh").value_or(1);
    if (m.hoogste != high)
      return fail("hoogste is " + std::to_string(m.hoogste) + " but the game last stored " +
                  std::to_string(high));
    if (m.musicon != (stored("musicon").value_or(1) != 0))
      return fail("musicon differs from what the game stored");
    if (m.flasher != (stored("flasher").value_or(1) != 0))
      return fail("flasher differs from what the game stored");
    if (!storeWritten_) return;
    storeWritten_ = false;
    FileStore fresh(storePath_);
    for (const auto& [key, value] : model_) {
      auto read = fresh.get(key);
      if (read != value)
        return fail("the store file reads " + key + " " + (read ? std::to_string(*read) : "nothing") +
                    " after the game wrote " + std::to_string(value));
    }
  }

  // Some visible, touchable object with a press listener sits where a press on the screen
  // would land on it (or the application object itself listens, which every press reaches).
  bool pressReachesAListener() {
    Stage& stage = session_->stage();
    if (anyListenerOf(session_->app(), Ev::Press)) return true;
    Rect screen = Rect::of(0, 0, stage.width(), stage.height());
    bool found = false;
    std::function<void(DisplayObject&)> visit = [&](DisplayObject& o) {
      if (found || !o.visible() || !o.touchable()) return;
      if (anyListenerOf(o, Ev::Press) && o.shownOnScreen() && touchableChain(o)) {
        Rect b = o.globalBounds();
        if (b.empty) b = Rect::of(0, 0, 0, 0);
        double x0 = std::max(b.x, screen.x), y0 = std::max(b.y, screen.y);
        double x1 = std::min(b.x + b.w, screen.x + screen.w), y1 = std::min(b.y + b.h, screen.y + screen.h);
        for (int i = 0; i < 5 && !found && x0 < x1 && y0 < y1; ++i)
          for (int j = 0; j < 5 && !found; ++j) {
            Point p{x0 + (x1 - x0) * (i + 0.5) / 5, y0 + (y1 - y0) * (j + 0.5) / 5};
            for (DisplayObject* hit = stage.hitTest(p); hit && !found; hit = hit->parent()) found = hit == &o;
          }
      }
      if (Container* c = o.asContainer())
        for (size_t i = 0; i < c->numChildren() && !found; ++i) visit(*c->childAt(i));
    };
    visit(session_->app());
    return found;
  }

  // ---- Random events ----

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  // A point in scene units (600 across, origin at the centre), now and then off the screen.
  Point scenePoint() {
    Stage& stage = session_->stage();
    int halfW = 300, halfH = int(stage.height() / 2.0 / stage.sceneScale());
    if (pick(40) == 0) return {double(between(-5000, 5000)), double(between(-5000, 5000))};
    return {double(between(-halfW - 150, halfW + 150)), double(between(-halfH - 150, halfH + 150))};
  }
  static std::string text(Point p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }

  // A named object on the screen, mostly one that listens; empty when there is none.
  std::string namedTarget() {
    std::vector<std::string> listening, other;
    std::function<void(DisplayObject&)> visit = [&](DisplayObject& o) {
      if (!o.visible()) return;
      if (scriptableName(o.name())) (o.hasAnyListener() ? listening : other).push_back(o.name());
      if (Container* c = o.asContainer())
        for (size_t i = 0; i < c->numChildren(); ++i) visit(*c->childAt(i));
    };
    visit(session_->app());
    const auto& from = !listening.empty() && (other.empty() || pick(10) < 7) ? listening : other;
    return from.empty() ? std::string() : from[size_t(pick(int(from.size())))];
  }

  std::string target() {
    if (pick(10) < 6) {
      std::string name = namedTarget();
      if (!name.empty()) return name;
    }
    return text(scenePoint());
  }

  std::vector<std::string> nextGesture() {
    int r = pick(100);
    if (r < 14) return {"press " + target()};
    if (r < 26) return {"move " + text(scenePoint())};
    if (r < 36) {
      int how = pick(3);
      return {how == 0 ? "release" : "release " + (how == 1 ? target() : text(scenePoint()))};
    }
    if (r < 46) return {"press " + target(), "release"};
    if (r < 52) {  // a swipe: press, one tick, one long move, release
      Point from = pick(2) ? Point{0, 0} : scenePoint();
      static const Point dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      Point d = dirs[pick(4)];
      double len = between(10, 400);
      Point to{from.x + d.x * len, from.y + d.y * len};
      return {"press " + text(from), "frames 1", "move " + text(to), "release " + text(to)};
    }
    if (r < 58) {  // a drag: press, moves a tick apart, and maybe no release at all
      std::vector<std::string> lines{"press " + target()};
      int steps = between(1, 12);
      for (int i = 0; i < steps; ++i) {
        lines.push_back("frames 1");
        lines.push_back("move " + text(scenePoint()));
      }
      if (pick(5)) lines.push_back("release");
      return lines;
    }
    if (r < 61) {
      // On the title the key exits the game and ends the stream; it is kept rare there.
      if (game().backstatus == 1 && pick(20)) return {"frames 1"};
      return {"back"};
    }
    if (r < 64) return {"deactivate"};
    if (r < 68) return {"activate"};
    int t = pick(20);
    int n = t < 10 ? 1 : t < 17 ? between(2, 10) : between(11, 60);
    return {"frames " + std::to_string(n)};
  }

  MonkeyRun run_;
  std::string storePath_;
  std::mt19937_64 random_;
  std::unique_ptr<Session> session_;
  std::ostringstream trace_;
  size_t traceRead_ = 0;
  std::string header_, script_, fault_;
  int events_ = 0;
  int64_t ticks_ = 0;
  int teardowns_ = 0;
  int prevHoogste_ = 1;
  std::map<std::string, int> model_;  // what the game last wrote for each key
  bool storeWritten_ = false;
  int setUp_ = 0;  // the level set up and not yet torn down
  ListenerSet beforeSetUp_, afterSetUp_;
};

// A level's visit as the monkey sees it: the set-up and the end of the visit, around the level's
// own object.
class WatchedLevel : public Level {
 public:
  WatchedLevel(Main& main, int number, std::unique_ptr<Level> inner)
      : Level(main), number_(number), inner_(std::move(inner)) {}
  void setUp() override {
    if (g_active) g_active->beforeSetUp(number_, m);
    inner_->setUp();
    if (g_active) g_active->afterSetUp(m);
  }
  void step() override { inner_->step(); }
  void tearDown() override {
    // The visit ends with the teardown and the listeners the level's object owns.
    inner_->tearDown();
    inner_->removeListeners();
    if (g_active) g_active->afterTeardown(number_, m);
  }
  void describeFields(FieldTable& table) override { inner_->describeFields(table); }

 private:
  int number_;
  std::unique_ptr<Level> inner_;
};

// The levels' own entries, and the watched ones registered in their place.
std::array<const LevelEntry*, 51> g_original{};
std::array<LevelEntry, 51> g_watched{};

template <int N>
std::unique_ptr<Level> makeWatched(Main& m) {
  return std::make_unique<WatchedLevel>(m, N, g_original[N]->make(m));
}

template <int... N>
void watchEveryLevel(std::integer_sequence<int, N...>) {
  auto watch = [](int n, LevelFactory make) {
    g_original[n] = levelEntry(n);
    if (!g_original[n]) return;  // not built: the lifecycle makes no object for it
    g_watched[n] = *g_original[n];
    g_watched[n].make = make;
    registerLevel(n, &g_watched[n]);
  };
  (watch(N + 1, &makeWatched<N + 1>), ...);
}

void observeLevels() {
  static bool done = false;
  if (done) return;
  done = true;
  installCrashReport();
  watchEveryLevel(std::make_integer_sequence<int, 50>{});
}

}  // namespace

MonkeyRun monkeyRunFor(uint64_t seed, int level) {
  std::mt19937_64 random(seed ^ 0x9e3779b97f4a7c15ull);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  MonkeyRun run;
  run.seed = seed;
  run.level = level;
  static const int sizes[][2] = {{1080, 2160}, {1080, 2160}, {720, 1280}, {1440, 3120}, {1080, 1920}};
  const auto& size = sizes[pick(5)];
  run.width = size[0];
  run.height = size[1];
  // Half the streams start from a fresh store, the rest from values the game could have written.
  if (pick(2)) {
    if (pick(2)) run.store["sohigh"] = 1 + pick(50);
    if (pick(2)) run.store["musicon"] = pick(2);
    if (pick(2)) run.store["flasher"] = pick(2);
  }
  return run;
}

MonkeyResult runMonkey(const MonkeyRun& run, const std::string& storePath) {
  return Monkey(run, storePath).go();
}

}  // namespace drav::robustness
