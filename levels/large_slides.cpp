// Levels 37 and 48: the large swipe puzzles. Two numbers and a fish stand in a walled 7 x 5 grid;
// every swipe moves all three one cell its way, and a piece stops against a wall, the grid's edge
// or a piece that cannot move. Walls are the only way to change the pieces' places relative to
// each other, and the numbers have to reach their marked places.
//
// Each piece keeps a layer of its own (the grid with its number on its cell); the pieces are judged
// one after another in a fixed order, each seeing where the ones before it have gone.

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
  std::array<Cell, 3> start;  // pieces 1, 2 and 3
  std::array<Cell, 2> goal;   // where pieces 1 and 2 solve the level; the fish may be anywhere
  std::vector<int> wallRows;  // the row of each wall block, blok1 first
  const char* decoration;     // the level's decoration, hidden by the teardown
};

const Level21 kLevel37{kGrid37,
                       {{{4, 2}, {4, 4}, {4, 3}}},
                       {{{2, 2}, {2, 4}}},
                       {0, 0, 0, 0, 0, 2, 2, 3, 3, 3, 4, 4, 6, 6, 6, 6, 6},
                       "lv37"};
const Level21 kLevel48{kGrid48,
                       {{{2, 5}, {2, 1}, {2, 3}}},
                       {{{1, 3}, {3, 3}}},
                       {0, 0, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 6, 6},
                       "lv48"};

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
    startSwipeInput();
  }

  // One queued swipe a frame; the pieces that moved are shown on their new cells at once.
  void step() override {
    if (!takeSwipe()) return;
    std::array<Piece, 3> all = pieces();
    for (const Piece& piece : all) piece.moved = false;
    for (int i = 0; i < 3; ++i) {
      if (mayMove(all[i], all[(i + 1) % 3], all[(i + 2) % 3])) movePiece(all[i]);
    }
    for (const Piece& piece : all) {
      if (piece.moved) shiftOneCell(m.obj("move" + std::to_string(piece.number)));
    }
    if (at(ping1posx, ping1posy, level_.goal[0]) && at(ping2posx, ping2posy, level_.goal[1]))
      m.levelsuccess = true;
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

// The swipe surface, the three pieces, the decoration and one wall block (blok1 on) per entry of
// the level's wall rows.
constexpr Names kNames37[] = {{"swipevlak"}, {"move", 1, 3}, {"lv37"}, {"blok", 1, 17}, {"blok_", 1, 2}};
const LevelRegistration level37(37, {makeLevel<ThreeSevenAndFish>, {kNames37, {}}, {}});
constexpr Names kNames48[] = {{"swipevlak"}, {"move", 1, 3}, {"lv48"}, {"blok", 1, 18}};
const LevelRegistration level48(48, {makeLevel<FishAndNumbers>, {kNames48, {}}, {}});

}  // namespace

}  // namespace drav
