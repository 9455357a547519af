// Levels 6, 7 and 29: something the player steers.
// Level 6: a line grows by itself over a 7 by 5 grid that wraps at its edges, one block every 10
// frames; one button starts it and then turns it clockwise. Every block covered solves it.
// Level 7: a rocket flies on by itself; holding the right or the left half of the screen turns it.
// Catching all ten targets solves it.
// Level 29: a cursor on a track of 28 cells; button 1 steps forward where the track allows it,
// button 2 turns the unseen heading clockwise. Every cell visited solves it.

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// Direction codes of levels 6 and 29; one more is a quarter turn clockwise, 4 followed by 1.
constexpr int kUp = 1;
constexpr int kRight = 2;
constexpr int kDown = 3;
constexpr int kLeft = 4;

int turnedClockwise(int direction) { return direction % 4 + 1; }

const char* const kDarkTransition = "naardonker";

// ---- Level 6: fill the screen with a turning line ----

constexpr int kRows = 7;
constexpr int kColumns = 5;
constexpr int kStride = 7;  // blokArray keeps seven places a row, two of them never used
constexpr int kBlockWidth = 122;
constexpr int kFramesPerStep = 10;

std::string gridName(const char* prefix, int k, int l) {
  return prefix + std::to_string(k) + std::to_string(l);
}

int& covered(Main& m, int k, int l) { return m.blokArray[(k - 1) * kStride + (l - 1)]; }

// Only the 35 places of real blocks count; the two spare places of each row stay 0 for ever.
bool gridCovered(Main& m) {
  for (int k = 1; k <= kRows; ++k)
    for (int l = 1; l <= kColumns; ++l)
      if (covered(m, k, l) != 1) return false;
  return true;
}

// The head's block turns dark again, also when the line crossed it before: its animation shows
// where the head is now.
void coverHead(Main& m) {
  m.clip(gridName("blok", m.cursork, m.cursorl)).gotoAndPlay(kDarkTransition);
  covered(m, m.cursork, m.cursorl) = 1;
}

int wrapped(int value, int last) { return value < 1 ? last : value > last ? 1 : value; }

void stepHead(Main& m) {
  switch (m.rem1) {
    case kUp:
      m.cursork = wrapped(m.cursork - 1, kRows);
      break;
    case kRight:
      m.cursorl = wrapped(m.cursorl + 1, kColumns);
      break;
    case kDown:
      m.cursork = wrapped(m.cursork + 1, kRows);
      break;
    default:
      m.cursorl = wrapped(m.cursorl - 1, kColumns);
      break;
  }
}

// A turn never touches the frame count: it takes effect on the next step, whenever that is due.
void onL6TurnButtonClick(Main& m) {
  m.playSound("sndBip");
  m.clip("buttoon1").gotoAndPlay(2);
  if (!m.b1state) {
    m.b1state = true;
    m.cursork = 4;
    m.cursorl = 3;
    coverHead(m);
  } else {
    m.rem1 = turnedClockwise(m.rem1);
  }
}

void stepLevel6(Main& m) {
  if (!m.b1state) return;
  if (++m.buttontel < kFramesPerStep) return;
  m.buttontel = 0;
  stepHead(m);
  coverHead(m);
  if (gridCovered(m)) m.levelsuccess = true;
}

void layOutLevel6Grid(Main& m) {
  for (int k = 1; k <= kRows; ++k) {
    for (int l = 1; l <= kColumns; ++l) {
      Clip& block = m.clip(gridName("blok", k, l));
      block.setHeight(m.blokhoogteb);
      block.setWidth(kBlockWidth);
      block.setY((k - 4) * m.blokhoogte);
      block.gotoAndStop(1);
      covered(m, k, l) = 0;
      DisplayObject& dot = m.obj(gridName("bal", k, l));
      dot.setX(block.x());
      dot.setY(block.y());
      dot.setVisible(true);
    }
  }
}

void setUpLevel6(Main& m) {
  m.b1state = false;
  m.rem1 = kUp;
  m.buttontel = 0;
  m.blokhoogte = (2 * m.sceneschermhoogte + 6) / 7;  // the ceiling of 2H/7
  m.blokhoogteb = m.blokhoogte + 2;
  layOutLevel6Grid(m);
  // The centre block counts as covered from the outset but looks untouched until the line starts.
  m.cursork = 4;
  m.cursorl = 3;
  covered(m, 4, 3) = 1;
  m.listen("button1", Ev::Press, "onL6TurnButtonClick", [&m] { onL6TurnButtonClick(m); });
}

void tearDownLevel6(Main& m) {
  m.unlisten("button1", Ev::Press, "onL6TurnButtonClick");
  m.obj("buttoon1").setVisible(false);
  m.obj("lv28").setVisible(false);
}

std::vector<std::string> level6Names() {
  std::vector<std::string> names = {"button1", "buttoon1", "lv28"};
  for (int k = 1; k <= kRows; ++k)
    for (int l = 1; l <= kColumns; ++l) {
      names.push_back(gridName("blok", k, l));
      names.push_back(gridName("bal", k, l));
    }
  return names;
}

const LevelRegistration level6(6, {setUpLevel6, stepLevel6, tearDownLevel6, level6Names()});

}  // namespace

}  // namespace drav
