// Levels 25, 28, 30 and 42: things dragged to fixed places. In 25, 30 and 42 the dragged object
// jumps to the finger, snaps to a grid when it is let go and counts only when the snapped point
// falls in its window; a miss leaves it where it snapped, ready for another try. Level 28 has a
// box that chases the finger and grows while the finger keeps diagonally away from it.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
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

bool holds(const Window& w, double x, double y) {
  return x > w.left && x < w.right && y > w.top && y < w.bottom;
}
bool holds(const Window& w, const DisplayObject& o) { return holds(w, o.x(), o.y()); }

// The nearest grid point, halves going up toward plus infinity: -7.5 steps lands on -7.
double snapped(double v, int grid) { return grid * std::floor(v / grid + 0.5); }

// Whether the object, let go where it is now, would snap into the window.
bool wouldSnapInto(const Window& w, const DisplayObject& o, int grid) {
  return holds(w, snapped(o.x(), grid), snapped(o.y(), grid));
}

// One draggable object: the names of its handlers, its grid, and its place in its level's list.
struct Draggable {
  std::string object;
  std::string start;
  std::string stop;
  std::string move;
  int grid;
  int index;
};

// Four numbered objects ("bol1" ..) whose handlers carry the level's prefix and the object's
// number ("L301startDrag" ..).
using FourDraggables = std::array<Draggable, 4>;
FourDraggables numberedDraggables(const std::string& object, const std::string& handler, int grid) {
  FourDraggables all;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    all[i] = {
        object + n, handler + n + "startDrag", handler + n + "stopDrag", handler + n + "onMouseMove", grid,
        i};
  }
  return all;
}

// A level whose objects are dropped on a grid; each level says what a drop does.
class SnapDragLevel : public Level {
 public:
  using Level::Level;

 protected:
  virtual void dropped(int index) = 0;
  // What the level shows while an object is held: when it is taken, and after each move.
  virtual void taken(int) {}
  virtual void carried(int) {}

  void listenToDrag(const Draggable& d) {
    listen(d.object, Ev::Press, d.start, [this, &d] { startDrag(d); });
    listen(d.object, Ev::Release, d.stop, [this, &d] { stopDrag(d); });
    listen(d.object, Ev::ReleaseOutside, d.stop, [this, &d] { stopDrag(d); });
  }

  // A drop in its window takes the object out of play: its handlers go, and so does it.
  bool landed(const Draggable& d, const Window& window) {
    if (!holds(window, m.obj(d.object))) return false;
    unlistenDrag(d);
    m.obj(d.object).setVisible(false);
    return true;
  }

 private:
  // The object's centre jumps to the finger, whatever point of it was pressed.
  void followPointer(const Draggable& d) {
    DisplayObject& o = m.obj(d.object);
    o.setX(m.sceneScherm->mouseX());
    o.setY(m.sceneScherm->mouseY());
    carried(d.index);
  }

  void startDrag(const Draggable& d) {
    listen(m, Ev::Move, d.move, [this, &d](const Event&) { followPointer(d); });
    taken(d.index);
  }

  void stopDrag(const Draggable& d) {
    unlisten(m, Ev::Move, d.move);
    DisplayObject& o = m.obj(d.object);
    o.setX(snapped(o.x(), d.grid));
    o.setY(snapped(o.y(), d.grid));
    dropped(d.index);
  }

  void unlistenDrag(const Draggable& d) {
    unlisten(d.object, Ev::Press, d.start);
    unlisten(d.object, Ev::Release, d.stop);
    unlisten(d.object, Ev::ReleaseOutside, d.stop);
    unlisten(m, Ev::Move, d.move);
  }
};

// ---- Level 25: the 2 over the 2, the 5 over the 5 ----

constexpr int kSheetGrid = 20;
const Window kTwoWindow{-145, -135, 135, 145};
const Window kFiveWindow{135, 145, -185, -175};
const Draggable kSheet{"vlak", "L46startDrag", "L46stopDrag", "L464onMouseMove", kSheetGrid, 0};
// An outline lights while the sheet, let go there, would place its digit.
constexpr int kOutlinePlain = 1;
constexpr int kOutlineLit = 2;

class SheetFit : public SnapDragLevel {
 public:
  using SnapDragLevel::SnapDragLevel;

