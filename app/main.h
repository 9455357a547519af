#pragma once
// The application object. All of the game's state lives in its fields, shared by the screens
// and the levels; the screens and the level framework add their operations to it, and each
// level family keeps its own behaviour in one file under levels/.

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display.h"
#include "level/level.h"
#include "levels/arrow_chains_fields.h"
#include "levels/arrow_taps_fields.h"
#include "levels/drag_fit_fields.h"
#include "levels/fish_grid_fields.h"
#include "levels/fish_taps_fields.h"
#include "levels/gestures_fields.h"
#include "levels/hold_press_fields.h"
#include "levels/hook_pull_fields.h"
#include "levels/large_slides_fields.h"
#include "levels/sliding_blocks_fields.h"
#include "levels/steering_fields.h"
#include "levels/swipe_input_fields.h"
#include "levels/tap_flip_fields.h"
#include "levels/tile_toggles_fields.h"
#include "levels/title_word_fields.h"
#include "levels/trail_drag_fields.h"
#include "library.h"
#include "services.h"
#include "stage.h"

namespace drav {

// Store environments, which pick the store buttons of the info screen and the store links.
constexpr int ENV_ANDROID = 1;
constexpr int ENV_IOS = 2;
constexpr int ENV_AMAZON = 3;

// Each level family that keeps fields of its own adds its field struct as a base here.
class Main : public Application,
             public TrailDragFields,
             public SwipeInputFields,
             public SlidingBlockFields,
             public LargeSlideFields,
             public FishGridFields,
             public ArrowTapFields,
             public ArrowChainFields,
             public DragFitFields,
             public HookPullFields,
             public TitleWordFields,
             public GestureFields,
             public FishTapFields,
             public HoldPressFields,
             public SteeringFields,
             public TileToggleFields,
             public TapFlipFields {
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
  void listen(const std::string& name, Ev ev, const std::string& handler, std::function<void()> fn);
  void listen(DisplayObject& o, Ev ev, const std::string& handler, std::function<void(const Event&)> fn);
  void unlisten(const std::string& name, Ev ev, const std::string& handler);
  // A press, and the lift of that finger wherever it is lifted (over the object, or anywhere else
  // as a release outside), so that a drag or a hold always ends with the finger.
  void listenPressAndLift(const std::string& name, const std::string& press, std::function<void()> onPress,
                          const std::string& lift, const std::function<void()>& onLift);
  void unlistenPressAndLift(const std::string& name, const std::string& press, const std::string& lift);
  void addDriver(const std::string& name, void (Main::*step)());
  void removeDriver(const std::string& name);
  Stage& stage() { return *stage_; }
  Host& host() { return host_; }
  // A numbered scratch field by its number, for a handler shared by a numbered family:
  // remAt(3) is rem3, tellerAt(2) teller2, rotaAt(5) rota5; a number out of range names the
  // nearest field.
  int& remAt(int n);
  int& tellerAt(int n);
  double& rotaAt(int n);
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

  // The game's one random source, for the levels that draw. It starts from the same seed at every
  // start of the game, so that a headless run and its script replay exactly.
  static constexpr std::mt19937::result_type kRandomSeed = 20261224;
  std::mt19937 randomSource{kRandomSeed};
  // Uniform in [0, 1), computed from the generator's own output (which the standard fixes), not
  // through a distribution, whose results differ between standard libraries.
  double randomFraction() { return static_cast<double>(randomSource()) / 4294967296.0; }

  // Shared scratch fields of the levels; each level's set-up gives the ones it reads a value.
  int buttontel = 0, klikbut = 0, kliktel = 0, teller = 0;
  int teller1 = 0, teller2 = 0, teller3 = 0, teller4 = 0;
  int rem1 = 0, rem2 = 0, rem3 = 0, rem4 = 0, rem5 = 0, rem6 = 0, rem7 = 0;
  bool b1state = false, b2state = false, b3state = false, b4state = false, b5state = false;
  bool b6state = false, b7state = false, b8state = false, b9state = false, b10state = false;
  bool b11state = false, b12state = false, b13state = false, b14state = false, b15state = false;
  bool b1state2 = false, b2state2 = false, b3state2 = false, b4state2 = false;
  bool b5state2 = false, b6state2 = false, b7state2 = false, b8state2 = false;
  bool b1state3 = false, b2state3 = false, b3state3 = false, b4state3 = false;
  bool b5state3 = false, b6state3 = false, b7state3 = false, b8state3 = false;
  bool b1state4 = false, b2state4 = false, b3state4 = false, b4state4 = false;
  bool b5state4 = false, b6state4 = false, b7state4 = false, b8state4 = false;
  // The screen divisions many levels lay out on: seven rows, or eight bars.
  int blokhoogte = 0;   // ceiling(2 * sceneschermhoogte / 7)
  int barhoogte = 0;    // ceiling(sceneschermhoogte / 4)
  int blokhoogteb = 0;  // a block's height: two units more than the row pitch, so no seam shows
  int richting = 0, cursork = 0, cursorl = 0;
  bool swiper = false, solutioncheck = false;
  // Real scratch values of levels 28 and 44: level 28's chase step (the pointer's offset from the
  // box, its distance and angle, the step's length and its two components); level 44's angle of
  // the pointer at the previous move of a drag on fish 1 .. 4 and on the square.
  double rota1 = 0, rota2 = 0, rota3 = 0, rota4 = 0, rota5 = 0, rota6 = 0, rota7 = 0;
  std::array<int, 90> blokArray{};
  std::vector<double> tweenarray = std::vector<double>(10, 0.0);
  std::vector<double> tweenarray2 = std::vector<double>(10, 0.0);

 private:
  void readSettings();
  void createSounds();
  void releaseFinishedOverlays();
  void traceSceneFrame(const Clip& scene);
  Clip& standIn();

  Host& host_;
  Stage* stage_ = nullptr;
  std::unique_ptr<Level> level_;
  std::unique_ptr<Level> retiredLevel_;
  std::unique_ptr<Clip> standIn_;
  std::unique_ptr<Text> standInText_;
};

}  // namespace drav
