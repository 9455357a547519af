// The level lifecycle: a visit from the play button, each level's set-up, frame loop, success
// and teardown, the pause between levels, and the quit dialog.

#include <string>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {
constexpr int kPauseBetweenLevels = 30;
constexpr int kBackToMenuMark = 60;

std::string levelFrame(int lvl) { return "l" + std::to_string(lvl); }
}  // namespace

void Main::initPreMainGame() {
  sceneScherm->gotoAndStop(levelFrame(lvl));
  obj("quitscherm").setVisible(false);
  obj("buttonhint").setVisible(false);
  obj("buttonhintecht").setVisible(false);
  clip("buttonhint").gotoAndStop(2);
  text("hinttxt").setText("");
  obj("hintveld").setVisible(false);
  listen("quitbutton", Ev::Press, "quitbuttonClickEvent", [this] { quitbuttonClickEvent(); });
  listen("buttonhintecht", Ev::Press, "hintbuttonClickEvent", [this] { hintbuttonClickEvent(); });
  listen("hintveld", Ev::Press, "hintveldClickEvent", [this] { hintveldClickEvent(); });
  DisplayObject& hint = obj("buttonhint");
  double h = hint.height();
  hint.setX(300 - h);
  hint.setY(-sceneschermhoogte + boordfactory * h);
  obj("buttonhintecht").setX(hint.x());
  obj("buttonhintecht").setY(hint.y());
  obj("hintveld").setY(hint.y() + h);
  DisplayObject& quit = obj("quit");
  quit.setX(-300 + h);
  quit.setY(hint.y());
  DisplayObject& quitbutton = obj("quitbutton");
  quitbutton.setY(quit.y());
  quitbutton.setX(quit.x() - quitbutton.width() / 2);
  initMainGame();
}

void Main::initMainGame() {
  sceneScherm->gotoAndStop(levelFrame(lvl));
  initMainGameLevel();
  levelsuccess = false;
  addDriver("MainGameChecker", &Main::MainGameChecker);
}

void Main::initMainGameLevel() {
  adteller = 0;
  hintlvlasked = 0;
  hintbuttonheld = false;
  obj("quit").setVisible(true);
  obj("quitbutton").setVisible(true);
  // After a skipped intro (or a quit) the music starts with the visit's first level; after an
  // intro that played to its end, with the second.
  int musicLevel = introskipped ? eerstegesplevel : eerstegesplevel + 1;
  if (lvl == musicLevel && musicon) startMainSong();
  beginLevelVisit();
  layOverlay();
}

void Main::MainGameChecker() {
  if (isdeactivated) return;
  // A level holding the top row clear keeps the button away, also after a hint was closed.
  if (adteller == adtellerThreshold && !hintbuttonheld) {
    obj("buttonhint").setVisible(true);
    obj("buttonhintecht").setVisible(true);
  }
  ++adteller;
  if (level_) level_->step();
  if (levelsuccess) successSequence();
}

void Main::successSequence() {
  levelsuccess = false;
  playSound("sndOehoe");
  // A level that solves itself under the quit dialog: the dialog closes as "no" closes it, so
  // that "yes" can never tear down the next level before its set-up.
  if (backstatus == 4) closeQuitDialog();
  deactivatethelevel();
  removeDriver("MainGameChecker");
  for (const char* name : {"quit", "quitbutton", "buttonhint", "buttonhintecht", "hintveld"})
    obj(name).setVisible(false);
  text("hinttxt").setText("");
  pauzetel = 0;
  if (lvl < hoogstelvl) {
    ++lvl;
    if (lvl > hoogste) {
      hoogste = lvl;
      writeSetting("sohigh", hoogste);
    }
  }
  addDriver("EndLevelChecker", &Main::EndLevelChecker);
}

void Main::deactivatethelevel() {
  if (flasher) {
    liftOverlay();
    fadeScherm = ObjRef();
  }
  endLevelVisit();
}

void Main::beginLevelVisit() {
  // The visit before this one has ended; whatever of it ran in the last event is done now.
  retiredLevel_.reset();
  level_.reset();
  if (const LevelEntry* entry = levelEntry(lvl)) {
    level_ = LevelVisit(entry->make(*this).release(), destroyLevel);
    level_->setUp();
  }
}

std::optional<std::string> Main::visitedLevelField(const std::string& name) const {
  Level* level = visitedLevel();
  if (!level) return std::nullopt;
  std::optional<FieldRef> field = level->field(name);
  if (!field) return std::nullopt;
  return formatField(*field);
}

void destroyLevel(Level* level) { delete level; }

void Main::endLevelVisit() {
  if (!level_) return;
  level_->tearDown();
  level_->removeListeners();
  // Kept until the next visit begins: the visit may end inside one of the level's own calls.
  retiredLevel_ = std::move(level_);
}

void Main::EndLevelChecker() {
  // Counts on while the app is in the background, like the splash.
  ++pauzetel;
  if (pauzetel >= kPauseBetweenLevels) {
    removeDriver("EndLevelChecker");
    initMainGame();
  }
}

void Main::quitbuttonClickEvent() {
  backstatus = 4;
  playSound("sndTikstil");
  obj("quitscherm").setVisible(true);
  listen("buttonyes", Ev::Press, "quityesbuttonClickEvent", [this] { quityesbuttonClickEvent(); });
  listen("buttonno", Ev::Press, "quitnobuttonClickEvent", [this] { quitnobuttonClickEvent(); });
}

void Main::closeQuitDialog() {
  backstatus = 5;
  unlisten("buttonyes", Ev::Press, "quityesbuttonClickEvent");
  unlisten("buttonno", Ev::Press, "quitnobuttonClickEvent");
  obj("quitscherm").setVisible(false);
}

void Main::quitnobuttonClickEvent() {
  backstatus = 5;
  playSound("sndTikstil");
  closeQuitDialog();
}

void Main::quityesbuttonClickEvent() {
  backstatus = 1;
  introskipped = true;
  playSound("sndTikstil");
  stopMainSong();
  // A second tap on "yes" before the menu is back must not tear the level down twice.
  unlisten("buttonyes", Ev::Press, "quityesbuttonClickEvent");
  unlisten("buttonno", Ev::Press, "quitnobuttonClickEvent");
  unlisten("quitbutton", Ev::Press, "quitbuttonClickEvent");
  unlisten("buttonhintecht", Ev::Press, "hintbuttonClickEvent");
  unlisten("hintveld", Ev::Press, "hintveldClickEvent");
  removeDriver("MainGameChecker");
  deactivatethelevel();
  playSound("sndOehoe");
  pauzetel = kBackToMenuMark;
  addDriver("backtomenuChecker", &Main::backtomenuChecker);
}

void Main::backtomenuChecker() {
  if (pauzetel == kBackToMenuMark) {
    removeDriver("backtomenuChecker");
    titleReentry();
  }
}

double Main::myEaseOut(double t, double b, double c, double d) {
  double u = t / d;
  return b - c * u * (u - 2);
}

double Main::myEaseIn(double t, double b, double c, double d) {
  double u = t / d;
  return b + c * u * u;
}

}  // namespace drav
