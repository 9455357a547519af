#pragma once
// The fields of the hook-and-pull levels (2, 3, 9 and 21) that no other level shares. They
// become fields of the application object, like all of the game's state.

namespace drav {

struct HookPullFields {
  double xvel2 = 1;      // fall-back speed of the digit `drie`, units per frame
  double xvel3 = 1;      // ceiling-lift speed
  double xvel7 = 1;      // level 21: fall-back speed of the 1
  double xvel8 = 1;      // level 21: lift speed of the 1, the same law as the ceiling's
  int startschuif1 = 0;  // level 2: resting y of the cork; level 9: hang y of the 9
  int startschuif2 = 0;  // level 9: from the hook's y down to the 9's y
  int startschuif3 = 0;  // level 9: from the ceiling's y down to the 9's y
  int eindschuif1 = 0;   // level 9: the pull target
  int easeteller1 = 0;   // level 9: spring-back counter; 0 while no spring-back runs
};

}  // namespace drav
