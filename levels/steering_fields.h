#pragma once
// The fields of the steering levels (6, 7 and 29) that no other level shares. They become fields of the
// application object, like all of the game's state.

namespace drav {

struct SteeringFields {
  // Level 7: the rocket's heading in degrees, clockwise from straight up, kept in 0 .. 359, and its
  // change per frame while a half of the screen is held (4, -4 or 0).
  int hoek = 0;
  int hoekinc = 0;
};

}  // namespace drav
