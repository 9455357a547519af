#pragma once
// The fields of the hold-and-press levels (31, 33 and 40) that no other level shares. They become
// fields of the application object, like all of the game's state.

namespace drav {

struct HoldPressFields {
  // Level 33: button 1 .. 4 is held.
  bool mousedown1 = false, mousedown2 = false, mousedown3 = false, mousedown4 = false;
  // Level 40: the button is held.
  bool mousedown = false;
};

}  // namespace drav
