// Levels 11, 14 and 46 answer the shape or the length of a touch rather than where it lets go.
// Level 11: five bars in five slots, dragged sideways, trade places with their neighbours until
// they stand as a wave. Level 14: holding a finger on the screen draws 23 blocks toward it, and
// letting go flings them away, the harder the longer the hold, until all have left the screen.
// Level 46: a finger waved up and down draws the top and bottom lines toward the centre.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// ---- Level 11: order the bars into a wave ----

constexpr int kBars = 5;
constexpr int kSlotPitch = 120;
// The slots from left to right, bars by number, that make the wave.
constexpr std::array<int, kBars> kWaveOrder = {2, 5, 1, 3, 4};
const char* const kBarWhiteTransition = "naarwit";
const char* const kBarDarkTransition = "naardonker";

int slotX(int slot) { return (slot - 3) * kSlotPitch; }
std::string barName(int k) { return "bar" + std::to_string(k); }
std::string barHandler(int k, const char* what) { return "L11_" + std::to_string(k) + what; }

// rem1 .. rem5: the bar that stands in slot 1 .. 5.
int& slotEntry(Main& m, int slot) { return m.remAt(slot); }

// The first slot that holds bar k; the entries always hold each bar once.
int slotOf(Main& m, int k) {
  for (int slot = 1; slot <= kBars; ++slot)
    if (slotEntry(m, slot) == k) return slot;
  return 1;
}

bool barsFormTheWave(Main& m) {
  for (int slot = 1; slot <= kBars; ++slot)
    if (slotEntry(m, slot) != kWaveOrder[slot - 1]) return false;
  return true;
}

// Bar k takes the neighbour slot; the bar standing there jumps to the slot bar k left.
void tradeSlots(Main& m, int slot, int neighbour) {
  int displaced = slotEntry(m, neighbour);
  slotEntry(m, neighbour) = slotEntry(m, slot);
  slotEntry(m, slot) = displaced;
  m.obj(barName(displaced)).setX(slotX(slot));
}

// The swap bounds lie halfway between slot centres; one move swaps at most once.
void swapPastHalfway(Main& m, int k, double x) {
  int slot = slotOf(m, k);
  if (slot < kBars && x > slotX(slot) + kSlotPitch / 2)
    tradeSlots(m, slot, slot + 1);
  else if (slot > 1 && x < slotX(slot) - kSlotPitch / 2)
    tradeSlots(m, slot, slot - 1);
}

void L11Move(Main& m, int k) {
  int& offset = m.muisxe[k - 1];
  offset = static_cast<int>(m.sceneScherm->mouseX() - m.muisx[k - 1]);
  int x = m.startschuif[k - 1] + offset;
  // A move that would take the bar past an end slot is ignored, not clamped: the bar stays where
  // the last move left it until the release snaps it.
  if (x <= slotX(1) - 1 || x >= slotX(kBars) + 1) return;
  m.obj(barName(k)).setX(x);
  swapPastHalfway(m, k, x);
}

void L11start(Main& m, int k) {
  m.startschuif[k - 1] = slotX(slotOf(m, k));
  m.muisx[k - 1] = static_cast<int>(m.sceneScherm->mouseX());
  m.listen(m, Ev::Move, barHandler(k, "Move"), [&m, k](const Event&) { L11Move(m, k); });
}

void L11stop(Main& m, int k) {
  // A finger pressed elsewhere and lifted over this bar drags nothing here: no tick, no flash.
  if (!m.hasEventListener(Ev::Move, barHandler(k, "Move"))) return;
  m.clip(barName(k)).gotoAndPlay(kBarWhiteTransition);
  m.playSound("sndTik");
  m.removeEventListener(Ev::Move, barHandler(k, "Move"));
  int x = slotX(slotOf(m, k));
  m.obj(barName(k)).setX(x);
  m.startschuif[k - 1] = x;
  if (barsFormTheWave(m)) m.levelsuccess = true;
}

