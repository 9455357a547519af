#pragma once
// The fields of the Gesture levels (11, 14 and 46) that no other level shares. They become fields
// of the application object, like all of the game's state.

#include <array>

namespace drav {

// What one of level 14's blocks carries with it.
struct FlingBlock {
  bool bout = false;            // it has left the screen, for good
  double xvel0 = 0, yvel0 = 0;  // (its position - the touch point) / 1000, from the hold's second frame
  double xvel2 = 0, yvel2 = 0;  // the pull toward the finger while the screen is held
  double xvel1 = 0, yvel1 = 0;  // the fling away from it after the release
};

struct GestureFields {
  // Level 11, one entry a bar (bar k at k - 1): the x of the bar's slot when its drag began, the
  // pointer x at the press, and the drag offset (pointer x - press x). Kept as arrays so that
  // they do not clash with the single press fields other drag levels keep.
  std::array<int, 5> startschuif{};
  std::array<int, 5> muisx{};
  std::array<int, 5> muisxe{};

  // Level 14.
  double friction = 0.965;
  std::array<FlingBlock, 23> flingBlocks{};
};

}  // namespace drav
