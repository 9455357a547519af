#pragma once
// The fields of the drag-and-drop fitting levels (25, 28, 30 and 42) that no other level shares.
// They become fields of the application object, like all of the game's state.

namespace drav {

struct DragFitFields {
  // Level 28: the height-to-width ratio the growing box takes, measured from the level's frame.
  double myfact = 2;
};

}  // namespace drav
