// Levels 2, 3, 9 and 21: one object dragged by the finger, answered by a short physical
// animation. Level 2 pulls a cork out of a pipe and the water floods the screen. Levels 3, 9
// and 21 hang a digit on the hook under the ceiling: the 3 lowers the ceiling with it, the 9 is
// then pulled down with hook and ceiling, and the hanging 2 takes a 1 on its tail before the
// ceiling lowers itself with both.
//
// Handlers only leave pending flags or move what the finger holds; snaps, falls and lifts run in
// the frame step, one block after another in a fixed order.

#include <string>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

const char* const kCeiling = "plafond";
const char* const kHook = "haak";
const char* const kDigit = "drie";
const char* const kOne = "een";
const char* const kCork = "kurk";
const char* const kCorkArea = "kurkbutton";

constexpr double kSpeedUp = 1.1;  // every fall and lift grows its step by ten percent a frame
constexpr int kLiftDelay = 30;    // frames the ceiling waits before it lowers itself
constexpr double kHookHalfWidth = 30;
constexpr double kTailLeft = 65;  // the tail window of the hanging 2, in scene x
constexpr double kTailRight = 134;
constexpr int kCorkPull = 20;    // a pull further than this pops the cork
constexpr int kPullMargin = 20;  // level 9: how far short of its target a pull still springs back

double pointerX(Main& m) { return m.sceneScherm->mouseX(); }
double pointerY(Main& m) { return m.sceneScherm->mouseY(); }
double H(const Main& m) { return m.sceneschermhoogte; }

// ---- Drags ----

struct DragKeys {
  const char* press;
  const char* release;
  const char* move;
};

void listenDrag(Main& m, const char* object, const DragKeys& keys, void (*onPress)(Main&),
                void (*onRelease)(Main&)) {
  m.listenPressAndLift(
      object, keys.press, [&m, onPress] { onPress(m); }, keys.release, [&m, onRelease] { onRelease(m); });
}

void unlistenDrag(Main& m, const char* object, const DragKeys& keys) {
  m.unlistenPressAndLift(object, keys.press, keys.release);
  m.removeEventListener(Ev::Move, keys.move);
}

void followMoves(Main& m, const char* key, void (*onMove)(Main&)) {
  m.listen(m, Ev::Move, key, [&m, onMove](const Event&) { onMove(m); });
}

// A release reaches every object under the finger, also one the press never touched. Only the
// object whose press started the drag (its move handler is still registered) acts on it, and it
// stops following the finger.
bool endDrag(Main& m, const char* move) {
  if (!m.hasEventListener(Ev::Move, move)) return false;
  m.removeEventListener(Ev::Move, move);
  return true;
}

// ---- The ceiling, the hook and the digits ----

double ceilingBottom(Main& m) {
  DisplayObject& ceiling = m.obj(kCeiling);
  return ceiling.y() + ceiling.height() / 2;
}

double hangLine(Main& m) { return ceilingBottom(m) + m.obj(kCeiling).height() / 8; }

double liftLine(Main& m) { return hangLine(m) - m.obj(kHook).height() / 2; }

// Only the lowest eighth of the ceiling shows; the hook hangs from it and the digit stands on the
// bottom edge, `lift` units lower.
void placeCeilingHookAndDigit(Main& m, int lift) {
  DisplayObject& ceiling = m.obj(kCeiling);
  ceiling.setY(-H(m) - ceiling.height() / 2 + ceiling.height() / 8);
  m.obj(kHook).setY(ceilingBottom(m) + m.obj(kHook).height() / 4);
  DisplayObject& digit = m.obj(kDigit);
  digit.setY(H(m) - digit.height() / 2 + lift);
  m.rem3 = static_cast<int>(digit.y());
}

// The digit goes wherever the finger goes sideways, but never higher than the lift line.
void followFinger(Main& m, const char* name) {
  DisplayObject& digit = m.obj(name);
  digit.setX(pointerX(m));
  if (pointerY(m) > liftLine(m)) digit.setY(pointerY(m));
}

