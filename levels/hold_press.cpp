// Levels 31, 33 and 40: buttons whose effect depends on how long they are held, counted in frames
// by the frame step; the handlers only note that a button went down or up. Level 31 grows a grid
// of dots in width or in height while its button is held; level 33 moves a window of two bars a
// button; level 40 tells short presses, which select a bar, from long ones, which confirm it.

#include <algorithm>
#include <array>
#include <string>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// The looks of the buttons of levels 33 and 40.
constexpr int kButtonUp = 1;
constexpr int kButtonDown = 3;

// Each button of these levels hears its press, and its release wherever the finger is let go
// (listenPressAndLift), and shows whether it is held.
class HoldPress : public Level {
 public:
  using Level::Level;

 protected:
  void showButton(const std::string& name, int frame) { m.clip(name).gotoAndStop(frame); }
};

// ---- Level 31: hold to grow, release to switch between width and height ----

constexpr int kRows31 = 7;
constexpr int kColumns31 = 5;
constexpr int kSteps31 = 6;
constexpr int kFramesAStep31 = 10;
constexpr double kFullWidth31 = 122;
constexpr const char* kButton31 = "button1";
constexpr const char* kFace31 = "buttoon1";
const char* const kMode31 = "mode";
constexpr int kFaceUp31 = 1;
constexpr int kFaceHeld31 = 2;
constexpr int kModeWidth31 = 1;
constexpr int kModeHeight31 = 2;
// The gauges by the button show the width and the height in steps, frame N for step N.
constexpr const char* kWidthGauge31 = "gaugew";
constexpr const char* kHeightGauge31 = "gaugeh";
constexpr double kGridPitch31 = 100;  // the row pitch lv43's grid is drawn for

std::string dotName(int row, int column) { return "bal" + std::to_string(row) + std::to_string(column); }

class GrowingDots : public HoldPress {
 public:
  using HoldPress::HoldPress;

  void setUp() override {
    buttontel = 0;
    b1state = true;
    rem1 = 1;
    rem2 = 1;
    m.blokhoogte = (2 * m.sceneschermhoogte + 6) / 7;  // the ceiling of 2H/7
    m.blokhoogteb = m.blokhoogte + 2;
    for (int row = 1; row <= kRows31; ++row) {
      for (int column = 1; column <= kColumns31; ++column) {
        Clip& dot = m.clip(dotName(row, column));
        dot.setY((row - 4) * m.blokhoogte);
        dot.setVisible(true);
      }
    }
    m.obj("lv43").setScaleY(m.blokhoogte / kGridPitch31);
    sizeDots();
    showButton(kFace31, kFaceUp31);
    showMode();
    listenPressAndLift(
        kButton31, "L43start", [this] { L43start(); }, "L43stop", [this] { L43stop(); });
  }

  void step() override {
    if (buttontel <= 0) return;
    ++buttontel;
    if (buttontel <= kFramesAStep31) return;
    if (b1state)
      rem1 = rem1 % kSteps31 + 1;
    else
      rem2 = rem2 % kSteps31 + 1;
    sizeDots();
    if (rem1 == kSteps31 && rem2 == kSteps31) m.levelsuccess = true;
    buttontel = 1;
  }

  // Only the button goes: the dots stay, filling the screen.
  void tearDown() override {
    for (const char* name : {kFace31, "lv43", kWidthGauge31, kHeightGauge31}) m.obj(name).setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("buttontel", buttontel);
    t.add("b1state", b1state);
    t.add("rem1", rem1);
    t.add("rem2", rem2);
  }

 private:
  void sizeDots() {
    for (int row = 1; row <= kRows31; ++row) {
      for (int column = 1; column <= kColumns31; ++column) {
        Clip& dot = m.clip(dotName(row, column));
        dot.setWidth(kFullWidth31 / kSteps31 * rem1);
        dot.setHeight(m.blokhoogteb / static_cast<double>(kSteps31) * rem2);
      }
    }
    m.clip(kWidthGauge31).gotoAndStop(rem1);
    m.clip(kHeightGauge31).gotoAndStop(rem2);
  }

