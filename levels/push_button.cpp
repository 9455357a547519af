// Level 1: one button and five bars. Each press marks the next bar; the fifth solves it.

#include <string>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

constexpr int kPressesToSolve = 5;
// The button's press animation and a bar's marked and unmarked looks.
constexpr int kButtonPressed = 2;
constexpr int kBarUnmarked = 2;
constexpr int kBarMarked = 3;

class PushButton : public Level {
 public:
  using Level::Level;

  void setUp() override {
    buttontel = 0;
    for (int i = 1; i <= kPressesToSolve; ++i) bar(i).gotoAndStop(kBarUnmarked);
    listen("button1", Ev::Press, "onL1Button1ClickEvent", [this] { onL1Button1ClickEvent(); });
  }

  void tearDown() override {
    m.obj("button1").setVisible(false);
    m.obj("lv1").setVisible(false);
  }

  void describeFields(FieldTable& t) override { t.add("buttontel", buttontel); }

 private:
  void onL1Button1ClickEvent() {
    m.playSound("sndTik");
    ++buttontel;
    m.clip("button1").gotoAndPlay(kButtonPressed);
    // Presses after the fifth only tick and animate: they mark nothing and solve nothing twice.
    if (buttontel >= 1 && buttontel <= kPressesToSolve) {
      bar(buttontel).gotoAndPlay(kBarMarked);
      if (buttontel == kPressesToSolve) m.levelsuccess = true;
    }
  }

  Clip& bar(int i) { return m.clip("bar" + std::to_string(i)); }

  int buttontel = 0;  // presses so far
};

constexpr Names kNames[] = {{"button1"}, {"bar", 1, kPressesToSolve}, {"lv1"}};
constexpr FrameUse kFrames[] = {{{"button1"}, nullptr, kButtonPressed},
                                {{"bar", 1, kPressesToSolve}, nullptr, kBarMarked}};
const LevelRegistration level1(1, {makeLevel<PushButton>, {kNames, kFrames}, {}});

}  // namespace

}  // namespace drav