// Judged at the finger, not at the digit; a release exactly on a bound does not hang it.
bool fingerOnHook(Main& m) {
  double x = pointerX(m);
  return x > -kHookHalfWidth && x < kHookHalfWidth && pointerY(m) < hangLine(m);
}

void releaseDigit(Main& m) {
  if (fingerOnHook(m)) {
    m.b4state = true;
  } else {
    m.xvel2 = 1;
    m.b3state = true;
  }
}

// A press stops a fall where it is.
void takeDigit(Main& m, const char* move, void (*onMove)(Main&)) {
  m.b3state = false;
  followMoves(m, move, onMove);
}

void letGoOfDigit(Main& m, const char* move) {
  if (endDrag(m, move)) releaseDigit(m);
}

void snapOnHook(Main& m) {
  DisplayObject& digit = m.obj(kDigit);
  digit.setX(0);
  digit.setY(ceilingBottom(m) + digit.height() / 2 + m.obj(kHook).height() / 2);
}

// One step of a fall with a speed that grows; true once the object is back at its rest.
bool fallStep(DisplayObject& object, double& speed, int rest) {
  speed *= kSpeedUp;
  object.setY(object.y() + speed);
  if (object.y() <= rest) return false;
  object.setY(rest);
  return true;
}

void fallBack(Main& m) {
  if (m.b3state && fallStep(m.obj(kDigit), m.xvel2, m.rem3)) m.b3state = false;
}

// True on the frames the ceiling moves. The frame the digit hung counts as the first.
bool liftCeiling(Main& m) {
  ++m.buttontel;
  if (m.buttontel <= kLiftDelay) return false;
  m.xvel3 *= kSpeedUp;
  for (const char* name : {kCeiling, kHook, kDigit}) m.obj(name).setY(m.obj(name).y() + m.xvel3);
  if (m.obj(kCeiling).y() > 0) {
    m.levelsuccess = true;
    m.obj(kCeiling).setY(0);
  }
  return true;
}

void startLift(Main& m) {
  m.b5state = true;
  m.buttontel = 0;
}

void resetDigitFlags(Main& m) {
  m.b3state = m.b4state = m.b5state = false;
  m.xvel2 = m.xvel3 = 1;
  m.buttontel = 0;
}

// ---- Level 2: pull the cork ----

const DragKeys kCorkDrag{"L2nstartDrag", "L2nstopDrag", "L2nMouseMove"};

// The cork follows the finger downward only; a finger above the press point leaves it where it
// last was.
void L2nMouseMove(Main& m) {
  m.muisx2 = static_cast<int>(pointerY(m) - m.muisx1);
  if (m.muisx2 <= 0) return;
  m.obj(kCork).setY(m.startschuif1 + m.muisx2);
  if (m.muisx2 > kCorkPull) m.b1state = true;
}

void L2nstartDrag(Main& m) {
  m.muisx1 = static_cast<int>(pointerY(m));
  followMoves(m, kCorkDrag.move, L2nMouseMove);
}

void L2nstopDrag(Main& m) {
  if (endDrag(m, kCorkDrag.move)) m.obj(kCork).setY(m.startschuif1);
}

void popCork(Main& m) {
  unlistenDrag(m, kCorkArea, kCorkDrag);
  m.playSound("sndPop");
  m.b2state = true;
  m.b1state = false;
  m.clip("waterstraal").gotoAndPlay(2);
  m.obj("waterstraal").setVisible(true);
  m.obj(kCork).setRotation(10);
}

// The cork tumbles out and, once the water reaches it, rides on the water's surface.
void riseWater(Main& m) {
  DisplayObject& cork = m.obj(kCork);
  DisplayObject& water = m.obj("water");
  cork.setRotation(cork.rotation() + 2);
  cork.setY(cork.y() + H(m) / 10);
  cork.setX(cork.x() + H(m) / 70);
  water.setY(water.y() - H(m) / 60);
  // The water is taller than any screen, so its surface is its own top edge, not a screen
  // height above its centre.
  double surface = water.y() - water.height() / 2;
  if (cork.y() > surface - cork.height() / 2) cork.setY(surface - cork.height() / 3);
  if (water.y() <= 5) {
    m.b2state = false;
    m.b3state = true;
  }
}