  // The button's face shows which way the next hold grows the dots.
  void showMode() {
    if (Clip* mode = m.objIn(kFace31, kMode31).asClip())
      mode->gotoAndStop(b1state ? kModeWidth31 : kModeHeight31);
  }

  void L43start() {
    buttontel = 1;
    showButton(kFace31, kFaceHeld31);
  }

  // A release anywhere ends the hold and switches the mode; one that ends no hold (a press that
  // began elsewhere, let go over the button) changes nothing.
  void L43stop() {
    if (buttontel == 0) return;
    buttontel = 0;
    b1state = !b1state;
    showButton(kFace31, kFaceUp31);
    showMode();
  }

  int buttontel = 0;     // while held, 1 + the frames since the last step; 0 when not held
  bool b1state = false;  // the next hold grows the width (else the height)
  int rem1 = 0;          // the dots' width, in steps
  int rem2 = 0;          // their height, in steps
};

// ---- Level 33: four buttons, each moving a window of two bars ----

constexpr int kBars33 = 8;
constexpr int kButtons33 = 4;
constexpr int kFramesAStep33 = 15;
constexpr int kLitFrame33 = 7;
constexpr std::array<int, kBars33 + 1> kRestFrame33 = {0, 1, 2, 3, 4, 5, 6, 1, 2};
// The y of each button, in bar pitches.
constexpr std::array<int, kButtons33> kButtonRow33 = {-2, -2, 0, 2};
std::string barName(int bar) { return numbered("bar", bar); }
std::string buttonName(int k) { return numbered("button", k); }
// The two tags that show on which bars button k's window lies, marked with the button's number.
std::string windowTag(int k, char part) { return numbered("tag", k) + part; }
// The drav disc that fills a held button's face toward its window's next step, and the hand that
// goes round the button once a step; let go, both fall back kDrainAStep33 frames' worth a frame.
constexpr const char* kCharge33 = "charge";
constexpr const char* kDial33 = "dial";
constexpr int kDrainAStep33 = 2;
// Let go, the next window's preview stays this many frames, so that even a tap shows where holding
// the button would move its window.
constexpr int kPreviewAfterRelease33 = 30;
constexpr const char* kCount33 = "count";  // in lv23: the bars lit so far, out of eight
std::string handler33(int k, const char* role) { return numbered("onL33Button", k) + role; }
int barAfter(int bar) { return bar % kBars33 + 1; }

class MovingWindows : public HoldPress {
 public:
  using HoldPress::HoldPress;

  void setUp() override {
    for (int k = 1; k <= kButtons33; ++k) {
      for (int bar = 1; bar <= kBars33; ++bar) claim(k, bar) = false;
      position(k) = 0;
      timer(k) = 0;
      held(k) = false;
      shownCharge[k - 1] = 0;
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
      m.obj(buttonName(k)).setY(kButtonRow33[k - 1] * m.barhoogte);
      showButton(buttonName(k), kButtonUp);
      placeWindowTags(k);
      listenPressAndLift(
          buttonName(k), handler33(k, "Press"), [this, k] { onL33ButtonPress(k); }, handler33(k, "Release"),
          [this, k] { onL33ButtonRelease(k); });
    }
    m.obj("lv23").setY(0);
    previewed = 0;
    previewLeft = 0;
    showPreview();
    showCount();
  }

  void step() override {
    if (previewLeft > 0) {
      if (--previewLeft == 0) previewed = 0;
      showPreview();
    }
    for (int k = 1; k <= kButtons33; ++k) {
      int& frames = timer(k);
      int& shown = shownCharge[k - 1];
      if (!held(k)) {
        frames = 0;
        shown = std::max(0, shown - kDrainAStep33);
      } else {
        if (++frames >= kFramesAStep33) {
          press23(k);
          frames = 0;
        }
        shown = frames;
      }
      fillCharge(k, static_cast<double>(shown) / kFramesAStep33);
    }
  }

