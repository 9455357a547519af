// The splash, the scripted title intro, the title menu with its level selector, and the way
// back to the menu that every other screen takes.

#include <string>

#include "app/main.h"
#include "screens/title_logo.h"

namespace drav {

namespace {

// The covers of the intro's first picture, and the counter at which each is lifted.
struct Cover {
  int counter;
  const char* name;
};
// titleStep compares these for equality, and the counter rises by one a call, so each cover is
// lifted once.
constexpr Cover kCovers[] = {{50, "hide2"},  {80, "hide3"},  {110, "hide4"}, {140, "hide5"},
                             {170, "hide6"}, {200, "hide8"}, {230, "hide9"}};

struct PatternStep {
  int counter;
  char pattern;
};
// Patterns A and B are shown by titleStep itself at 260 and 290; this table carries on at the same
// spacing of 30.
constexpr PatternStep kPatterns[] = {{320, 'C'}, {350, 'D'}, {380, 'E'}, {410, 'F'}, {440, 'G'}, {470, 'H'}};

// Pictures are numbered from 1 to 10. F and G split them into 1 to 6 and 7 to 10, so no picture
// shows in both.
bool patternShows(char pattern, int picture) {
  switch (pattern) {
    case 'A':
      return picture == 1 || picture == 5 || picture == 10;
    case 'B':
      return picture == 2 || picture == 6 || picture == 9;
    case 'C':
      return picture == 3 || picture == 5 || picture == 8;
    case 'D':
      return picture == 2 || picture == 4 || picture == 7;
    case 'E':
      return picture == 3 || picture == 6 || picture == 10;
    case 'F':
      return picture <= 6;
    case 'G':
      return picture >= 7;
    default:
      return true;  // H: all ten
  }
}

}  // namespace

void Main::initPauzeke() {
  sceneScherm->gotoAndStop(1);
  pauzetel = 0;
  addDriver("PauzekeChecker", &Main::PauzekeChecker);
}

void Main::PauzekeChecker() {
  // The splash counts on while the app is in the background.
  ++pauzetel;
  // The intro counts with pauzetel too, so the splash driver is removed before initTitle resets
  // the counter; left in place, both drivers would advance it.
  if (pauzetel >= 40) {
    removeDriver("PauzekeChecker");
    initTitle();
  }
}

void Main::initTitle() {
  sceneScherm->gotoAndStop(2);
  obj("skip").setVisible(false);
  pauzetel = 0;
  addDriver("TitelChecker", &Main::TitelChecker);
}

// Unlike the splash, the intro stands still while the app is deactivated and goes on from the same
// counter afterwards.
void Main::TitelChecker() {
  if (isdeactivated) return;
  ++pauzetel;
  titleStep(pauzetel);
}

// Each moment is tested with ==, so a counter value that is jumped over is not made up for later.
// Skipping depends on this: after a jump to 739, the next call sees 740 and does nothing but build
// the menu.
void Main::titleStep(int counter) {
  if (counter == 20) {
    if (musicon) myChannelIntro = host_.playSong("theIntroSong", 1);
    obj("hide1").setVisible(false);
    introskipped = false;
    DisplayObject& skip = obj("skip");
    skip.setVisible(true);
    skip.setY(sceneschermhoogte - 4 * skip.height());
    obj("skipbutton").setY(skip.y());
    listen("skipbutton", Ev::Press, "skipbuttonClickEvent", [this] { skipbuttonClickEvent(); });
  }
  for (const Cover& c : kCovers)
    if (counter == c.counter) obj(c.name).setVisible(false);
  if (counter == 260) {
    sceneScherm->gotoAndStop(3);
    layOverlay();
    showPattern('A');
  }
  if (counter == 290) {
    showPattern('B');
    if (flasher) {
      liftOverlay();
      fadeScherm = ObjRef();
    }
  }
  for (const PatternStep& p : kPatterns)
    if (counter == p.counter) showPattern(p.pattern);
  // Frame 4 holds both the logo and the menu. The menu's objects are hidden here until buildMenu
  // shows them at 740, so the logo assembles alone. b1 is started here because kLogoStarts does
  // not list it.
  if (counter == kLogoFirstCounter) {
    sceneScherm->gotoAndStop(4);
    for (const char* name : {"playbutton", "buttonconfig", "buttoninfo"}) obj(name).setVisible(false);
    clip("movier").gotoAndStop(1);
    DisplayObject& kont = obj("kont");
    kont.setY(sceneschermhoogte - 2 * kont.height());
    for (const char* name : {"kont", "contrechts", "contlinks"}) {
      obj(name).setVisible(false);
      obj(name).setY(kont.y());
    }
    layOverlay();
    clip("b1").gotoAndPlay(2);
  }
  forLogoStartsAt(counter, [this](const char* name) { clip(name).gotoAndPlay(2); });
  if (counter == 740) buildMenu();
}

void Main::showPattern(char pattern) {
  for (int i = 1; i <= 10; ++i) obj("p" + std::to_string(i)).setVisible(patternShows(pattern, i));
}

// The end of the intro, the skip button and titleReentry all arrive here through counter 740.
// TitelChecker is removed at the end, which stops the counter, and the hold driver for the arrows
// takes over.
void Main::buildMenu() {
  clip("movier").gotoAndStop(2);
  unlisten("skipbutton", Ev::Press, "skipbuttonClickEvent");
  obj("skipbutton").setVisible(false);
  obj("skip").setVisible(false);
  for (const char* name : {"playbutton", "buttonconfig", "buttoninfo"}) obj(name).setVisible(true);
  listen("theplaybutton", Ev::Press, "theplaybuttonClickEvent", [this] { theplaybuttonClickEvent(); });
  listen("theinfobutton", Ev::Press, "theinfobuttonClickEvent", [this] { theinfobuttonClickEvent(); });
  listen("theconfigbutton", Ev::Press, "theconfigbuttonClickEvent", [this] { theconfigbuttonClickEvent(); });
  holdcounter = 0;
  selectclick = 0;
  DisplayObject& kont = obj("kont");
  kont.setY(sceneschermhoogte - 2 * kont.height());
  obj("contlinks").setY(kont.y());
  obj("contrechts").setY(kont.y());
  // With only level 1 reached there is nothing to choose. leaveMenu repeats this test to decide
  // which listeners to remove, so hoogste must not change while the menu is up.
  bool selector = hoogste > 1;
  for (const char* name : {"kont", "contrechts", "contlinks"}) obj(name).setVisible(selector);
  if (selector) {
    // The text itself holds the selection: selectStep and theplaybuttonClickEvent read the number
    // back from it. It starts at the highest level reached.
    text("lvlnbr").setText(std::to_string(hoogste));
    listen("contlinks", Ev::Press, "onLinksClickEvent", [this] { onLinksClickEvent(); });
    listen("contrechts", Ev::Press, "onRechtsClickEvent", [this] { onRechtsClickEvent(); });
    // Rolling off an arrow ends the hold just as releasing it does; otherwise the level would keep
    // stepping after the pointer had left.
    for (const char* name : {"contlinks", "contrechts"})
      for (Ev ev : {Ev::Release, Ev::RollOut})
        listen(name, ev, "onEndholdClickEvent", [this] { onEndholdClickEvent(); });
  }
  removeDriver("TitelChecker");
  addDriver("LevelSelectHoldChecker", &Main::LevelSelectHoldChecker);
}

void Main::skipbuttonClickEvent() {
  playSound("sndTikstil");
  introskipped = true;
  if (musicon) stopIntroSong();
  playSound("sndOehoe");
  sceneScherm->gotoAndStop(4);
  clip("movier").gotoAndStop(2);
  // TitelChecker is still running, so its next active call counts to 740 and builds the menu. No
  // later intro step is left to fire.
  pauzetel = 739;
}

// buildMenu removed TitelChecker, so it is added again here for the single count from 739 to 740
// that rebuilds the menu and its listeners.
void Main::titleReentry() {
  sceneScherm->gotoAndStop(4);
  clip("movier").gotoAndStop(2);
  DisplayObject& skip = obj("skip");
  skip.setVisible(false);
  skip.setY(sceneschermhoogte - 4 * skip.height());
  obj("skipbutton").setY(skip.y());
  pauzetel = 739;
  addDriver("TitelChecker", &Main::TitelChecker);
}

void Main::onLinksClickEvent() {
  // Any value from 10 up arms LevelSelectHoldChecker, and 0 disarms it. The first step is taken
  // here at once, without waiting for the driver.
  holdcounter = 10;
  selectclick = 1;
  selectStep(-1);
}

void Main::onRechtsClickEvent() {
  holdcounter = 10;
  selectclick = 2;
  selectStep(+1);
}

void Main::onEndholdClickEvent() { holdcounter = 0; }

// Keeps the shown number between 1 and hoogste: with hoogste 5, a step up from 5 leaves 5. contlvl
// keeps the number from before the step.
void Main::selectStep(int direction) {
  Text& shown = text("lvlnbr");
  contlvl = numberAfter(shown.text(), "");
  if (direction < 0 && contlvl > 1) shown.setText(std::to_string(contlvl - 1));
  if (direction > 0 && contlvl < hoogste) shown.setText(std::to_string(contlvl + 1));
}

void Main::LevelSelectHoldChecker() {
  // A held arrow steps at the press, 10 frames later, then every 2 frames.
  if (holdcounter < 10) return;
  // Counting from 10 to 20 takes ten calls, the first delay. Setting the counter back to 18 puts
  // each further step two calls away.
  ++holdcounter;
  if (holdcounter == 20) {
    holdcounter = 18;
    selectStep(selectclick == 1 ? -1 : +1);
  }
}

// The counterpart of buildMenu: it removes the menu's listeners and the hold driver. Call it
// before hoogste changes, or the arrow listeners may not be matched.
void Main::leaveMenu(int newBackstatus, bool tick) {
  backstatus = newBackstatus;
  if (tick) playSound("sndTikstil");
  unlisten("theplaybutton", Ev::Press, "theplaybuttonClickEvent");
  unlisten("theinfobutton", Ev::Press, "theinfobuttonClickEvent");
  unlisten("theconfigbutton", Ev::Press, "theconfigbuttonClickEvent");
  removeDriver("LevelSelectHoldChecker");
  if (hoogste > 1) {
    unlisten("contlinks", Ev::Press, "onLinksClickEvent");
    unlisten("contrechts", Ev::Press, "onRechtsClickEvent");
    for (const char* name : {"contlinks", "contrechts"})
      for (Ev ev : {Ev::Release, Ev::RollOut}) unlisten(name, ev, "onEndholdClickEvent");
  }
}

void Main::theplaybuttonClickEvent() {
  leaveMenu(5, true);
  // The shown number is clamped to 1 through hoogste, so a 7 with hoogste 5 starts level 5.
  // Without a selector the text is ignored and level 1 starts.
  lvl = hoogste > 1 ? std::max(1, std::min(hoogste, numberAfter(text("lvlnbr").text(), ""))) : 1;
  eerstegesplevel = lvl;
  initPreMainGame();
}

}  // namespace drav
