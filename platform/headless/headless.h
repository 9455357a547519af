#pragma once
// The headless runner: the game with no window, driven by a script, printing a trace.

#include <iosfwd>

#include "options.h"

namespace drav {

// Runs the script of `opts` (1080x2160 unless a size is given). Returns the exit status:
// 0 all went well, 1 an expectation failed, 2 the script could not be read.
int runHeadless(const RunOptions& opts, std::ostream& out, std::ostream& err);

}  // namespace drav
