#pragma once
// The finale after the last level: a scripted closing sequence on level 50's frame that ends on
// the info screen. Level 50's object holds one for its visit: its set-up prepares it and its frame
// step plays it.

#include <span>

#include "level/level.h"
#include "level/level_registry.h"

namespace drav {

class Main;

// The objects the finale finds on level 50's frame, and the frames it sends them to.
extern const std::span<const Names> kFinaleNames;
extern const std::span<const FrameUse> kFinaleFrames;

class Finale {
 public:
  explicit Finale(Main& main) : m(main) {}

  // Hides the finale's objects and lays out its bars; part of level 50's set-up.
  void prepare();
  // One frame of the finale: advances `teller` and runs the step for its new value.
  void step();
  // `teller` and `barhoogte`, for scripts and tests.
  void describeFields(FieldTable& t);

 private:
  void endTheVisit();
  void begin();
  void showClosingTexts();
  void sweepBars();
  void openInfoScreen();

  Main& m;
  int teller = 0;     // frames of the finale so far
  int barhoogte = 0;  // the pitch of its six bars
};

}  // namespace drav
