#pragma once
// The fields of the Trail-drag levels (4 and 34) that no other level shares. They become fields of the
// application object, like all of the game's state.

namespace drav {

struct TrailDragFields {
  // Level 34: the pointer cell handled last, so that a finger resting inside one block acts once;
  // -1 while the stroke has handled no cell yet.
  int laatstecursork = -1;
  int laatstecursorl = -1;
};

}  // namespace drav
