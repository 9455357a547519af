#pragma once
// The swipe input of the sliding levels: a press and a release anywhere on the level's full-screen
// surface `swipevlak` make one swipe, queued for the level's frame step, which applies one a frame.

namespace drav {

class Main;
class DisplayObject;

// Direction codes of a swipe.
constexpr int kRight = 1;
constexpr int kLeft = 2;
constexpr int kDown = 3;
constexpr int kUp = 4;

// One cell's step along a direction: -1, 0 or 1.
int stepX(int richting);
int stepY(int richting);

// Empties the queue, sets the least travel from the screen's width and listens to the surface.
void startSwipeInput(Main& m);
void stopSwipeInput(Main& m);

// Takes the oldest waiting swipe into `richting`, with its bip (also when nothing will move);
// false when none waits.
bool takeSwipe(Main& m);

// Shows a piece of a five-column grid one cell on in the direction of `richting`: 120 units
// across, `blokhoogte` up or down.
void shiftOneCell(Main& m, DisplayObject& piece);

}  // namespace drav
