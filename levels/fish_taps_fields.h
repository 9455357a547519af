#pragma once
// The fields of the fish tap and rotate levels (5, 36 and 44) that no other level shares. They become
// fields of the application object, like all of the game's state.

namespace drav {

struct FishTapFields {
  // Level 5: where the swimming fish stops (0 when it swims away) and how many cells it swims (6 for
  // away, drawn as 8 cells so that it leaves every screen).
  int newpos = 0;
  int newdist = 0;

  // Level 44, in degrees, clockwise positive: the change of the pointer's angle at the current
  // move (its angle at the previous move is rota1 .. rota4 for fish 1 .. 4, rota5 for the square),
  // and the factor on every change.
  double drot = 0;
  double rotScale = 1;
};

}  // namespace drav
