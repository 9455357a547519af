#pragma once

#include <string>
#include <vector>

namespace drav {

struct FrameNames {
  std::string frame;               // a frame label of the scene, or its number
  std::vector<std::string> names;  // instance names, or paths of names joined by '/'
};

// The shell's screens: what each scene frame must hold.
const std::vector<FrameNames>& shellContentNames();
// What every level frame "l1" .. "l50" must hold.
const std::vector<std::string>& levelFrameNames();

}  // namespace drav
