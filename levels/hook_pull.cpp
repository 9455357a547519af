// Levels 2, 3, 9 and 21: one object dragged by the finger, answered by a short physical
// animation. Level 2 pulls a cork out of a pipe and the water floods the screen. Levels 3, 9
// and 21 hang a digit on the hook under the ceiling: the 3 lowers the ceiling with it, the 9 is
// then pulled down with hook and ceiling, and the hanging 2 takes a 1 on its tail before the
// ceiling lowers itself with both.
//
// Handlers only leave pending flags or move what the finger holds; snaps, falls and lifts run in
// the frame step, one block after another in a fixed order.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

constexpr const char* kCeiling = "plafond";
constexpr const char* kHook = "haak";
constexpr const char* kDigit = "drie";
constexpr const char* kOne = "een";
constexpr const char* kCork = "kurk";
constexpr const char* kCorkArea = "kurkbutton";
constexpr const char* kJet = "waterstraal";

// The jet's frames: still, and pouring from its start.
constexpr int kJetStill = 1;
constexpr int kJetPouring = 2;

constexpr double kSpeedUp = 1.1;  // every fall and lift grows its step by ten percent a frame
constexpr int kLiftDelay = 30;    // frames the ceiling waits before it lowers itself
constexpr double kHookHalfWidth = 30;
constexpr double kTailLeft = 65;  // the tail window of the hanging 2, in scene x
constexpr double kTailRight = 134;
constexpr int kCorkPull = 20;    // a pull further than this pops the cork
constexpr int kPullMargin = 20;  // level 9: how far short of its target a pull still springs back

// A lamp marks where a digit hangs: faint while it waits, lit while letting go would hang it there.
constexpr int kLampFaint = 1;
constexpr int kLampLit = 2;
constexpr double kLampX = 12;  // from the hook's centre to the middle of its crook
constexpr double kLampY = 26;

// ---- Drags ----

// One object the finger can drag: the keys of its press, lift and move handlers, and whether a
// press on it started the drag the finger makes now.
struct Drag {
  const char* object;
  const char* press;
  const char* release;
  const char* move;
  bool following = false;
};

class FingerDragLevel : public Level {
 public:
  using Level::Level;

 protected:
  double pointerX() const { return m.sceneScherm->mouseX(); }
  double pointerY() const { return m.sceneScherm->mouseY(); }
  double H() const { return m.sceneschermhoogte; }

  void listenDrag(const Drag& d, std::function<void()> onPress, const std::function<void()>& onRelease) {
    listenPressAndLift(d.object, d.press, std::move(onPress), d.release, onRelease);
  }

  void unlistenDrag(Drag& d) {
    unlistenPressAndLift(d.object, d.press, d.release);
    stopFollowing(d);
  }

  void followMoves(Drag& d, std::function<void()> onMove) {
    listen(m, Ev::Move, d.move, [onMove = std::move(onMove)](const Event&) { onMove(); });
    d.following = true;
  }

  // A release reaches every object under the finger, also one the press never touched. Only the
  // object whose press started the drag acts on it, and it stops following the finger.
  bool endDrag(Drag& d) {
    if (!d.following) return false;
    stopFollowing(d);
    return true;
  }

 private:
  void stopFollowing(Drag& d) {
    unlisten(m, Ev::Move, d.move);
    d.following = false;
  }
};

// ---- Level 2: pull the cork ----

class CorkPull : public FingerDragLevel {
 public:
  using FingerDragLevel::FingerDragLevel;

  void setUp() override {
    b1state = b2state = b3state = false;
    DisplayObject& water = m.obj("water");
    water.setY(H() + water.height() / 2 + 2);
    m.clip(kJet).gotoAndStop(kJetStill);
    m.obj(kJet).setVisible(false);
    DisplayObject& pipe = m.obj("buis");
    pipe.setY(-H() + pipe.height() / 2 - pipe.height() / 8);
    DisplayObject& cork = m.obj(kCork);
    cork.setY(pipe.y() + pipe.height() / 4);
    m.obj(kCorkArea).setY(cork.y() + cork.height() / 4);
    startschuif1 = static_cast<int>(cork.y());
    // The jet pours from the pipe's mouth, and the pull cue hangs under the cork.
    m.obj(kJet).setY(pipe.y() + pipe.height() / 2);
    m.obj("lv2").setY(cork.y() + cork.height() / 2);
    listenDrag(
        corkDrag, [this] { L2nstartDrag(); }, [this] { L2nstopDrag(); });
  }

