#pragma once
// The application object. It holds what outlives a level's visit (progress, settings, the screen
// divisions, the hint timer and controls, the overlay, the songs, the random source); the screens
// and the level framework add their operations to it. A level's own state lives in its visit's
// object (level/level.h), defined with its behaviour in one file under levels/.

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display.h"
#include "library.h"
#include "services.h"
#include "small_call.h"
#include "stage.h"

namespace drav {

// Store environments, which pick the store buttons of the info screen and the store links.
constexpr int ENV_ANDROID = 1;
constexpr int ENV_IOS = 2;
constexpr int ENV_AMAZON = 3;

// Two decimals at most, trailing zeros dropped: how scripts read the game's reals.
std::string formatReal(double v);

class Level;
// A level's visit is made and destroyed by the level framework, which alone knows what a level is.
void destroyLevel(Level* level);
using LevelVisit = std::unique_ptr<Level, void (*)(Level*)>;

class Main : public Application {
 public:
  explicit Main(Host& host);

  // ---- Platform events ----
  void addedToStage(Stage& stage) override;
  void activate() override { handleActivate(); }
  void deactivate() override { handleDeactivate(); }
  bool backKey() override { return onKeyDown(); }
  std::optional<std::string> inspect(const std::string& name) const override;

  // ---- App start-up, store, sounds, overlay and back key (app/main.cpp) ----
  void init();
  void initTheScene();
  void startAtLevel(int n);
  void handleDeactivate();
  void handleActivate();
  bool onKeyDown();
  void playSound(const std::string& name);  // an effect, only while music is on
  void startMainSong();
  void stopMainSong();
  void stopIntroSong();
  void layOverlay();
  void liftOverlay();
  void writeSetting(const std::string& key, int value);

  // ---- Splash, title intro, menu and level selector (screens/title.cpp) ----
  void initPauzeke();
  void PauzekeChecker();
  void initTitle();
  void TitelChecker();
  void titleStep(int counter);
  void showPattern(char pattern);
  void buildMenu();
  void skipbuttonClickEvent();
  void titleReentry();
  void onLinksClickEvent();
  void onRechtsClickEvent();
  void onEndholdClickEvent();
  void LevelSelectHoldChecker();
  void selectStep(int direction);
  void theplaybuttonClickEvent();
  void leaveMenu(int newBackstatus, bool tick);

  // ---- Info and settings screens (screens/info_settings.cpp) ----
  void theinfobuttonClickEvent();
  void theconfigbuttonClickEvent();
  void setUpInfoScreen();
  void placeHeaderAndClose();
  void toggleSetting(bool& setting, const std::string& button, const std::string& key);
  void quitinfobuttonClickEvent();
  void closeInfoScreen(bool tick);
  void quitconfigbuttonClickEvent();
  void closeSettingsScreen(bool tick);
  void buttonmusicClick();
  void buttonflashClick();
  void buttoneraseClick();
  void openLink(const std::string& address, bool tick);

  // ---- Level lifecycle (level/lifecycle.cpp) ----
  void initPreMainGame();
  void initMainGame();
  void initMainGameLevel();
  void MainGameChecker();
  void successSequence();
  void deactivatethelevel();
  void beginLevelVisit();
  void endLevelVisit();
  // The level being visited; between visits the one visited last, until the next begins (so a
  // script can still read what the solving move left); null before the first.
  Level* visitedLevel() const { return level_ ? level_.get() : retiredLevel_.get(); }
  // A field of the visited level by name, as a script reads it.
  std::optional<std::string> visitedLevelField(const std::string& name) const;
  void EndLevelChecker();
  void quitbuttonClickEvent();
  void quitnobuttonClickEvent();
  void closeQuitDialog();
  void quityesbuttonClickEvent();
  void backtomenuChecker();
  static double myEaseOut(double t, double b, double c, double d);
  static double myEaseIn(double t, double b, double c, double d);

  // ---- Hints (level/hints.cpp) ----
  void hintbuttonClickEvent();
  void hintveldClickEvent();

