// The swipe input of the sliding levels. Only the two end points of a swipe count; the pointer's
// way between them is not listened to.

#include "levels/swipe_input.h"

#include <cmath>
#include <cstdlib>

#include "app/main.h"

namespace drav {

namespace {

// A travel exactly `least` long is a tap that wandered, not a swipe; an exact diagonal counts as
// vertical.
int swipeDirection(int dx, int dy, int least) {
  if (std::abs(dy) < std::abs(dx)) {
    if (dx > least) return kRight;
    if (dx < -least) return kLeft;
    return 0;
  }
  if (dy > least) return kDown;
  if (dy < -least) return kUp;
  return 0;
}

}  // namespace

void SwipeLevel::describeFields(FieldTable& t) {
  t.add("richting", richting);
  t.add("swiper", swiper);
}

void SwipeLevel::startSwipeInput() {
  swiper = false;
  swipeArray.clear();
  swipeafstand = static_cast<int>(std::ceil(m.stageWidth * 5 / 100.0));
  listen("swipevlak", Ev::Press, "L9startSwipe", [this] { L9startSwipe(); });
  listen("swipevlak", Ev::Release, "L9stopSwipe", [this] { L9stopSwipe(); });
}

// The application object sits unscaled at the screen's top-left corner: its pointer is in pixels.
void SwipeLevel::L9startSwipe() {
  swiper = true;
  muisx1 = static_cast<int>(m.mouseX());
  muisy1 = static_cast<int>(m.mouseY());
}

void SwipeLevel::L9stopSwipe() {
  if (!swiper) return;
  swiper = false;
  muisx2 = static_cast<int>(m.mouseX());
  muisy2 = static_cast<int>(m.mouseY());
  int direction = swipeDirection(muisx2 - muisx1, muisy2 - muisy1, swipeafstand);
  if (direction != 0) swipeArray.push_back(direction);
  muisx1 = muisx2;
  muisy1 = muisy2;
}

bool SwipeLevel::takeSwipe() {
  if (swipeArray.empty()) return false;
  m.playSound("sndBip");
  richting = swipeArray.front();
  swipeArray.erase(swipeArray.begin());
  return true;
}

int SwipeLevel::stepX() const { return richting == kRight ? 1 : (richting == kLeft ? -1 : 0); }
int SwipeLevel::stepY() const { return richting == kDown ? 1 : (richting == kUp ? -1 : 0); }

void SwipeLevel::shiftOneCell(DisplayObject& piece) const {
  piece.setX(piece.x() + 120 * stepX());
  piece.setY(piece.y() + m.blokhoogte * stepY());
}

}  // namespace drav
