// Levels 37 and 48: the large swipe puzzles. Two numbers and a fish stand in a walled 7 x 5 grid;
// every swipe moves all three one cell its way, and a piece stops against a wall, the grid's edge
// or a piece that cannot move. Walls are the only way to change the pieces' places relative to
// each other, and the numbers have to reach their marked places.
//
// Each piece keeps a layer of its own (the grid with its number on its cell); the pieces are judged
// one after another in a fixed order, each seeing where the ones before it have gone.
//
// What the player sees besides: a piece that a swipe could not move nudges its way and back, a
// number on its place wears a ring while it stays there, its place blinks when it leaves, and the
// swipe sign on the bottom wall lights the way of every swipe taken.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"
#include "levels/swipe_input.h"

namespace drav {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 7;
constexpr int kWall = 9;

// A grid or a layer, row after row: [row * kColumns + column].
using Grid21 = std::array<int, kRows * kColumns>;
using GridRows = std::array<const char*, kRows>;

int& cellOf(Grid21& grid, int column, int row) { return grid[row * kColumns + column]; }
int cellOf(const Grid21& grid, int column, int row) { return grid[row * kColumns + column]; }

// Rows top to bottom, one character a column: 9 a wall, 0 free.
constexpr GridRows kGrid37 = {"99999", "00000", "09090", "09990", "09090", "00000", "99999"};
// The corridor has a hole in its top wall (column 3) and one in its bottom wall (column 1).
constexpr GridRows kGrid48 = {"99909", "90009", "90009", "90009", "90009", "90009", "90999"};

struct Cell {
  int column, row;
};

struct Level21 {
  const GridRows& grid;
  std::array<Cell, 3> start;          // pieces 1, 2 and 3
  std::array<Cell, 2> goal;           // where pieces 1 and 2 solve the level; the fish may be anywhere
  std::vector<int> wallRows;          // the row of each wall block, blok1 first
  const char* decoration;             // the level's decoration, hidden by the teardown
  std::array<const char*, 2> places;  // the marks of the numbers' places
};

const Level21 kLevel37{kGrid37,
                       {{{4, 2}, {4, 4}, {4, 3}}},
                       {{{2, 2}, {2, 4}}},
                       {0, 0, 0, 0, 0, 2, 2, 3, 3, 3, 4, 4, 6, 6, 6, 6, 6},
                       "lv37",
                       {"blok_1", "blok_2"}};
const Level21 kLevel48{kGrid48,
                       {{{2, 5}, {2, 1}, {2, 3}}},
                       {{{1, 3}, {3, 3}}},
                       {0, 0, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 6, 6},
                       "lv48",
                       {"plek4", "plek8"}};

// A piece as the engine sees it: its layer, number and position, and whether it moved this step.
struct Piece {
  Grid21& layer;
  int number;
  int& posx;
  int& posy;
  bool& moved;
};

bool inside(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }

bool holds(const Piece& piece, int column, int row) {
  return inside(column, row) && cellOf(piece.layer, column, row) == piece.number;
}

bool at(int column, int row, const Cell& cell) { return column == cell.column && row == cell.row; }

double cellX(int column) { return 120.0 * (column - 2); }

// A held-back piece's drawing, frame by frame, as far towards the swipe as it goes and back.
constexpr std::array<double, 6> kNudge = {7, 11, 9, 6, 3, 0};
constexpr int kArrowFrames = 12;  // the lit arrow of a swipe fades over these
constexpr int kBlinkFrames = 24;  // a place blinks this long when its number leaves it
constexpr int kBlinkBeat = 6;

// What both levels share: the grid, the three pieces and the step that moves them.
class LargeSlide : public SwipeLevel {
 public:
  LargeSlide(Main& main, const Level21& level) : SwipeLevel(main), level_(level) {}

  void setUp() override {
    buildGrid();
    m.blokhoogte = static_cast<int>(std::ceil(2.0 * m.sceneschermhoogte / 7));
    m.blokhoogteb = m.blokhoogte + 2;
    placeWalls();
    std::array<Piece, 3> all = pieces();
    for (int i = 0; i < 3; ++i) {
      const Piece& piece = all[i];
      const Cell& start = level_.start[i];
      piece.layer = level21;
      piece.posx = start.column;
      piece.posy = start.row;
      cellOf(piece.layer, start.column, start.row) = piece.number;
      piece.moved = false;
      DisplayObject& shown = m.obj("move" + std::to_string(piece.number));
      shown.setX(cellX(start.column));
      shown.setY(cellY(start.row));
    }
    m.obj("veeg").setY(cellY(kRows - 1));
    m.obj("pijl").setAlpha(0);
    arrowFrames = 0;
    for (int i = 0; i < 3; ++i) nudgeFrames[i] = kNudgeDone;
    for (int i = 0; i < 2; ++i) {
      DisplayObject& ring = m.obj(ringName(i));
      ring.setX(cellX(level_.goal[i].column));
      ring.setY(cellY(level_.goal[i].row));
      ring.setVisible(false);
      blinkFrames[i] = 0;
    }
    startSwipeInput();
  }

