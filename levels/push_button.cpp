// Level 1: one button and five bars. Each press marks the next bar; the fifth solves it.

#include <string>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

constexpr int kPressesToSolve = 5;

void onL1Button1ClickEvent(Main& m) {
  m.playSound("sndTik");
  ++m.buttontel;
  m.clip("button1").gotoAndPlay(2);
  // Presses after the fifth only tick and animate: they mark nothing and solve nothing twice.
  if (m.buttontel >= 1 && m.buttontel <= kPressesToSolve) {
    m.clip("bar" + std::to_string(m.buttontel)).gotoAndPlay(3);
    if (m.buttontel == kPressesToSolve) m.levelsuccess = true;
  }
}

void setUpLevel1(Main& m) {
  m.buttontel = 0;
  for (int i = 1; i <= kPressesToSolve; ++i) m.clip("bar" + std::to_string(i)).gotoAndStop(2);
  m.listen("button1", Ev::Press, "onL1Button1ClickEvent", [&m] { onL1Button1ClickEvent(m); });
}

void tearDownLevel1(Main& m) {
  m.unlisten("button1", Ev::Press, "onL1Button1ClickEvent");
  m.obj("button1").setVisible(false);
  m.obj("lv1").setVisible(false);
}

const LevelRegistration level1(
    1, {setUpLevel1, nullptr, tearDownLevel1, {"button1", "bar1", "bar2", "bar3", "bar4", "bar5", "lv1"}});

}  // namespace

}  // namespace drav