  void setUp() override {
    b1state = false;
    b2state = false;
    m.clip("s2").gotoAndStop(kOutlinePlain);
    m.clip("s5").gotoAndStop(kOutlinePlain);
    listenToDrag(kSheet);
  }

  void tearDown() override { m.obj("lv25").setVisible(false); }

  void describeFields(FieldTable& t) override {
    t.add("b1state", b1state);
    t.add("b2state", b2state);
  }

 private:
  void carried(int) override {
    lightOutline("s2", !b1state && wouldSnapInto(kTwoWindow, m.obj("vlak"), kSheetGrid));
    lightOutline("s5", !b2state && wouldSnapInto(kFiveWindow, m.obj("vlak"), kSheetGrid));
  }
  void lightOutline(const char* outline, bool lit) {
    m.clip(outline).gotoAndStop(lit ? kOutlineLit : kOutlinePlain);
  }

  void dropped(int) override {
    lightOutline("s2", false);
    lightOutline("s5", false);
    placeDigit(b1state, kTwoWindow, "deelvlak2", "s2");
    placeDigit(b2state, kFiveWindow, "deelvlak5", "s5");
    if (b1state && b2state) m.levelsuccess = true;
  }

  // A placed digit turns solid and its outline goes; it stays placed wherever the sheet goes next.
  void placeDigit(bool& placed, const Window& window, const char* digit, const char* outline) {
    if (placed || !holds(window, m.obj("vlak"))) return;
    placed = true;
    m.objIn("vlak", digit).setAlpha(1);
    m.obj(outline).setVisible(false);
  }

  bool b1state = false;  // the 2 is placed
  bool b2state = false;  // the 5 is placed
};

// ---- Level 30: the ball in the ring, four times ----

constexpr int kBallGrid = 20;
constexpr int kBalls = 4;

const FourDraggables kBall = numberedDraggables("bol", "L30", kBallGrid);

// Each ball's window lies on the next ring; what else a landing clears.
const Window kRingWindow[kBalls] = {
    {-205, -195, -205, -195}, {-205, -195, -45, -35}, {55, 65, -85, -75}, {-45, -35, 55, 65}};
const char* const kClearedByLanding[kBalls] = {"bars1", "bars2", nullptr, "bol5"};
// The drawn radius of bol1 .. bol5: the ball, the three rings and the last ring.
constexpr double kDrawnRadius[kBalls + 1] = {24, 39, 54, 69, 84};
// The refusal mark's ring is drawn this wide; it is scaled to the ball it stands round.
constexpr double kRefusalRadius = 40;
constexpr int kRefusalShown = 2;
// A ring's centre is faint until a ball fills it, and glows while the ball it takes is in hand.
constexpr double kCentreFaint = 0.16;
constexpr double kCentreGlow = 0.45;

std::string ballName(int index) { return "bol" + std::to_string(index + 1); }

class BallsInRings : public SnapDragLevel {
 public:
  using SnapDragLevel::SnapDragLevel;

  // The bars have no part to play in how the level reads, so they stay out of sight; the last
  // ring, which the fourth ball lands in, is on show from the start like the others.
  void setUp() override {
    m.obj("bars1").setVisible(false);
    m.obj("bars2").setVisible(false);
    m.obj("bol5").setVisible(true);
    m.obj("nee").setTouchable(false);
    listenToDrag(kBall[0]);
  }

  void tearDown() override { m.obj("lv30").setVisible(false); }

 private:
  // The ball in hand lights the ring that takes it; the cue that the first ball moves has done
  // its work, and a refusal of an earlier drop is over.
  void taken(int index) override {
    m.obj("lv30").setVisible(false);
    m.clip("nee").gotoAndStop(1);
    ringCentre(index).setAlpha(kCentreGlow);
  }
  DisplayObject& ringCentre(int index) { return m.objIn(ballName(index + 1), "midden"); }

  // A ball that lands fills the ring it lands in, and that ring is the next ball.
  void dropped(int index) override {
    ringCentre(index).setAlpha(kCentreFaint);
    if (!landed(kBall[index], kRingWindow[index])) {
      if (overARing(index)) refuse(index);
      return;
    }
    if (kClearedByLanding[index]) m.obj(kClearedByLanding[index]).setVisible(false);
    if (index + 1 == kBalls) {
      m.levelsuccess = true;
      return;
    }
    const Draggable& next = kBall[index + 1];
    m.objIn(next.object, "midden").setAlpha(1);
    listenToDrag(next);
  }