  // One queued swipe a frame; the pieces that moved are shown on their new cells at once, and
  // what the picture plays out of the swipes goes on.
  void step() override {
    if (takeSwipe()) applySwipe();
    animate();
  }

  void tearDown() override { m.obj(level_.decoration).setVisible(false); }

  void describeFields(FieldTable& t) override {
    SwipeLevel::describeFields(t);
    t.add("level21", level21);
    t.add("level21p1", level21p1);
    t.add("level21p2", level21p2);
    t.add("level21p3", level21p3);
    t.add("ping1posx", ping1posx);
    t.add("ping1posy", ping1posy);
    t.add("ping2posx", ping2posx);
    t.add("ping2posy", ping2posy);
    t.add("ping3posx", ping3posx);
    t.add("ping3posy", ping3posy);
    t.add("pingcanmove1", pingcanmove1);
    t.add("pingcanmove2", pingcanmove2);
    t.add("pingcanmove3", pingcanmove3);
  }

 protected:
  double cellY(int row) const { return m.blokhoogte * (row - 3); }

 private:
  static constexpr int kNudgeDone = static_cast<int>(kNudge.size());

  void applySwipe() {
    std::array<Piece, 3> all = pieces();
    for (const Piece& piece : all) piece.moved = false;
    for (int i = 0; i < 3; ++i) {
      if (mayMove(all[i], all[(i + 1) % 3], all[(i + 2) % 3])) movePiece(all[i]);
    }
    for (const Piece& piece : all) {
      if (piece.moved) shiftOneCell(m.obj("move" + std::to_string(piece.number)));
    }
    showSwipe(all);
    if (at(ping1posx, ping1posy, level_.goal[0]) && at(ping2posx, ping2posy, level_.goal[1]))
      m.levelsuccess = true;
  }

  std::array<Piece, 3> pieces() {
    return {Piece{level21p1, 1, ping1posx, ping1posy, pingcanmove1},
            Piece{level21p2, 2, ping2posx, ping2posy, pingcanmove2},
            Piece{level21p3, 3, ping3posx, ping3posy, pingcanmove3}};
  }

  // The edge is checked before the grid is read: a piece in a hole of level 48 stands on the edge,
  // and a swipe outward looks at a row beyond it.
  bool closed(int column, int row) const {
    return !inside(column, row) || cellOf(level21, column, row) == kWall;
  }

  // A piece goes when the cell ahead is open and free; with another piece right ahead, when the
  // cell beyond is open and free, or holds the third piece with an open cell beyond that. Pieces
  // judged earlier have already moved, so a line whose front piece went follows it.
  bool mayMove(const Piece& self, const Piece& other, const Piece& third) const {
    int dx = stepX();
    int dy = stepY();
    int column = self.posx + dx;
    int row = self.posy + dy;
    if (closed(column, row)) return false;
    bool otherAhead = holds(other, column, row);
    if (!otherAhead && !holds(third, column, row)) return true;
    const Piece& beyondFront = otherAhead ? third : other;
    column += dx;
    row += dy;
    if (closed(column, row)) return false;
    if (!holds(beyondFront, column, row)) return true;
    return !closed(column + dx, row + dy);
  }

  void movePiece(const Piece& piece) const {
    cellOf(piece.layer, piece.posx, piece.posy) = 0;
    piece.posx += stepX();
    piece.posy += stepY();
    cellOf(piece.layer, piece.posx, piece.posy) = piece.number;
    piece.moved = true;
  }

  static std::string ringName(int i) { return "klaar" + std::to_string(i + 1); }

  // After a swipe: the arrow of its way lights, the pieces it left where they were start their
  // nudge, and the rings follow the numbers onto and off their places.
  void showSwipe(const std::array<Piece, 3>& all) {
    DisplayObject& arrow = m.obj("pijl");
    arrow.setRotation(richting == kRight ? 0 : richting == kLeft ? 180 : richting == kDown ? 90 : -90);
    arrowFrames = kArrowFrames;
    nudgeX = stepX();
    nudgeY = stepY();
    for (int i = 0; i < 3; ++i)
      if (!all[i].moved) nudgeFrames[i] = 0;
    for (int i = 0; i < 2; ++i) {
      bool home = at(all[i].posx, all[i].posy, level_.goal[i]);
      DisplayObject& ring = m.obj(ringName(i));
      if (ring.visible() && !home) blinkFrames[i] = kBlinkFrames;
      ring.setVisible(home);
    }
  }

