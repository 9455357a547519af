#pragma once
// The fields of the Sliding-block swipe levels (12 and 41) that no other level shares. They become fields of the
// application object, like all of the game's state.

namespace drav {

struct SlidingBlockFields {};

}  // namespace drav
