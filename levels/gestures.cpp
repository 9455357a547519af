// Levels 11, 14 and 46 answer the shape or the length of a touch rather than where it lets go.
// Level 11: five bars in five slots, dragged sideways, trade places with their neighbours until
// they stand as a wave. Level 14: holding a finger on the screen draws 23 blocks toward it, and
// letting go flings them away, the harder the longer the hold, until all have left the screen.
// Level 46: a finger waved up and down draws the top and bottom lines toward the centre.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// ---- Level 11: order the bars into a wave ----

constexpr int kBars = 5;
constexpr int kSlotPitch = 120;
// The slots from left to right, bars by number, that make the wave.
constexpr std::array<int, kBars> kWaveOrder = {2, 5, 1, 3, 4};
constexpr int kBarAtRest = 1;
constexpr const char* kBarWhiteTransition = "naarwit";
constexpr const char* kBarDarkTransition = "naardonker";
// The dot on each slot's outline: dark, or drav once the slot holds the bar the wave wants there.
constexpr const char* kSlotMark = "l11ok";
constexpr int kSlotWaits = 1;
constexpr int kSlotHoldsItsBar = 2;
// The slot entries by name, slot 1 .. 5.
constexpr const char* kSlotNames[kBars] = {"rem1", "rem2", "rem3", "rem4", "rem5"};

int slotX(int slot) { return (slot - 3) * kSlotPitch; }
std::string barName(int k) { return "bar" + std::to_string(k); }
std::string barHandler(int k, const char* what) { return "L11_" + std::to_string(k) + what; }

class WaveBars : public Level {
 public:
  using Level::Level;

  void setUp() override {
    // The slot outlines stand over the bars; a press on one still takes the bar under it.
    m.obj("lv11").setTouchable(false);
    for (int k = 1; k <= kBars; ++k) {
      startschuif[k - 1] = slotX(k);
      muisx[k - 1] = 0;
      muisxe[k - 1] = 0;
      dragging[k - 1] = false;
      slotEntry(k) = k;
      Clip& bar = m.clip(barName(k));
      bar.gotoAndStop(kBarAtRest);
      bar.setX(slotX(k));
      listenPressAndLift(
          barName(k), barHandler(k, "start"), [this, k] { L11start(k); }, barHandler(k, "stop"),
          [this, k] { L11stop(k); });
    }
    showSlotsThatHoldTheirBar();
  }

  void tearDown() override {
    for (int k = 1; k <= kBars; ++k) {
      m.clip(barName(k)).gotoAndPlay(kBarDarkTransition);
      m.obj(kSlotMark + std::to_string(k)).setVisible(false);
    }
    m.obj("lv41").setVisible(false);
    m.obj("lv11").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    for (int slot = 1; slot <= kBars; ++slot) t.add(kSlotNames[slot - 1], slotEntry(slot));
    t.add("startschuif", startschuif);
    t.add("muisx", muisx);
    t.add("muisxe", muisxe);
  }

 private:
  void L11start(int k) {
    startschuif[k - 1] = slotX(slotOf(k));
    muisx[k - 1] = static_cast<int>(m.sceneScherm->mouseX());
    dragging[k - 1] = true;
    listen(m, Ev::Move, barHandler(k, "Move"), [this, k](const Event&) { L11Move(k); });
  }

  void L11Move(int k) {
    int& offset = muisxe[k - 1];
    offset = static_cast<int>(m.sceneScherm->mouseX() - muisx[k - 1]);
    int x = startschuif[k - 1] + offset;
    // A move that would take the bar past an end slot is ignored, not clamped: the bar stays where
    // the last move left it until the release snaps it.
    if (x <= slotX(1) - 1 || x >= slotX(kBars) + 1) return;
    m.obj(barName(k)).setX(x);
    swapPastHalfway(k, x);
  }

