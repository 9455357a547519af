// Levels 31, 33 and 40: buttons whose effect depends on how long they are held, counted in frames
// by the frame step; the handlers only note that a button went down or up. Level 31 grows a grid
// of dots in width or in height while its button is held; level 33 moves a window of two bars a
// button; level 40 tells short presses, which select a bar, from long ones, which confirm it.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

void showButton(Main& m, const std::string& name, int frame) { m.clip(name).gotoAndStop(frame); }

// Every button of these levels hears its press, and its release wherever the finger is let go.
void listenToButton(Main& m, const std::string& name, const std::string& press, const std::string& release,
                    const std::function<void()>& onPress, const std::function<void()>& onRelease) {
  m.listenPressAndLift(name, press, onPress, release, onRelease);
}

void unlistenButton(Main& m, const std::string& name, const std::string& press, const std::string& release) {
  m.unlistenPressAndLift(name, press, release);
}

// ---- Level 31: hold to grow, release to switch between width and height ----

constexpr int kRows31 = 7;
constexpr int kColumns31 = 5;
constexpr int kSteps31 = 6;
constexpr int kFramesAStep31 = 10;
constexpr double kFullWidth31 = 122;
const char* const kButton31 = "button1";
const char* const kFace31 = "buttoon1";

std::string dotName(int row, int column) { return "bal" + std::to_string(row) + std::to_string(column); }

void sizeDots(Main& m) {
  for (int row = 1; row <= kRows31; ++row) {
    for (int column = 1; column <= kColumns31; ++column) {
      Clip& dot = m.clip(dotName(row, column));
      dot.setWidth(kFullWidth31 / kSteps31 * m.rem1);
      dot.setHeight(m.blokhoogteb / static_cast<double>(kSteps31) * m.rem2);
    }
  }
}

// The button's face shows which way the next hold grows the dots.
void showMode(Main& m) {
  if (Clip* mode = m.objIn(kFace31, "mode").asClip()) mode->gotoAndStop(m.b1state ? 1 : 2);
}

void L43start(Main& m) {
  m.buttontel = 1;
  showButton(m, kFace31, 2);
}

// A release anywhere ends the hold and switches the mode; one that ends no hold (a press that began
// elsewhere, let go over the button) changes nothing.
void L43stop(Main& m) {
  if (m.buttontel == 0) return;
  m.buttontel = 0;
  m.b1state = !m.b1state;
  showButton(m, kFace31, 1);
  showMode(m);
}

void stepLevel31(Main& m) {
  if (m.buttontel <= 0) return;
  ++m.buttontel;
  if (m.buttontel <= kFramesAStep31) return;
  if (m.b1state)
    m.rem1 = m.rem1 % kSteps31 + 1;
  else
    m.rem2 = m.rem2 % kSteps31 + 1;
  sizeDots(m);
  if (m.rem1 == kSteps31 && m.rem2 == kSteps31) m.levelsuccess = true;
  m.buttontel = 1;
}

void setUpLevel31(Main& m) {
  m.buttontel = 0;
  m.b1state = true;
  m.rem1 = 1;
  m.rem2 = 1;
  m.blokhoogte = (2 * m.sceneschermhoogte + 6) / 7;  // the ceiling of 2H/7
  m.blokhoogteb = m.blokhoogte + 2;
  for (int row = 1; row <= kRows31; ++row) {
    for (int column = 1; column <= kColumns31; ++column) {
      Clip& dot = m.clip(dotName(row, column));
      dot.setY((row - 4) * m.blokhoogte);
      dot.setVisible(true);
    }
  }
  sizeDots(m);
  showButton(m, kFace31, 1);
  showMode(m);
  listenToButton(
      m, kButton31, "L43start", "L43stop", [&m] { L43start(m); }, [&m] { L43stop(m); });
}

void tearDownLevel31(Main& m) {
  unlistenButton(m, kButton31, "L43start", "L43stop");
  m.obj(kFace31).setVisible(false);
  m.obj("lv43").setVisible(false);
}

std::vector<std::string> level31Names() {
  std::vector<std::string> names = {kButton31, kFace31, std::string(kFace31) + "/mode", "lv43"};
  for (int row = 1; row <= kRows31; ++row)
    for (int column = 1; column <= kColumns31; ++column) names.push_back(dotName(row, column));
  return names;
}

const HookRegistration level31(31, {setUpLevel31, stepLevel31, tearDownLevel31, level31Names()});

// ---- Level 33: four buttons, each moving a window of two bars ----

constexpr int kBars33 = 8;
constexpr int kButtons33 = 4;
constexpr int kFramesAStep33 = 15;
constexpr int kLitFrame33 = 7;
constexpr std::array<int, kBars33 + 1> kRestFrame33 = {0, 1, 2, 3, 4, 5, 6, 1, 2};
// The y of each button, in bar pitches.
constexpr std::array<int, kButtons33> kButtonRow33 = {-2, -2, 0, 2};