void stepLevel2(Main& m) {
  if (m.b1state) {
    popCork(m);
  } else if (m.b2state) {
    riseWater(m);
  } else if (m.b3state) {
    m.b1state = m.b2state = m.b3state = false;
    m.obj("water").setY(0);
    m.levelsuccess = true;
  }
}

void setUpLevel2(Main& m) {
  m.b1state = m.b2state = m.b3state = false;
  DisplayObject& water = m.obj("water");
  water.setY(H(m) + water.height() / 2 + 2);
  m.clip("waterstraal").gotoAndStop(1);
  m.obj("waterstraal").setVisible(false);
  DisplayObject& pipe = m.obj("buis");
  pipe.setY(-H(m) + pipe.height() / 2 - pipe.height() / 8);
  DisplayObject& cork = m.obj(kCork);
  cork.setY(pipe.y() + pipe.height() / 4);
  m.obj(kCorkArea).setY(cork.y() + cork.height() / 4);
  m.startschuif1 = static_cast<int>(cork.y());
  // The jet pours from the pipe's mouth, and the pull cue hangs under the cork.
  m.obj("waterstraal").setY(pipe.y() + pipe.height() / 2);
  m.obj("lv2").setY(cork.y() + cork.height() / 2);
  listenDrag(m, kCorkArea, kCorkDrag, L2nstartDrag, L2nstopDrag);
}

void tearDownLevel2(Main& m) {
  unlistenDrag(m, kCorkArea, kCorkDrag);
  m.obj("lv2").setVisible(false);
}

// ---- Level 3: hang the 3 ----

const DragKeys kDrag3{"L3startDrag", "L3stopDrag", "L3onMouseMove"};

void L3onMouseMove(Main& m) { followFinger(m, kDigit); }

void L3startDrag(Main& m) { takeDigit(m, kDrag3.move, L3onMouseMove); }

void L3stopDrag(Main& m) { letGoOfDigit(m, kDrag3.move); }

void stepLevel3(Main& m) {
  if (m.b4state) {
    m.b4state = false;
    snapOnHook(m);
    unlistenDrag(m, kDigit, kDrag3);  // once it hangs, the 3 can no longer be touched
    startLift(m);
  }
  if (m.b5state) liftCeiling(m);
  fallBack(m);
}

// The guide marks the hook from its crook down.
void placeGuide(Main& m, const std::string& name) { m.obj(name).setY(m.obj(kHook).y()); }

void setUpLevel3(Main& m) {
  resetDigitFlags(m);
  placeCeilingHookAndDigit(m, 1);
  placeGuide(m, "lv3");
  listenDrag(m, kDigit, kDrag3, L3startDrag, L3stopDrag);
}

void tearDownLevel3(Main& m) {
  unlistenDrag(m, kDigit, kDrag3);
  m.obj("lv3").setVisible(false);
}

// ---- Level 9: hang the 9, then pull it down with hook and ceiling ----

const DragKeys kHang9{"L9startDrag", "L9stopDrag", "L99onMouseMove"};
const DragKeys kPull9{"L2nnstartDrag", "L2nnstopDrag", "L2nnMouseMove"};

int pullTarget(const Main& m) { return static_cast<int>(H(m) - H(m) / 4); }

// Hook and ceiling keep their distances to the 9: the three move as one piece.
void moveHangingNine(Main& m, double y) {
  m.obj(kDigit).setY(y);
  m.obj(kHook).setY(m.obj(kDigit).y() - m.startschuif2);
  m.obj(kCeiling).setY(m.obj(kDigit).y() - m.startschuif3);
}

void L99onMouseMove(Main& m) { followFinger(m, kDigit); }