  void L11stop(int k) {
    // A finger pressed elsewhere and lifted over this bar drags nothing here: no tick, no flash.
    if (!dragging[k - 1]) return;
    m.clip(barName(k)).gotoAndPlay(kBarWhiteTransition);
    m.playSound("sndTik");
    dragging[k - 1] = false;
    unlisten(m, Ev::Move, barHandler(k, "Move"));
    int x = slotX(slotOf(k));
    m.obj(barName(k)).setX(x);
    startschuif[k - 1] = x;
    if (barsFormTheWave()) m.levelsuccess = true;
  }

  // The swap bounds lie halfway between slot centres; one move swaps at most once.
  void swapPastHalfway(int k, double x) {
    int slot = slotOf(k);
    if (slot < kBars && x > slotX(slot) + kSlotPitch / 2)
      tradeSlots(slot, slot + 1);
    else if (slot > 1 && x < slotX(slot) - kSlotPitch / 2)
      tradeSlots(slot, slot - 1);
  }

  // Bar k takes the neighbour slot; the bar standing there jumps to the slot bar k left.
  void tradeSlots(int slot, int neighbour) {
    int displaced = slotEntry(neighbour);
    slotEntry(neighbour) = slotEntry(slot);
    slotEntry(slot) = displaced;
    m.obj(barName(displaced)).setX(slotX(slot));
    showSlotsThatHoldTheirBar();
  }

  void showSlotsThatHoldTheirBar() {
    for (int slot = 1; slot <= kBars; ++slot) {
      Clip& mark = m.clip(kSlotMark + std::to_string(slot));
      mark.setTouchable(false);
      mark.gotoAndStop(slotEntry(slot) == kWaveOrder[slot - 1] ? kSlotHoldsItsBar : kSlotWaits);
    }
  }

  // The first slot that holds bar k; the entries always hold each bar once.
  int slotOf(int k) {
    for (int slot = 1; slot <= kBars; ++slot)
      if (slotEntry(slot) == k) return slot;
    return 1;
  }

  bool barsFormTheWave() {
    for (int slot = 1; slot <= kBars; ++slot)
      if (slotEntry(slot) != kWaveOrder[slot - 1]) return false;
    return true;
  }

  // rem1 .. rem5: the bar that stands in slot 1 .. 5.
  int& slotEntry(int slot) { return rem[slot - 1]; }

  std::array<int, kBars> rem{};
  // One entry a bar (bar k at k - 1): the x of the bar's slot when its drag began, the pointer x
  // at the press, the drag offset (pointer x - press x), and whether a press on it is being
  // followed.
  std::array<int, kBars> startschuif{};
  std::array<int, kBars> muisx{};
  std::array<int, kBars> muisxe{};
  std::array<bool, kBars> dragging{};
};

constexpr Names kNames11[] = {{"lv41"}, {"lv11"}, {"bar", 1, kBars}, {kSlotMark, 1, kBars}};
constexpr FrameUse kFrames11[] = {{{kSlotMark, 1, kBars}, nullptr, kSlotHoldsItsBar},
                                  {{"bar", 1, kBars}, nullptr, kBarAtRest},
                                  {{"bar", 1, kBars}, kBarWhiteTransition},
                                  {{"bar", 1, kBars}, kBarDarkTransition}};
const LevelRegistration level11(11, {makeLevel<WaveBars>, {kNames11, kFrames11}, {}});

// ---- Level 14: hold, then fling the blocks off the screen ----

constexpr int kBlocks = 23;
constexpr double kFriction = 0.965;
constexpr double kStill = 0.02;  // a velocity whose both components are below this stops
// The gauge round the finger: one tick more for each twelfth of the blocks left that letting go
// now would fling off the screen; all twelve and the outer ring when every one of them would go.
constexpr const char* kTouchRing = "touchring";
constexpr int kGaugeTicks = 12;
constexpr int kGaugeEmpty = 1;
constexpr int kBlockStays = 1;
constexpr int kBlockFliesOff = 2;
// A release before the gauge is full is a miss: the gauge stays where the finger was, shakes and
// fades, showing how far it had come.
constexpr int kMissFrames = 36;
constexpr double kMissShake = 14;
constexpr double kMissShakeRate = 1.1;  // radians a frame

