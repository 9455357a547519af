// Levels 25, 28, 30 and 42: things dragged to fixed places. In 25, 30 and 42 the dragged object
// jumps to the finger, snaps to a grid when it is let go and counts only when the snapped point
// falls in its window; a miss leaves it where it snapped, ready for another try. Level 28 has a
// box that chases the finger and grows while the finger keeps diagonally away from it.

#include <array>
#include <cmath>
#include <string>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// ---- The shared drag and snap ----

// An open rectangle: a snapped point strictly inside it counts. Each holds one grid point.
struct Window {
  double left, right, top, bottom;
};

bool holds(const Window& w, const DisplayObject& o) {
  return o.x() > w.left && o.x() < w.right && o.y() > w.top && o.y() < w.bottom;
}

// The nearest grid point, halves going up toward plus infinity: -7.5 steps lands on -7.
double snapped(double v, int grid) { return grid * std::floor(v / grid + 0.5); }

// One draggable object: the names of its handlers, its grid, and what a drop does.
struct Draggable {
  std::string object;
  std::string start;
  std::string stop;
  std::string move;
  int grid;
  int index;  // the object's place in its level's list
  void (*dropped)(Main&, int index);
};

// Four numbered objects ("bol1" ..) whose handlers carry the level's prefix and the object's
// number ("L301startDrag" ..).
using FourDraggables = std::array<Draggable, 4>;
FourDraggables numberedDraggables(const std::string& object, const std::string& handler, int grid,
                                  void (*dropped)(Main&, int)) {
  FourDraggables all;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    all[i] = {
        object + n, handler + n + "startDrag", handler + n + "stopDrag", handler + n + "onMouseMove", grid, i,
        dropped};
  }
  return all;
}

// The object's centre jumps to the finger, whatever point of it was pressed.
void followPointer(Main& m, const Draggable& d) {
  DisplayObject& o = m.obj(d.object);
  o.setX(m.sceneScherm->mouseX());
  o.setY(m.sceneScherm->mouseY());
}

void startDrag(Main& m, const Draggable& d) {
  m.listen(m, Ev::Move, d.move, [&m, &d](const Event&) { followPointer(m, d); });
}

void stopDrag(Main& m, const Draggable& d) {
  m.removeEventListener(Ev::Move, d.move);
  DisplayObject& o = m.obj(d.object);
  o.setX(snapped(o.x(), d.grid));
  o.setY(snapped(o.y(), d.grid));
  d.dropped(m, d.index);
}

void listenToDrag(Main& m, const Draggable& d) {
  m.listen(d.object, Ev::Press, d.start, [&m, &d] { startDrag(m, d); });
  m.listen(d.object, Ev::Release, d.stop, [&m, &d] { stopDrag(m, d); });
  m.listen(d.object, Ev::ReleaseOutside, d.stop, [&m, &d] { stopDrag(m, d); });
}

void unlistenDrag(Main& m, const Draggable& d) {
  m.unlisten(d.object, Ev::Press, d.start);
  m.unlisten(d.object, Ev::Release, d.stop);
  m.unlisten(d.object, Ev::ReleaseOutside, d.stop);
  m.removeEventListener(Ev::Move, d.move);
}

// A drop in its window takes the object out of play: its handlers go, and so does it.
bool landed(Main& m, const Draggable& d, const Window& window) {
  if (!holds(window, m.obj(d.object))) return false;
  unlistenDrag(m, d);
  m.obj(d.object).setVisible(false);
  return true;
}

// ---- Level 25: the 2 over the 2, the 5 over the 5 ----

constexpr int kSheetGrid = 20;
const Window kTwoWindow{-145, -135, 135, 145};
const Window kFiveWindow{135, 145, -185, -175};

// A placed digit turns solid and its outline goes; it stays placed wherever the sheet goes next.
void placeDigit(Main& m, bool& placed, const Window& window, const char* digit, const char* outline) {
  if (placed || !holds(window, m.obj("vlak"))) return;
  placed = true;
  m.objIn("vlak", digit).setAlpha(1);
  m.obj(outline).setVisible(false);
}

void sheetDropped(Main& m, int) {
  placeDigit(m, m.b1state, kTwoWindow, "deelvlak2", "s2");
  placeDigit(m, m.b2state, kFiveWindow, "deelvlak5", "s5");
  if (m.b1state && m.b2state) m.levelsuccess = true;
}

const Draggable kSheet{"vlak", "L46startDrag", "L46stopDrag", "L464onMouseMove", kSheetGrid, 0, sheetDropped};

void setUpLevel25(Main& m) {
  m.b1state = false;
  m.b2state = false;
  listenToDrag(m, kSheet);
}

