// Levels 13 and 27: eight full-width bars stacked over the screen, worked with numbered buttons.
// Level 13: button 1 lights a random bar not yet done, button 2 walks up from below the bottom bar
// one bar a press; reaching the lit bar makes it done. The press of button 1 that lights the
// eighth bar solves it.
// Level 27: button 3 lights the bottom bar, button 1 moves the light one bar up, button 2
// confirms the lit bar. All bars confirmed, or the only unconfirmed bar lit, solves it.

#include <array>
#include <string>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

constexpr int kBars = 8;
constexpr int kBarWidth = 602;
// A bar's looks: plain on frame 1; the dark transition marks a walked, done or confirmed bar and
// ends on kDarkFrame; the drav transition marks the lit bar, so that it stands out from them.
constexpr int kPlainFrame = 1;
constexpr const char* kDarkTransition = "naardonker";
constexpr const char* kLitTransition = "naardrav";
constexpr int kDarkFrame = 9;
constexpr int kButtonPressed = 2;
// Rings the key that lights a bar, when a key that works the lit bar is pressed with none lit.
constexpr const char* kLightKeyCue = "wenk";

std::string barName(int n) { return "bar" + std::to_string(n); }

class BarSelect : public Level {
 public:
  using Level::Level;

  void describeFields(FieldTable& t) override { t.add("blokArray", blokArray); }

 protected:
  // Entries 1 to 8 of blokArray: 1 for a bar done (level 13) or confirmed (level 27).
  bool marked(int n) const { return blokArray[n] == 1; }

  void layOutBars() {
    m.barhoogte = (m.sceneschermhoogte + 3) / 4;  // the ceiling of H/4
    for (int n = 1; n <= kBars; ++n) {
      Clip& bar = m.clip(barName(n));
      bar.setHeight(m.barhoogte + 2);
      bar.setWidth(kBarWidth);
      bar.setY((n - 4.5) * m.barhoogte);
      bar.gotoAndStop(kPlainFrame);
      blokArray[n] = 0;
    }
  }

  // Every press ticks and animates its button, whether or not it changes anything.
  void pressButton(const char* button) {
    m.playSound("sndTik");
    m.clip(button).gotoAndPlay(kButtonPressed);
  }

  void clearUnmarkedBars(int from, int except = 0) {
    for (int n = from; n <= kBars; ++n)
      if (n != except && !marked(n)) m.clip(barName(n)).gotoAndStop(kPlainFrame);
  }

  std::array<int, kBars + 1> blokArray{};
};

// ---- Level 13: light a random bar, then walk up to it ----

constexpr int kWalkerBelow = 9;  // the walker's place before it starts, under the bottom bar
// A caught bar shows dark with a tick, apart from the walker's plain dark.
constexpr const char* kCaughtTransition = "klaar";
constexpr int kCaughtFirstFrame = 18;
constexpr int kCaughtFrame = 23;
constexpr const char* kCount13 = "count";    // in lv6: the bars caught, out of eight
constexpr const char* kWalker13 = "walker";  // in lv6: the walker waiting under the bottom bar
// A bar-high dark band that plays from kFallFrame13, dropping from the walker's bar off the bottom
// of the screen: key 1 sends the walker back below.
constexpr const char* kFall13 = "fall";
constexpr int kFallFrame13 = 2;

class WalkToTheLitBar : public BarSelect {
 public:
  using BarSelect::BarSelect;

  void setUp() override {
    layOutBars();
    m.obj("button1").setY(-2 * m.barhoogte);
    m.obj("button2").setY(2 * m.barhoogte);
    rem1 = 0;
    rem2 = 0;
    rem3 = kWalkerBelow;
    rem4 = 0;
    buttontel = 0;
    m.objIn("lv6", kWalker13).setY(m.sceneschermhoogte);
    showWalker();
    showCount();
    listen("button1", Ev::Press, "onL13LightClick", [this] { onL13LightClick(); });
    listen("button2", Ev::Press, "onL13StepClick", [this] { onL13StepClick(); });
  }

