#pragma once
// The fields of the fish tap and rotate levels (5, 36 and 44) that no other level shares. They become
// fields of the application object, like all of the game's state.

namespace drav {

struct FishTapFields {
  // Level 5: where the swimming fish stops (0 when it swims away) and how many cells it swims (6 for
  // away, drawn as 8 cells so that it leaves every screen).
  int newpos = 0;
  int newdist = 0;

  // Level 44, in degrees, clockwise positive: the pointer's angle at the previous move of the drag
  // on fish 1 .. 4 and on the square (0 between drags), the change at the current move, and the
  // factor on every change.
  double rota1 = 0, rota2 = 0, rota3 = 0, rota4 = 0, rota5 = 0;
  double drot = 0;
  double rotScale = 1;
};

}  // namespace drav