  void step() override {
    if (b1state) {
      popCork();
    } else if (b2state) {
      riseWater();
    } else if (b3state) {
      b1state = b2state = b3state = false;
      m.obj("water").setY(0);
      m.levelsuccess = true;
    }
  }

  void tearDown() override { m.obj("lv2").setVisible(false); }

  void describeFields(FieldTable& t) override {
    t.add("b1state", b1state);
    t.add("b2state", b2state);
    t.add("b3state", b3state);
    t.add("muisx1", muisx1);
    t.add("muisx2", muisx2);
    t.add("startschuif1", startschuif1);
  }

 private:
  // The cork follows the finger downward only; a finger above the press point leaves it where it
  // last was.
  void L2nMouseMove() {
    muisx2 = static_cast<int>(pointerY() - muisx1);
    if (muisx2 <= 0) return;
    m.obj(kCork).setY(startschuif1 + muisx2);
    if (muisx2 > kCorkPull) b1state = true;
  }

  void L2nstartDrag() {
    muisx1 = static_cast<int>(pointerY());
    followMoves(corkDrag, [this] { L2nMouseMove(); });
  }

  void L2nstopDrag() {
    if (endDrag(corkDrag)) m.obj(kCork).setY(startschuif1);
  }

  void popCork() {
    unlistenDrag(corkDrag);
    m.playSound("sndPop");
    b2state = true;
    b1state = false;
    m.clip(kJet).gotoAndPlay(kJetPouring);
    m.obj(kJet).setVisible(true);
    m.obj(kCork).setRotation(10);
  }

  // The cork tumbles out and, once the water reaches it, rides on the water's surface.
  void riseWater() {
    DisplayObject& cork = m.obj(kCork);
    DisplayObject& water = m.obj("water");
    cork.setRotation(cork.rotation() + 2);
    cork.setY(cork.y() + H() / 10);
    cork.setX(cork.x() + H() / 70);
    water.setY(water.y() - H() / 60);
    // The water is taller than any screen, so its surface is its own top edge, not a screen
    // height above its centre.
    double surface = water.y() - water.height() / 2;
    if (cork.y() > surface - cork.height() / 2) cork.setY(surface - cork.height() / 3);
    if (water.y() <= 5) {
      b2state = false;
      b3state = true;
    }
  }

  Drag corkDrag{kCorkArea, "L2nstartDrag", "L2nstopDrag", "L2nMouseMove"};
  bool b1state = false;  // pulled past the pop distance: the next frame pops the cork
  bool b2state = false;  // the water rises
  bool b3state = false;  // the water is up: the next frame solves the level
  int muisx1 = 0;        // the finger's y at the press
  int muisx2 = 0;        // how far below the press point the finger is
  int startschuif1 = 0;  // the cork's resting y
};

// ---- Levels 3, 9 and 21: the ceiling, the hook and the digits ----

class DigitOnHook : public FingerDragLevel {
 public:
  using FingerDragLevel::FingerDragLevel;

  void describeFields(FieldTable& t) override {
    t.add("b3state", b3state);
    t.add("b4state", b4state);
    t.add("b5state", b5state);
    t.add("xvel2", xvel2);
    t.add("xvel3", xvel3);
    t.add("buttontel", buttontel);
    t.add("rem3", rem3);
  }

 protected:
  void resetDigitFlags() {
    b3state = b4state = b5state = false;
    xvel2 = xvel3 = 1;
    buttontel = 0;
  }

  double ceilingBottom() {
    DisplayObject& ceiling = m.obj(kCeiling);
    return ceiling.y() + ceiling.height() / 2;
  }

