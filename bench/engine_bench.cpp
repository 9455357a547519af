// Speed of the engine's hot paths: one tick of a busy scene, a full redraw of a phone-sized
// picture, and start-up to the first drawn frame.

#include <benchmark/benchmark.h>

#include <sstream>

#include "app/main.h"
#include "app/sounds.h"
#include "cairo_canvas.h"
#include "canvas.h"
#include "library.h"
#include "session.h"

namespace drav {
namespace {

// 200 objects: 50 clips that loop a tween, each holding three shapes.
std::string busyScene() {
  std::ostringstream s;
  s << R"({"palette": {"dark": "#1c1f3a", "drav": "#ff5a2c"}, "symbols": {
    "spinner": {"frames": 30, "loop": true, "autoplay": true, "children": [
      {"shape": {"rect": [-20, -20, 40, 40], "r": 6, "fill": "drav"}, "keys": [{"f": 1, "rotation": 0}, {"f": 30, "rotation": 90}]},
      {"shape": {"circle": [0, 0, 8], "fill": "dark"}},
      {"shape": {"line": [-20, 0, 20, 0], "stroke": "dark", "width": 3}}]},
    "scene": {"children": [)";
  for (int i = 0; i < 50; ++i)
    s << (i ? "," : "") << R"({"name": "s)" << i << R"(", "symbol": "spinner", "x": )" << (i % 5) * 120 - 240
      << R"(, "y": )" << (i / 5) * 110 - 500 << "}";
  s << "]}}}";
  return s.str();
}

class BusyApp : public Application {
 public:
  explicit BusyApp(const Library& lib) : lib_(lib) {}
  void addedToStage(Stage& stage) override {
    auto scene = lib_.instantiate("scene");
    scene->setScaleX(stage.sceneScale());
    scene->setScaleY(stage.sceneScale());
    scene->setX(stage.width() / 2.0);
    scene->setY(stage.height() / 2.0);
    addChild(std::move(scene));
    stage.addDriver("counter", [this] { ++ticks; });
  }
  int ticks = 0;

 private:
  const Library& lib_;
};

void BM_TickOf200Objects(benchmark::State& state) {
  Library lib;
  lib.loadText(busyScene(), "bench.json");
  lib.link();
  Host host{Host::Backends{}};
  Stage stage(1080, 2160, host);
  stage.start(std::make_unique<BusyApp>(lib));
  for (auto _ : state) stage.tick();
}
BENCHMARK(BM_TickOf200Objects)->Unit(benchmark::kMicrosecond);

const Library& gameContent() {
  static Library* lib = [] {
    auto* l = new Library();
    l->loadDirectory(DRAV_CONTENT_DIR);
    return l;
  }();
  return *lib;
}

// The title menu, the busiest screen: the logo, the buttons and the selector.
void BM_FullRedraw1080x2160(benchmark::State& state) {
  Session::Config config;
  Session session(config, gameContent(), createApplication, nullptr);
  session.frames(800);
  CairoImage image(1080, 2160);
  for (auto _ : state) {
    drawTree(session.app(), image.canvas(), gameContent().background());
    benchmark::DoNotOptimize(image.pixels());
  }
}
BENCHMARK(BM_FullRedraw1080x2160)->Unit(benchmark::kMillisecond);

size_t objectsIn(const DisplayObject& o) {
  size_t n = 1;
  if (const Container* c = const_cast<DisplayObject&>(o).asContainer())
    for (size_t i = 0; i < c->numChildren(); ++i) n += objectsIn(*c->childAt(i));
  return n;
}

// The level that shows the most objects half a second after it opens.
int busiestLevel() {
  int busiest = 1;
  size_t most = 0;
  for (int n = 1; n <= 50; ++n) {
    Session::Config config;
    config.gameOptions["level"] = std::to_string(n);
    Session session(config, gameContent(), createApplication, nullptr);
    session.frames(30);
    if (size_t count = objectsIn(session.app()); count > most) {
      most = count;
      busiest = n;
    }
  }
  return busiest;
}

// A full redraw of the busiest level at 1080x2160, half a second after it opens.
void BM_FullRedrawBusiestLevel(benchmark::State& state) {
  static const int level = busiestLevel();
  Session::Config config;
  config.gameOptions["level"] = std::to_string(level);
  Session session(config, gameContent(), createApplication, nullptr);
  session.frames(30);
  CairoImage image(1080, 2160);
  for (auto _ : state) {
    drawTree(session.app(), image.canvas(), gameContent().background());
    benchmark::DoNotOptimize(image.pixels());
  }
  state.SetLabel("level " + std::to_string(level) + ", " + std::to_string(objectsIn(session.app())) +
                 " objects");
}
BENCHMARK(BM_FullRedrawBusiestLevel)->Unit(benchmark::kMillisecond);

// Reading the content files read at start-up, rendering the sounds, building the game and
// drawing its first frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Library lib;
    lib.loadDirectory(DRAV_CONTENT_DIR);
    benchmark::DoNotOptimize(loadSounds(lib.directory()));
    Session::Config config;
    Session session(config, lib, createApplication, nullptr);
    session.frames(1);
    CairoImage image(1080, 2160);
    drawTree(session.app(), image.canvas(), lib.background());
    benchmark::DoNotOptimize(image.pixels());
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drav

BENCHMARK_MAIN();
