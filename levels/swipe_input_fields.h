#pragma once
// The fields of the swipe input that the sliding levels (12, 37, 41 and 48) share. They become
// fields of the application object, like all of the game's state.

#include <vector>

namespace drav {

struct SwipeInputFields {
  // Where the press was and where it let go, in screen pixels.
  int muisx1 = 0, muisy1 = 0;
  int muisx2 = 0, muisy2 = 0;
  int swipeafstand = 0;         // the least travel along the main axis that counts as a swipe
  std::vector<int> swipeArray;  // recognised swipes waiting for the frame step, oldest first
};

}  // namespace drav