  double hangLine() { return ceilingBottom() + m.obj(kCeiling).height() / 8; }

  double liftLine() { return hangLine() - m.obj(kHook).height() / 2; }

  // Only the lowest eighth of the ceiling shows; the hook hangs from it and the digit stands on
  // the bottom edge, `lift` units lower.
  void placeCeilingHookAndDigit(int lift) {
    DisplayObject& ceiling = m.obj(kCeiling);
    ceiling.setY(-H() - ceiling.height() / 2 + ceiling.height() / 8);
    m.obj(kHook).setY(ceilingBottom() + m.obj(kHook).height() / 4);
    DisplayObject& digit = m.obj(kDigit);
    digit.setY(H() - digit.height() / 2 + lift);
    rem3 = static_cast<int>(digit.y());
  }

  // The guide marks the hook from its crook down.
  void placeGuide(const char* name) { m.obj(name).setY(m.obj(kHook).y()); }

  void placeLampOnHook(const char* lamp) {
    DisplayObject& hook = m.obj(kHook);
    m.obj(lamp).setX(hook.x() + kLampX);
    m.obj(lamp).setY(hook.y() + kLampY);
    lightLamp(lamp, false);
  }

  void lightLamp(const char* lamp, bool lit) { m.clip(lamp).gotoAndStop(lit ? kLampLit : kLampFaint); }

  // The digit goes wherever the finger goes sideways, but never higher than the lift line.
  void followFinger(const char* name) {
    DisplayObject& digit = m.obj(name);
    digit.setX(pointerX());
    if (pointerY() > liftLine()) digit.setY(pointerY());
  }

  // A press stops a fall where it is.
  void takeDigit(Drag& d, std::function<void()> onMove) {
    b3state = false;
    followMoves(d, std::move(onMove));
  }

  void letGoOfDigit(Drag& d) {
    if (endDrag(d)) releaseDigit();
  }

  void snapOnHook() {
    DisplayObject& digit = m.obj(kDigit);
    digit.setX(0);
    digit.setY(ceilingBottom() + digit.height() / 2 + m.obj(kHook).height() / 2);
  }

  // One step of a fall with a speed that grows; true once the object is back at its rest.
  static bool fallStep(DisplayObject& object, double& speed, int rest) {
    speed *= kSpeedUp;
    object.setY(object.y() + speed);
    if (object.y() <= rest) return false;
    object.setY(rest);
    return true;
  }

  void fallBack() {
    if (b3state && fallStep(m.obj(kDigit), xvel2, rem3)) b3state = false;
  }

  void startLift() {
    b5state = true;
    buttontel = 0;
  }

  // True on the frames the ceiling moves. The frame the digit hung counts as the first.
  bool liftCeiling() {
    ++buttontel;
    if (buttontel <= kLiftDelay) return false;
    xvel3 *= kSpeedUp;
    for (const char* name : {kCeiling, kHook, kDigit}) m.obj(name).setY(m.obj(name).y() + xvel3);
    if (m.obj(kCeiling).y() > 0) {
      m.levelsuccess = true;
      m.obj(kCeiling).setY(0);
    }
    return true;
  }

  bool b3state = false;  // the digit falls back to where it stood
  bool b4state = false;  // let go on the hook: the next frame hangs it
  bool b5state = false;  // the ceiling lowers itself
  double xvel2 = 1;      // the digit's fall-back speed, units per frame
  double xvel3 = 1;      // the ceiling's lowering speed
  int buttontel = 0;     // frames since the digit hung
  int rem3 = 0;          // the digit's resting y

  // Judged at the finger, not at the digit; a release exactly on a bound does not hang it.
  bool fingerOnHook() {
    double x = pointerX();
    return x > -kHookHalfWidth && x < kHookHalfWidth && pointerY() < hangLine();
  }

 private:
  void releaseDigit() {
    if (fingerOnHook()) {
      b4state = true;
    } else {
      xvel2 = 1;
      b3state = true;
    }
  }
};

// ---- Level 3: hang the 3 ----

