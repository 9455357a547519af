#pragma once
// The fields of the Arrow-chain and memory levels (22, 23 and 49) that no other level shares. They become
// fields of the application object, like all of the game's state.

namespace drav {

struct ArrowChainFields {};

}  // namespace drav
