// Levels 15, 16, 20 and 35: a path built tap by tap over objects that touch.
// Level 15: thirteen balls; every step onto a neighbour of the path's last ball flips it, and the
// level is solved when all are lit. Level 16: 35 blocks around the screen, to be tapped in the
// order of one path; a wrong tap starts it afresh. Level 20: 25 cells in the shape of "20", one
// path over all of them from the flashing cell. Level 35: 39 pipe pieces turned until they form
// one pipe; then the water runs and rises.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

const char* const kDravTransition = "naardrav";
const char* const kDarkTransition = "naardonker";

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// Each object of a family listens to its press under one handler that learns which was touched.
void listenToFamily(Main& m, const char* prefix, int count, const char* key, void (*onTap)(Main&, int)) {
  for (int n = 1; n <= count; ++n) {
    m.listen(m.obj(numbered(prefix, n)), Ev::Press, key, [&m, prefix, onTap](const Event& e) {
      onTap(m, Main::numberAfter(e.currentTarget->name(), prefix));
    });
  }
}

void unlistenFamily(Main& m, const char* prefix, int count, const char* key) {
  for (int n = 1; n <= count; ++n) m.unlisten(numbered(prefix, n), Ev::Press, key);
}

void bip(Main& m) { m.playSound("sndBip"); }

// The state of object K of the level's family.
int& entry(Main& m, int k) { return m.blokArray[static_cast<size_t>(k)]; }

bool allLit(const Main& m, int count) {
  for (int n = 1; n <= count; ++n)
    if (m.blokArray[static_cast<size_t>(n)] != 1) return false;
  return true;
}

// A symmetric neighbour table: entry N lists the neighbours of object N (entry 0 unused).
using Neighbours = std::vector<std::vector<int>>;

bool touches(const Neighbours& table, int from, int to) {
  if (from < 1 || from >= static_cast<int>(table.size())) return false;
  const std::vector<int>& near = table[static_cast<size_t>(from)];
  return std::find(near.begin(), near.end(), to) != near.end();
}

// The mark on the last object of the path, `buttontel`, so that the player sees where it ends.
const char* const kPathEnd = "padeinde";

// Hidden until the path has an end; it lets taps through to the object under it.
void hidePathEnd(Main& m) {
  m.obj(kPathEnd).setVisible(false);
  m.obj(kPathEnd).setTouchable(false);
}

void markPathEnd(Main& m, const char* prefix) {
  DisplayObject& mark = m.obj(kPathEnd);
  mark.setVisible(m.buttontel != 0);
  if (m.buttontel == 0) return;
  DisplayObject& last = m.obj(numbered(prefix, m.buttontel));
  mark.setX(last.x());
  mark.setY(last.y());
}

std::vector<std::string> familyNames(const char* prefix, int first, int last,
                                     std::vector<std::string> names) {
  for (int n = first; n <= last; ++n) names.push_back(numbered(prefix, n));
  return names;
}

// ---- Level 15: toggle path of 13 balls ----

constexpr int kBalls = 13;
const char* const kBallHandler = "onL15BallClickEvent";

const Neighbours kBallNeighbours = {{},
                                    {4},
                                    {4, 5},
                                    {5},
                                    {1, 2, 6, 7},
                                    {2, 3, 7, 8},
                                    {4, 9},
                                    {4, 5, 9, 10},
                                    {5, 10},
                                    {6, 7, 11, 12},
                                    {7, 8, 12, 13},
                                    {9},
                                    {9, 10},
                                    {10}};

void playBallColour(Main& m, int k) {
  m.clip(numbered("b", k)).gotoAndPlay(entry(m, k) == 1 ? kDravTransition : kDarkTransition);
}

void onL15BallClickEvent(Main& m, int k) {
  if (k < 1 || k > kBalls) return;
  bip(m);
  m.klikbut = k;
  if (m.buttontel == 0 || touches(kBallNeighbours, m.buttontel, k)) {
    entry(m, k) = entry(m, k) == 1 ? 0 : 1;
    playBallColour(m, k);
    m.buttontel = k;
    markPathEnd(m, "b");
  } else {
    // Not a step: the last ball shows itself again, so the player sees where the path ends.
    playBallColour(m, m.buttontel);
  }
  if (allLit(m, kBalls)) m.levelsuccess = true;
}