  void tearDown() override {
    for (const char* name : {"button1", "button2", "lv6", kFall13}) m.obj(name).setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    BarSelect::describeFields(t);
    t.add("buttontel", buttontel);
    t.add("rem1", rem1);
    t.add("rem2", rem2);
    t.add("rem3", rem3);
    t.add("rem4", rem4);
  }

 private:
  bool anyBarFree() const {
    for (int n = 1; n <= kBars; ++n)
      if (!marked(n)) return true;
    return false;
  }

  void showCount() {
    if (Text* count = m.objIn("lv6", kCount13).asText())
      count->setText(std::to_string(buttontel) + "/" + std::to_string(kBars));
  }

  // Below the bottom bar the walker is drawn peeking up from the screen's edge; on a bar it is
  // that bar, dark.
  void showWalker() { m.objIn("lv6", kWalker13).setVisible(rem3 == kWalkerBelow); }

  // The walker replays the dark transition on a caught bar it passes; once it has moved on, or gone
  // back below the bottom, the bar shows caught again.
  void showCaught(int from) {
    for (int n = from; n <= kBars; ++n)
      if (marked(n) && m.clip(barName(n)).currentFrame() < kCaughtFirstFrame)
        m.clip(barName(n)).gotoAndStop(kCaughtFrame);
  }

  // Within one frame the last bar can be lit, reached and button 1 pressed again, before the frame
  // acts on the success: with every bar done there is nothing to draw, and the press only ticks.
  void onL13LightClick() {
    pressButton("button1");
    if (!anyBarFree()) return;
    rem2 = rem1;
    do {
      rem1 = static_cast<int>(m.randomFraction() * kBars) + 1;
    } while (marked(rem1));
    if (rem3 != kWalkerBelow) {
      Clip& fall = m.clip(kFall13);
      fall.setY(m.obj(barName(rem3)).y());
      fall.setScaleY(m.obj(barName(rem3)).scaleY());
      fall.gotoAndPlay(kFallFrame13);
      clearUnmarkedBars(1);
      showCaught(1);
    }
    rem3 = kWalkerBelow;
    showWalker();
    if (rem2 != 0 && !marked(rem2)) m.clip(barName(rem2)).gotoAndStop(kPlainFrame);
    m.clip(barName(rem1)).gotoAndPlay(kLitTransition);
    if (buttontel == kBars - 1) m.levelsuccess = true;
  }

  void onL13StepClick() {
    pressButton("button2");
    if (rem1 == 0) {
      m.clip("button1").gotoAndPlay(kLightKeyCue);
      return;
    }
    --rem3;
    m.clip(barName(rem3)).gotoAndPlay(kDarkTransition);
    rem4 = rem3;
    if (rem3 == rem1) {
      ++buttontel;
      blokArray[rem1] = 1;
      m.clip(barName(rem1)).gotoAndPlay(kCaughtTransition);
      showCount();
      rem3 = kWalkerBelow;
      rem1 = 0;
    }
    clearUnmarkedBars(rem4 + 1);
    showCaught(rem4 + 1);
    showWalker();
  }

  int buttontel = 0;  // the bars done
  int rem1 = 0;       // the lit bar, or 0
  int rem2 = 0;       // the bar lit before it
  int rem3 = 0;       // the walker's bar
  int rem4 = 0;       // the bar the walker reached last
};

// ---- Level 27: light the bottom bar, move it up, confirm ----

// A confirmed bar that still shows the light goes back to its dark look; one already dark, or
// darkening, is left as it is.
void showConfirmed(Clip& bar) {
  if (bar.currentFrame() > kDarkFrame) bar.gotoAndStop(kDarkFrame);
}

class ConfirmTheLitBar : public BarSelect {
 public:
  using BarSelect::BarSelect;