void setUpLevel11(Main& m) {
  // The slot outlines stand over the bars; a press on one still takes the bar under it.
  m.obj("lv11").setTouchable(false);
  for (int k = 1; k <= kBars; ++k) {
    m.startschuif[k - 1] = slotX(k);
    m.muisx[k - 1] = 0;
    m.muisxe[k - 1] = 0;
    slotEntry(m, k) = k;
    Clip& bar = m.clip(barName(k));
    bar.gotoAndStop(1);
    bar.setX(slotX(k));
    const std::string name = barName(k);
    m.listen(name, Ev::Press, barHandler(k, "start"), [&m, k] { L11start(m, k); });
    m.listen(name, Ev::Release, barHandler(k, "stop"), [&m, k] { L11stop(m, k); });
    m.listen(name, Ev::ReleaseOutside, barHandler(k, "stop"), [&m, k] { L11stop(m, k); });
  }
}

void tearDownLevel11(Main& m) {
  for (int k = 1; k <= kBars; ++k) {
    const std::string name = barName(k);
    m.unlisten(name, Ev::Press, barHandler(k, "start"));
    m.unlisten(name, Ev::Release, barHandler(k, "stop"));
    m.unlisten(name, Ev::ReleaseOutside, barHandler(k, "stop"));
    m.removeEventListener(Ev::Move, barHandler(k, "Move"));
    m.clip(name).gotoAndPlay(kBarDarkTransition);
  }
  m.obj("lv41").setVisible(false);
  m.obj("lv11").setVisible(false);
}

std::vector<std::string> level11Names() {
  std::vector<std::string> names = {"lv41", "lv11"};
  for (int k = 1; k <= kBars; ++k) names.push_back(barName(k));
  return names;
}

// ---- The touch surface of levels 14 and 46 ----

// A finger lifted anywhere ends the hold, over the quit or hint control too: otherwise the screen
// would stay held until the next touch.
void listenToSurface(Main& m, const char* press, const char* release, void (*onPress)(Main&),
                     void (*onRelease)(Main&)) {
  m.listenPressAndLift(
      "swipevlak", press, [&m, onPress] { onPress(m); }, release, [&m, onRelease] { onRelease(m); });
}

void unlistenSurface(Main& m, const char* press, const char* release) {
  m.unlistenPressAndLift("swipevlak", press, release);
}

// ---- Level 14: hold, then fling the blocks off the screen ----

constexpr int kBlocks = 23;
constexpr double kStill = 0.02;  // a velocity whose both components are below this stops
// The touch ring grows with the hold, to show that a longer hold flings harder; after this many
// frames it has its full size.
constexpr int kRingFullHold = 150;
const char* const kTouchRing = "touchring";

std::string blockName(int n) { return "b" + std::to_string(n); }

// Slows a velocity by the friction; one that has all but stopped stops.
void slowDown(Main& m, double& vx, double& vy) {
  vx *= m.friction;
  vy *= m.friction;
  if (std::abs(vx) < kStill && std::abs(vy) < kStill) {
    vx = 0;
    vy = 0;
  }
}

// The touch point is taken on the hold's second frame, with every block's base vector away from it.
void takeTouchPoint(Main& m) {
  m.rem1 = static_cast<int>(m.sceneScherm->mouseX());
  m.rem2 = static_cast<int>(m.sceneScherm->mouseY());
  for (int n = 1; n <= kBlocks; ++n) {
    FlingBlock& b = m.flingBlocks[n - 1];
    DisplayObject& block = m.obj(blockName(n));
    b.xvel0 = (block.x() - m.rem1) / 1000;
    b.yvel0 = (block.y() - m.rem2) / 1000;
    b.xvel2 = 10 * b.xvel0;
    b.yvel2 = 10 * b.yvel0;
  }
  DisplayObject& ring = m.obj(kTouchRing);
  ring.setX(m.rem1);
  ring.setY(m.rem2);
  ring.setVisible(true);
}

