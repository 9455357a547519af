#pragma once
// The fields of the Arrow-tap levels (10 and 26) that no other level shares. They become fields of the
// application object, like all of the game's state.

namespace drav {

struct ArrowTapFields {};

}  // namespace drav