void tearDownLevel25(Main& m) {
  unlistenDrag(m, kSheet);
  m.obj("lv25").setVisible(false);
}

// ---- Level 30: the ball in the ring, four times ----

constexpr int kBallGrid = 20;
constexpr int kBalls = 4;

void ballDropped(Main& m, int index);

const FourDraggables kBall = numberedDraggables("bol", "L30", kBallGrid, ballDropped);

// Each ball's window lies on the next ring; what else a landing clears.
const Window kRingWindow[kBalls] = {
    {-205, -195, -205, -195}, {-205, -195, -45, -35}, {55, 65, -85, -75}, {-45, -35, 55, 65}};
const char* const kClearedByLanding[kBalls] = {"bars1", "bars2", nullptr, "bol5"};

// A ball that lands fills the ring it lands in, and that ring is the next ball.
void ballDropped(Main& m, int index) {
  if (!landed(m, kBall[index], kRingWindow[index])) return;
  if (kClearedByLanding[index]) m.obj(kClearedByLanding[index]).setVisible(false);
  if (index + 1 == kBalls) {
    m.levelsuccess = true;
    return;
  }
  const Draggable& next = kBall[index + 1];
  m.objIn(next.object, "midden").setAlpha(1);
  listenToDrag(m, next);
}

// The bars have no part to play in how the level reads, so they stay out of sight; the last
// ring, which the fourth ball lands in, is on show from the start like the others.
void setUpLevel30(Main& m) {
  m.obj("bars1").setVisible(false);
  m.obj("bars2").setVisible(false);
  m.obj("bol5").setVisible(true);
  listenToDrag(m, kBall[0]);
}

void tearDownLevel30(Main& m) {
  for (const Draggable& ball : kBall) unlistenDrag(m, ball);
  m.obj("lv30").setVisible(false);
}

// ---- Level 42: the fish tails ----

constexpr int kTailGrid = 24;
constexpr int kTails = 4;

void tailDropped(Main& m, int index);

const FourDraggables kTail = numberedDraggables("vin", "L33", kTailGrid, tailDropped);

// Left of the centre, above, right, below: each tail fits only its own place.
const Window kTailWindow[kTails] = {
    {-86, -66, -10, 10}, {-10, 10, -86, -66}, {66, 86, -10, 10}, {-10, 10, 66, 86}};

bool& tailPlaced(Main& m, int index) {
  bool* const flags[kTails] = {&m.b1state, &m.b2state, &m.b3state, &m.b4state};
  return *flags[index];
}

std::string fishName(int index) { return "vis" + std::to_string(index + 1); }

void tailDropped(Main& m, int index) {
  if (!landed(m, kTail[index], kTailWindow[index])) return;
  tailPlaced(m, index) = true;
  m.objIn(fishName(index), "bek").setVisible(false);
  for (int i = 0; i < kTails; ++i)
    if (!tailPlaced(m, i)) return;
  m.levelsuccess = true;
}

void setUpLevel42(Main& m) {
  for (int i = 0; i < kTails; ++i) {
    tailPlaced(m, i) = false;
    listenToDrag(m, kTail[i]);
  }
}

void tearDownLevel42(Main& m) {
  for (int i = 0; i < kTails; ++i) {
    unlistenDrag(m, kTail[i]);
    m.obj(fishName(i)).setVisible(false);
  }
  m.obj("lv33").setVisible(false);
}

// ---- Level 28: chase the box in big circles ----

constexpr double kChaseDivisor = 32;  // each move takes the box a 32nd of the way to the finger
constexpr int kQualifyingMoves = 5;   // moves in a row, diagonally away, for one growth
constexpr double kGrowth = 3;
constexpr int kGlideSteps = 9;  // the glide back holds ten positions, index 9 down to 0

void growBox(Main& m, DisplayObject& box) {
  box.setWidth(box.width() + kGrowth);
  box.setHeight(box.width() * m.myfact);
  m.rem1 = 0;
  const double h = m.sceneschermhoogte;
  if (box.width() > h || box.height() > 2 * h) {
    // Past the limit the box fills the screen at once.
    box.setX(0);
    box.setY(0);
    box.setHeight(2.5 * h);
    box.setWidth(box.height());
    m.levelsuccess = true;
  }
}