std::string blockName(int n) { return "b" + std::to_string(n); }

// What one block carries with it.
struct BlockFlight {
  bool bout = false;            // it has left the screen, for good
  double xvel0 = 0, yvel0 = 0;  // (its position - the touch point) / 1000, from the hold's second frame
  double xvel2 = 0, yvel2 = 0;  // the pull toward the finger while the screen is held
  double xvel1 = 0, yvel1 = 0;  // the fling away from it after the release
};

class FlingBlocks : public Level {
 public:
  using Level::Level;

  void setUp() override {
    b1state = false;
    b2state = false;
    b3state = false;
    buttontel = 0;
    rem1 = 0;
    rem2 = 0;
    friction = kFriction;
    solutioncheck = false;
    missed = 0;
    flingBlocks.fill(BlockFlight{});
    m.obj(kTouchRing).setVisible(false);
    m.obj("lv14").setVisible(true);
    // A finger lifted anywhere ends the hold, over the quit or hint control too: otherwise the
    // screen would stay held until the next touch.
    listenPressAndLift(
        "swipevlak", "L14touchStart", [this] { L14touchStart(); }, "L14touchStop",
        [this] { L14touchStop(); });
  }

  void step() override {
    if (b1state) stepHold();
    if (b2state) startFling();
    if (b3state) stepFling();
    if (missed > 0) showMiss();
    solutioncheck = allBlocksOut();
    if (solutioncheck) m.levelsuccess = true;
  }

  void tearDown() override {
    m.obj(kTouchRing).setVisible(false);
    m.obj("lv14").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("b1state", b1state);
    t.add("b2state", b2state);
    t.add("b3state", b3state);
    t.add("buttontel", buttontel);
    t.add("rem1", rem1);
    t.add("rem2", rem2);
    t.add("friction", friction);
    t.add("solutioncheck", solutioncheck);
    t.add("missed", missed);
  }

 private:
  // A press stops a running fling where the blocks are.
  void L14touchStart() {
    b1state = true;
    buttontel = 0;
    b3state = false;
    for (int n = 1; n <= kBlocks; ++n) m.clip(blockName(n)).gotoAndStop(kBlockStays);
    m.clip(kTouchRing).gotoAndStop(kGaugeEmpty);
    m.obj(kTouchRing).setVisible(false);
    m.obj(kTouchRing).setAlpha(1);
    missed = 0;
    // The hold cue in the middle gives way to the gauge while the finger is down.
    m.obj("lv14").setVisible(false);
  }

  void L14touchStop() {
    b1state = false;
    b2state = true;
  }

  void stepHold() {
    ++buttontel;
    if (buttontel == 2) takeTouchPoint();
    if (buttontel > 2) pullTowardTheFinger();
    if (buttontel >= 2) showWhatAReleaseWouldFling();
  }

  // The touch point is taken on the hold's second frame, with every block's base vector away
  // from it.
  void takeTouchPoint() {
    rem1 = static_cast<int>(m.sceneScherm->mouseX());
    rem2 = static_cast<int>(m.sceneScherm->mouseY());
    for (int n = 1; n <= kBlocks; ++n) {
      BlockFlight& b = flingBlocks[n - 1];
      DisplayObject& block = m.obj(blockName(n));
      b.xvel0 = (block.x() - rem1) / 1000;
      b.yvel0 = (block.y() - rem2) / 1000;
      b.xvel2 = 10 * b.xvel0;
      b.yvel2 = 10 * b.yvel0;
    }
    DisplayObject& ring = m.obj(kTouchRing);
    ring.setX(rem1);
    ring.setY(rem2);
    ring.setVisible(true);
  }

  // Blocks already out are pulled too; they stay hidden.
  void pullTowardTheFinger() {
    for (int n = 1; n <= kBlocks; ++n) {
      BlockFlight& b = flingBlocks[n - 1];
      slowDown(b.xvel2, b.yvel2);
      DisplayObject& block = m.obj(blockName(n));
      block.setX(block.x() - b.xvel2);
      block.setY(block.y() - b.yvel2);
    }
  }