  void animate() {
    DisplayObject& arrow = m.obj("pijl");
    if (arrowFrames > 0) --arrowFrames;
    arrow.setAlpha(static_cast<double>(arrowFrames) / kArrowFrames);
    DisplayObject& sign = m.obj("veeg");
    double lift = 1.0 * (kArrowFrames - arrowFrames);
    arrow.setX(sign.x() + (arrowFrames > 0 ? lift * nudgeX : 0));
    arrow.setY(sign.y() + (arrowFrames > 0 ? lift * nudgeY : 0));
    for (int i = 0; i < 3; ++i) {
      if (nudgeFrames[i] >= kNudgeDone) continue;
      DisplayObject& body = m.objIn("move" + std::to_string(i + 1), "body");
      double d = kNudge[nudgeFrames[i]++];
      body.setX(d * nudgeX);
      body.setY(d * nudgeY);
    }
    for (int i = 0; i < 2; ++i) {
      if (blinkFrames[i] == 0) continue;
      --blinkFrames[i];
      bool dim = blinkFrames[i] > 0 && (blinkFrames[i] / kBlinkBeat) % 2 == 1;
      m.obj(level_.places[i]).setAlpha(dim ? 0.2 : 1);
    }
  }

  void buildGrid() {
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) cellOf(level21, c, r) = level_.grid[r][c] == '9' ? kWall : 0;
  }

  void placeWalls() {
    for (size_t i = 0; i < level_.wallRows.size(); ++i) {
      DisplayObject& block = m.obj("blok" + std::to_string(i + 1));
      block.setHeight(m.blokhoogteb);
      block.setWidth(122);
      block.setY(cellY(level_.wallRows[i]));
    }
  }

  const Level21& level_;
  // The static grid (0 free, 9 wall) and one layer per piece: the grid with the piece's number on
  // its cell.
  Grid21 level21{}, level21p1{}, level21p2{}, level21p3{};
  int ping1posx = 0, ping1posy = 0;
  int ping2posx = 0, ping2posy = 0;
  int ping3posx = 0, ping3posy = 0;
  bool pingcanmove1 = false, pingcanmove2 = false, pingcanmove3 = false;
  // What the picture still has to play out of the last swipe: each piece's nudge (kNudgeDone when
  // at rest) and its way, the lit arrow, and the blink of a place its number has left.
  std::array<int, 3> nudgeFrames{};
  int nudgeX = 0, nudgeY = 0;
  int arrowFrames = 0;
  std::array<int, 2> blinkFrames{};
};

// ---- Level 37: the 3, the 7 and the fish ----

class ThreeSevenAndFish : public LargeSlide {
 public:
  explicit ThreeSevenAndFish(Main& main) : LargeSlide(main, kLevel37) {}

  void setUp() override {
    LargeSlide::setUp();
    // The marks of the two notches, where the 3 (top) and the 7 (bottom) belong.
    m.obj("blok_1").setY(cellY(2));
    m.obj("blok_2").setY(cellY(4));
  }
};

// ---- Level 48: the fish and the numbers ----

class FishAndNumbers : public LargeSlide {
 public:
  explicit FishAndNumbers(Main& main) : LargeSlide(main, kLevel48) {}
};

// The swipe surface, the three pieces and the drawing in each that nudges, the decoration, one
// wall block (blok1 on) per entry of the level's wall rows, the places, their rings and the sign.
constexpr Names kNames37[] = {{"swipevlak"},   {"move", 1, 3},  {"move", 1, 3, 0, "/body"},
                              {"lv37"},        {"blok", 1, 17}, {"blok_", 1, 2},
                              {"klaar", 1, 2}, {"veeg"},        {"pijl"}};
const LevelRegistration level37(37, {makeLevel<ThreeSevenAndFish>, {kNames37, {}}, {}});
constexpr Names kNames48[] = {{"swipevlak"}, {"move", 1, 3},  {"move", 1, 3, 0, "/body"},
                              {"lv48"},      {"blok", 1, 18}, {"plek4"},
                              {"plek8"},     {"klaar", 1, 2}, {"veeg"},
                              {"pijl"}};
const LevelRegistration level48(48, {makeLevel<FishAndNumbers>, {kNames48, {}}, {}});

}  // namespace

}  // namespace drav