class HangThree : public DigitOnHook {
 public:
  using DigitOnHook::DigitOnHook;

  void setUp() override {
    resetDigitFlags();
    placeCeilingHookAndDigit(1);
    placeGuide("lv3");
    listenDrag(
        drag3, [this] { L3startDrag(); }, [this] { L3stopDrag(); });
  }

  void step() override {
    if (b4state) {
      b4state = false;
      snapOnHook();
      unlistenDrag(drag3);  // once it hangs, the 3 can no longer be touched
      startLift();
    }
    if (b5state) liftCeiling();
    fallBack();
  }

  void tearDown() override { m.obj("lv3").setVisible(false); }

 private:
  void L3onMouseMove() { followFinger(kDigit); }
  void L3startDrag() {
    takeDigit(drag3, [this] { L3onMouseMove(); });
  }
  void L3stopDrag() { letGoOfDigit(drag3); }

  Drag drag3{kDigit, "L3startDrag", "L3stopDrag", "L3onMouseMove"};
};

// ---- Level 9: hang the 9, then pull it down with hook and ceiling ----

constexpr const char* kLamp9 = "lamp9";
constexpr const char* kPullCue9 = "trek9";

class HangAndPullNine : public DigitOnHook {
 public:
  using DigitOnHook::DigitOnHook;

  void setUp() override {
    resetDigitFlags();
    b7state = false;
    easeteller1 = 0;
    eindschuif1 = pullTarget();
    placeCeilingHookAndDigit(1);
    placeLampOnHook(kLamp9);
    m.obj(kLamp9).setVisible(true);
    // The finish line and the pull cue wait for the 9 to hang.
    m.obj("lv9").setVisible(false);
    m.obj(kPullCue9).setVisible(false);
    listenDrag(
        hang9, [this] { L9startDrag(); }, [this] { L9stopDrag(); });
  }

  void step() override {
    if (b4state) hangNine();
    if (b7state && easeteller1 > 0) springBack();
    fallBack();
  }

  void tearDown() override { m.obj("lv9").setVisible(false); }

  void describeFields(FieldTable& t) override {
    DigitOnHook::describeFields(t);
    t.add("b7state", b7state);
    t.add("muisx1", muisx1);
    t.add("startschuif1", startschuif1);
    t.add("startschuif2", startschuif2);
    t.add("startschuif3", startschuif3);
    t.add("eindschuif1", eindschuif1);
    t.add("easeteller1", easeteller1);
  }

 private:
  int pullTarget() const { return static_cast<int>(H() - H() / 4); }

  // Hook and ceiling keep their distances to the 9: the three move as one piece, and the pull
  // cue hangs from the ceiling's edge.
  void moveHangingNine(double y) {
    m.obj(kDigit).setY(y);
    m.obj(kHook).setY(m.obj(kDigit).y() - startschuif2);
    m.obj(kCeiling).setY(m.obj(kDigit).y() - startschuif3);
    m.obj(kPullCue9).setY(ceilingBottom());
  }

  // The lamp lights while letting go would hang the 9.
  void L99onMouseMove() {
    followFinger(kDigit);
    lightLamp(kLamp9, fingerOnHook());
  }
  void L9startDrag() {
    takeDigit(hang9, [this] { L99onMouseMove(); });
  }
  void L9stopDrag() {
    letGoOfDigit(hang9);
    lightLamp(kLamp9, false);
  }

  // The 9's centre goes to the finger's height; past the target the pull solves the level.
  void L2nnMouseMove() {
    if (!b7state) return;  // solved already: a stray move must not lift the fallen ceiling
    muisx1 = static_cast<int>(pointerY());
    int line = eindschuif1 - kPullMargin;
    if (muisx1 > startschuif1 && muisx1 < line) {
      moveHangingNine(muisx1);
    } else if (muisx1 > line) {
      b3state = b4state = b5state = b7state = false;
      m.levelsuccess = true;
      m.obj(kDigit).setVisible(false);
      m.obj(kCeiling).setY(0);
    }
  }

