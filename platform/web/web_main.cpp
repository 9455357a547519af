// The game in a browser tab: content from the pack compiled into the module and the one the page
// fetches after the first frame, drawing on
// the page's canvas, sound through Web Audio, settings in localStorage, and the fixed 60 Hz tick
// driven by the browser's animation frames. The page's script calls the functions at the end.

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstddef>
#include <memory>
#include <string>

#include "browser.h"
#include "library.h"
#include "local_store.h"
#include "stage.h"
#include "tick_clock.h"
#include "web_audio.h"
#include "web_canvas.h"

namespace drav {

extern const unsigned char kEarlyContent[];  // made by tools/minify-content.py --embed
extern const std::size_t kEarlyContentSize;

namespace {

constexpr const char* kStoreName = "vazoreriziz";
// Each frame's share of rendering the sounds, which wait until the first picture is up.
constexpr double kSoundMsPerFrame = 5;

// One run of the game, from start-up to its exit. Closing the game and opening it again (a tap
// on the closed screen) makes a new one, as launching an app again would.
struct Run {
  LocalStore store{kStoreName};
  Host host;
  Stage stage;
  bool active = true;

  Run(const Library& library, WebAudio& audio, int width, int height, int topCutout)
      : host({&store, &audio, [](const std::string& url) { return drav_open_url(url.c_str()) != 0; },
              nullptr}),
        stage(width, height, host) {
    host.library = &library;
    host.display.available = true;
    host.display.topCutout = topCutout;
    host.setTraceSink([](const std::string& line) { drav_page_trace(line.c_str()); });
  }
};

struct Page {
  Library library;
  WebAudio audio;
  WebCanvas canvas;
  Color background;
  int width = 0, height = 0, topCutout = 0;
  std::unique_ptr<Run> run;
  TickClock clock;
  // The files read late (the levels, the title, the screens) come after the first frame; until
  // they are in, the game holds its first picture, the splash, which stands still until then.
  bool lateContentIn = false;
  bool drawnOnce = false;
  bool splashHidden = false;  // the page's own, over the canvas until the second frame
  bool looping = false;       // an animation frame is asked for
};

Page* page = nullptr;
std::string latePack;  // the late pack, from the page's fetch until its files are taken in

EM_BOOL onAnimationFrame(double now, void*);

void draw() {
  drawTree(*page->run->stage.app(), page->canvas, page->background);
  page->run->stage.markDrawn();
  if (!page->drawnOnce) {
    page->drawnOnce = true;
    drav_page_first_frame();
  } else if (!page->splashHidden) {
    page->splashHidden = true;
    drav_page_hide_splash();
  }
}

// The game asked to exit (the back key on the title): its sound stops and the page shows the
// closed screen. Called only between events, never from inside the stage.
void closeIfExited() {
  if (!page->run || !page->run->host.exitRequested()) return;
  page->audio.stopAll();
  page->run.reset();
  drav_page_closed();
}

// A sound or a level's content found wrong only when it was first needed stops the game as it
// would have at start-up. Called only between events, never from inside the stage.
bool stopIfBroken() {
  const std::string& failure =
      !page->audio.failure().empty() ? page->audio.failure() : page->library.failure();
  if (failure.empty() || !page->run) return false;
  drav_page_failed(failure.c_str());
  page->audio.stopAll();
  page->run.reset();
  return true;
}

// After every event: the game may have met broken content, or exited.
void afterEvent() {
  if (!stopIfBroken()) closeIfExited();
}

bool startRun() {
  auto run = std::make_unique<Run>(page->library, page->audio, page->width, page->height, page->topCutout);
  try {
    run->stage.start(createApplication(run->host));
  } catch (const ContentError& e) {  // content the game reads itself at start-up (the sounds)
    drav_page_failed(e.what());
    return false;
  }
  page->run = std::move(run);
  // The first picture is drawn at once rather than at the next animation frame.
  draw();
  page->clock.restart(emscripten_get_now());
  // A game closed and opened again within one frame still has its loop.
  if (!page->looping) {
    page->looping = true;
    emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
  }
  return true;
}

EM_BOOL onAnimationFrame(double now, void*) {
  if (!page->lateContentIn) {
    page->clock.restart(now);  // no ticks owed for the wait
    page->audio.renderPending(emscripten_get_now() + kSoundMsPerFrame);
    return EM_TRUE;
  }
  if (page->run) {
    Stage& stage = page->run->stage;
    for (int n = page->clock.due(now); n > 0 && !page->run->host.exitRequested(); --n) stage.tick();
    afterEvent();
  }
  if (!page->run) {
    page->looping = false;
    return EM_FALSE;
  }
  if (page->run->stage.needsDrawing()) draw();
  page->audio.renderPending(emscripten_get_now() + kSoundMsPerFrame);
  // The files of the title, the screens and the levels are read one a frame after the first
  // picture, so that none has to be read at the moment its frame is first shown.
  page->library.readNextDeferred();
  if (stopIfBroken()) {
    page->looping = false;
    return EM_FALSE;
  }
  return EM_TRUE;
}

DisplayObject* lookup(const std::string& path) {
  const Container* scope = page->run ? page->run->stage.app() : nullptr;
  size_t start = 0;
  while (scope) {
    size_t slash = path.find('/', start);
    DisplayObject* found =
        scope->find(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (!found || slash == std::string::npos) return found;
    scope = found->asContainer();
    start = slash + 1;
  }
  return nullptr;
}

}  // namespace

}  // namespace drav

using drav::page;

extern "C" {

// kind: 0 down, 1 move, 2 up; the point in the canvas's device pixels.
EMSCRIPTEN_KEEPALIVE void drav_pointer(int kind, double x, double y) {
  if (!page || !page->run) return;
  drav::Stage& stage = page->run->stage;
  if (kind == 0)
    stage.pointerDown({x, y});
  else if (kind == 1)
    stage.pointerMove({x, y});
  else
    stage.pointerUp({x, y});
  drav::afterEvent();
}

// Returns 1 when the game is still open after the key, 0 when it closed.
EMSCRIPTEN_KEEPALIVE int drav_back() {
  if (!page || !page->run) return 0;
  page->run->stage.backKey();
  drav::afterEvent();
  return page->run ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void drav_visible(int visible) {
  if (!page || !page->run || page->run->active == (visible != 0)) return;
  page->run->active = visible != 0;
  if (visible)
    page->run->stage.activate();
  else
    page->run->stage.deactivate();
}

// Where the page writes the late pack, of `size` bytes, before drav_late_content_in.
EMSCRIPTEN_KEEPALIVE char* drav_late_buffer(int size) {
  drav::latePack.assign(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  return drav::latePack.data();
}

// The page has written the late pack: its files take the places of their stand-ins. A broken
// pack stops the game as broken content at start-up does.
EMSCRIPTEN_KEEPALIVE void drav_late_content_in() {
  if (!page) return;
  try {
    page->library.addLateFiles(drav::latePack, "drav-late.data");
    page->lateContentIn = true;
  } catch (const drav::ContentError& e) {
    drav_page_failed(e.what());
    page->audio.stopAll();
    page->run.reset();
  }
  drav::latePack = std::string();
}

EMSCRIPTEN_KEEPALIVE void drav_reopen() {
  if (page && !page->run) drav::startRun();
}

// For the page's tests and benchmark: where the page writes the name it asks about (256 bytes
// with the terminating zero), the game's named state, an object's centre in canvas pixels, and
// the ticks run so far.
EMSCRIPTEN_KEEPALIVE char* drav_name_buffer() {
  static char name[256];
  return name;
}

EMSCRIPTEN_KEEPALIVE const char* drav_inspect(const char* name) {
  static std::string value;
  if (!page || !page->run || !page->run->stage.app()) return nullptr;
  auto v = page->run->stage.app()->inspect(name);
  if (!v) return nullptr;
  value = *v;
  return value.c_str();
}

// Null when no object of that name is on screen.
EMSCRIPTEN_KEEPALIVE const double* drav_locate(const char* name) {
  static double centre[2];
  drav::DisplayObject* obj = drav::lookup(name);
  if (!obj || !obj->shownOnScreen()) return nullptr;
  drav::Point c = obj->globalBounds().centre();
  centre[0] = c.x;
  centre[1] = c.y;
  return centre;
}

EMSCRIPTEN_KEEPALIVE double drav_ticks() {
  return page && page->run ? static_cast<double>(page->run->stage.tickCount()) : -1;
}
}

int main() {
  page = new drav::Page;
  try {
    page->library.loadPack(
        std::string(reinterpret_cast<const char*>(drav::kEarlyContent), drav::kEarlyContentSize),
        "drav.wasm");
  } catch (const drav::ContentError& e) {
    drav_page_failed(e.what());
    return 1;
  }
  page->background = page->library.background();
  int size[3] = {0, 0, 0};
  drav_page_setup(size);
  page->width = size[0];
  page->height = size[1];
  page->topCutout = size[2];
  drav::startRun();
  return 0;
}
