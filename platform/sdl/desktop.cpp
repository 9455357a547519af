#include "desktop.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>

#include "cairo_canvas.h"
#include "canvas.h"
#include "file_store.h"
#include "library.h"
#include "sdl_audio.h"
#include "stage.h"
#include "tick_clock.h"

namespace drav {

namespace {

constexpr int kDefaultWidth = 450;
constexpr int kDefaultHeight = 900;

template <auto Destroy>
struct SdlDeleter {
  template <class T>
  void operator()(T* p) const {
    Destroy(p);
  }
};

struct Screen {
  std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> window;
  std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>> renderer;
  std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>> texture;
  int width = 0, height = 0;  // drawable pixels, which may be more than the window's points
};

struct SdlSession {
  SdlSession() : ok(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool ok;
};

std::optional<Screen> failed(std::ostream& err, const char* what) {
  err << what << ": " << SDL_GetError() << '\n';
  return std::nullopt;
}

std::optional<Screen> openScreen(const RunOptions& opts, std::ostream& err) {
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (opts.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  Screen s;
  s.window.reset(SDL_CreateWindow("DRAV", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  opts.width.value_or(kDefaultWidth), opts.height.value_or(kDefaultHeight),
                                  flags));
  if (!s.window) return failed(err, "cannot open a window");
  s.renderer.reset(SDL_CreateRenderer(s.window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!s.renderer) return failed(err, "cannot draw in the window");
  if (SDL_GetRendererOutputSize(s.renderer.get(), &s.width, &s.height) != 0)
    return failed(err, "cannot tell the window's size");
  s.texture.reset(SDL_CreateTexture(s.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    s.width, s.height));
  if (!s.texture) return failed(err, "cannot make the window's picture");
  SDL_SetTextureBlendMode(s.texture.get(), SDL_BLENDMODE_NONE);
  return s;
}

// The performance counter in milliseconds, for the tick clock.
double nowMs() {
  return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

class Desktop {
 public:
  Desktop(Screen& screen, Stage& stage, Color background)
      : screen_(screen), stage_(stage), background_(background), image_(screen.width, screen.height) {}

  void run(const bool& quit) {
    clock_.restart(nowMs());
    while (!quit && !closed_ && !stage_.host().exitRequested() && contentFailure().empty()) {
      for (SDL_Event e; SDL_PollEvent(&e);) handle(e);
      for (int n = clock_.due(nowMs()); n > 0 && !closed_ && !stage_.host().exitRequested(); --n)
        stage_.tick();
      if (stage_.needsDrawing()) draw();
      // Presenting waits for the display's refresh; with nothing new to show, sleep until the
      // next tick or event instead of spinning.
      if (stale_)
        present();
      else
        SDL_WaitEventTimeout(nullptr, clock_.msUntilNext(nowMs()));
    }
  }

  // A level's content found broken when it was first shown, or empty.
  const std::string& contentFailure() const { return stage_.host().library->failure(); }

 private:
  void draw() {
    if (!stage_.app()) return;
    drawTree(*stage_.app(), image_.canvas(), background_);
    stage_.markDrawn();
    SDL_UpdateTexture(screen_.texture.get(), nullptr, image_.pixels(), image_.stride());
    stale_ = true;
  }

  void present() {
    SDL_Renderer* r = screen_.renderer.get();
    SDL_RenderClear(r);
    SDL_RenderCopy(r, screen_.texture.get(), nullptr, nullptr);
    SDL_RenderPresent(r);
    stale_ = false;
  }

  // Events come in window points; the stage works in the picture's pixels, which fill the window.
  Point toStage(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(screen_.window.get(), &w, &h);
    return {x * double(stage_.width()) / std::max(1, w), y * double(stage_.height()) / std::max(1, h)};
  }

  void setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active)
      stage_.activate();
    else
      stage_.deactivate();
  }

  void handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        setActive(false);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
        setActive(true);
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        stale_ = true;
        break;
      case SDL_WINDOWEVENT_CLOSE:
        closed_ = true;
        break;
      default:
        break;
    }
  }

  static bool isBackKey(const SDL_KeyboardEvent& e) {
    SDL_Keycode k = e.keysym.sym;
    return e.repeat == 0 && (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK);
  }

  // Touches arrive as the mouse events SDL makes from the first finger, so the finger events
  // themselves are left alone.
  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) stage_.pointerDown(toStage(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) stage_.pointerUp(toStage(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        stage_.pointerMove(toStage(e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN:
        if (isBackKey(e.key)) stage_.backKey();
        break;
      case SDL_WINDOWEVENT:
        handleWindow(e.window);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        setActive(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        setActive(true);
        break;
      case SDL_QUIT:
        closed_ = true;
        break;
      default:
        break;
    }
  }

  Screen& screen_;
  Stage& stage_;
  Color background_;
  CairoImage image_;
  TickClock clock_;
  bool active_ = true;  // the game starts in front
  bool stale_ = true;   // the window shows something other than the latest picture
  bool closed_ = false;
};

// Links go to the system's handler directly, never through a shell.
bool openInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

int play(const Library& lib, const RunOptions& opts, Screen& screen, std::ostream& err) {
  SdlAudio audio;
  FileStore store(opts.store.empty() ? FileStore::defaultPath("vazoreriziz") : opts.store);
  bool quit = false;
  Host host({&store, &audio, openInBrowser, [&quit] { quit = true; }});
  host.library = &lib;
  host.launchOptions = opts.game;
  host.display.available = false;  // a desktop window has no cut-out to keep clear of
  Stage stage(screen.width, screen.height, host);
  try {
    stage.start(createApplication(host));
  } catch (const ContentError& e) {  // content the game reads itself at start-up (the sounds)
    err << e.what() << "\n";
    return 1;
  }
  Desktop(screen, stage, lib.background()).run(quit);
  // Broken content met only when a level was first shown stops the game as at start-up.
  if (!lib.failure().empty()) {
    err << lib.failure() << "\n";
    return 1;
  }
  return 0;
}

bool environmentHas(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Without an X or Wayland display (over SSH, say) SDL falls back to a driver that shows nothing,
// and the game would run unseen until killed. A driver named in SDL_VIDEODRIVER is left to SDL.
bool displayMissing() {
#if defined(__unix__) && !defined(__ANDROID__)
  return !environmentHas("DISPLAY") && !environmentHas("WAYLAND_DISPLAY") &&
         !environmentHas("SDL_VIDEODRIVER");
#else
  return false;
#endif
}

}  // namespace

int runDesktop(const RunOptions& opts, std::ostream& err) {
  if (displayMissing()) {
    err << "drav: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set): play in a "
           "browser with ./run web, or without a window with --headless --script FILE\n";
    return 1;
  }
  Library lib;
  if (!loadContent(opts, lib, err)) return 1;
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SdlSession sdl;
  if (!sdl.ok) {
    err << "cannot start SDL: " << SDL_GetError() << '\n';
    return 1;
  }
  std::optional<Screen> screen = openScreen(opts, err);
  if (!screen) return 1;
  return play(lib, opts, *screen, err);
}

}  // namespace drav