  void L2nnstartDrag() {
    easeteller1 = 0;  // a running spring-back stops where it is
    followMoves(pull9, [this] { L2nnMouseMove(); });
  }

  void L2nnstopDrag() {
    if (endDrag(pull9)) easeteller1 = 1;
  }

  void hangNine() {
    unlistenDrag(hang9);
    b4state = false;
    b7state = true;
    snapOnHook();
    DisplayObject& nine = m.obj(kDigit);
    easeteller1 = 0;
    startschuif1 = static_cast<int>(nine.y());
    startschuif2 = static_cast<int>(nine.y() - m.obj(kHook).y());
    startschuif3 = static_cast<int>(nine.y() - m.obj(kCeiling).y());
    eindschuif1 = pullTarget();
    listenDrag(
        pull9, [this] { L2nnstartDrag(); }, [this] { L2nnstopDrag(); });
    // The hook is taken; the dashed line shows where the ceiling's edge must be brought, which
    // is where it is when the finger reaches the finish.
    m.obj(kLamp9).setVisible(false);
    DisplayObject& finish = m.obj("lv9");
    finish.setY(eindschuif1 - kPullMargin - startschuif3 + m.obj(kCeiling).height() / 2);
    finish.setVisible(true);
    m.obj(kPullCue9).setY(ceilingBottom());
    m.obj(kPullCue9).setVisible(true);
  }

  // Steps of 8, 12, 16 ... units back up, ending exactly on the hang y; the counter keeps
  // counting while the 9 rests.
  void springBack() {
    ++easeteller1;
    double y = m.obj(kDigit).y();
    if (y >= eindschuif1 - kPullMargin) return;
    if (y > startschuif1) moveHangingNine(y - easeteller1 * 4);
    if (m.obj(kDigit).y() < startschuif1) moveHangingNine(startschuif1);
  }

  Drag hang9{kDigit, "L9startDrag", "L9stopDrag", "L99onMouseMove"};
  Drag pull9{kDigit, "L2nnstartDrag", "L2nnstopDrag", "L2nnMouseMove"};
  bool b7state = false;  // the 9 hangs and can be pulled
  int muisx1 = 0;        // the finger's y at the last move of a pull
  int startschuif1 = 0;  // the 9's hang y
  int startschuif2 = 0;  // from the hook's y down to the 9's y
  int startschuif3 = 0;  // from the ceiling's y down to the 9's y
  int eindschuif1 = 0;   // the pull target
  int easeteller1 = 0;   // the spring-back counter; 0 while no spring-back runs
};

// ---- Level 21: hang the 2, then hook the 1 over its tail ----

constexpr const char* kHookLamp21 = "lv21";
constexpr const char* kTailLamp21 = "staart21";
constexpr const char* kNo21 = "nee21";  // a 1 let go at the hook shakes its head there
constexpr const char* kFinish21 = "finish21";
constexpr const char* kNoShake = "schud";
constexpr int kNoStill = 12;     // the cross at rest on the hook
constexpr double kCrookY = -32;  // the 1's crook is a ring of radius 40 this far above its centre

class HangTwoAndOne : public DigitOnHook {
 public:
  using DigitOnHook::DigitOnHook;

  void setUp() override {
    resetDigitFlags();
    b7state = b8state = b9state = false;
    xvel7 = xvel8 = 1;
    placeCeilingHookAndDigit(0);
    DisplayObject& one = m.obj(kOne);
    one.setY(H() - one.height() / 2 + 1);
    rem7 = static_cast<int>(one.y());
    placeLampOnHook(kHookLamp21);
    m.obj(kHookLamp21).setVisible(true);
    m.obj(kTailLamp21).setVisible(false);
    placeNo();
    // The dashed line waits for the chain to be complete.
    m.obj(kFinish21).setVisible(false);
    listenDrag(
        drag2, [this] { L3_21startDrag(); }, [this] { L3_21stopDrag(); });
    listenDrag(
        drag1, [this] { L1_21startDrag(); }, [this] { L1_21stopDrag(); });
  }