std::string barName(int bar) { return "bar" + std::to_string(bar); }
std::string buttonName(int k) { return "button" + std::to_string(k); }
// The two tags that show on which bars button k's window lies, marked with the button's number.
std::string windowTag(int k, char part) { return "tag" + std::to_string(k) + part; }
std::string handler33(int k, const char* role) { return "onL33Button" + std::to_string(k) + role; }

bool& held33(Main& m, int k) {
  std::array<bool*, kButtons33> held = {&m.mousedown1, &m.mousedown2, &m.mousedown3, &m.mousedown4};
  return *held[k - 1];
}
int& timer33(Main& m, int k) {
  std::array<int*, kButtons33> timers = {&m.teller1, &m.teller2, &m.teller3, &m.teller4};
  return *timers[k - 1];
}
int& position33(Main& m, int k) {
  std::array<int*, kButtons33> positions = {&m.rem1, &m.rem2, &m.rem3, &m.rem4};
  return *positions[k - 1];
}

// Button k's claim on `bar`: b1state .. b8state for button 1, b1state2 .. b8state2 for button 2, and so on.
bool& claim33(Main& m, int k, int bar) {
  using Claims = std::array<bool*, kBars33>;
  const std::array<Claims, kButtons33> claims = {
      Claims{&m.b1state, &m.b2state, &m.b3state, &m.b4state, &m.b5state, &m.b6state, &m.b7state, &m.b8state},
      Claims{&m.b1state2, &m.b2state2, &m.b3state2, &m.b4state2, &m.b5state2, &m.b6state2, &m.b7state2,
             &m.b8state2},
      Claims{&m.b1state3, &m.b2state3, &m.b3state3, &m.b4state3, &m.b5state3, &m.b6state3, &m.b7state3,
             &m.b8state3},
      Claims{&m.b1state4, &m.b2state4, &m.b3state4, &m.b4state4, &m.b5state4, &m.b6state4, &m.b7state4,
             &m.b8state4}};
  return *claims[k - 1][bar - 1];
}

bool claimedByOther(Main& m, int k, int bar) {
  for (int other = 1; other <= kButtons33; ++other)
    if (other != k && claim33(m, other, bar)) return true;
  return false;
}

bool everyBarClaimed(Main& m) {
  for (int bar = 1; bar <= kBars33; ++bar) {
    bool claimed = false;
    for (int k = 1; k <= kButtons33; ++k) claimed = claimed || claim33(m, k, bar);
    if (!claimed) return false;
  }
  return true;
}

int barAfter(int bar) { return bar % kBars33 + 1; }

void placeWindowTags(Main& m, int k) {
  int position = position33(m, k);
  for (char part : {'a', 'b'}) {
    DisplayObject& tag = m.obj(windowTag(k, part));
    tag.setVisible(position != 0);
    int bar = part == 'a' ? position : barAfter(position);
    if (position != 0) tag.setY(m.obj(barName(bar)).y());
  }
}

// The window moves one bar down, from the bottom back to the top: position 8 covers bars 8 and 1.
// The bar it leaves keeps its lit look while another window still lies on it.
void press23(Main& m, int k) {
  int& position = position33(m, k);
  position = barAfter(position);
  int behind = position == 1 ? kBars33 : position - 1;
  if (claim33(m, k, behind) && !claimedByOther(m, k, behind))
    m.clip(barName(behind)).gotoAndStop(kRestFrame33[behind]);
  claim33(m, k, behind) = false;
  for (int bar : {position, barAfter(position)}) {
    m.clip(barName(bar)).gotoAndPlay(kLitFrame33);
    claim33(m, k, bar) = true;
  }
  placeWindowTags(m, k);
  if (everyBarClaimed(m)) m.levelsuccess = true;
}

void onL33ButtonPress(Main& m, int k) {
  m.playSound("sndTik");
  held33(m, k) = true;
  showButton(m, buttonName(k), 3);
  timer33(m, k) = 0;
}

void onL33ButtonRelease(Main& m, int k) {
  showButton(m, buttonName(k), 1);
  held33(m, k) = false;
}

void stepLevel33(Main& m) {
  for (int k = 1; k <= kButtons33; ++k) {
    int& timer = timer33(m, k);
    if (!held33(m, k)) {
      timer = 0;
      continue;
    }
    if (++timer >= kFramesAStep33) {
      press23(m, k);
      timer = 0;
    }
  }
}

void setUpLevel33(Main& m) {
  for (int k = 1; k <= kButtons33; ++k) {
    for (int bar = 1; bar <= kBars33; ++bar) claim33(m, k, bar) = false;
    position33(m, k) = 0;
    timer33(m, k) = 0;
    held33(m, k) = false;
  }
  m.barhoogte = (m.sceneschermhoogte + 3) / 4;  // the ceiling of H/4
  for (int bar = 1; bar <= kBars33; ++bar) {
    Clip& b = m.clip(barName(bar));
    b.setHeight(m.barhoogte + 2);
    b.setWidth(602);
    b.setY((bar - 4.5) * m.barhoogte);
    b.gotoAndStop(kRestFrame33[bar]);
  }
  for (int k = 1; k <= kButtons33; ++k) {
    DisplayObject& button = m.obj(buttonName(k));
    button.setY(kButtonRow33[k - 1] * m.barhoogte);
    showButton(m, buttonName(k), 1);
    placeWindowTags(m, k);
    listenToButton(
        m, buttonName(k), handler33(k, "Press"), handler33(k, "Release"), [&m, k] { onL33ButtonPress(m, k); },
        [&m, k] { onL33ButtonRelease(m, k); });
  }
  m.obj("lv23").setY(0);
}