void setUpLevel15(Main& m) {
  m.buttontel = 0;
  m.klikbut = 0;
  for (int k = 1; k <= kBalls; ++k) {
    m.clip(numbered("b", k)).gotoAndStop("donker");
    entry(m, k) = 0;
  }
  hidePathEnd(m);
  listenToFamily(m, "b", kBalls, kBallHandler, onL15BallClickEvent);
}

void tearDownLevel15(Main& m) {
  unlistenFamily(m, "b", kBalls, kBallHandler);
  for (int k = 1; k <= kBalls; ++k) m.obj(numbered("b", k)).setVisible(false);
  hidePathEnd(m);
  m.obj("lv7").setVisible(false);
}

// ---- Level 16: the numbered path around the screen ----

constexpr int kBlocks = 35;
constexpr int kBlockWidth = 122;
constexpr int kTopRowFirst = 14;  // once this many are tapped, the next block is in the top row
constexpr int kTopRowDone = 19;
const char* const kBlockHandler = "onL16ButtonClickEvent";

// The row of each block, -3 (top) to 3 (bottom); entry 0 unused.
constexpr std::array<int, kBlocks + 1> kBlockRow = {0, -1, 0,  1,  2,  3,  3,  3,  3,  3,  2,  1,
                                                    0, -1, -2, -3, -3, -3, -3, -3, -2, -2, -1, 0,
                                                    1, 2,  2,  2,  1,  0,  -1, -2, -2, -1, 0,  1};

void showTopControls(Main& m, bool shown) {
  for (const char* name : {"quit", "quitbutton", "buttonhint", "buttonhintecht"})
    m.obj(name).setVisible(shown);
  // While the top row is being tapped, the hint button must not come back on its own.
  m.hintbuttonheld = !shown;
}

void resetBlocks(Main& m) {
  for (int n = 1; n <= kBlocks; ++n) m.clip(numbered("blok", n)).gotoAndStop(1);
  m.kliktel = 0;
}

void onL16ButtonClickEvent(Main& m, int k) {
  if (k < 1 || k > kBlocks) return;
  bip(m);
  m.klikbut = k;
  if (k != m.kliktel + 1) {
    // Every wrong tap starts the path afresh and brings the controls back, even before the hint
    // button's delay has run out.
    resetBlocks(m);
    showTopControls(m, true);
    return;
  }
  m.clip(numbered("blok", k)).gotoAndPlay(kDarkTransition);
  ++m.kliktel;
  if (m.kliktel == kTopRowFirst) showTopControls(m, false);
  if (m.kliktel == kTopRowDone) showTopControls(m, true);
  if (m.kliktel == kBlocks) m.levelsuccess = true;
}

void setUpLevel16(Main& m) {
  m.kliktel = 0;
  m.klikbut = 0;
  m.blokhoogte = (2 * m.sceneschermhoogte + 6) / 7;  // the ceiling of 2H/7
  m.blokhoogteb = m.blokhoogte + 2;
  for (int n = 1; n <= kBlocks; ++n) {
    for (const char* prefix : {"blok", "button"}) {
      DisplayObject& o = m.obj(numbered(prefix, n));
      o.setHeight(m.blokhoogteb);
      o.setWidth(kBlockWidth);
      o.setY(kBlockRow[static_cast<size_t>(n)] * m.blokhoogte);
    }
    DisplayObject& block = m.obj(numbered("blok", n));
    if (n >= 2) {
      DisplayObject& ball = m.obj(numbered("bal", n));
      ball.setX(block.x());
      ball.setY(block.y());
      ball.setVisible(true);
    }
    m.clip(numbered("blok", n)).gotoAndStop(1);
  }
  m.obj("lv15").setY(-m.blokhoogte);
  listenToFamily(m, "button", kBlocks, kBlockHandler, onL16ButtonClickEvent);
}

