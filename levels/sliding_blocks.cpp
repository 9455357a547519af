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

// Shown until the first swipe is applied: a finger sweeping and the pieces going with it.
constexpr const char* kSwipeCue = "swipecue";

// ---- Level 12: two fish onto two white fish ----

constexpr int kColumns12 = 5;
constexpr int kRows12 = 7;
constexpr int kWall12 = 9;
// The cell grid is authored for a row pitch of 172 (half a screen height of 600).
constexpr double kAuthoredPitch12 = 172;

// The static grid or a fish's layer, row after row: [row * kColumns12 + column].
using Layer12 = std::array<int, kRows12 * kColumns12>;

int& cell12(Layer12& layer, int column, int row) { return layer[row * kColumns12 + column]; }
int cell12(const Layer12& layer, int column, int row) { return layer[row * kColumns12 + column]; }

class TwoFish : public SwipeLevel {
 public:
  using SwipeLevel::SwipeLevel;

  void setUp() override {
    level12 = {};
    cell12(level12, 2, 3) = kWall12;
    level12p1 = {};
    cell12(level12p1, 3, 5) = 1;
    level12p2 = {};
    cell12(level12p2, 1, 5) = 2;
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
    // On the empty row between the middle block and the fish.
    m.obj(kSwipeCue).setY(m.blokhoogte + 8);
    m.obj(kSwipeCue).setVisible(true);
    m.obj(kSwipeCue).setTouchable(false);
    ping1posx = 3;
    ping1posy = 5;
    ping2posx = 1;
    ping2posy = 5;
    pingcanmove1 = false;
    pingcanmove2 = false;
    markFishOnTarget();
    placeControlBadges(m);
    startSwipeInput();
  }

  void step() override {
    followHintButton(m);
    if (!takeSwipe()) return;
    m.obj(kSwipeCue).setVisible(false);
    pingcanmove1 = false;
    pingcanmove2 = false;
    pingcanmove1 = moveFish(level12p1, level12p2, 1, ping1posx, ping1posy);
    pingcanmove2 = moveFish(level12p2, level12p1, 2, ping2posx, ping2posy);
    if (pingcanmove1) shiftOneCell(m.obj("move1"));
    if (pingcanmove2) shiftOneCell(m.obj("move2"));
    markFishOnTarget();
    if (ping1posx == 1 && ping1posy == 1 && ping2posx == 3 && ping2posy == 1) m.levelsuccess = true;
  }

  void tearDown() override {
    m.obj("lv12").setVisible(false);
    m.obj(kSwipeCue).setVisible(false);
    hideControlBadges(m);
  }

  void describeFields(FieldTable& t) override {
    SwipeLevel::describeFields(t);
    t.add("level12", level12);
    t.add("level12p1", level12p1);
    t.add("level12p2", level12p2);
    t.add("ping1posx", ping1posx);
    t.add("ping1posy", ping1posy);
    t.add("ping2posx", ping2posx);
    t.add("ping2posy", ping2posy);
    t.add("pingcanmove1", pingcanmove1);
    t.add("pingcanmove2", pingcanmove2);
  }

 private:
  bool closed(int column, int row) const {
    return column < 0 || column > 4 || row < 0 || row > 6 || cell12(level12, column, row) == kWall12;
  }

  // One fish of the piece-layer engine. A fish with the other fish right ahead goes only when the
  // cell beyond is open; the other fish is judged after it and so follows, or, judged before it and
  // refused, leaves that cell closed.
  bool moveFish(Layer12& own, const Layer12& other, int number, int& posx, int& posy) const {
    int dx = stepX();
    int dy = stepY();
    int aheadx = posx + dx;
    int aheady = posy + dy;
    if (closed(aheadx, aheady)) return false;
    if (cell12(other, aheadx, aheady) != 0 && closed(posx + 2 * dx, posy + 2 * dy)) return false;
    cell12(own, posx, posy) = 0;
    posx = aheadx;
    posy = aheady;
    cell12(own, posx, posy) = number;
    return true;
  }

  // A white fish is ringed while its own fish covers it.
  void markFishOnTarget() {
    m.obj("mark1").setVisible(ping1posx == 1 && ping1posy == 1);
    m.obj("mark2").setVisible(ping2posx == 3 && ping2posy == 1);
  }

  // The static grid (0 free, 9 wall) and one layer per fish.
  Layer12 level12{}, level12p1{}, level12p2{};
  int ping1posx = 0, ping1posy = 0;
  int ping2posx = 0, ping2posy = 0;
  bool pingcanmove1 = false, pingcanmove2 = false;
};

// ---- Level 41: three blocks onto the white space ----

constexpr int kRows41 = 39;
constexpr int kColumns41 = 11;
constexpr int kWall41 = 28;
constexpr int kCell41 = 66;
// The matrix holds 39 rows, so at most 18 rows of play fit on each side of the middle one. A
// screen taller than that (past about 4.3 : 1) keeps the full 37 rows, centred, and shows wall
// beyond them: the puzzle stays the size it is everywhere else instead of growing longer swipes.
constexpr int kMostRowsAside41 = 18;
// A bump or trail clip at rest shows nothing; a bump's label plays the nudge.
constexpr int kBumpAtRest = 1;
constexpr const char* kBumpNudge = "bump";