void L18MouseMove(Main& m) {
  DisplayObject& box = m.obj("blok");
  m.rota1 = m.sceneScherm->mouseX() - box.x();
  m.rota2 = m.sceneScherm->mouseY() - box.y();
  m.rota3 = std::sqrt(m.rota1 * m.rota1 + m.rota2 * m.rota2);
  m.rota4 = std::atan2(m.rota2, m.rota1);
  m.rota5 = m.rota3 / kChaseDivisor;
  m.rota6 = m.rota5 * std::cos(m.rota4);
  m.rota7 = m.rota5 * std::sin(m.rota4);
  box.setX(box.x() + m.rota6);
  box.setY(box.y() + m.rota7);
  // Only a finger more than a step's worth away on both axes keeps the count going.
  if (std::abs(m.rota6) > 1 && std::abs(m.rota7) > 1)
    ++m.rem1;
  else
    m.rem1 = 0;
  if (m.rem1 >= kQualifyingMoves) growBox(m, box);
}

void L18startDrag(Main& m) {
  m.rem1 = 0;
  m.listen(m, Ev::Move, "L18MouseMove", [&m](const Event&) { L18MouseMove(m); });
}

// Letting go sends the box back to the centre, slowly at first: ease-in positions from the
// centre out to where it is, played from the far end.
void L18stopDrag(Main& m) {
  m.removeEventListener(Ev::Move, "L18MouseMove");
  m.rem1 = 0;
  DisplayObject& box = m.obj("blok");
  for (int i = 0; i <= kGlideSteps; ++i) {
    m.tweenarray[i] = Main::myEaseIn(i, 0, box.x(), kGlideSteps);
    m.tweenarray2[i] = Main::myEaseIn(i, 0, box.y(), kGlideSteps);
  }
  m.buttontel = kGlideSteps;
  m.b1state = true;
}

// Until the glide ends each frame puts the box back on it, a new chase or not.
void stepLevel28(Main& m) {
  if (!m.b1state) return;
  DisplayObject& box = m.obj("blok");
  box.setX(m.tweenarray[m.buttontel]);
  box.setY(m.tweenarray2[m.buttontel]);
  --m.buttontel;
  if (m.buttontel == -1) m.b1state = false;
}

// The ratio of the scene as it shows on this frame, with the touch surface spread over the
// whole screen; a scene with no width leaves the ratio of a 1:2 phone.
double sceneRatio(Main& m) {
  const double width = m.sceneScherm->width();
  return width > 0 ? m.sceneScherm->height() / width : 2;
}

void setUpLevel28(Main& m) {
  m.b1state = false;
  m.rem1 = 0;
  m.buttontel = -1;
  if (m.tweenarray.size() <= kGlideSteps) m.tweenarray.resize(kGlideSteps + 1, 0.0);
  if (m.tweenarray2.size() <= kGlideSteps) m.tweenarray2.resize(kGlideSteps + 1, 0.0);
  DisplayObject& surface = m.obj("swipevlak");
  surface.setX(0);
  surface.setY(0);
  surface.setWidth(600);
  surface.setHeight(2 * m.sceneschermhoogte);
  m.myfact = sceneRatio(m);
  // The box is drawn over the touch surface; a press on it must reach the surface, which is
  // where the first hint sends the player.
  m.obj("blok").setTouchable(false);
  m.listen("swipevlak", Ev::Press, "L18startDrag", [&m] { L18startDrag(m); });
  m.listen("swipevlak", Ev::Release, "L18stopDrag", [&m] { L18stopDrag(m); });
  // A finger lifted over the quit or hint control lets go of the box too.
  m.listen("swipevlak", Ev::ReleaseOutside, "L18stopDrag", [&m] { L18stopDrag(m); });
}

void tearDownLevel28(Main& m) {
  m.unlisten("swipevlak", Ev::Press, "L18startDrag");
  m.unlisten("swipevlak", Ev::Release, "L18stopDrag");
  m.unlisten("swipevlak", Ev::ReleaseOutside, "L18stopDrag");
  m.removeEventListener(Ev::Move, "L18MouseMove");
  m.obj("lv28").setVisible(false);
}

const HookRegistration level25(25, {setUpLevel25,
                                     nullptr,
                                     tearDownLevel25,
                                     {"vlak", "vlak/deelvlak2", "vlak/deelvlak5", "s2", "s5", "lv25"}});
const HookRegistration level28(28,
                                {setUpLevel28, stepLevel28, tearDownLevel28, {"swipevlak", "blok", "lv28"}});
const HookRegistration level30(30, {setUpLevel30,
                                     nullptr,
                                     tearDownLevel30,
                                     {"bol1", "bol2", "bol2/midden", "bol3", "bol3/midden", "bol4",
                                      "bol4/midden", "bol5", "bars1", "bars2", "lv30"}});
const HookRegistration level42(42, {setUpLevel42,
                                     nullptr,
                                     tearDownLevel42,
                                     {"vin1", "vin2", "vin3", "vin4", "vis1", "vis1/bek", "vis2", "vis2/bek",
                                      "vis3", "vis3/bek", "vis4", "vis4/bek", "lv33"}});

}  // namespace

}  // namespace drav