  void tearDown() override {
    for (int k = 1; k <= kButtons33; ++k)
      for (const std::string& name : {buttonName(k), windowTag(k, 'a'), windowTag(k, 'b')})
        m.obj(name).setVisible(false);
    for (const char* name : {"lv23", "ghosta", "ghostb"}) m.obj(name).setVisible(false);
  }

  // mousedown1 .. 4, teller1 .. 4 and rem1 .. 4 for buttons 1 .. 4; b1state .. b8state for
  // button 1's claims on bars 1 .. 8, b1state2 .. b8state2 for button 2's, and so on.
  void describeFields(FieldTable& t) override {
    static constexpr std::array<const char*, kButtons33> kHeld = {"mousedown1", "mousedown2", "mousedown3",
                                                                  "mousedown4"};
    static constexpr std::array<const char*, kButtons33> kTimers = {"teller1", "teller2", "teller3",
                                                                    "teller4"};
    static constexpr std::array<const char*, kButtons33> kPositions = {"rem1", "rem2", "rem3", "rem4"};
    static const std::array<std::array<std::string, kBars33>, kButtons33> kClaims = [] {
      std::array<std::array<std::string, kBars33>, kButtons33> names;
      for (int k = 1; k <= kButtons33; ++k)
        for (int bar = 1; bar <= kBars33; ++bar)
          names[k - 1][bar - 1] = numbered("b", bar) + "state" + (k == 1 ? "" : std::to_string(k));
      return names;
    }();
    for (int k = 1; k <= kButtons33; ++k) {
      t.add(kHeld[k - 1], held(k));
      t.add(kTimers[k - 1], timer(k));
      t.add(kPositions[k - 1], position(k));
      for (int bar = 1; bar <= kBars33; ++bar) t.add(kClaims[k - 1][bar - 1].c_str(), claim(k, bar));
    }
  }

 private:
  bool& held(int k) { return mousedown[k - 1]; }
  int& timer(int k) { return teller[k - 1]; }
  int& position(int k) { return rem[k - 1]; }
  bool& claim(int k, int bar) { return claims[k - 1][bar - 1]; }

  bool claimedByOther(int k, int bar) {
    for (int other = 1; other <= kButtons33; ++other)
      if (other != k && claim(other, bar)) return true;
    return false;
  }

  bool everyBarClaimed() {
    for (int bar = 1; bar <= kBars33; ++bar) {
      bool claimed = false;
      for (int k = 1; k <= kButtons33; ++k) claimed = claimed || claim(k, bar);
      if (!claimed) return false;
    }
    return true;
  }

  void placeWindowTags(int k) {
    int at = position(k);
    for (char part : {'a', 'b'}) {
      DisplayObject& tag = m.obj(windowTag(k, part));
      tag.setVisible(at != 0);
      int bar = part == 'a' ? at : barAfter(at);
      if (at != 0) tag.setY(m.obj(barName(bar)).y());
    }
  }

  // An empty charge is hidden rather than drawn at no size.
  void fillCharge(int k, double filled) {
    m.objIn(buttonName(k), kDial33).setRotation(360 * filled);
    DisplayObject& charge = m.objIn(buttonName(k), kCharge33);
    charge.setVisible(filled > 0);
    if (filled > 0) {
      charge.setScaleX(filled);
      charge.setScaleY(filled);
    }
  }

  int barsClaimed() {
    int count = 0;
    for (int bar = 1; bar <= kBars33; ++bar) {
      bool claimed = false;
      for (int k = 1; k <= kButtons33; ++k) claimed = claimed || claim(k, bar);
      count += claimed;
    }
    return count;
  }

