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

// ---- Level 7: steer the rocket through ten targets ----

constexpr int kTargets = 10;
constexpr int kTurnPerFrame = 4;
constexpr double kSpeed = 5;
constexpr double kCatchDistance = 20;
constexpr double kWrapMargin = 27;  // how far the rocket leaves the screen before it comes back
constexpr double kSceneHalfWidth = 300;

std::string targetName(int i) { return "ster" + std::to_string(i); }

bool& caught(Main& m, int i) {
  std::array<bool*, kTargets> flags = {&m.b1state, &m.b2state, &m.b3state, &m.b4state, &m.b5state,
                                       &m.b6state, &m.b7state, &m.b8state, &m.b9state, &m.b10state};
  return *flags[i - 1];
}

void onL7RightPress(Main& m) { m.hoekinc = kTurnPerFrame; }
void onL7LeftPress(Main& m) { m.hoekinc = -kTurnPerFrame; }
void onL7RightRelease(Main& m) { m.hoekinc = 0; }
void onL7LeftRelease(Main& m) { m.hoekinc = 0; }

// The heading stays within 0 .. 359: a heading of 360 would floor its tiny negative sine to a
// drift of one unit a frame to the left while the rocket looks straight up.
void turnRocket(Main& m, DisplayObject& rocket) {
  m.hoek = ((m.hoek + m.hoekinc) % 360 + 360) % 360;
  rocket.setRotation(m.hoek);
}

void flyRocket(Main& m, DisplayObject& rocket) {
  const double radians = m.hoek * std::numbers::pi / 180;
  rocket.setX(rocket.x() + std::floor(kSpeed * std::sin(radians)));
  rocket.setY(rocket.y() - std::floor(kSpeed * std::cos(radians)));
}

void catchTargets(Main& m, const DisplayObject& rocket) {
  for (int i = 1; i <= kTargets; ++i) {
    if (caught(m, i)) continue;
    DisplayObject& target = m.obj(targetName(i));
    if (std::abs(rocket.x() - target.x()) < kCatchDistance &&
        std::abs(rocket.y() - target.y()) < kCatchDistance) {
      caught(m, i) = true;
      target.setVisible(false);
    }
  }
}

void wrapRocket(Main& m, DisplayObject& rocket) {
  const double top = m.sceneschermhoogte + kWrapMargin;
  const double side = kSceneHalfWidth + kWrapMargin;
  if (rocket.y() < -top) rocket.setY(rocket.y() + 2 * top);
  if (rocket.y() > top) rocket.setY(rocket.y() - 2 * top);
  if (rocket.x() > side) rocket.setX(rocket.x() - 2 * side);
  if (rocket.x() < -side) rocket.setX(rocket.x() + 2 * side);
}

bool allCaught(Main& m) {
  for (int i = 1; i <= kTargets; ++i)
    if (!caught(m, i)) return false;
  return true;
}

// Targets are caught before the rocket wraps round, on the same frame.
void stepLevel7(Main& m) {
  DisplayObject& rocket = m.obj("rakket");
  turnRocket(m, rocket);
  flyRocket(m, rocket);
  catchTargets(m, rocket);
  wrapRocket(m, rocket);
  if (allCaught(m)) m.levelsuccess = true;
}

// A finger lifted anywhere ends the turn: over the other half, over a shared control, or off
// the screen. Listening for a release over the half alone would leave the rocket turning.
void listenToHalf(Main& m, const char* half, const char* press, void (*onPress)(Main&), const char* release,
                  void (*onRelease)(Main&)) {
  m.listenPressAndLift(
      half, press, [&m, onPress] { onPress(m); }, release, [&m, onRelease] { onRelease(m); });
}

void unlistenHalf(Main& m, const char* half, const char* press, const char* release) {
  m.unlistenPressAndLift(half, press, release);
}

void setUpLevel7(Main& m) {
  m.hoek = 0;
  m.hoekinc = 0;
  for (int i = 1; i <= kTargets; ++i) caught(m, i) = false;
  listenToHalf(m, "buttonr", "onL7RightPress", onL7RightPress, "onL7RightRelease", onL7RightRelease);
  listenToHalf(m, "buttonl", "onL7LeftPress", onL7LeftPress, "onL7LeftRelease", onL7LeftRelease);
}

void tearDownLevel7(Main& m) {
  unlistenHalf(m, "buttonr", "onL7RightPress", "onL7RightRelease");
  unlistenHalf(m, "buttonl", "onL7LeftPress", "onL7LeftRelease");
  m.obj("rakket").setVisible(false);
  m.obj("lv7").setVisible(false);
}

