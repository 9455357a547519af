#pragma once
// The finale after the last level: a scripted closing sequence on level 50's frame that ends on
// the info screen. Level 50's set-up prepares it and its frame step plays it.

namespace drav {

class Main;

// Hides the finale's objects and lays out its bars; part of level 50's set-up.
void prepareFinale(Main& m);
// One frame of the finale: advances `teller` and runs the step for its new value.
void finaleStep(Main& m);

}  // namespace drav