void tearDownLevel16(Main& m) {
  unlistenFamily(m, "button", kBlocks, kBlockHandler);
  m.hintbuttonheld = false;
  m.obj("lv15").setVisible(false);
}

// ---- Level 20: one path through all 25 cells, from the flashing cell ----

constexpr int kCells = 25;
const char* const kCellHandler = "onL20CellClickEvent";

const Neighbours kCellNeighbours = {{},
                                    {4, 5, 8, 9, 11, 12},
                                    {3, 6},
                                    {2, 7},
                                    {1, 5, 8},
                                    {1, 4, 9},
                                    {2},
                                    {3, 8, 10},
                                    {1, 4, 7, 11},
                                    {1, 5, 12},
                                    {7, 13},
                                    {1, 8, 12, 14, 15},
                                    {1, 9, 11, 15, 16},
                                    {10, 17},
                                    {11, 15, 18},
                                    {11, 12, 14, 16, 18, 19},
                                    {12, 15, 19},
                                    {13, 20, 21},
                                    {14, 15, 19, 23, 24},
                                    {15, 16, 18, 24, 25},
                                    {17, 21},
                                    {17, 20, 22},
                                    {21, 23},
                                    {18, 22, 24},
                                    {18, 19, 23, 25},
                                    {19, 24}};

void lightCell(Main& m, int k) {
  entry(m, k) = 1;
  m.clip(numbered("button", k)).gotoAndPlay(kDravTransition);
  m.buttontel = k;
  markPathEnd(m, "button");
}

void clearCells(Main& m) {
  for (int n = 1; n <= kCells; ++n) {
    m.clip(numbered("button", n)).gotoAndStop(1);
    entry(m, n) = 0;
  }
}

void onL20CellClickEvent(Main& m, int k) {
  if (k < 1 || k > kCells) return;
  bip(m);
  m.klikbut = k;
  if (entry(m, 1) == 0) {
    if (k == 1) {
      lightCell(m, 1);
    } else {
      m.clip(numbered("button", k)).gotoAndPlay(kDarkTransition);
      m.buttontel = 0;
    }
  } else if (entry(m, k) == 0) {
    if (touches(kCellNeighbours, m.buttontel, k)) {
      lightCell(m, k);
    } else {
      // A jump: the attempt is over; the cell tapped shows the mistake and the start flashes again.
      clearCells(m);
      m.clip(numbered("button", k)).gotoAndPlay(kDarkTransition);
      m.clip("button1").gotoAndPlay("flikker");
      m.buttontel = 0;
      markPathEnd(m, "button");
    }
  }
  if (allLit(m, kCells)) m.levelsuccess = true;
}

void setUpLevel20(Main& m) {
  m.buttontel = 0;
  m.klikbut = 0;
  clearCells(m);
  hidePathEnd(m);
  for (int n = 1; n <= kCells; ++n) m.obj(numbered("button", n)).setVisible(true);
  listenToFamily(m, "button", kCells, kCellHandler, onL20CellClickEvent);
  m.clip("button1").gotoAndPlay("flikker");
}

void tearDownLevel20(Main& m) {
  unlistenFamily(m, "button", kCells, kCellHandler);
  for (int n = 1; n <= kCells; ++n) m.obj(numbered("button", n)).setVisible(false);
  hidePathEnd(m);
  m.obj("lv20").setVisible(false);
}

// ---- Level 35: turn the pipes into one pipe, then the water rises ----

constexpr int kPipes = 39;
constexpr int kSolvedPause = 10;
const char* const kPipeHandler = "onL35PipeClickEvent";

// Pieces that turn through four states; every other piece has two.
constexpr std::array<int, 20> kTurningPipes = {1,  4,  5,  6,  8,  9,  11, 12, 13, 14,
                                               17, 19, 21, 24, 25, 28, 30, 33, 35, 39};

// The state of each piece in the one pipe; entry 0 unused.
constexpr std::array<int, kPipes + 1> kPipeSolution = {0, 1, 2, 2, 4, 3, 1, 2, 3, 1, 1, 1, 4, 2,
                                                       4, 1, 1, 2, 2, 3, 1, 2, 2, 2, 4, 2, 2, 2,
                                                       4, 1, 1, 2, 2, 3, 1, 2, 2, 2, 2, 3};