  // Whether the ball, missed, lies in one of the rings still to come (its own one included).
  bool overARing(int index) {
    const DisplayObject& ball = m.obj(ballName(index));
    for (int ring = index + 1; ring <= kBalls; ++ring) {
      const DisplayObject& r = m.obj(ballName(ring));
      if (r.visible() && std::hypot(ball.x() - r.x(), ball.y() - r.y()) < kDrawnRadius[ring]) return true;
    }
    return false;
  }

  // A ring that does not take the ball says so: a mark round the ball shakes and fades, and the
  // ball stays where it was let go.
  void refuse(int index) {
    const DisplayObject& ball = m.obj(ballName(index));
    Clip& mark = m.clip("nee");
    mark.setX(ball.x());
    mark.setY(ball.y());
    const double scale = (kDrawnRadius[index] + 10) / kRefusalRadius;
    mark.setScaleX(scale);
    mark.setScaleY(scale);
    mark.gotoAndPlay(kRefusalShown);
  }
};

// ---- Level 42: the fish tails ----

constexpr int kTailGrid = 24;
constexpr int kTails = 4;

const FourDraggables kTail = numberedDraggables("vin", "L33", kTailGrid);

// Left of the centre, above, right, below: each tail fits only its own place.
const Window kTailWindow[kTails] = {
    {-86, -66, -10, 10}, {-10, 10, -86, -66}, {66, 86, -10, 10}, {-10, 10, 66, 86}};

std::string fishName(int index) { return "vis" + std::to_string(index + 1); }

class FishTails : public SnapDragLevel {
 public:
  using SnapDragLevel::SnapDragLevel;

  void setUp() override {
    for (int i = 0; i < kTails; ++i) {
      tailPlaced(i) = false;
      m.objIn(fishName(i), "licht").setVisible(false);
      listenToDrag(kTail[i]);
    }
  }

  void tearDown() override {
    for (int i = 0; i < kTails; ++i) m.obj(fishName(i)).setVisible(false);
    m.obj("lv33").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("b1state", b1state);
    t.add("b2state", b2state);
    t.add("b3state", b3state);
    t.add("b4state", b4state);
  }

 private:
  // A tail in hand lights the space it belongs to, until it is let go.
  void taken(int index) override { m.objIn(fishName(index), "licht").setVisible(true); }

  void dropped(int index) override {
    m.objIn(fishName(index), "licht").setVisible(false);
    if (!landed(kTail[index], kTailWindow[index])) return;
    tailPlaced(index) = true;
    m.objIn(fishName(index), "bek").setVisible(false);
    for (int i = 0; i < kTails; ++i)
      if (!tailPlaced(i)) return;
    m.levelsuccess = true;
  }

  bool& tailPlaced(int index) {
    bool* const flags[kTails] = {&b1state, &b2state, &b3state, &b4state};
    return *flags[index];
  }

  // Whether the tail of fish 1 .. 4 is in its place.
  bool b1state = false, b2state = false, b3state = false, b4state = false;
};

// ---- Level 28: chase the box in big circles ----

constexpr double kChaseDivisor = 32;  // each move takes the box a 32nd of the way to the finger
constexpr int kQualifyingMoves = 5;   // moves in a row, diagonally away, for one growth
constexpr double kGrowth = 3;
// Growths from the start size to the one past the limit: about six seconds of steady circling.
constexpr int kGrowthsToFill = 50;
constexpr int kGlideSteps = 9;         // the glide back holds ten positions, index 9 down to 0
constexpr double kHandleRadius = 236;  // the handle's place on the circle while no finger is down
constexpr double kHandleTurn = 3;      // degrees a frame: a turn in two seconds

class ChaseBox : public Level {
 public:
  using Level::Level;

