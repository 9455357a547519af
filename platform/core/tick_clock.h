#pragma once
// Counts the ticks that fall due at 60 a second, whatever the display's refresh rate. Each
// platform feeds it the time from its own clock, in milliseconds.

#include <algorithm>
#include <cmath>

#include "stage.h"

namespace drav {

class TickClock {
 public:
  static constexpr double kMsPerTick = 1000.0 / Stage::kTicksPerSecond;
  // After a stall (a window dragged, a tab in the background, a busy phone) the game skips
  // ahead rather than replaying every missed tick in a burst.
  static constexpr int kMaxTicksAtOnce = 5;

  void restart(double nowMs) {
    last_ = nowMs;
    owed_ = 0;
  }

  // The ticks due since the last call.
  int due(double nowMs) {
    owed_ += nowMs - last_;
    last_ = nowMs;
    int n = static_cast<int>(owed_ / kMsPerTick);
    if (n > kMaxTicksAtOnce) {
      owed_ = 0;
      return kMaxTicksAtOnce;
    }
    owed_ -= n * kMsPerTick;
    return n;
  }

  // Whole milliseconds until the next tick falls due (0 when one is due already).
  int msUntilNext(double nowMs) const {
    double left = kMsPerTick - owed_ - (nowMs - last_);
    return left <= 0 ? 0 : static_cast<int>(std::ceil(left));
  }

 private:
  double last_ = 0;
  double owed_ = 0;
};

}  // namespace drav