std::vector<std::string> level7Names() {
  std::vector<std::string> names = {"rakket", "buttonr", "buttonl", "lv7"};
  for (int i = 1; i <= kTargets; ++i) names.push_back(targetName(i));
  return names;
}

// ---- Level 29: walk the track with forward and clockwise turn ----

constexpr int kCells = 28;
constexpr int kStartCell = 14;
constexpr int kStartCellFrame = 11;
constexpr int kArrivalFrame = 2;
const char* const kVisitedLabel = "bezocht";

// The cell one step on from each cell, by heading (up, right, down, left); 0 is a wall.
constexpr std::array<std::array<int, 4>, kCells + 1> kTrack = {{
    {0, 0, 0, 0},                                                                     // no cell 0
    {0, 2, 0, 0},    {0, 3, 0, 1},   {0, 0, 4, 2},   {3, 0, 5, 0},   {4, 0, 0, 6},    // 1 .. 5
    {0, 5, 0, 7},    {0, 6, 8, 0},   {7, 0, 9, 0},   {8, 10, 0, 0},  {0, 11, 0, 9},   // 6 .. 10
    {0, 12, 0, 10},  {0, 13, 0, 11}, {0, 14, 0, 12}, {0, 15, 0, 13}, {0, 16, 0, 14},  // 11 .. 15
    {0, 17, 0, 15},  {0, 18, 0, 16}, {0, 19, 0, 17}, {20, 0, 0, 18}, {21, 0, 19, 0},  // 16 .. 20
    {22, 0, 20, 28}, {23, 0, 21, 0}, {0, 0, 22, 24}, {0, 23, 0, 25}, {0, 24, 26, 0},  // 21 .. 25
    {25, 0, 27, 0},  {26, 28, 0, 0}, {0, 21, 0, 27},                                  // 26 .. 28
}};

std::string cellName(int n) { return "b" + std::to_string(n); }

bool trackVisited(Main& m) {
  for (int n = 1; n <= kCells; ++n)
    if (m.blokArray[n] != 1) return false;
  return true;
}

void onL29TurnClick(Main& m) {
  m.playSound("sndBip");
  m.clip("button2").gotoAndPlay(kDarkTransition);
  m.buttontel = turnedClockwise(m.buttontel);
}

// The heading is never drawn, so the cell the cursor stands on must stand out: the cell it
// leaves takes the look of a visited one, and a step against a wall replays the current cell
// where it is.
void onL29ForwardClick(Main& m) {
  m.playSound("sndBip");
  m.clip("button1").gotoAndPlay(kDarkTransition);
  if (int next = kTrack[m.rem1][m.buttontel - 1]; next != 0) {
    m.clip(cellName(m.rem1)).gotoAndStop(kVisitedLabel);
    m.rem1 = next;
  }
  m.clip(cellName(m.rem1)).gotoAndPlay(kArrivalFrame);
  m.blokArray[m.rem1] = 1;
  if (trackVisited(m)) m.levelsuccess = true;
}

void setUpLevel29(Main& m) {
  m.rem1 = kStartCell;
  m.buttontel = kLeft;
  for (int n = 1; n <= kCells; ++n) {
    m.clip(cellName(n)).gotoAndStop(1);
    m.blokArray[n] = 0;
  }
  m.clip(cellName(kStartCell)).gotoAndStop(kStartCellFrame);
  m.blokArray[kStartCell] = 1;  // the start cell counts as visited
  m.listen("button1", Ev::Press, "onL29ForwardClick", [&m] { onL29ForwardClick(m); });
  m.listen("button2", Ev::Press, "onL29TurnClick", [&m] { onL29TurnClick(m); });
}

void tearDownLevel29(Main& m) {
  m.unlisten("button1", Ev::Press, "onL29ForwardClick");
  m.unlisten("button2", Ev::Press, "onL29TurnClick");
  m.obj("button1").setVisible(false);
  m.obj("button2").setVisible(false);
  for (int n = 1; n <= kCells; ++n) m.obj(cellName(n)).setVisible(false);
  m.obj("lv29").setVisible(false);
}

std::vector<std::string> level29Names() {
  std::vector<std::string> names = {"button1", "button2", "lv29"};
  for (int n = 1; n <= kCells; ++n) names.push_back(cellName(n));
  return names;
}

const HookRegistration level6(6, {setUpLevel6, stepLevel6, tearDownLevel6, level6Names()});
const HookRegistration level7(7, {setUpLevel7, stepLevel7, tearDownLevel7, level7Names()});
const HookRegistration level29(29, {setUpLevel29, nullptr, tearDownLevel29, level29Names()});

}  // namespace

}  // namespace drav
