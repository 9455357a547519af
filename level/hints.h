#pragma once

#include <string>
#include <vector>

namespace drav {

// Entry N - 1 holds the hints of level N.
const std::vector<std::vector<std::string>>& hints();

}  // namespace drav