  void showCount() {
    if (Text* count = m.objIn("lv23", kCount33).asText())
      count->setText(std::to_string(barsClaimed()) + "/" + std::to_string(kBars33));
  }

  // While a button is held, the two bars its window moves to next show faint DRAV, so that a press
  // shows at once which bars the button works; let go, they fade out.
  void showPreview() {
    int next = previewed == 0 ? 0 : barAfter(position(previewed));
    for (char part : {'a', 'b'}) {
      DisplayObject& ghost = m.obj(std::string("ghost") + part);
      ghost.setVisible(previewed != 0);
      if (previewed == 0) continue;
      ghost.setAlpha(previewLeft > 0 ? static_cast<double>(previewLeft) / kPreviewAfterRelease33 : 1);
      DisplayObject& bar = m.obj(barName(part == 'a' ? next : barAfter(next)));
      ghost.setY(bar.y());
      ghost.setScaleY(m.barhoogte / 100.0);
    }
  }

  // The window moves one bar down, from the bottom back to the top: position 8 covers bars 8 and 1.
  // The bar it leaves keeps its lit look while another window still lies on it.
  void press23(int k) {
    int& at = position(k);
    at = barAfter(at);
    int behind = at == 1 ? kBars33 : at - 1;
    if (claim(k, behind) && !claimedByOther(k, behind))
      m.clip(barName(behind)).gotoAndStop(kRestFrame33[behind]);
    claim(k, behind) = false;
    for (int bar : {at, barAfter(at)}) {
      m.clip(barName(bar)).gotoAndPlay(kLitFrame33);
      claim(k, bar) = true;
    }
    placeWindowTags(k);
    showCount();
    if (k == previewed) showPreview();
    if (everyBarClaimed()) m.levelsuccess = true;
  }

  void onL33ButtonPress(int k) {
    m.playSound("sndTik");
    held(k) = true;
    showButton(buttonName(k), kButtonDown);
    timer(k) = 0;
    previewed = k;
    previewLeft = 0;
    showPreview();
  }

  // Let go, the preview goes to another button still held, if any; with none held it stays a
  // moment where it is.
  void onL33ButtonRelease(int k) {
    showButton(buttonName(k), kButtonUp);
    held(k) = false;
    if (previewed != k) return;
    for (int other = 1; other <= kButtons33; ++other)
      if (held(other)) previewed = other;
    if (previewed == k)
      previewLeft = kPreviewAfterRelease33;
    else
      showPreview();
  }

  std::array<bool, kButtons33> mousedown{};  // each button is held
  std::array<int, kButtons33> teller{};      // the frames each has been held since its window last moved
  std::array<int, kButtons33> rem{};         // each window's position: its upper bar, or 0 before it moves
  std::array<std::array<bool, kBars33>, kButtons33> claims{};  // each window lies on each bar
  int previewed = 0;                                           // the button whose next window shows, or 0
  int previewLeft = 0;  // the frames its preview stays after its release, or 0 while held
  std::array<int, kButtons33> shownCharge{};  // each button's charge as shown, in frames held
};

// ---- Level 40: short press selects, long press confirms ----

constexpr int kBars40 = 5;
constexpr int kLongestShortPress40 = 10;
constexpr int kStartLook40 = 2;
constexpr const char* kSelectTransition40 = "naardonker";
constexpr const char* kConfirmTransition40 = "naardrav";
constexpr const char* kButton40 = "button1";
constexpr const char* kSelector40 = "selector";
constexpr double kWaitingSelector40 = 0.3;
// On the button: the disc that fills while it is held, reaching the long-press ring after
// kLongestShortPress40 + 1 frames, and the tick that shows once the press counts as long.
constexpr const char* kCharge40 = "charge";
constexpr const char* kLongMark40 = "long";
constexpr int kFramesToFill40 = 16;
constexpr const char* kBump40 = "bump";
// In the selected bar: DRAV rising from its foot while the button is held, faint until the press
// counts as long and solid from then on, so that the hold shows what its release will do.
constexpr const char* kRise40 = "rise";
constexpr double kRiseFaint40 = 0.35;
// The first press only wakes the marker, however long: while it is held the marker brightens and
// the button does not fill.
constexpr int kFramesToWake40 = 6;