// What the level shows of its own: the blocks, the figure, the border rows, the decoration and the
// bumps.
constexpr const char* kShown41[] = {"s1",    "s2",    "s3",     "zw1",    "zw2",    "zw3",    "bl1",  "bl2",
                                    "bl3",   "bl4",   "bl5",    "bl6",    "rand1",  "rand2",  "lv41", "bump1",
                                    "bump2", "bump3", "trail1", "trail2", "trail3", kSwipeCue};
// A trail clip at rest shows nothing; its label leaves a fading ghost where a block was.
constexpr const char* kTrailGhost = "moved";

std::string bumpName(int n) { return "bump" + std::to_string(n); }
std::string trailName(int n) { return "trail" + std::to_string(n); }

// The figure 4: walls for every move, though the matrix holds 0 there.
bool inFigure4(int column, int row) {
  if (row == 18) return column == 3 || column == 5;
  if (row == 19) return column >= 3 && column <= 5;
  return row == 20 && column == 5;
}

class ThreeBlocks : public SwipeLevel {
 public:
  using SwipeLevel::SwipeLevel;

  void setUp() override {
    waitteller = 0;
    hoogstetetris = std::clamp(static_cast<int>((m.sceneschermhoogte - 33) / 66.0), 0, kMostRowsAside41);
    rem1 = 18 - hoogstetetris;
    rem2 = 20 + hoogstetetris;
    buildMatrx();
    startSwipeInput();
    middenste = 19;
    placeBlock(1, 3, 20);
    placeBlock(2, 4, 20);
    placeBlock(3, 4, 18);
    readBlockPositions();
    // The border rows stand where the play ends, whatever the screen's height.
    m.obj("rand1").setY(kCell41 * (rem1 - middenste));
    m.obj("rand2").setY(kCell41 * (rem2 - middenste));
    for (int n = 1; n <= 3; ++n) {
      m.clip(bumpName(n)).gotoAndStop(kBumpAtRest);
      m.obj(bumpName(n)).setTouchable(false);
      m.clip(trailName(n)).gotoAndStop(kBumpAtRest);
      m.obj(trailName(n)).setTouchable(false);
    }
    m.obj(kSwipeCue).setVisible(true);
    m.obj(kSwipeCue).setTouchable(false);
    placeControlBadges(m);
  }

  void step() override {
    followHintButton(m);
    if (takeSwipe()) {
      m.obj(kSwipeCue).setVisible(false);
      const auto before = blockCells();
      scanMatrx();
      readBlockPositions();
      showWhatMoved(before);
      if (onWhiteSpace()) waitteller = 10;
    }
    if (waitteller > 9) {
      ++waitteller;
      if (waitteller >= 30) m.levelsuccess = true;
    }
  }

  // The border rows go with the rest, so that the pause before the next level shows an empty
  // screen.
  void tearDown() override {
    for (const char* name : kShown41) m.obj(name).setVisible(false);
    hideControlBadges(m);
  }

  void describeFields(FieldTable& t) override {
    SwipeLevel::describeFields(t);
    t.add("matrx", matrx);
    t.add("hoogstetetris", hoogstetetris);
    t.add("middenste", middenste);
    t.add("rem1", rem1);
    t.add("rem2", rem2);
    t.add("s1x", s1x);
    t.add("s1y", s1y);
    t.add("s2x", s2x);
    t.add("s2y", s2y);
    t.add("s3x", s3x);
    t.add("s3y", s3y);
    t.add("waitteller", waitteller);
  }

 private:
  int& cell(int column, int row) { return matrx[row * kColumns41 + column]; }
  int cell(int column, int row) const { return matrx[row * kColumns41 + column]; }

  bool open(int column, int row) const {
    if (column < 0 || column >= kColumns41 || row < 0 || row >= kRows41) return false;
    return cell(column, row) == 0 && !inFigure4(column, row);
  }

  void placeBlock(int number, int column, int row) {
    DisplayObject& block = m.obj("s" + std::to_string(number));
    block.setX(kCell41 * (column - 5));
    block.setY(kCell41 * (row - middenste));
  }

  void moveBlock(int column, int row) {
    int number = cell(column, row);
    if (number < 1 || number > 3) return;
    int aheadx = column + stepX();
    int aheady = row + stepY();
    if (!open(aheadx, aheady)) return;
    cell(aheadx, aheady) = number;
    cell(column, row) = 0;
    placeBlock(number, aheadx, aheady);
  }

