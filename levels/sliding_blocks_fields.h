#pragma once
// The fields of the Sliding-block swipe levels (12 and 41) that no other level shares. They become fields of
// the application object, like all of the game's state.

#include <array>

namespace drav {

struct SlidingBlockFields {
  // Level 12: the static grid (0 free, 9 wall) and one layer per fish, all indexed [row][column].
  std::array<std::array<int, 5>, 7> level12{};
  std::array<std::array<int, 5>, 7> level12p1{};
  std::array<std::array<int, 5>, 7> level12p2{};
  int ping1posx = 0, ping1posy = 0;
  int ping2posx = 0, ping2posy = 0;
  bool pingcanmove1 = false, pingcanmove2 = false;

  // Level 41: walls (28) and blocks (1, 2, 3) in one grid, indexed [row][column].
  std::array<std::array<int, 11>, 39> matrx{};
  int hoogstetetris = 0;  // rows of play above and below the middle row
  int middenste = 19;
  int s1x = 0, s1y = 0, s2x = 0, s2y = 0, s3x = 0, s3y = 0;
  int waitteller = 0;  // counts from 10 once the blocks stand on the white space; 30 solves the level
};

}  // namespace drav
