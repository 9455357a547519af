#pragma once
// The fields of the title-word levels (18, 24, 32, 39, 45 and 47) that no other level shares. They
// become fields of the application object, like all of the game's state.

#include <string>

namespace drav {

struct TitleWordFields {
  // Level 39: the letters of the last four tiles tapped, oldest first ("x" for a decoy).
  std::string solstring;
};

}  // namespace drav