  // Every line of cells is visited from its front end backwards, so a front block has moved out of
  // the way before the one behind it is judged, and a block that moved is not met again.
  void scanMatrx() {
    switch (richting) {
      case kRight:
        for (int r = 0; r < kRows41; ++r)
          for (int c = kColumns41 - 1; c >= 0; --c) moveBlock(c, r);
        break;
      case kLeft:
        for (int r = 0; r < kRows41; ++r)
          for (int c = 0; c < kColumns41; ++c) moveBlock(c, r);
        break;
      case kDown:
        for (int c = kColumns41 - 1; c >= 0; --c)
          for (int r = kRows41 - 1; r >= 0; --r) moveBlock(c, r);
        break;
      case kUp:
        for (int c = kColumns41 - 1; c >= 0; --c)
          for (int r = 0; r < kRows41; ++r) moveBlock(c, r);
        break;
      default:
        break;
    }
  }

  void readBlockPositions() {
    int* columns[] = {&s1x, &s2x, &s3x};
    int* rows[] = {&s1y, &s2y, &s3y};
    for (int r = 0; r < kRows41; ++r) {
      for (int c = 0; c < kColumns41; ++c) {
        int number = cell(c, r);
        if (number < 1 || number > 3) continue;
        *columns[number - 1] = c;
        *rows[number - 1] = r;
      }
    }
  }

  // Blocks never share a cell, so three of them in column 7 between rows 18 and 20 fill the space.
  bool onWhiteSpace() const {
    auto on = [](int column, int row) { return column == 7 && row >= 18 && row <= 20; };
    return on(s1x, s1y) && on(s2x, s2y) && on(s3x, s3y);
  }

  std::array<std::pair<int, int>, 3> blockCells() const { return {{{s1x, s1y}, {s2x, s2y}, {s3x, s3y}}}; }

  // A block the swipe moved leaves its ghost where it stood; one it could not move bumps against
  // what stopped it, so that every block is seen to have taken the swipe.
  void showWhatMoved(const std::array<std::pair<int, int>, 3>& before) {
    const auto after = blockCells();
    double turn = richting == kLeft ? 180 : richting == kDown ? 90 : richting == kUp ? -90 : 0;
    for (int n = 1; n <= 3; ++n) {
      if (after[n - 1] != before[n - 1]) {
        Clip& trail = m.clip(trailName(n));
        trail.setX(kCell41 * (before[n - 1].first - 5));
        trail.setY(kCell41 * (before[n - 1].second - middenste));
        trail.gotoAndPlay(kTrailGhost);
        continue;
      }
      DisplayObject& block = m.obj("s" + std::to_string(n));
      Clip& bump = m.clip(bumpName(n));
      bump.setX(block.x());
      bump.setY(block.y());
      bump.setRotation(turn);
      bump.gotoAndPlay(kBumpNudge);
    }
  }

  void buildMatrx() {
    for (int r = 0; r < kRows41; ++r) {
      for (int c = 0; c < kColumns41; ++c) {
        bool edge = r == 0 || r == kRows41 - 1 || c == 0 || c == kColumns41 - 1;
        cell(c, r) = edge ? kWall41 : 0;
      }
    }
    cell(4, 18) = 3;
    cell(3, 20) = 1;
    cell(4, 20) = 2;
    for (int c = 0; c < kColumns41; ++c) {
      cell(c, rem1) = kWall41;
      cell(c, rem2) = kWall41;
    }
  }

  // Walls (28) and blocks (1, 2, 3) in one grid, row after row: [row * kColumns41 + column].
  std::array<int, kRows41 * kColumns41> matrx{};
  int hoogstetetris = 0;  // rows of play above and below the middle row
  int middenste = 19;
  int rem1 = 0, rem2 = 0;  // the border rows, walls just above and just below the rows of play
  int s1x = 0, s1y = 0, s2x = 0, s2y = 0, s3x = 0, s3y = 0;
  int waitteller = 0;  // counts from 10 once the blocks stand on the white space; 30 solves the level
};

constexpr Names kNames12[] = {{"swipevlak"}, {"blok"},       {"blok", 1, 2}, {"move", 1, 2}, {"lv12"},
                              {"grid"},      {"mark", 1, 2}, {kQuitBadge},   {kHintBadge},   {kSwipeCue}};
const LevelRegistration level12(12, {makeLevel<TwoFish>, {kNames12, {}}, {}});

// The surface and the plates, then what kShown41 lists.
constexpr Names kBumps41{"bump", 1, 3};
constexpr Names kTrails41{"trail", 1, 3};
constexpr Names kNames41[] = {{"swipevlak"}, {kQuitBadge}, {kHintBadge},   {"s", 1, 3},
                              {"zw", 1, 3},  {"bl", 1, 6}, {"rand", 1, 2}, {"lv41"},
                              kBumps41,      kTrails41,    {kSwipeCue}};
constexpr FrameUse kFrames41[] = {{kBumps41, nullptr, kBumpAtRest},
                                  {kBumps41, kBumpNudge},
                                  {kTrails41, nullptr, kBumpAtRest},
                                  {kTrails41, kTrailGhost}};
const LevelRegistration level41(41, {makeLevel<ThreeBlocks>, {kNames41, kFrames41}, {}});

}  // namespace

}  // namespace drav