  void setUp() override {
    b1state = false;
    rem1 = 0;
    buttontel = -1;
    DisplayObject& surface = m.obj("swipevlak");
    surface.setX(0);
    surface.setY(0);
    surface.setWidth(600);
    surface.setHeight(2 * m.sceneschermhoogte);
    myfact = sceneRatio();
    // The box starts half a growth past a whole number of growths short of the limit, so the
    // last of them crosses it on every screen. The marks of the size to reach stand either side
    // of the box, that limit apart.
    const double limit = widthLimit();
    DisplayObject& box = m.obj("blok");
    box.setWidth(limit - kGrowth * (kGrowthsToFill - 0.5));
    box.setHeight(box.width() * myfact);
    m.obj("doel").setWidth(limit);
    showGrowth(box);
    // The box and its marks are drawn over the touch surface; a press on them must reach the
    // surface, which is where the first hint sends the player.
    for (const char* picture : {"blok", "doel", "lv28", "greep"}) m.obj(picture).setTouchable(false);
    held = false;
    handleAngle = 0;
    placeHandle(kHandleRadius, 0);
    listen("swipevlak", Ev::Press, "L18startDrag", [this] { L18startDrag(); });
    listen("swipevlak", Ev::Release, "L18stopDrag", [this] { L18stopDrag(); });
    // A finger lifted over the quit or hint control lets go of the box too.
    listen("swipevlak", Ev::ReleaseOutside, "L18stopDrag", [this] { L18stopDrag(); });
  }

  // Until the glide ends each frame puts the box back on it, a new chase or not.
  void step() override {
    DisplayObject& box = m.obj("blok");
    if (b1state) {
      box.setX(tweenarray[buttontel]);
      box.setY(tweenarray2[buttontel]);
      --buttontel;
      if (buttontel == -1) b1state = false;
    }
    // The marks of the size to reach stay on the screen; once the box fills it, they go.
    if (m.levelsuccess) m.obj("doel").setVisible(false);
    // With no finger down the handle goes on round the circle from where the finger left it.
    if (!held) {
      handleAngle += kHandleTurn;
      const double a = handleAngle * std::numbers::pi / 180;
      placeHandle(kHandleRadius * std::cos(a), kHandleRadius * std::sin(a));
    }
  }

  void tearDown() override { m.obj("lv28").setVisible(false); }

  void describeFields(FieldTable& t) override {
    t.add("b1state", b1state);
    t.add("rem1", rem1);
    t.add("buttontel", buttontel);
    t.add("myfact", myfact);
    t.add("rota1", rota1);
    t.add("rota2", rota2);
    t.add("rota3", rota3);
    t.add("rota4", rota4);
    t.add("rota5", rota5);
    t.add("rota6", rota6);
    t.add("rota7", rota7);
  }

 private:
  // The ratio of the scene as it shows on this frame, with the touch surface spread over the
  // whole screen; a scene with no width leaves the ratio of a 1:2 phone.
  double sceneRatio() const {
    const double width = m.sceneScherm->width();
    return width > 0 ? m.sceneScherm->height() / width : 2;
  }

  // The width past which the box fills the screen: wider than H, or taller than 2H.
  double widthLimit() const {
    const double h = m.sceneschermhoogte;
    return std::min(h, 2 * h / myfact);
  }

  // The bar between the marks fills toward them, a step for each growth: hidden at the start,
  // full at the growth that fills the screen.
  void showGrowth(const DisplayObject& box) {
    const double grown = 1 - (widthLimit() - box.width()) / (kGrowth * (kGrowthsToFill - 0.5));
    DisplayObject& meter = m.objIn("doel", "meter");
    meter.setScaleX(std::clamp(grown, 0.0, 1.0));
    meter.setVisible(grown > 0);  // an empty bar is hidden, not drawn at no width
  }

  // The handle at (x, y), lying along the line from the middle of the screen.
  void placeHandle(double x, double y) {
    DisplayObject& handle = m.obj("greep");
    handle.setX(x);
    handle.setY(y);
    if (x != 0 || y != 0) handleAngle = std::atan2(y, x) * 180 / std::numbers::pi;
    handle.setRotation(handleAngle);
  }

