// The swipe input of the sliding levels. Only the two end points of a swipe count; the pointer's
// way between them is not listened to.

#include "levels/swipe_input.h"

#include <cmath>
#include <cstdlib>

#include "app/main.h"

namespace drav {

namespace {

void L9startSwipe(Main& m) {
  m.swiper = true;
  m.muisx1 = static_cast<int>(m.mouseX());
  m.muisy1 = static_cast<int>(m.mouseY());
}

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

void L9stopSwipe(Main& m) {
  if (!m.swiper) return;
  m.swiper = false;
  m.muisx2 = static_cast<int>(m.mouseX());
  m.muisy2 = static_cast<int>(m.mouseY());
  int direction = swipeDirection(m.muisx2 - m.muisx1, m.muisy2 - m.muisy1, m.swipeafstand);
  if (direction != 0) m.swipeArray.push_back(direction);
  m.muisx1 = m.muisx2;
  m.muisy1 = m.muisy2;
}

}  // namespace

int stepX(int richting) { return richting == kRight ? 1 : (richting == kLeft ? -1 : 0); }
int stepY(int richting) { return richting == kDown ? 1 : (richting == kUp ? -1 : 0); }

void startSwipeInput(Main& m) {
  m.swiper = false;
  m.swipeArray.clear();
  m.swipeafstand = static_cast<int>(std::ceil(m.stageWidth * 5 / 100.0));
  m.listen("swipevlak", Ev::Press, "L9startSwipe", [&m] { L9startSwipe(m); });
  m.listen("swipevlak", Ev::Release, "L9stopSwipe", [&m] { L9stopSwipe(m); });
}

void stopSwipeInput(Main& m) {
  m.unlisten("swipevlak", Ev::Press, "L9startSwipe");
  m.unlisten("swipevlak", Ev::Release, "L9stopSwipe");
}

bool takeSwipe(Main& m) {
  if (m.swipeArray.empty()) return false;
  m.playSound("sndBip");
  m.richting = m.swipeArray.front();
  m.swipeArray.erase(m.swipeArray.begin());
  return true;
}

void shiftOneCell(Main& m, DisplayObject& piece) {
  piece.setX(piece.x() + 120 * stepX(m.richting));
  piece.setY(piece.y() + m.blokhoogte * stepY(m.richting));
}

}  // namespace drav