void L9startDrag(Main& m) { takeDigit(m, kHang9.move, L99onMouseMove); }

void L9stopDrag(Main& m) { letGoOfDigit(m, kHang9.move); }

// The 9's centre goes to the finger's height; past the target the pull solves the level.
void L2nnMouseMove(Main& m) {
  if (!m.b7state) return;  // solved already: a stray move must not lift the fallen ceiling
  m.muisx1 = static_cast<int>(pointerY(m));
  int line = m.eindschuif1 - kPullMargin;
  if (m.muisx1 > m.startschuif1 && m.muisx1 < line) {
    moveHangingNine(m, m.muisx1);
  } else if (m.muisx1 > line) {
    m.b3state = m.b4state = m.b5state = m.b7state = false;
    m.levelsuccess = true;
    m.obj(kDigit).setVisible(false);
    m.obj(kCeiling).setY(0);
  }
}

void L2nnstartDrag(Main& m) {
  m.easeteller1 = 0;  // a running spring-back stops where it is
  followMoves(m, kPull9.move, L2nnMouseMove);
}

void L2nnstopDrag(Main& m) {
  if (endDrag(m, kPull9.move)) m.easeteller1 = 1;
}

void hangNine(Main& m) {
  unlistenDrag(m, kDigit, kHang9);
  m.b4state = false;
  m.b7state = true;
  snapOnHook(m);
  DisplayObject& nine = m.obj(kDigit);
  m.easeteller1 = 0;
  m.startschuif1 = static_cast<int>(nine.y());
  m.startschuif2 = static_cast<int>(nine.y() - m.obj(kHook).y());
  m.startschuif3 = static_cast<int>(nine.y() - m.obj(kCeiling).y());
  m.eindschuif1 = pullTarget(m);
  listenDrag(m, kDigit, kPull9, L2nnstartDrag, L2nnstopDrag);
}

// Steps of 8, 12, 16 ... units back up, ending exactly on the hang y; the counter keeps counting
// while the 9 rests.
void springBack(Main& m) {
  ++m.easeteller1;
  double y = m.obj(kDigit).y();
  if (y >= m.eindschuif1 - kPullMargin) return;
  if (y > m.startschuif1) moveHangingNine(m, y - m.easeteller1 * 4);
  if (m.obj(kDigit).y() < m.startschuif1) moveHangingNine(m, m.startschuif1);
}

void stepLevel9(Main& m) {
  if (m.b4state) hangNine(m);
  if (m.b7state && m.easeteller1 > 0) springBack(m);
  fallBack(m);
}

void setUpLevel9(Main& m) {
  resetDigitFlags(m);
  m.b7state = false;
  m.easeteller1 = 0;
  m.eindschuif1 = pullTarget(m);
  placeCeilingHookAndDigit(m, 1);
  // The finish line: a pull past it brings the ceiling down.
  m.obj("lv9").setY(m.eindschuif1 - kPullMargin);
  listenDrag(m, kDigit, kHang9, L9startDrag, L9stopDrag);
}

void tearDownLevel9(Main& m) {
  unlistenDrag(m, kDigit, kHang9);
  unlistenDrag(m, kDigit, kPull9);
  m.obj("lv9").setVisible(false);
}

// ---- Level 21: hang the 2, then hook the 1 over its tail ----

const DragKeys kDrag2{"L3_21startDrag", "L3_21stopDrag", "L3_21onMouseMove"};
const DragKeys kDrag1{"L1_21startDrag", "L1_21stopDrag", "L1_21onMouseMove"};

bool onTail(Main& m, double x, double y) {
  return m.b9state && x > kTailLeft && x < kTailRight && y > m.rem2 && y < m.rem1;
}

void L3_21onMouseMove(Main& m) { followFinger(m, kDigit); }

// Taking the 2 also takes it off the hook, and cancels a hang that has not happened yet.
void L3_21startDrag(Main& m) {
  m.b9state = m.b4state = false;
  takeDigit(m, kDrag2.move, L3_21onMouseMove);
}

