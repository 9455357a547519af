// Levels 31, 33 and 40: buttons whose effect depends on how long they are held, counted in frames
// by the frame step; the handlers only note that a button went down or up. Level 31 grows a grid
// of dots in width or in height while its button is held; level 33 moves a window of two bars a
// button; level 40 tells short presses, which select a bar, from long ones, which confirm it.

#include <array>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

void showButton(Main& m, const std::string& name, int frame) { m.clip(name).gotoAndStop(frame); }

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
  m.listen(kButton31, Ev::Press, "L43start", [&m] { L43start(m); });
  m.listen(kButton31, Ev::Release, "L43stop", [&m] { L43stop(m); });
  m.listen(kButton31, Ev::ReleaseOutside, "L43stop", [&m] { L43stop(m); });
}

void tearDownLevel31(Main& m) {
  m.unlisten(kButton31, Ev::Press, "L43start");
  m.unlisten(kButton31, Ev::Release, "L43stop");
  m.unlisten(kButton31, Ev::ReleaseOutside, "L43stop");
  m.obj(kFace31).setVisible(false);
  m.obj("lv43").setVisible(false);
}

std::vector<std::string> level31Names() {
  std::vector<std::string> names = {kButton31, kFace31, std::string(kFace31) + "/mode", "lv43"};
  for (int row = 1; row <= kRows31; ++row)
    for (int column = 1; column <= kColumns31; ++column) names.push_back(dotName(row, column));
  return names;
}

const LevelRegistration level31(31, {setUpLevel31, stepLevel31, tearDownLevel31, level31Names()});

}  // namespace

}  // namespace drav
