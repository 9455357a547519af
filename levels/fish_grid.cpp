// Levels 17 and 43: fish and balls on a grid of 100-unit cells. A tapped fish swims one cell the
// way it faces and pushes the unbroken line of objects in front of it one cell along; nothing ever
// blocks it. The level is solved when both balls have left the field, and it jumps back to its
// start when every fish in play has left it.
//
// A move is drawn over nine frames with an ease-out and completed in the tenth; every object in
// the pushed line starts and ends in the same frames, so the tests at the end see the whole move.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// Facing codes of the three fish.
constexpr int kSwimRight = 1;
constexpr int kSwimDown = 2;
constexpr int kSwimUp = 4;
constexpr std::array<int, 3> kFacing = {kSwimRight, kSwimDown, kSwimUp};

constexpr int kDrawnFrames = 9;  // the tenth frame of a move completes it
constexpr int kObjects = 5;      // fish 1, 2 and 3, then ball 1 and 2
constexpr int kBall1 = 3;
constexpr int kBall2 = 4;

int swimX(int richting) { return richting == kSwimRight ? 1 : 0; }
int swimY(int richting) { return richting == kSwimDown ? 1 : (richting == kSwimUp ? -1 : 0); }

struct Cell {
  int column, row;
};

struct FishLevel {
  std::array<Cell, kObjects> start;
  std::vector<int> fishInPlay;  // indexes of the fish that take part
};

// Level 17 keeps fish 2 out of play, far above the field, where no line reaches it.
const FishLevel kLevel17{{{{-2, 1}, {0, -99}, {0, 2}, {0, 0}, {1, 0}}}, {0, 2}};
const FishLevel kLevel43{{{{-2, 0}, {-1, -3}, {0, 3}, {1, -1}, {2, 1}}}, {0, 1, 2}};

// One fish or ball and the fields that hold it.
struct Swimmer {
  const char* name;
  int& x;
  int& y;
  int& xk;
  int& yk;
  int& xks;
  int& yks;
  bool& moving;
  int& counter;
};

std::array<Swimmer, kObjects> swimmers(Main& m) {
  return {Swimmer{"vis1", m.vis1x, m.vis1y, m.vis1xk, m.vis1yk, m.vis1xks, m.vis1yks, m.b1state, m.rem1},
          Swimmer{"vis2", m.vis2x, m.vis2y, m.vis2xk, m.vis2yk, m.vis2xks, m.vis2yks, m.b2state, m.rem2},
          Swimmer{"vis3", m.vis3x, m.vis3y, m.vis3xk, m.vis3yk, m.vis3xks, m.vis3yks, m.b3state, m.rem3},
          Swimmer{"b1", m.b1x, m.b1y, m.b1xk, m.b1yk, m.b1xks, m.b1yks, m.b4state, m.rem4},
          Swimmer{"b2", m.b2x, m.b2y, m.b2xk, m.b2yk, m.b2xks, m.b2yks, m.b5state, m.rem5}};
}

bool outside(const Main& m, const Swimmer& s) {
  return s.x < -2 || s.x > 3 || s.y >= m.buttontel || s.y <= -m.buttontel;
}

bool ballsOut(Main& m) {
  std::array<Swimmer, kObjects> all = swimmers(m);
  m.b1buiten = outside(m, all[kBall1]);
  m.b2buiten = outside(m, all[kBall2]);
  return m.b1buiten && m.b2buiten;
}

bool fishInPlayOut(Main& m, const FishLevel& level) {
  std::array<Swimmer, kObjects> all = swimmers(m);
  bool* flags[] = {&m.v1buiten, &m.v2buiten, &m.v3buiten};
  bool allOut = true;
  for (int fish : level.fishInPlay) {
    *flags[fish] = outside(m, all[fish]);
    allOut = allOut && *flags[fish];
  }
  return allOut;
}

void startMove(const Swimmer& s) {
  s.moving = true;
  s.counter = 0;
}

// The object on that cell that is not yet in the line, or -1.
int objectAt(const std::array<Swimmer, kObjects>& all, const std::array<bool, kObjects>& inLine, int column,
             int row) {
  for (int i = 0; i < kObjects; ++i) {
    if (!inLine[i] && all[i].x == column && all[i].y == row) return i;
  }
  return -1;
}

// A tap on a fish: it and the unbroken line in front of it start one move. A tap while a fish is
// still swimming only bips.
void swim(Main& m, int fish) {
  m.playSound("sndBip");
  if (m.b1state || m.b2state || m.b3state) return;
  m.richting = kFacing[fish];
  std::array<Swimmer, kObjects> all = swimmers(m);
  std::array<bool, kObjects> inLine{};
  int column = all[fish].x;
  int row = all[fish].y;
  for (int next = fish; next >= 0; next = objectAt(all, inLine, column, row)) {
    startMove(all[next]);
    inLine[next] = true;
    column += swimX(m.richting);
    row += swimY(m.richting);
  }
}

void onL31Vis1ClickEvent(Main& m) { swim(m, 0); }
void onL31Vis2ClickEvent(Main& m) { swim(m, 1); }
void onL31Vis3ClickEvent(Main& m) { swim(m, 2); }

// A vertical move that ends outside the field swims five cells' length, off the screen.
double offset(const Main& m, const Swimmer& s) {
  bool leaves =
      (m.richting == kSwimDown && s.y >= m.buttontel) || (m.richting == kSwimUp && s.y <= -m.buttontel);
  return leaves ? m.tweenarray2[s.counter] : m.tweenarray[s.counter];
}