  void step() override {
    if (b4state) hangTwo();
    if (b5state) liftWithOne();
    fallBack();
    fallBackOne();
    if (b8state) hookOne();
  }

  void tearDown() override { m.obj(kHookLamp21).setVisible(false); }

  void describeFields(FieldTable& t) override {
    DigitOnHook::describeFields(t);
    t.add("b7state", b7state);
    t.add("b8state", b8state);
    t.add("b9state", b9state);
    t.add("xvel7", xvel7);
    t.add("xvel8", xvel8);
    t.add("rem1", rem1);
    t.add("rem2", rem2);
    t.add("rem7", rem7);
  }

 private:
  bool onTail(double x, double y) const {
    return b9state && x > kTailLeft && x < kTailRight && y > rem2 && y < rem1;
  }

  // Whether letting go of the 1 now would hang it: in the window, or falling through it on the
  // way down, as the fall below goes.
  bool oneWouldCatch() {
    if (onTail(pointerX(), pointerY())) return true;
    const DisplayObject& one = m.obj(kOne);
    double y = one.y();
    double speed = 1;
    while (y < rem7) {
      speed *= kSpeedUp;
      y = std::min(y + speed, static_cast<double>(rem7));
      if (onTail(one.x(), y)) return true;
    }
    return false;
  }

  // The hook's lamp and the 2 itself light while letting go would hang the 2.
  void L3_21onMouseMove() {
    followFinger(kDigit);
    lightLamp(kHookLamp21, fingerOnHook());
    lightLamp(kDigit, fingerOnHook());
  }

  // Taking the 2 also takes it off the hook, and cancels a hang that has not happened yet: the
  // hook waits again and the tail has nothing to offer.
  void L3_21startDrag() {
    b9state = b4state = false;
    m.obj(kHookLamp21).setVisible(true);
    m.obj(kTailLamp21).setVisible(false);
    takeDigit(drag2, [this] { L3_21onMouseMove(); });
  }

  void L3_21stopDrag() {
    letGoOfDigit(drag2);
    lightLamp(kHookLamp21, false);
    lightLamp(kDigit, false);
  }

  // The tail's lamp and the 1 itself light while letting go would hang the 1 there.
  void L1_21onMouseMove() {
    followFinger(kOne);
    lightLamp(kTailLamp21, oneWouldCatch());
    lightLamp(kOne, oneWouldCatch());
  }

  // While the hook is free, a carried 1 finds a cross on it: only the 2 hangs there.
  void L1_21startDrag() {
    b7state = false;
    if (!b9state) m.clip(kNo21).gotoAndStop(kNoStill);
    followMoves(drag1, [this] { L1_21onMouseMove(); });
  }

  void L1_21stopDrag() {
    if (!endDrag(drag1)) return;
    lightLamp(kTailLamp21, false);
    lightLamp(kOne, false);
    m.clip(kNo21).gotoAndStop(1);
    if (onTail(pointerX(), pointerY())) {
      b8state = true;
    } else {
      if (fingerOnHook()) m.clip(kNo21).gotoAndPlay(kNoShake);
      xvel7 = 1;
      b7state = true;
    }
  }

  // The cross sits on the hook's ring; a 1 let go there gets it shaking its head as it falls.
  void placeNo() {
    DisplayObject& no = m.obj(kNo21);
    no.setX(m.obj(kHook).x());
    no.setY(m.obj(kHook).y() - 12);
  }

  // The tail window is a band around the lower edge of the 2 as it hangs now.
  void hangTwo() {
    b4state = false;
    b9state = true;
    snapOnHook();
    DisplayObject& two = m.obj(kDigit);
    double bottom = two.y() + two.height() / 2;
    rem1 = static_cast<int>(bottom + two.height() / 21);
    rem2 = static_cast<int>(bottom - two.height() / 9.5);
    // The hook is taken; the lamp moves on to the tail, round the place the 1's crook goes when
    // its centre is in the window.
    m.obj(kHookLamp21).setVisible(false);
    DisplayObject& tail = m.obj(kTailLamp21);
    tail.setX((kTailLeft + kTailRight) / 2);
    tail.setY((rem1 + rem2) / 2 + kCrookY);
    lightLamp(kTailLamp21, false);
    tail.setVisible(true);
  }