  // Plays the fling a release on this frame would start, block by block, without moving
  // anything: the blocks it would carry off turn drav and the gauge shows their share.
  void showWhatAReleaseWouldFling() {
    int left = 0, flung = 0;
    for (int n = 1; n <= kBlocks; ++n) {
      const BlockFlight& b = flingBlocks[n - 1];
      if (b.bout) continue;
      ++left;
      const DisplayObject& block = m.obj(blockName(n));
      bool off = flungOff(block.x(), block.y(), buttontel * b.xvel0, buttontel * b.yvel0);
      if (off) ++flung;
      m.clip(blockName(n)).gotoAndStop(off ? kBlockFliesOff : kBlockStays);
    }
    int ticks = left ? flung * kGaugeTicks / left : 0;
    m.clip(kTouchRing).gotoAndStop(kGaugeEmpty + ticks);
  }

  bool flungOff(double x, double y, double vx, double vy) const {
    while (vx != 0 || vy != 0) {
      slowDown(vx, vy);
      x += vx;
      y += vy;
      if (offTheScreen(x, y)) return true;
    }
    return false;
  }

  // A hold of one frame or less took no touch point: the fling goes on as it was.
  void startFling() {
    b2state = false;
    if (buttontel > 1) {
      for (BlockFlight& b : flingBlocks) {
        b.xvel1 = buttontel * b.xvel0;
        b.yvel1 = buttontel * b.yvel0;
      }
    }
    b3state = true;
    // A full gauge stays while the blocks fly: this fling clears the screen. Any other release
    // is a miss, a tap too short to take a touch point too.
    Clip& ring = m.clip(kTouchRing);
    if (ring.currentFrame() == kGaugeEmpty + kGaugeTicks) return;
    if (buttontel < 2) {
      ring.setX(m.sceneScherm->mouseX());
      ring.setY(m.sceneScherm->mouseY());
    }
    missX = ring.x();
    ring.setVisible(true);
    missed = kMissFrames;
  }

  void showMiss() {
    --missed;
    Clip& ring = m.clip(kTouchRing);
    double left = static_cast<double>(missed) / kMissFrames;
    ring.setX(missX + kMissShake * left * std::sin(missed * kMissShakeRate));
    ring.setAlpha(left);
    if (missed > 0) return;
    ring.setVisible(false);
    ring.setAlpha(1);
    m.obj("lv14").setVisible(true);
  }

  void stepFling() {
    for (int n = 1; n <= kBlocks; ++n) {
      BlockFlight& b = flingBlocks[n - 1];
      if (b.bout) continue;
      slowDown(b.xvel1, b.yvel1);
      DisplayObject& block = m.obj(blockName(n));
      block.setX(block.x() + b.xvel1);
      block.setY(block.y() + b.yvel1);
      if (offTheScreen(block.x(), block.y())) {
        block.setVisible(false);
        b.bout = true;
      }
    }
  }

  // Slows a velocity by the friction; one that has all but stopped stops.
  void slowDown(double& vx, double& vy) const {
    vx *= friction;
    vy *= friction;
    if (std::abs(vx) < kStill && std::abs(vy) < kStill) {
      vx = 0;
      vy = 0;
    }
  }

  bool offTheScreen(double x, double y) const {
    return x < -300 || x > 300 || y < -m.sceneschermhoogte || y > m.sceneschermhoogte;
  }

  bool allBlocksOut() const {
    for (const BlockFlight& b : flingBlocks)
      if (!b.bout) return false;
    return true;
  }

  bool b1state = false;    // the screen is held
  bool b2state = false;    // it was let go, and the fling starts on the next frame
  bool b3state = false;    // the blocks fly
  int buttontel = 0;       // frames of the hold so far
  int rem1 = 0, rem2 = 0;  // the touch point
  double friction = kFriction;
  bool solutioncheck = false;  // every block has left the screen
  int missed = 0;              // frames left of the miss shown after an early release
  double missX = 0;            // where its gauge stands
  std::array<BlockFlight, kBlocks> flingBlocks{};
};