  void growBox(DisplayObject& box) {
    box.setWidth(box.width() + kGrowth);
    box.setHeight(box.width() * myfact);
    rem1 = 0;
    showGrowth(box);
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

  void L18MouseMove() {
    placeHandle(m.sceneScherm->mouseX(), m.sceneScherm->mouseY());
    DisplayObject& box = m.obj("blok");
    rota1 = m.sceneScherm->mouseX() - box.x();
    rota2 = m.sceneScherm->mouseY() - box.y();
    rota3 = std::sqrt(rota1 * rota1 + rota2 * rota2);
    rota4 = std::atan2(rota2, rota1);
    rota5 = rota3 / kChaseDivisor;
    rota6 = rota5 * std::cos(rota4);
    rota7 = rota5 * std::sin(rota4);
    box.setX(box.x() + rota6);
    box.setY(box.y() + rota7);
    // Only a finger more than a step's worth away on both axes keeps the count going.
    if (std::abs(rota6) > 1 && std::abs(rota7) > 1)
      ++rem1;
    else
      rem1 = 0;
    if (rem1 >= kQualifyingMoves) growBox(box);
  }

  // The handle goes under the finger while it is down.
  void L18startDrag() {
    held = true;
    placeHandle(m.sceneScherm->mouseX(), m.sceneScherm->mouseY());
    rem1 = 0;
    listen(m, Ev::Move, "L18MouseMove", [this](const Event&) { L18MouseMove(); });
  }

  // Letting go sends the box back to the centre, slowly at first: ease-in positions from the
  // centre out to where it is, played from the far end.
  void L18stopDrag() {
    unlisten(m, Ev::Move, "L18MouseMove");
    held = false;
    rem1 = 0;
    DisplayObject& box = m.obj("blok");
    for (int i = 0; i <= kGlideSteps; ++i) {
      tweenarray[i] = Main::myEaseIn(i, 0, box.x(), kGlideSteps);
      tweenarray2[i] = Main::myEaseIn(i, 0, box.y(), kGlideSteps);
    }
    buttontel = kGlideSteps;
    b1state = true;
  }

  bool b1state = false;    // the box glides back to the centre
  bool held = false;       // a finger is down: the handle is under it
  double handleAngle = 0;  // degrees round the middle of the screen, clockwise from the right
  int rem1 = 0;            // qualifying moves in a row
  int buttontel = -1;      // the glide position the next frame shows; -1 once it is over
  double myfact = 2;       // the height-to-width ratio the growing box takes, from the level's frame
  // One chase step: the pointer's offset from the box, its distance and angle, the step's length
  // and its two components.
  double rota1 = 0, rota2 = 0, rota3 = 0, rota4 = 0, rota5 = 0, rota6 = 0, rota7 = 0;
  // The glide's x and y positions, from the centre (index 0) out to where the box was let go.
  std::array<double, kGlideSteps + 1> tweenarray{};
  std::array<double, kGlideSteps + 1> tweenarray2{};
};

constexpr Names kNames25[] = {{"vlak"}, {"vlak/deelvlak2"}, {"vlak/deelvlak5"}, {"s2"}, {"s5"}, {"lv25"}};
constexpr FrameUse kFrames25[] = {{{"s2"}, nullptr, kOutlineLit}, {{"s5"}, nullptr, kOutlineLit}};
const LevelRegistration level25(25, {makeLevel<SheetFit>, {kNames25, kFrames25}, {}});

constexpr Names kNames28[] = {{"swipevlak"}, {"blok"}, {"doel"}, {"doel/meter"}, {"lv28"}, {"greep"}};
const LevelRegistration level28(28, {makeLevel<ChaseBox>, {kNames28, {}}, {}});

constexpr Names kNames30[] = {
    {"bol", 1, kBalls}, {"bol", 2, kBalls + 1, 0, "/midden"}, {"bol5"}, {"bars", 1, 2}, {"nee"}, {"lv30"}};
constexpr FrameUse kFrames30[] = {{{"nee"}, nullptr, kRefusalShown}};
const LevelRegistration level30(30, {makeLevel<BallsInRings>, {kNames30, kFrames30}, {}});

constexpr Names kNames42[] = {{"vin", 1, kTails},
                              {"vis", 1, kTails},
                              {"vis", 1, kTails, 0, "/bek"},
                              {"vis", 1, kTails, 0, "/licht"},
                              {"lv33"}};
const LevelRegistration level42(42, {makeLevel<FishTails>, {kNames42, {}}, {}});

}  // namespace

}  // namespace drav