void tearDownLevel33(Main& m) {
  for (int k = 1; k <= kButtons33; ++k) {
    unlistenButton(m, buttonName(k), handler33(k, "Press"), handler33(k, "Release"));
    for (const std::string& name : {buttonName(k), windowTag(k, 'a'), windowTag(k, 'b')})
      m.obj(name).setVisible(false);
  }
  m.obj("lv23").setVisible(false);
}

std::vector<std::string> level33Names() {
  std::vector<std::string> names = {"lv23"};
  for (int bar = 1; bar <= kBars33; ++bar) names.push_back(barName(bar));
  for (int k = 1; k <= kButtons33; ++k)
    for (const std::string& name : {buttonName(k), windowTag(k, 'a'), windowTag(k, 'b')})
      names.push_back(name);
  return names;
}

const HookRegistration level33(33, {setUpLevel33, stepLevel33, tearDownLevel33, level33Names()});

// ---- Level 40: short press selects, long press confirms ----

constexpr int kBars40 = 5;
constexpr int kLongestShortPress40 = 10;
constexpr int kStartLook40 = 2;
const char* const kButton40 = "button1";
const char* const kSelector40 = "selector";

std::string bar40(int bar) { return "bar" + std::to_string(bar); }

bool& confirmed40(Main& m, int bar) {
  std::array<bool*, kBars40> confirmed = {&m.b1state, &m.b2state, &m.b3state, &m.b4state, &m.b5state};
  return *confirmed[bar - 1];
}

bool allConfirmed(Main& m) {
  for (int bar = 1; bar <= kBars40; ++bar)
    if (!confirmed40(m, bar)) return false;
  return true;
}

// The bar left behind goes back to its start look unless it is confirmed, so that only the selected
// bar is dark; the selector under it tells a selected confirmed bar from the other confirmed ones.
void selectNextBar(Main& m) {
  if (m.buttontel > 0 && !confirmed40(m, m.buttontel)) m.clip(bar40(m.buttontel)).gotoAndStop(kStartLook40);
  m.buttontel = m.buttontel % kBars40 + 1;
  m.clip(bar40(m.buttontel)).gotoAndPlay(confirmed40(m, m.buttontel) ? "naardrav" : "naardonker");
  DisplayObject& selector = m.obj(kSelector40);
  selector.setX(m.obj(bar40(m.buttontel)).x());
  selector.setVisible(true);
}

// A press is judged on the first frame after its release, by the frames it was held.
void judgePress(Main& m) {
  if (m.teller > kLongestShortPress40 && m.buttontel > 0) {
    confirmed40(m, m.buttontel) = true;
    m.clip(bar40(m.buttontel)).gotoAndPlay("naardrav");
    if (allConfirmed(m)) m.levelsuccess = true;
  } else {
    selectNextBar(m);
  }
}

void L12startDown(Main& m) {
  m.playSound("sndTik");
  m.mousedown = true;
  showButton(m, kButton40, 3);
  m.teller = 0;
}

void L12stopDown(Main& m) {
  showButton(m, kButton40, 1);
  m.mousedown = false;
}

void stepLevel40(Main& m) {
  if (m.mousedown) {
    ++m.teller;
    return;
  }
  if (m.teller > 0) judgePress(m);
  m.teller = 0;
}

void setUpLevel40(Main& m) {
  m.buttontel = 0;
  m.mousedown = false;
  m.teller = 0;
  for (int bar = 1; bar <= kBars40; ++bar) {
    confirmed40(m, bar) = false;
    m.clip(bar40(bar)).gotoAndStop(kStartLook40);
  }
  m.obj(kSelector40).setVisible(false);
  showButton(m, kButton40, 1);
  listenToButton(
      m, kButton40, "L12startDown", "L12stopDown", [&m] { L12startDown(m); }, [&m] { L12stopDown(m); });
}

void tearDownLevel40(Main& m) {
  unlistenButton(m, kButton40, "L12startDown", "L12stopDown");
  for (const char* name : {kButton40, kSelector40, "lv40"}) m.obj(name).setVisible(false);
}

std::vector<std::string> level40Names() {
  std::vector<std::string> names = {kButton40, kSelector40, "lv40"};
  for (int bar = 1; bar <= kBars40; ++bar) names.push_back(bar40(bar));
  return names;
}

const HookRegistration level40(40, {setUpLevel40, stepLevel40, tearDownLevel40, level40Names()});

}  // namespace

}  // namespace drav
