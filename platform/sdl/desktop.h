#pragma once
// The game in a window of its own, with sound, mouse or touch input and the back key.

#include <iosfwd>

#include "options.h"

namespace drav {

// Runs until the game exits or the window is closed. Returns 0, or 1 when the content cannot be
// read or no window can be opened (the reason goes to `err`).
int runDesktop(const RunOptions& opts, std::ostream& err);

}  // namespace drav
