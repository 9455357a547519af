#pragma once
// The fields of the tile-toggle levels (8, 19 and 38) that no other level shares. They become
// fields of the application object, like all of the game's state.

namespace drav {

struct TileToggleFields {
  // Level 38: the block the first tap of a pair marked, as a row-and-column number (11 .. 75).
  int voorlaatsteklik = 0;
};

}  // namespace drav
