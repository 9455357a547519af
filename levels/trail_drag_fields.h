#pragma once
// The fields of the Trail-drag levels (4 and 34) that no other level shares. They become fields of the
// application object, like all of the game's state.

namespace drav {

struct TrailDragFields {};

}  // namespace drav