constexpr Names kNames14[] = {{"swipevlak"}, {kTouchRing}, {"lv14"}, {"b", 1, kBlocks}};
constexpr FrameUse kFrames14[] = {{{kTouchRing}, nullptr, kGaugeEmpty + kGaugeTicks},
                                  {{"b", 1, kBlocks}, nullptr, kBlockFliesOff}};
const LevelRegistration level14(14, {makeLevel<FlingBlocks>, {kNames14, kFrames14}, {}});

// ---- Level 46: draw waves ----

constexpr int kLineStep = 2;
constexpr double kClosedW4 = 80;  // w4 stands halfway to w5: the level is solved with w5 at 160
constexpr int kLeastTravel = 10;  // a frame's movement of this much or less keeps the direction
constexpr int kFramesWithoutReversal = 20;
constexpr int kNoSample = 999;
// The mark under the finger: faint while it is down, drav with a ring thrown out on each turn of
// the finger, and drav while the lines close in; the chevrons jump inward on each turn.
constexpr const char* kFingerMark = "l46finger";
constexpr int kFingerHeld = 1;
constexpr const char* kFingerTurns = "keer";
constexpr const char* kRiderNudge = "duw";
// The waves swell with the finger's speed, so that even a slow drag stirs them: their height grows
// by this much a unit of movement a frame, up to kMostSwell, and settles back when it stops.
constexpr double kSwellPerUnit = 0.1;
constexpr double kMostSwell = 1.5;
constexpr double kSwellKept = 0.85;  // of the swell, each frame
// The drav edge waves are drawn this much a unit of swell inside where they stand, so that one
// short drag already shows them coming in; where they stand is untouched.
constexpr double kSwellDrawnIn = 36;
constexpr const char* kEdgeWave = "e";

int verticalDirection(int from, int to, int previous) {
  if (to - from > kLeastTravel) return 1;
  if (from - to > kLeastTravel) return -1;
  return previous;
}

// Everything the level shows, hidden by its teardown.
constexpr const char* kLevel46Pictures[] = {"w1",     "w2",     "w3",   "w4",   "w5",
                                            "rider1", "rider5", "lv40", "lv46", kFingerMark};

class DrawWaves : public Level {
 public:
  using Level::Level;

  void setUp() override {
    buttontel = 0;
    b7state = false;
    rem1 = kNoSample;
    rem2 = rem3 = rem4 = rem7 = 0;
    swell = 0;
    const double h = m.sceneschermhoogte;
    m.obj("w1").setY(-h);
    m.obj("w2").setY(-h / 2);
    m.obj("w3").setY(0);
    m.obj("w4").setY(h / 2);
    m.obj("w5").setY(h);
    followOuterLines();
    m.obj(kFingerMark).setVisible(false);
    m.obj(kFingerMark).setTouchable(false);
    // A finger lifted anywhere ends the wave, over the quit or hint control too.
    listenPressAndLift(
        "swipevlak", "L40start", [this] { L40start(); }, "L40stop", [this] { L40stop(); });
  }

  void step() override {
    stepLines();
    double travel = 0;
    if (buttontel == 1) {
      const int before = rem1;
      trackFinger();
      if (before != kNoSample) travel = std::abs(rem2 - before);
      showFinger();
    }
    swellWaves(travel);
  }

  void tearDown() override {
    for (const char* name : kLevel46Pictures) m.obj(name).setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("buttontel", buttontel);
    t.add("b7state", b7state);
    t.add("rem1", rem1);
    t.add("rem2", rem2);
    t.add("rem3", rem3);
    t.add("rem4", rem4);
    t.add("rem7", rem7);
    t.add("swell", swell);
  }

 private:
  void L40start() {
    buttontel = 1;
    m.clip(kFingerMark).gotoAndStop(kFingerHeld);
  }

  void L40stop() {
    m.obj(kFingerMark).setVisible(false);
    buttontel = 0;
    rem1 = kNoSample;
    rem3 = 0;
    rem4 = 0;
    rem7 = 0;
    b7state = false;
  }