  // A 1 let go above the tail is caught when one of its positions on the way down is inside the
  // window.
  void fallBackOne() {
    if (!b7state) return;
    DisplayObject& one = m.obj(kOne);
    if (fallStep(one, xvel7, rem7)) b7state = false;
    if (onTail(one.x(), one.y())) b8state = true;
  }

  // A 2 taken off the hook between the catch and this frame leaves the 1 nothing to hang on: it
  // falls back instead of hanging in the air.
  void hookOne() {
    b8state = false;
    if (!b9state) {
      xvel7 = 1;
      b7state = true;
      return;
    }
    m.obj(kOne).setY(rem1);
    m.obj(kTailLamp21).setVisible(false);
    unlistenDrag(drag2);
    unlistenDrag(drag1);
    startLift();
    // The chain is complete: a dashed line where the ceiling's edge comes to rest says where it
    // all goes.
    DisplayObject& finish = m.obj(kFinish21);
    finish.setY(m.obj(kCeiling).height() / 2);
    finish.setVisible(true);
  }

  void liftWithOne() {
    b3state = b7state = false;
    if (!liftCeiling()) return;
    xvel8 *= kSpeedUp;
    m.obj(kOne).setY(m.obj(kOne).y() + xvel8);
  }

  Drag drag2{kDigit, "L3_21startDrag", "L3_21stopDrag", "L3_21onMouseMove"};
  Drag drag1{kOne, "L1_21startDrag", "L1_21stopDrag", "L1_21onMouseMove"};
  bool b7state = false;  // the 1 falls back to where it stood
  bool b8state = false;  // the 1 is on the tail: the next frame hooks it there
  bool b9state = false;  // the 2 hangs, so its tail can catch the 1
  double xvel7 = 1;      // the 1's fall-back speed
  double xvel8 = 1;      // the 1's lowering speed, the same law as the ceiling's
  int rem1 = 0;          // the tail window's lower edge
  int rem2 = 0;          // the tail window's upper edge
  int rem7 = 0;          // the 1's resting y
};

constexpr Names kNames2[] = {{"buis"}, {kCork}, {kCorkArea}, {kJet}, {"water"}, {"lv2"}};
constexpr FrameUse kFrames2[] = {{{kJet}, nullptr, kJetPouring}};
const LevelRegistration level2(2, {makeLevel<CorkPull>, {kNames2, kFrames2}, {}});

constexpr Names kNames3[] = {{kCeiling}, {kHook}, {kDigit}, {"lv3"}};
const LevelRegistration level3(3, {makeLevel<HangThree>, {kNames3, {}}, {}});

constexpr Names kNames9[] = {{kCeiling}, {kHook}, {kDigit}, {"lv9"}, {kLamp9}, {kPullCue9}};
constexpr FrameUse kFrames9[] = {{{kLamp9}, nullptr, kLampFaint}, {{kLamp9}, nullptr, kLampLit}};
const LevelRegistration level9(9, {makeLevel<HangAndPullNine>, {kNames9, kFrames9}, {}});

constexpr Names kNames21[] = {{kCeiling},    {kHook},       {kDigit}, {kOne},
                              {kHookLamp21}, {kTailLamp21}, {kNo21},  {kFinish21}};
constexpr FrameUse kFrames21[] = {{{kNo21}, kNoShake},
                                  {{kNo21}, nullptr, kNoStill},
                                  {{kDigit}, nullptr, kLampLit},
                                  {{kOne}, nullptr, kLampLit},
                                  {{kHookLamp21}, nullptr, kLampFaint},
                                  {{kHookLamp21}, nullptr, kLampLit},
                                  {{kTailLamp21}, nullptr, kLampFaint},
                                  {{kTailLamp21}, nullptr, kLampLit}};
const LevelRegistration level21(21, {makeLevel<HangTwoAndOne>, {kNames21, kFrames21}, {}});

}  // namespace

}  // namespace drav