class ShortAndLongPress : public HoldPress {
 public:
  using HoldPress::HoldPress;

  void setUp() override {
    buttontel = 0;
    mousedown = false;
    teller = 0;
    for (int bar = 1; bar <= kBars40; ++bar) {
      confirmed(bar) = false;
      m.clip(barName(bar)).gotoAndStop(kStartLook40);
    }
    // Before the first press the marker stands faint under the bar that press selects.
    DisplayObject& selector = m.obj(kSelector40);
    selector.setX(m.obj(barName(1)).x());
    selector.setAlpha(kWaitingSelector40);
    showButton(kButton40, kButtonUp);
    listenPressAndLift(
        kButton40, "L12startDown", [this] { L12startDown(); }, "L12stopDown", [this] { L12stopDown(); });
  }

  void step() override {
    bool pressed = pressedSinceStep;
    pressedSinceStep = false;
    if (mousedown) {
      ++teller;
      showCharge();
      return;
    }
    // Down and up between two frames holds the button no frame: no press at all, and the button
    // shakes to say so.
    if (pressed && teller == 0) m.clip(kButton40).gotoAndPlay(kBump40);
    if (teller > 0) judgePress();
    teller = 0;
  }

  void tearDown() override {
    for (const char* name : {kButton40, kSelector40, "lv40", kRise40}) m.obj(name).setVisible(false);
  }

  // b1state .. b5state: bar 1 .. 5 is confirmed.
  void describeFields(FieldTable& t) override {
    static constexpr std::array<const char*, kBars40> kConfirmed = {"b1state", "b2state", "b3state",
                                                                    "b4state", "b5state"};
    t.add("buttontel", buttontel);
    t.add("mousedown", mousedown);
    t.add("teller", teller);
    for (int bar = 1; bar <= kBars40; ++bar) t.add(kConfirmed[bar - 1], confirmed(bar));
  }

 private:
  bool& confirmed(int bar) { return confirmedBars[bar - 1]; }

  void showCharge() {
    if (buttontel == 0) {
      double woken = std::min(teller, kFramesToWake40) / static_cast<double>(kFramesToWake40);
      m.obj(kSelector40).setAlpha(kWaitingSelector40 + (1 - kWaitingSelector40) * woken);
      return;
    }
    bool isLong = teller > kLongestShortPress40;
    DisplayObject& rise = m.obj(kRise40);
    rise.setVisible(true);
    rise.setX(m.obj(barName(buttontel)).x());
    rise.setScaleY(std::min(teller, kLongestShortPress40 + 1) / (kLongestShortPress40 + 1.0));
    rise.setAlpha(isLong ? 1 : kRiseFaint40);
    double filled = std::min(teller, kFramesToFill40) / static_cast<double>(kFramesToFill40);
    DisplayObject& charge = m.objIn(kButton40, kCharge40);
    charge.setVisible(filled > 0);
    if (filled > 0) {
      charge.setScaleX(filled);
      charge.setScaleY(filled);
    }
    m.objIn(kButton40, kLongMark40).setVisible(isLong);
  }

  bool allConfirmed() {
    for (int bar = 1; bar <= kBars40; ++bar)
      if (!confirmed(bar)) return false;
    return true;
  }

  // The bar left behind goes back to its start look unless it is confirmed, so that only the
  // selected bar is dark; the selector under it tells a selected confirmed bar from the other
  // confirmed ones.
  void selectNextBar() {
    if (buttontel > 0 && !confirmed(buttontel)) m.clip(barName(buttontel)).gotoAndStop(kStartLook40);
    buttontel = buttontel % kBars40 + 1;
    m.clip(barName(buttontel)).gotoAndPlay(confirmed(buttontel) ? kConfirmTransition40 : kSelectTransition40);
    DisplayObject& selector = m.obj(kSelector40);
    selector.setX(m.obj(barName(buttontel)).x());
    selector.setAlpha(1);
  }

