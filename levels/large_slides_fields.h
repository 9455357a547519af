#pragma once
// The fields of the large sliding levels (37 and 48) that no other level shares. They become fields
// of the application object, like all of the game's state. Pieces 1 and 2 keep their columns, rows
// and moved flags in the fields level 12 uses for its two fish.

#include <array>

namespace drav {

struct LargeSlideFields {
  // The static grid (0 free, 9 wall) and one layer per piece: the grid with the piece's number on
  // its cell. All indexed [row][column].
  std::array<std::array<int, 5>, 7> level21{};
  std::array<std::array<int, 5>, 7> level21p1{};
  std::array<std::array<int, 5>, 7> level21p2{};
  std::array<std::array<int, 5>, 7> level21p3{};
  int ping3posx = 0, ping3posy = 0;
  bool pingcanmove3 = false;
};

}  // namespace drav