  // ---- Helpers for screens and levels ----
  // The object of that instance name in what the scene shows now. A name the content lacks
  // yields a stand-in object off the stage, so a content slip never crashes the game.
  DisplayObject& obj(const std::string& name);
  Clip& clip(const std::string& name);
  Text& text(const std::string& name);
  // A named object inside another (the two toggles each hold a `musicoff`).
  DisplayObject& objIn(const std::string& parent, const std::string& name);
  // Registers or removes a listener keyed by the handler's name.
  template <class F>
  void listen(const std::string& name, Ev ev, const std::string& handler, const F& fn) {
    obj(name).addEventListener(ev, handler, toHandler(fn));
  }
  template <class F>
  void listen(DisplayObject& o, Ev ev, const std::string& handler, const F& fn) {
    o.addEventListener(ev, handler, toHandler(fn));
  }
  void unlisten(const std::string& name, Ev ev, const std::string& handler);
  void addDriver(const std::string& name, void (Main::*step)());
  void removeDriver(const std::string& name);
  Stage& stage() { return *stage_; }
  Host& host() { return host_; }
  // The number after `prefix` in an instance name ("button12" -> 12), or 0.
  static int numberAfter(const std::string& name, const std::string& prefix);

  // ---- Application state ----
  int omgeving = ENV_ANDROID;
  int lvl = 1;
  int hoogste = 1;
  int hoogstelvl = 50;
  int stageWidth = 0, stageHeight = 0;
  double scalefactor = 1;
  int sceneschermhoogte = 0;
  int topcutout = 0;
  double boordfactory = 1;
  bool isdeactivated = false;
  int backstatus = 1;
  bool musicon = true;
  bool flasher = true;
  Clip* sceneScherm = nullptr;
  ObjRef fadeScherm;
  int myChannel = -1;       // channel of the main song, -1 when idle
  int myChannelIntro = -1;  // channel of the intro song, -1 when idle

  // Title and selector.
  int pauzetel = 0;
  int holdcounter = 0;
  int selectclick = 0;
  int contlvl = 0;
  bool introskipped = false;

  // Level lifecycle and hints.
  bool levelsuccess = false;
  int eerstegesplevel = 1;
  int adteller = 0;  // the hint timer
  int adtellerThreshold = 160;
  int adtellerAfterHint = 150;
  int hintlvlasked = 0;
  int hintindex = 1;
  // Set by a level that has taken the quit and hint controls off the top row for a while: the
  // hint timer must not bring the hint button back over it. Every level starts with it clear.
  bool hintbuttonheld = false;
  // Set from the moment level 50's closing phase stops the main song until the finale (or a
  // quit) ends the level: coming back to the app in that time must not start the song again.
  bool mainSongHeld = false;

  // The game's one random source, for the levels that draw. It starts from the same seed at every
  // start of the game, so that a headless run and its script replay exactly.
  static constexpr std::mt19937::result_type kRandomSeed = 20261224;
  std::mt19937 randomSource{kRandomSeed};
  // Uniform in [0, 1), computed from the generator's own output (which the standard fixes), not
  // through a distribution, whose results differ between standard libraries.
  double randomFraction() { return static_cast<double>(randomSource()) / 4294967296.0; }

  // The screen divisions many levels lay out on: seven rows, or eight bars.
  int blokhoogte = 0;   // ceiling(2 * sceneschermhoogte / 7)
  int barhoogte = 0;    // ceiling(sceneschermhoogte / 4)
  int blokhoogteb = 0;  // a block's height: two units more than the row pitch, so no seam shows

 private:
  void readSettings();
  void createSounds();
  void releaseFinishedOverlays();
  void traceSceneFrame(const Clip& scene);
  Clip& standIn();

  Host& host_;
  Stage* stage_ = nullptr;
  LevelVisit level_{nullptr, destroyLevel};
  LevelVisit retiredLevel_{nullptr, destroyLevel};
  std::unique_ptr<Clip> standIn_;
  std::unique_ptr<Text> standInText_;
};

}  // namespace drav