void drawMove(Main& m, const Swimmer& s) {
  if (s.counter == 0) {
    s.x += swimX(m.richting);
    s.y += swimY(m.richting);
  }
  ++s.counter;
  DisplayObject& shown = m.obj(s.name);
  if (m.richting == kSwimRight) shown.setX(s.xk + offset(m, s));
  if (m.richting == kSwimDown) shown.setY(s.yk + offset(m, s));
  if (m.richting == kSwimUp) shown.setY(s.yk - offset(m, s));
}

void endMove(Main& m, const Swimmer& s) {
  DisplayObject& shown = m.obj(s.name);
  s.xk = static_cast<int>(shown.x());
  s.yk = static_cast<int>(shown.y());
  s.moving = false;
}

// Every object back on its starting cell, once none is moving any more.
void resetFishGrid(Main& m, const FishLevel& level) {
  std::array<Swimmer, kObjects> all = swimmers(m);
  for (const Swimmer& s : all) {
    if (s.moving) return;
  }
  for (int i = 0; i < kObjects; ++i) {
    const Swimmer& s = all[i];
    s.x = level.start[i].column;
    s.y = level.start[i].row;
    s.xk = s.xks;
    s.yk = s.yks;
    m.obj(s.name).setX(s.xks);
    m.obj(s.name).setY(s.yks);
  }
}

void reset31(Main& m) { resetFishGrid(m, kLevel17); }
void reset32(Main& m) { resetFishGrid(m, kLevel43); }

// Objects end their moves one after another in a fixed order, so the last of a line to end finds
// the others at rest and may reset them all.
void stepFishGrid(Main& m, const FishLevel& level, void (*reset)(Main&)) {
  std::array<Swimmer, kObjects> all = swimmers(m);
  for (int i = 0; i < kObjects; ++i) {
    const Swimmer& s = all[i];
    if (!s.moving) continue;
    if (s.counter < kDrawnFrames) {
      drawMove(m, s);
      continue;
    }
    endMove(m, s);
    if (i < kBall1 && ballsOut(m)) m.levelsuccess = true;
    if (fishInPlayOut(m, level)) reset(m);
  }
}

void setUpFishGrid(Main& m, const FishLevel& level) {
  m.buttontel = static_cast<int>(std::floor(m.sceneschermhoogte / 100.0));
  m.tweenarray.assign(10, 0.0);
  m.tweenarray2.assign(10, 0.0);
  for (int i = 0; i < 10; ++i) {
    m.tweenarray[i] = Main::myEaseOut(i, 0, 100, kDrawnFrames);
    m.tweenarray2[i] = Main::myEaseOut(i, 0, 500, kDrawnFrames);
  }
  std::array<Swimmer, kObjects> all = swimmers(m);
  for (int i = 0; i < kObjects; ++i) {
    const Swimmer& s = all[i];
    s.moving = false;
    s.counter = 0;
    s.x = level.start[i].column;
    s.y = level.start[i].row;
    DisplayObject& shown = m.obj(s.name);
    s.xk = s.xks = static_cast<int>(shown.x());
    s.yk = s.yks = static_cast<int>(shown.y());
  }
  m.listen("vis1", Ev::Press, "onL31Vis1ClickEvent", [&m] { onL31Vis1ClickEvent(m); });
  m.listen("vis2", Ev::Press, "onL31Vis2ClickEvent", [&m] { onL31Vis2ClickEvent(m); });
  m.listen("vis3", Ev::Press, "onL31Vis3ClickEvent", [&m] { onL31Vis3ClickEvent(m); });
}

void tearDownFishGrid(Main& m, const std::string& decoration) {
  m.unlisten("vis1", Ev::Press, "onL31Vis1ClickEvent");
  m.unlisten("vis2", Ev::Press, "onL31Vis2ClickEvent");
  m.unlisten("vis3", Ev::Press, "onL31Vis3ClickEvent");
  for (const char* fish : {"vis1", "vis2", "vis3"}) m.obj(fish).setVisible(false);
  m.obj(decoration).setVisible(false);
}

// ---- Level 17: two fish, the 1-ball and the 7-ball ----

void setUpLevel17(Main& m) {
  m.obj("vis2").setX(-600);
  setUpFishGrid(m, kLevel17);
}

void stepLevel17(Main& m) { stepFishGrid(m, kLevel17, reset31); }
void tearDownLevel17(Main& m) { tearDownFishGrid(m, "lv17"); }

// ---- Level 43: three fish, the 4 and the 3 ----

void setUpLevel43(Main& m) {
  for (const char* fish : {"vis1", "vis2", "vis3"}) m.obj(fish).setVisible(true);
  setUpFishGrid(m, kLevel43);
}

void stepLevel43(Main& m) { stepFishGrid(m, kLevel43, reset32); }
void tearDownLevel43(Main& m) { tearDownFishGrid(m, "lv43"); }

const HookRegistration level17(
    17, {setUpLevel17, stepLevel17, tearDownLevel17, {"vis1", "vis2", "vis3", "b1", "b2", "lv17"}});
const HookRegistration level43(
    43, {setUpLevel43, stepLevel43, tearDownLevel43, {"vis1", "vis2", "vis3", "b1", "b2", "lv43"}});

}  // namespace

}  // namespace drav
