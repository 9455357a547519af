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

using Grid21 = std::array<std::array<int, 5>, 7>;
using GridRows = std::array<const char*, 7>;

constexpr int kColumns = 5;
constexpr int kRows = 7;
constexpr int kWall = 9;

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
};

const Level21 kLevel37{kGrid37,
                       {{{4, 2}, {4, 4}, {4, 3}}},
                       {{{2, 2}, {2, 4}}},
                       {0, 0, 0, 0, 0, 2, 2, 3, 3, 3, 4, 4, 6, 6, 6, 6, 6}};
const Level21 kLevel48{kGrid48,
                       {{{2, 5}, {2, 1}, {2, 3}}},
                       {{{1, 3}, {3, 3}}},
                       {0, 0, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 6, 6}};

// A piece as the engine sees it: its layer, number and position, and whether it moved this step.
struct Piece {
  Grid21& layer;
  int number;
  int& posx;
  int& posy;
  bool& moved;
};

std::array<Piece, 3> pieces(Main& m) {
  return {Piece{m.level21p1, 1, m.ping1posx, m.ping1posy, m.pingcanmove1},
          Piece{m.level21p2, 2, m.ping2posx, m.ping2posy, m.pingcanmove2},
          Piece{m.level21p3, 3, m.ping3posx, m.ping3posy, m.pingcanmove3}};
}

bool inside(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }

// The edge is checked before the grid is read: a piece in a hole of level 48 stands on the edge,
// and a swipe outward looks at a row beyond it.
bool closed(const Main& m, int column, int row) {
  return !inside(column, row) || m.level21[row][column] == kWall;
}

bool holds(const Piece& piece, int column, int row) {
  return inside(column, row) && piece.layer[row][column] == piece.number;
}

// A piece goes when the cell ahead is open and free; with another piece right ahead, when the cell
// beyond is open and free, or holds the third piece with an open cell beyond that. Pieces judged
// earlier have already moved, so a line whose front piece went follows it.
bool mayMove(const Main& m, const Piece& self, const Piece& other, const Piece& third) {
  int dx = stepX(m.richting);
  int dy = stepY(m.richting);
  int column = self.posx + dx;
  int row = self.posy + dy;
  if (closed(m, column, row)) return false;
  bool otherAhead = holds(other, column, row);
  if (!otherAhead && !holds(third, column, row)) return true;
  const Piece& beyondFront = otherAhead ? third : other;
  column += dx;
  row += dy;
  if (closed(m, column, row)) return false;
  if (!holds(beyondFront, column, row)) return true;
  return !closed(m, column + dx, row + dy);
}

void movePiece(const Main& m, const Piece& piece) {
  piece.layer[piece.posy][piece.posx] = 0;
  piece.posx += stepX(m.richting);
  piece.posy += stepY(m.richting);
  piece.layer[piece.posy][piece.posx] = piece.number;
  piece.moved = true;
}

bool at(int column, int row, const Cell& cell) { return column == cell.column && row == cell.row; }

// One queued swipe a frame; the pieces that moved are shown on their new cells at once.
void stepLargeSlide(Main& m, const Level21& level) {
  if (!takeSwipe(m)) return;
  std::array<Piece, 3> all = pieces(m);
  for (const Piece& piece : all) piece.moved = false;
  for (int i = 0; i < 3; ++i) {
    if (mayMove(m, all[i], all[(i + 1) % 3], all[(i + 2) % 3])) movePiece(m, all[i]);
  }
  for (const Piece& piece : all) {
    if (piece.moved) shiftOneCell(m, m.obj("move" + std::to_string(piece.number)));
  }
  if (at(m.ping1posx, m.ping1posy, level.goal[0]) && at(m.ping2posx, m.ping2posy, level.goal[1]))
    m.levelsuccess = true;
}

double cellX(int column) { return 120.0 * (column - 2); }
double cellY(const Main& m, int row) { return m.blokhoogte * (row - 3); }

void buildGrid(Main& m, const GridRows& rows) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) m.level21[r][c] = rows[r][c] == '9' ? kWall : 0;
}

void placeWalls(Main& m, const std::vector<int>& wallRows) {
  for (size_t i = 0; i < wallRows.size(); ++i) {
    DisplayObject& block = m.obj("blok" + std::to_string(i + 1));
    block.setHeight(m.blokhoogteb);
    block.setWidth(122);
    block.setY(cellY(m, wallRows[i]));
  }
}

void setUpLargeSlide(Main& m, const Level21& level) {
  buildGrid(m, level.grid);
  m.blokhoogte = static_cast<int>(std::ceil(2.0 * m.sceneschermhoogte / 7));
  m.blokhoogteb = m.blokhoogte + 2;
  placeWalls(m, level.wallRows);
  std::array<Piece, 3> all = pieces(m);
  for (int i = 0; i < 3; ++i) {
    const Piece& piece = all[i];
    const Cell& start = level.start[i];
    piece.layer = m.level21;
    piece.posx = start.column;
    piece.posy = start.row;
    piece.layer[start.row][start.column] = piece.number;
    piece.moved = false;
    DisplayObject& shown = m.obj("move" + std::to_string(piece.number));
    shown.setX(cellX(start.column));
    shown.setY(cellY(m, start.row));
  }
  startSwipeInput(m);
}

std::vector<std::string> levelNames(int level, int walls, std::vector<std::string> more) {
  std::vector<std::string> names = {"swipevlak", "move1", "move2", "move3", "lv" + std::to_string(level)};
  for (int i = 1; i <= walls; ++i) names.push_back("blok" + std::to_string(i));
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// ---- Level 37: the 3, the 7 and the fish ----

void setUpLevel37(Main& m) {
  setUpLargeSlide(m, kLevel37);
  // The marks of the two notches, where the 3 (top) and the 7 (bottom) belong.
  m.obj("blok_1").setY(cellY(m, 2));
  m.obj("blok_2").setY(cellY(m, 4));
}

void stepLevel37(Main& m) { stepLargeSlide(m, kLevel37); }

void tearDownLevel37(Main& m) {
  stopSwipeInput(m);
  m.obj("lv37").setVisible(false);
}

// ---- Level 48: the fish and the numbers ----

void setUpLevel48(Main& m) { setUpLargeSlide(m, kLevel48); }

void stepLevel48(Main& m) { stepLargeSlide(m, kLevel48); }

void tearDownLevel48(Main& m) {
  stopSwipeInput(m);
  m.obj("lv48").setVisible(false);
}

const HookRegistration level37(37, {setUpLevel37, stepLevel37, tearDownLevel37,
                                     levelNames(37, 17, {"blok_1", "blok_2"})});
const HookRegistration level48(48, {setUpLevel48, stepLevel48, tearDownLevel48, levelNames(48, 18, {})});

}  // namespace

}  // namespace drav