  void stepLines() {
    if (b7state) {
      if (m.obj("w4").y() > kClosedW4)
        moveOuterLines(kLineStep);
      else
        m.levelsuccess = true;
    } else if (m.obj("w5").y() < m.sceneschermhoogte) {
      moveOuterLines(-kLineStep);
    }
  }

  void moveOuterLines(int inward) {
    DisplayObject& top = m.obj("w1");
    DisplayObject& bottom = m.obj("w5");
    top.setY(top.y() + inward);
    bottom.setY(bottom.y() - inward);
    followOuterLines();
  }

  // w3 stays at the centre; w2 and w4 keep halfway to the outer lines, the riders on them.
  void followOuterLines() {
    double w5 = m.obj("w5").y();
    m.obj("w4").setY(w5 / 2);
    m.obj("w2").setY(-w5 / 2);
    m.obj("rider1").setY(m.obj("w1").y());
    m.obj("rider5").setY(w5);
  }

  // Each reversal of the finger's direction starts or keeps the closing; 20 frames in a row
  // without one stop it.
  void trackFinger() {
    int y = static_cast<int>(m.sceneScherm->mouseY());
    if (rem1 == kNoSample) {
      rem1 = y;
      return;
    }
    rem2 = y;
    rem3 = verticalDirection(rem1, rem2, rem3);
    if (rem4 != 0) {
      if (rem3 == rem4) {
        ++rem7;
        if (rem7 >= kFramesWithoutReversal) b7state = false;
      } else {
        rem7 = 0;
        b7state = true;
        m.clip(kFingerMark).gotoAndPlay(kFingerTurns);
        m.clip("rider1").gotoAndPlay(kRiderNudge);
        m.clip("rider5").gotoAndPlay(kRiderNudge);
      }
    }
    rem1 = rem2;
    rem4 = rem3;
  }

  void swellWaves(double travel) {
    swell = kSwellKept * swell + (1 - kSwellKept) * std::min(travel * kSwellPerUnit, kMostSwell);
    if (swell < 0.01) swell = 0;
    for (const char* line : {"w1", "w2", "w3", "w4", "w5"}) m.obj(line).setScaleY(1 + swell);
    m.objIn("w1", kEdgeWave).setY(kSwellDrawnIn * swell);
    m.objIn("w5", kEdgeWave).setY(-kSwellDrawnIn * swell);
  }

  // The mark follows the finger; once the closing has stopped it is faint again.
  void showFinger() {
    Clip& mark = m.clip(kFingerMark);
    mark.setX(m.sceneScherm->mouseX());
    mark.setY(m.sceneScherm->mouseY());
    mark.setVisible(true);
    if (!b7state && mark.currentFrame() != kFingerHeld) mark.gotoAndStop(kFingerHeld);
  }

  int buttontel = 0;     // 1 while the finger is down
  bool b7state = false;  // the lines are closing in
  int rem1 = kNoSample;  // the finger's y on the frame before, or none yet
  int rem2 = 0;          // its y on this frame
  int rem3 = 0;          // its direction on this frame: 1 down, -1 up, 0 not yet known
  int rem4 = 0;          // and on the frame before
  int rem7 = 0;          // frames since the last reversal
  double swell = 0;      // how much higher than at rest the waves stand
};

// The pictures the teardown hides, and the swipe area.
constexpr Names kNames46[] = {{"w", 1, 5}, {"w1/e"}, {"w5/e"},      {"rider1"},   {"rider5"},
                              {"lv40"},    {"lv46"}, {"swipevlak"}, {kFingerMark}};
constexpr FrameUse kFrames46[] = {{{kFingerMark}, nullptr, kFingerHeld},
                                  {{kFingerMark}, kFingerTurns},
                                  {{"rider1"}, kRiderNudge},
                                  {{"rider5"}, kRiderNudge}};
const LevelRegistration level46(46, {makeLevel<DrawWaves>, {kNames46, kFrames46}, {}});

}  // namespace

}  // namespace drav