bool turnsFourWays(int k) {
  return std::find(kTurningPipes.begin(), kTurningPipes.end(), k) != kTurningPipes.end();
}

bool pipeSolved(Main& m) {
  for (int k = 1; k <= kPipes; ++k)
    if (entry(m, k) != kPipeSolution[static_cast<size_t>(k)]) return false;
  return true;
}

bool waterRunning(const Main& m) { return m.b1state || m.b2state || m.b3state || m.b4state; }

void onL35PipeClickEvent(Main& m, int k) {
  // Once the pipe is whole, taps change nothing and make no sound.
  if (k < 1 || k > kPipes || waterRunning(m)) return;
  bip(m);
  m.klikbut = k;
  int& state = entry(m, k);
  int states = turnsFourWays(k) ? 4 : 2;
  state = state >= 1 && state < states ? state + 1 : 1;
  m.clip(numbered("p", k)).gotoAndPlay("naarp" + std::to_string(state));
  if (pipeSolved(m)) m.b4state = true;
}

// The water is as tall as the screen plus a seam, so that at rest on the centre line it covers
// every screen, however tall, and takes the same time to rise on each.
void placeWater(Main& m) {
  DisplayObject& water = m.obj("water");
  water.setHeight(2 * m.sceneschermhoogte + 4);
  water.setY(m.sceneschermhoogte + water.height() / 2 + 2);
  water.setVisible(true);
}

void setUpLevel35(Main& m) {
  m.b1state = m.b2state = m.b3state = m.b4state = false;
  m.buttontel = 0;
  m.klikbut = 0;
  placeWater(m);
  m.clip("waterstraal").gotoAndStop(1);
  m.obj("waterstraal").setVisible(false);
  for (int k = 1; k <= kPipes; ++k) {
    m.clip(numbered("p", k)).gotoAndStop("p1");
    entry(m, k) = 1;
  }
  listenToFamily(m, "button", kPipes, kPipeHandler, onL35PipeClickEvent);
}

void stepLevel35(Main& m) {
  DisplayObject& water = m.obj("water");
  if (m.b1state) {
    m.b2state = true;
    m.b1state = false;
    m.clip("waterstraal").gotoAndPlay(2);
    m.obj("waterstraal").setVisible(true);
  } else if (m.b2state) {
    // A screen too flat to have a half height still lets the water rise.
    water.setY(water.y() - std::max(m.sceneschermhoogte, 1) / 60.0);
    if (water.y() <= 0) {
      m.b2state = false;
      m.b3state = true;
    }
  } else if (m.b3state) {
    water.setY(0);
    m.levelsuccess = true;
  } else if (m.b4state) {
    ++m.buttontel;
    if (m.buttontel >= kSolvedPause) {
      m.b1state = true;
      m.b4state = false;
    }
  }
}

void tearDownLevel35(Main& m) {
  unlistenFamily(m, "button", kPipes, kPipeHandler);
  m.obj("lv35").setVisible(false);
}

// ---- Registration ----

const HookRegistration level15(15, {setUpLevel15, nullptr, tearDownLevel15,
                                     familyNames("b", 1, kBalls, {"lv7", kPathEnd})});
const HookRegistration level16(16, {setUpLevel16, nullptr, tearDownLevel16,
                                     familyNames("bal", 2, kBlocks,
                                                 familyNames("button", 1, kBlocks,
                                                             familyNames("blok", 1, kBlocks, {"lv15"})))});
const HookRegistration level20(20, {setUpLevel20, nullptr, tearDownLevel20,
                                     familyNames("button", 1, kCells, {"lv20", kPathEnd})});
const HookRegistration level35(
    35, {setUpLevel35, stepLevel35, tearDownLevel35,
         familyNames("p", 1, kPipes, familyNames("button", 1, kPipes, {"water", "waterstraal", "lv35"}))});

}  // namespace

}  // namespace drav