  // A press is judged on the first frame after its release, by the frames it was held.
  void judgePress() {
    m.obj(kRise40).setVisible(false);
    if (teller > kLongestShortPress40 && buttontel > 0) {
      confirmed(buttontel) = true;
      m.clip(barName(buttontel)).gotoAndPlay(kConfirmTransition40);
      if (allConfirmed()) m.levelsuccess = true;
    } else {
      selectNextBar();
    }
  }

  void L12startDown() {
    m.playSound("sndTik");
    mousedown = true;
    pressedSinceStep = true;
    showButton(kButton40, kButtonDown);
    teller = 0;
  }

  void L12stopDown() {
    showButton(kButton40, kButtonUp);
    mousedown = false;
    m.objIn(kButton40, kCharge40).setVisible(false);
    m.objIn(kButton40, kLongMark40).setVisible(false);
  }

  int buttontel = 0;                          // the selected bar, or 0
  bool mousedown = false;                     // the button is held
  int teller = 0;                             // the frames the last press was held
  bool pressedSinceStep = false;              // the button went down since the last frame
  std::array<bool, kBars40> confirmedBars{};  // each bar is confirmed
};

constexpr const char* kModePath31 = "buttoon1/mode";  // kMode31 in kFace31
constexpr Names kNames31[] = {
    {kButton31},     {kFace31},       {kModePath31}, {"lv43"}, {"bal", 1, kRows31, kColumns31},
    {kWidthGauge31}, {kHeightGauge31}};
constexpr FrameUse kFrames31[] = {{{kFace31}, nullptr, kFaceHeld31},
                                  {{kModePath31}, nullptr, kModeHeight31},
                                  {{kWidthGauge31}, nullptr, kSteps31},
                                  {{kHeightGauge31}, nullptr, kSteps31}};
const LevelRegistration level31(31, {makeLevel<GrowingDots>, {kNames31, kFrames31}, {}});

// Each button's two window tags, windowTag(k, 'a') and windowTag(k, 'b').
constexpr Names kNames33[] = {{"lv23"},
                              {"bar", 1, kBars33},
                              {"button", 1, kButtons33},
                              {"tag1a"},
                              {"tag1b"},
                              {"tag2a"},
                              {"tag2b"},
                              {"tag3a"},
                              {"tag3b"},
                              {"tag4a"},
                              {"tag4b"},
                              {"ghosta"},
                              {"ghostb"},
                              {"lv23/count"},
                              {"button1/charge"},
                              {"button2/charge"},
                              {"button3/charge"},
                              {"button4/charge"},
                              {"button", 1, kButtons33, 0, "/dial"}};
constexpr FrameUse kFrames33[] = {{{"bar", 1, kBars33}, nullptr, kLitFrame33},
                                  {{"button", 1, kButtons33}, nullptr, kButtonDown}};
const LevelRegistration level33(33, {makeLevel<MovingWindows>, {kNames33, kFrames33}, {}});

constexpr Names kNames40[] = {{kButton40},         {kSelector40},      {"lv40"},        {kRise40},
                              {"bar", 1, kBars40}, {"button1/charge"}, {"button1/long"}};
constexpr FrameUse kFrames40[] = {{{kButton40}, nullptr, kButtonDown},
                                  {{kButton40}, kBump40},
                                  {{"bar", 1, kBars40}, nullptr, kStartLook40},
                                  {{"bar", 1, kBars40}, kSelectTransition40},
                                  {{"bar", 1, kBars40}, kConfirmTransition40}};
const LevelRegistration level40(40, {makeLevel<ShortAndLongPress>, {kNames40, kFrames40}, {}});

}  // namespace

}  // namespace drav
