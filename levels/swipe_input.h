#pragma once
// The swipe input of the sliding levels: a press and a release anywhere on the level's full-screen
// surface `swipevlak` make one swipe, queued for the level's frame step, which applies one a frame.
// The sliding levels derive from `SwipeLevel`, which holds the queue and the swipe being applied.

#include <vector>

#include "level/level.h"

namespace drav {

// Direction codes of a swipe.
constexpr int kRight = 1;
constexpr int kLeft = 2;
constexpr int kDown = 3;
constexpr int kUp = 4;

class SwipeLevel : public Level {
 public:
  using Level::Level;

  // The swipe being applied and whether a press waits for its release.
  void describeFields(FieldTable& t) override;

 protected:
  // Empties the queue, sets the least travel from the screen's width and listens to the surface.
  void startSwipeInput();

  // Takes the oldest waiting swipe into `richting`, with its bip (also when nothing will move);
  // false when none waits.
  bool takeSwipe();

  // One cell's step along the swipe being applied: -1, 0 or 1.
  int stepX() const;
  int stepY() const;

  // Shows a piece of a five-column grid one cell on in the swipe's direction: 120 units across,
  // `blokhoogte` up or down.
  void shiftOneCell(DisplayObject& piece) const;

  int richting = 0;  // the swipe being applied

 private:
  void L9startSwipe();
  void L9stopSwipe();

  bool swiper = false;  // a press on the surface waits for its release
  // Where the press was and where it let go, in screen pixels.
  int muisx1 = 0, muisy1 = 0;
  int muisx2 = 0, muisy2 = 0;
  int swipeafstand = 0;         // the least travel along the main axis that counts as a swipe
  std::vector<int> swipeArray;  // recognised swipes waiting for the frame step, oldest first
};

}  // namespace drav