// Blocks already out are pulled too; they stay hidden.
void pullTowardTheFinger(Main& m) {
  for (int n = 1; n <= kBlocks; ++n) {
    FlingBlock& b = m.flingBlocks[n - 1];
    slowDown(m, b.xvel2, b.yvel2);
    DisplayObject& block = m.obj(blockName(n));
    block.setX(block.x() - b.xvel2);
    block.setY(block.y() - b.yvel2);
  }
}

void growRing(Main& m) {
  double grown = std::min(m.buttontel, kRingFullHold) / static_cast<double>(kRingFullHold);
  DisplayObject& ring = m.obj(kTouchRing);
  ring.setScaleX(0.4 + 0.6 * grown);
  ring.setScaleY(0.4 + 0.6 * grown);
}

void stepHold(Main& m) {
  ++m.buttontel;
  if (m.buttontel == 2) takeTouchPoint(m);
  if (m.buttontel > 2) pullTowardTheFinger(m);
  growRing(m);
}

// A hold of one frame or less took no touch point: the fling goes on as it was.
void startFling(Main& m) {
  m.b2state = false;
  if (m.buttontel > 1) {
    for (FlingBlock& b : m.flingBlocks) {
      b.xvel1 = m.buttontel * b.xvel0;
      b.yvel1 = m.buttontel * b.yvel0;
    }
  }
  m.b3state = true;
  m.obj(kTouchRing).setVisible(false);
}

bool offTheScreen(const Main& m, const DisplayObject& block) {
  return block.x() < -300 || block.x() > 300 || block.y() < -m.sceneschermhoogte ||
         block.y() > m.sceneschermhoogte;
}

void stepFling(Main& m) {
  for (int n = 1; n <= kBlocks; ++n) {
    FlingBlock& b = m.flingBlocks[n - 1];
    if (b.bout) continue;
    slowDown(m, b.xvel1, b.yvel1);
    DisplayObject& block = m.obj(blockName(n));
    block.setX(block.x() + b.xvel1);
    block.setY(block.y() + b.yvel1);
    if (offTheScreen(m, block)) {
      block.setVisible(false);
      b.bout = true;
    }
  }
}

bool allBlocksOut(const Main& m) {
  for (const FlingBlock& b : m.flingBlocks)
    if (!b.bout) return false;
  return true;
}

void stepLevel14(Main& m) {
  if (m.b1state) stepHold(m);
  if (m.b2state) startFling(m);
  if (m.b3state) stepFling(m);
  m.solutioncheck = allBlocksOut(m);
  if (m.solutioncheck) m.levelsuccess = true;
}

// A press stops a running fling where the blocks are.
void L14touchStart(Main& m) {
  m.b1state = true;
  m.buttontel = 0;
  m.b3state = false;
}

void L14touchStop(Main& m) {
  m.b1state = false;
  m.b2state = true;
}

void setUpLevel14(Main& m) {
  m.b1state = false;
  m.b2state = false;
  m.b3state = false;
  m.buttontel = 0;
  m.rem1 = 0;
  m.rem2 = 0;
  m.friction = 0.965;
  m.solutioncheck = false;
  m.flingBlocks.fill(FlingBlock{});
  m.obj(kTouchRing).setVisible(false);
  listenToSurface(m, "L14touchStart", "L14touchStop", L14touchStart, L14touchStop);
}

void tearDownLevel14(Main& m) {
  unlistenSurface(m, "L14touchStart", "L14touchStop");
  m.obj(kTouchRing).setVisible(false);
  m.obj("lv14").setVisible(false);
}

std::vector<std::string> level14Names() {
  std::vector<std::string> names = {"swipevlak", kTouchRing, "lv14"};
  for (int n = 1; n <= kBlocks; ++n) names.push_back(blockName(n));
  return names;
}

// ---- Level 46: draw waves ----

constexpr int kLineStep = 2;
constexpr double kClosedW4 = 80;  // w4 stands halfway to w5: the level is solved with w5 at 160
constexpr int kLeastTravel = 10;  // a frame's movement of this much or less keeps the direction
constexpr int kFramesWithoutReversal = 20;
constexpr int kNoSample = 999;

