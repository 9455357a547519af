#pragma once
// The fields of the drag-and-drop fitting levels (25, 28, 30 and 42) that no other level shares.
// They become fields of the application object, like all of the game's state.

namespace drav {

struct DragFitFields {
  // Level 28: the height-to-width ratio the growing box takes, measured from the level's frame.
  double myfact = 2;
  // Level 28: the working values of one chase step: the pointer's offset from the box, its
  // distance and angle, the step's length and its two components.
  double rota1 = 0, rota2 = 0, rota3 = 0, rota4 = 0, rota5 = 0, rota6 = 0, rota7 = 0;
};

}  // namespace drav