void L3_21stopDrag(Main& m) { letGoOfDigit(m, kDrag2.move); }

void L1_21onMouseMove(Main& m) { followFinger(m, kOne); }

void L1_21startDrag(Main& m) {
  m.b7state = false;
  followMoves(m, kDrag1.move, L1_21onMouseMove);
}

void L1_21stopDrag(Main& m) {
  if (!endDrag(m, kDrag1.move)) return;
  if (onTail(m, pointerX(m), pointerY(m))) {
    m.b8state = true;
  } else {
    m.xvel7 = 1;
    m.b7state = true;
  }
}

// The tail window is a band around the lower edge of the 2 as it hangs now.
void hangTwo(Main& m) {
  m.b4state = false;
  m.b9state = true;
  snapOnHook(m);
  DisplayObject& two = m.obj(kDigit);
  double bottom = two.y() + two.height() / 2;
  m.rem1 = static_cast<int>(bottom + two.height() / 21);
  m.rem2 = static_cast<int>(bottom - two.height() / 9.5);
}

// A 1 let go above the tail is caught when one of its positions on the way down is inside the
// window.
void fallBackOne(Main& m) {
  if (!m.b7state) return;
  DisplayObject& one = m.obj(kOne);
  if (fallStep(one, m.xvel7, m.rem7)) m.b7state = false;
  if (onTail(m, one.x(), one.y())) m.b8state = true;
}

// A 2 taken off the hook between the catch and this frame leaves the 1 nothing to hang on: it
// falls back instead of hanging in the air.
void hookOne(Main& m) {
  m.b8state = false;
  if (!m.b9state) {
    m.xvel7 = 1;
    m.b7state = true;
    return;
  }
  m.obj(kOne).setY(m.rem1);
  unlistenDrag(m, kDigit, kDrag2);
  unlistenDrag(m, kOne, kDrag1);
  startLift(m);
}

void liftWithOne(Main& m) {
  m.b3state = m.b7state = false;
  if (!liftCeiling(m)) return;
  m.xvel8 *= kSpeedUp;
  m.obj(kOne).setY(m.obj(kOne).y() + m.xvel8);
}

void stepLevel21(Main& m) {
  if (m.b4state) hangTwo(m);
  if (m.b5state) liftWithOne(m);
  fallBack(m);
  fallBackOne(m);
  if (m.b8state) hookOne(m);
}

void setUpLevel21(Main& m) {
  resetDigitFlags(m);
  m.b7state = m.b8state = m.b9state = false;
  m.xvel7 = m.xvel8 = 1;
  placeCeilingHookAndDigit(m, 0);
  DisplayObject& one = m.obj(kOne);
  one.setY(H(m) - one.height() / 2 + 1);
  m.rem7 = static_cast<int>(one.y());
  placeGuide(m, "lv21");
  listenDrag(m, kDigit, kDrag2, L3_21startDrag, L3_21stopDrag);
  listenDrag(m, kOne, kDrag1, L1_21startDrag, L1_21stopDrag);
}

void tearDownLevel21(Main& m) {
  unlistenDrag(m, kDigit, kDrag2);
  unlistenDrag(m, kOne, kDrag1);
  m.obj("lv21").setVisible(false);
}

const HookRegistration level2(
    2, {setUpLevel2, stepLevel2, tearDownLevel2, {"buis", kCork, kCorkArea, "waterstraal", "water", "lv2"}});
const HookRegistration level3(3,
                               {setUpLevel3, stepLevel3, tearDownLevel3, {kCeiling, kHook, kDigit, "lv3"}});
const HookRegistration level9(9,
                               {setUpLevel9, stepLevel9, tearDownLevel9, {kCeiling, kHook, kDigit, "lv9"}});
const HookRegistration level21(
    21, {setUpLevel21, stepLevel21, tearDownLevel21, {kCeiling, kHook, kDigit, kOne, "lv21"}});

}  // namespace

}  // namespace drav