// w3 stays at the centre; w2 and w4 keep halfway to the outer lines, the riders on them.
void followOuterLines(Main& m) {
  double w5 = m.obj("w5").y();
  m.obj("w4").setY(w5 / 2);
  m.obj("w2").setY(-w5 / 2);
  m.obj("rider1").setY(m.obj("w1").y());
  m.obj("rider5").setY(w5);
}

void moveOuterLines(Main& m, int inward) {
  DisplayObject& top = m.obj("w1");
  DisplayObject& bottom = m.obj("w5");
  top.setY(top.y() + inward);
  bottom.setY(bottom.y() - inward);
  followOuterLines(m);
}

void stepLines(Main& m) {
  if (m.b7state) {
    if (m.obj("w4").y() > kClosedW4)
      moveOuterLines(m, kLineStep);
    else
      m.levelsuccess = true;
  } else if (m.obj("w5").y() < m.sceneschermhoogte) {
    moveOuterLines(m, -kLineStep);
  }
}

int verticalDirection(int from, int to, int previous) {
  if (to - from > kLeastTravel) return 1;
  if (from - to > kLeastTravel) return -1;
  return previous;
}

// Each reversal of the finger's direction starts or keeps the closing; 20 frames in a row
// without one stop it.
void trackFinger(Main& m) {
  int y = static_cast<int>(m.sceneScherm->mouseY());
  if (m.rem1 == kNoSample) {
    m.rem1 = y;
    return;
  }
  m.rem2 = y;
  m.rem3 = verticalDirection(m.rem1, m.rem2, m.rem3);
  if (m.rem4 != 0) {
    if (m.rem3 == m.rem4) {
      ++m.rem7;
      if (m.rem7 >= kFramesWithoutReversal) m.b7state = false;
    } else {
      m.rem7 = 0;
      m.b7state = true;
    }
  }
  m.rem1 = m.rem2;
  m.rem4 = m.rem3;
}

void stepLevel46(Main& m) {
  stepLines(m);
  if (m.buttontel == 1) trackFinger(m);
}

void L40start(Main& m) { m.buttontel = 1; }

void L40stop(Main& m) {
  m.buttontel = 0;
  m.rem1 = kNoSample;
  m.rem3 = 0;
  m.rem4 = 0;
  m.rem7 = 0;
  m.b7state = false;
}

void setUpLevel46(Main& m) {
  m.buttontel = 0;
  m.b7state = false;
  m.rem1 = kNoSample;
  m.rem2 = m.rem3 = m.rem4 = m.rem7 = 0;
  const double h = m.sceneschermhoogte;
  m.obj("w1").setY(-h);
  m.obj("w2").setY(-h / 2);
  m.obj("w3").setY(0);
  m.obj("w4").setY(h / 2);
  m.obj("w5").setY(h);
  followOuterLines(m);
  listenToSurface(m, "L40start", "L40stop", L40start, L40stop);
}

// Everything the level shows, hidden by its teardown.
const std::vector<std::string> kLevel46Pictures = {"w1",     "w2",     "w3",   "w4",  "w5",
                                                   "rider1", "rider5", "lv40", "lv46"};

void tearDownLevel46(Main& m) {
  unlistenSurface(m, "L40start", "L40stop");
  for (const std::string& name : kLevel46Pictures) m.obj(name).setVisible(false);
}

std::vector<std::string> level46Names() {
  std::vector<std::string> names = kLevel46Pictures;
  names.push_back("swipevlak");
  return names;
}

const HookRegistration level11(11, {setUpLevel11, nullptr, tearDownLevel11, level11Names()});
const HookRegistration level14(14, {setUpLevel14, stepLevel14, tearDownLevel14, level14Names()});
const HookRegistration level46(46, {setUpLevel46, stepLevel46, tearDownLevel46, level46Names()});

}  // namespace

}  // namespace drav
