// Levels 12 and 41: swipe puzzles. A swipe anywhere moves every piece one cell its way; a piece
// stops against a wall, the border or a piece that cannot move, and that is the only way the
// pieces change places relative to each other.
//
// Level 12 keeps one layer per fish and judges them in a fixed order; level 41 keeps walls and
// blocks in one grid and scans it from the front of the move backwards. Both come to the same rule.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "app/main.h"
#include "level/level_registry.h"
#include "levels/control_badges.h"
#include "levels/swipe_input.h"

namespace drav {

namespace {

// ---- Level 12: two fish onto two white fish ----

using Layer12 = std::array<std::array<int, 5>, 7>;

constexpr int kWall12 = 9;

bool closed12(const Main& m, int column, int row) {
  return column < 0 || column > 4 || row < 0 || row > 6 || m.level12[row][column] == kWall12;
}

// One fish of the piece-layer engine. A fish with the other fish right ahead goes only when the
// cell beyond is open; the other fish is judged after it and so follows, or, judged before it and
// refused, leaves that cell closed.
bool moveFish12(Main& m, Layer12& own, const Layer12& other, int number, int& posx, int& posy) {
  int dx = stepX(m.richting);
  int dy = stepY(m.richting);
  int aheadx = posx + dx;
  int aheady = posy + dy;
  if (closed12(m, aheadx, aheady)) return false;
  if (other[aheady][aheadx] != 0 && closed12(m, posx + 2 * dx, posy + 2 * dy)) return false;
  own[posy][posx] = 0;
  posx = aheadx;
  posy = aheady;
  own[posy][posx] = number;
  return true;
}

// The cell grid is authored for a row pitch of 172 (half a screen height of 600).
constexpr double kAuthoredPitch12 = 172;

// A white fish is ringed while its own fish covers it.
void markFishOnTarget12(Main& m) {
  m.obj("mark1").setVisible(m.ping1posx == 1 && m.ping1posy == 1);
  m.obj("mark2").setVisible(m.ping2posx == 3 && m.ping2posy == 1);
}

void stepLevel12(Main& m) {
  followHintButton(m);
  if (!takeSwipe(m)) return;
  m.pingcanmove1 = false;
  m.pingcanmove2 = false;
  m.pingcanmove1 = moveFish12(m, m.level12p1, m.level12p2, 1, m.ping1posx, m.ping1posy);
  m.pingcanmove2 = moveFish12(m, m.level12p2, m.level12p1, 2, m.ping2posx, m.ping2posy);
  if (m.pingcanmove1) shiftOneCell(m, m.obj("move1"));
  if (m.pingcanmove2) shiftOneCell(m, m.obj("move2"));
  markFishOnTarget12(m);
  if (m.ping1posx == 1 && m.ping1posy == 1 && m.ping2posx == 3 && m.ping2posy == 1) m.levelsuccess = true;
}

void setUpLevel12(Main& m) {
  m.level12 = {};
  m.level12[3][2] = kWall12;
  m.level12p1 = {};
  m.level12p1[5][3] = 1;
  m.level12p2 = {};
  m.level12p2[5][1] = 2;
  m.blokhoogte = static_cast<int>(std::ceil(2.0 * m.sceneschermhoogte / 7));
  m.blokhoogteb = m.blokhoogte + 2;
  DisplayObject& blok = m.obj("blok");
  blok.setHeight(m.blokhoogteb);
  blok.setWidth(122);
  blok.setY(0);
  m.obj("blok1").setY(-2 * m.blokhoogte);
  m.obj("blok2").setY(-2 * m.blokhoogte);
  m.obj("move1").setY(2 * m.blokhoogte);
  m.obj("move2").setY(2 * m.blokhoogte);
  m.obj("mark1").setY(-2 * m.blokhoogte);
  m.obj("mark2").setY(-2 * m.blokhoogte);
  m.obj("grid").setScaleY(m.blokhoogte / kAuthoredPitch12);
  m.ping1posx = 3;
  m.ping1posy = 5;
  m.ping2posx = 1;
  m.ping2posy = 5;
  m.pingcanmove1 = false;
  m.pingcanmove2 = false;
  markFishOnTarget12(m);
  placeControlBadges(m);
  startSwipeInput(m);
}

void tearDownLevel12(Main& m) {
  stopSwipeInput(m);
  m.obj("lv12").setVisible(false);
  hideControlBadges(m);
}

// ---- Level 41: three blocks onto the white space ----

constexpr int kRows41 = 39;
constexpr int kColumns41 = 11;
constexpr int kWall41 = 28;
constexpr int kCell41 = 66;
// The matrix holds 39 rows, so at most 18 rows of play fit on each side of the middle one. A
// screen taller than that (past about 4.3 : 1) keeps the full 37 rows, centred, and shows wall
// beyond them: the puzzle stays the size it is everywhere else instead of growing longer swipes.
constexpr int kMostRowsAside41 = 18;

// The figure 4: walls for every move, though the matrix holds 0 there.
bool inFigure4(int column, int row) {
  if (row == 18) return column == 3 || column == 5;
  if (row == 19) return column >= 3 && column <= 5;
  return row == 20 && column == 5;
}

bool open41(const Main& m, int column, int row) {
  if (column < 0 || column >= kColumns41 || row < 0 || row >= kRows41) return false;
  return m.matrx[row][column] == 0 && !inFigure4(column, row);
}

void placeBlock41(Main& m, int number, int column, int row) {
  DisplayObject& block = m.obj("s" + std::to_string(number));
  block.setX(kCell41 * (column - 5));
  block.setY(kCell41 * (row - m.middenste));
}

void moveBlock41(Main& m, int column, int row) {
  int number = m.matrx[row][column];
  if (number < 1 || number > 3) return;
  int aheadx = column + stepX(m.richting);
  int aheady = row + stepY(m.richting);
  if (!open41(m, aheadx, aheady)) return;
  m.matrx[aheady][aheadx] = number;
  m.matrx[row][column] = 0;
  placeBlock41(m, number, aheadx, aheady);
}

// Every line of cells is visited from its front end backwards, so a front block has moved out of
// the way before the one behind it is judged, and a block that moved is not met again.
void scanMatrx(Main& m) {
  switch (m.richting) {
    case kRight:
      for (int r = 0; r < kRows41; ++r)
        for (int c = kColumns41 - 1; c >= 0; --c) moveBlock41(m, c, r);
      break;
    case kLeft:
      for (int r = 0; r < kRows41; ++r)
        for (int c = 0; c < kColumns41; ++c) moveBlock41(m, c, r);
      break;
    case kDown:
      for (int c = kColumns41 - 1; c >= 0; --c)
        for (int r = kRows41 - 1; r >= 0; --r) moveBlock41(m, c, r);
      break;
    case kUp:
      for (int c = kColumns41 - 1; c >= 0; --c)
        for (int r = 0; r < kRows41; ++r) moveBlock41(m, c, r);
      break;
    default:
      break;
  }
}

void readBlockPositions(Main& m) {
  int* columns[] = {&m.s1x, &m.s2x, &m.s3x};
  int* rows[] = {&m.s1y, &m.s2y, &m.s3y};
  for (int r = 0; r < kRows41; ++r) {
    for (int c = 0; c < kColumns41; ++c) {
      int number = m.matrx[r][c];
      if (number < 1 || number > 3) continue;
      *columns[number - 1] = c;
      *rows[number - 1] = r;
    }
  }
}

// Blocks never share a cell, so three of them in column 7 between rows 18 and 20 fill the space.
bool onWhiteSpace(const Main& m) {
  auto on = [](int column, int row) { return column == 7 && row >= 18 && row <= 20; };
  return on(m.s1x, m.s1y) && on(m.s2x, m.s2y) && on(m.s3x, m.s3y);
}

std::array<std::pair<int, int>, 3> blockCells41(const Main& m) {
  return {{{m.s1x, m.s1y}, {m.s2x, m.s2y}, {m.s3x, m.s3y}}};
}

// A block the swipe could not move bumps against what stopped it, so that it is seen to have
// taken the swipe like the others.
void bumpStoppedBlocks41(Main& m, const std::array<std::pair<int, int>, 3>& before) {
  const auto after = blockCells41(m);
  double turn = m.richting == kLeft ? 180 : m.richting == kDown ? 90 : m.richting == kUp ? -90 : 0;
  for (int n = 1; n <= 3; ++n) {
    if (after[n - 1] != before[n - 1]) continue;
    DisplayObject& block = m.obj("s" + std::to_string(n));
    Clip& bump = m.clip("bump" + std::to_string(n));
    bump.setX(block.x());
    bump.setY(block.y());
    bump.setRotation(turn);
    bump.gotoAndPlay("bump");
  }
}

void stepLevel41(Main& m) {
  followHintButton(m);
  if (takeSwipe(m)) {
    const auto before = blockCells41(m);
    scanMatrx(m);
    readBlockPositions(m);
    bumpStoppedBlocks41(m, before);
    if (onWhiteSpace(m)) m.waitteller = 10;
  }
  if (m.waitteller > 9) {
    ++m.waitteller;
    if (m.waitteller >= 30) m.levelsuccess = true;
  }
}

void buildMatrx(Main& m) {
  for (int r = 0; r < kRows41; ++r) {
    for (int c = 0; c < kColumns41; ++c) {
      bool edge = r == 0 || r == kRows41 - 1 || c == 0 || c == kColumns41 - 1;
      m.matrx[r][c] = edge ? kWall41 : 0;
    }
  }
  m.matrx[18][4] = 3;
  m.matrx[20][3] = 1;
  m.matrx[20][4] = 2;
  for (int c = 0; c < kColumns41; ++c) {
    m.matrx[m.rem1][c] = kWall41;
    m.matrx[m.rem2][c] = kWall41;
  }
}

void setUpLevel41(Main& m) {
  m.waitteller = 0;
  m.hoogstetetris = std::clamp(static_cast<int>((m.sceneschermhoogte - 33) / 66.0), 0, kMostRowsAside41);
  m.rem1 = 18 - m.hoogstetetris;
  m.rem2 = 20 + m.hoogstetetris;
  buildMatrx(m);
  startSwipeInput(m);
  m.middenste = 19;
  placeBlock41(m, 1, 3, 20);
  placeBlock41(m, 2, 4, 20);
  placeBlock41(m, 3, 4, 18);
  readBlockPositions(m);
  // The border rows stand where the play ends, whatever the screen's height.
  m.obj("rand1").setY(kCell41 * (m.rem1 - m.middenste));
  m.obj("rand2").setY(kCell41 * (m.rem2 - m.middenste));
  for (int n = 1; n <= 3; ++n) {
    m.clip("bump" + std::to_string(n)).gotoAndStop(1);
    m.obj("bump" + std::to_string(n)).setTouchable(false);
  }
  placeControlBadges(m);
}

// The border rows go with the rest, so that the pause before the next level shows an empty screen.
void tearDownLevel41(Main& m) {
  stopSwipeInput(m);
  for (const char* name : {"s1", "s2", "s3", "zw1", "zw2", "zw3", "bl1", "bl2", "bl3", "bl4", "bl5", "bl6",
                           "rand1", "rand2", "lv41", "bump1", "bump2", "bump3"})
    m.obj(name).setVisible(false);
  hideControlBadges(m);
}

const HookRegistration level12(12, {setUpLevel12,
                                     stepLevel12,
                                     tearDownLevel12,
                                     {"swipevlak", "blok", "blok1", "blok2", "move1", "move2", "lv12", "grid",
                                      "mark1", "mark2", kQuitBadge, kHintBadge}});

const HookRegistration level41(41,
                                {setUpLevel41,
                                 stepLevel41,
                                 tearDownLevel41,
                                 {"swipevlak", "s1",   "s2",    "s3",    "zw1",   "zw2",      "zw3",
                                  "bl1",       "bl2",  "bl3",   "bl4",   "bl5",   "bl6",      "rand1",
                                  "rand2",     "lv41", "bump1", "bump2", "bump3", kQuitBadge, kHintBadge}});

}  // namespace

}  // namespace drav
