#pragma once
// The fields of the Gesture levels that no other level shares. They become fields
// of the application object, like all of the game's state.

#include <array>

namespace drav {

struct GestureFields {
  // Level 11, one entry a bar (bar k at k - 1): the x of the bar's slot when its drag began, the
  // pointer x at the press, and the drag offset (pointer x - press x). Kept as arrays so that
  // they do not clash with the single press fields other drag levels keep.
  std::array<int, 5> startschuif{};
  std::array<int, 5> muisx{};
  std::array<int, 5> muisxe{};
};

}  // namespace drav