  void setUp() override {
    layOutBars();
    m.obj("lv9").setY(-2 * m.barhoogte);
    buttontel = 0;
    listen("button3", Ev::Press, "onL27StartClick", [this] { onL27StartClick(); });
    listen("button1", Ev::Press, "onL27UpClick", [this] { onL27UpClick(); });
    listen("button2", Ev::Press, "onL27ConfirmClick", [this] { onL27ConfirmClick(); });
  }

  void describeFields(FieldTable& t) override {
    BarSelect::describeFields(t);
    t.add("buttontel", buttontel);
  }

  void tearDown() override {
    for (const char* name : {"button1", "button2", "button3"}) m.obj(name).setVisible(false);
  }

 private:
  bool othersConfirmed(int except) const {
    for (int n = 1; n <= kBars; ++n)
      if (n != except && !marked(n)) return false;
    return true;
  }

  void onL27StartClick() {
    pressButton("button3");
    buttontel = kBars;
    m.clip(barName(kBars)).gotoAndPlay(kLitTransition);
    if (othersConfirmed(kBars)) m.levelsuccess = true;
  }

  // The light may pass over confirmed bars; a confirmed bar it leaves shows as confirmed again,
  // never as lit.
  void onL27UpClick() {
    pressButton("button1");
    if (buttontel == 0) m.clip("button3").gotoAndPlay(kLightKeyCue);
    if (buttontel > 0) {
      --buttontel;
      if (buttontel > 0)
        m.clip(barName(buttontel)).gotoAndPlay(kLitTransition);
      else
        buttontel = 1;  // bar 1 stays lit, without replaying
    }
    clearUnmarkedBars(1, buttontel);
    for (int n = 1; n <= kBars; ++n)
      if (n != buttontel && marked(n)) showConfirmed(m.clip(barName(n)));
    if (buttontel >= 1 && buttontel <= kBars && othersConfirmed(buttontel)) m.levelsuccess = true;
  }

  // A confirmed bar turns dark, so that it no longer looks lit.
  void onL27ConfirmClick() {
    pressButton("button2");
    if (buttontel <= 0) {
      m.clip("button3").gotoAndPlay(kLightKeyCue);
      return;
    }
    blokArray[buttontel] = 1;
    m.clip(barName(buttontel)).gotoAndPlay(kDarkTransition);
    buttontel = 0;
    if (othersConfirmed(0)) m.levelsuccess = true;
  }

  int buttontel = 0;  // the lit bar, or 0
};

// Both levels ask of the bars their two transitions, and of each button its press animation.
constexpr Names kNames13[] = {{"button", 1, 2}, {"lv6"},           {"lv6/count"},
                              {"lv6/walker"},   {"bar", 1, kBars}, {kFall13}};
constexpr FrameUse kFrames13[] = {{{"bar", 1, kBars}, kDarkTransition},
                                  {{"bar", 1, kBars}, kLitTransition},
                                  {{"bar", 1, kBars}, kCaughtTransition},
                                  {{"bar", 1, kBars}, nullptr, kCaughtFrame},
                                  {{"button1"}, kLightKeyCue},
                                  {{"button", 1, 2}, nullptr, kButtonPressed}};
const LevelRegistration level13(13, {makeLevel<WalkToTheLitBar>, {kNames13, kFrames13}, {}});

// Level 27 also stops a confirmed bar on its dark frame.
constexpr Names kNames27[] = {{"button", 1, 3}, {"lv9"}, {"bar", 1, kBars}};
constexpr FrameUse kFrames27[] = {{{"bar", 1, kBars}, kDarkTransition},
                                  {{"bar", 1, kBars}, kLitTransition},
                                  {{"bar", 1, kBars}, nullptr, kDarkFrame},
                                  {{"button", 1, 3}, nullptr, kButtonPressed},
                                  {{"button3"}, kLightKeyCue}};
const LevelRegistration level27(27, {makeLevel<ConfirmTheLitBar>, {kNames27, kFrames27}, {}});

}  // namespace

}  // namespace drav
