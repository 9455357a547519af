// Levels 2, 3, 9 and 21, played through the pointer. On the 600x1200 screen of these tests a
// scene unit is a pixel and half the screen height H is 600, so the ceiling rests at y = -1050,
// the hang line lies at y = -300, the lift line at y = -364 and a hung digit at y = -236.

#include <sstream>
#include <string>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

constexpr double kRestingCeiling = -1050;
constexpr double kHungDigit = -236;

class HookPull : public GameTest {
 protected:
  void startLevel(int n) {
    start(Start::atLevel(n).sized(600, 1200));
    play("frames 20");
  }
  double y(const std::string& name) { return game().obj(name).y(); }
  double x(const std::string& name) { return game().obj(name).x(); }
  static std::string at(double px, double py) {
    std::ostringstream s;
    s << px << " " << py;
    return s.str();
  }
  // Takes the digit from where it stands to the point and lets go there.
  void dragDigitTo(const std::string& digit, double px, double py) {
    play("press " + digit + "\nmove " + at(px, py) + "\nrelease " + at(px, py));
  }
  void hangDigit() {
    dragDigitTo("drie", 0, -560);
    play("frames 1");
    ASSERT_EQ(x("drie"), 0);
    ASSERT_EQ(y("drie"), kHungDigit);
  }
};

// ---- Level 2 ----

struct CorkCase {
  const char* name;
  double pull;              // downward, from the press point
  bool liftBeforeTheFrame;  // the finger leaves before the frame step has seen the pull
  bool pops;
};

class CorkPulls : public HookPull, public ::testing::WithParamInterface<CorkCase> {};

TEST_P(CorkPulls, PopsOnlyPastTwentyUnits) {
  const CorkCase& c = GetParam();
  startLevel(2);
  const double rest = y("kurk");
  const double press = -330;  // on the cork; a whole number, so the press point truncates to itself
  play("press " + at(0, press) + "\nmove " + at(0, press + c.pull));
  EXPECT_EQ(y("kurk"), rest + static_cast<int>(c.pull));  // the cork follows the finger down
  if (c.liftBeforeTheFrame) play("release");
  play("frames 1");
  EXPECT_EQ(count("sound sndPop"), c.pops ? 1 : 0);
  if (!c.pops) {
    play("release");
    EXPECT_EQ(y("kurk"), rest);  // let go too early, it jumps back into the pipe
    return;
  }
  EXPECT_EQ(game().obj("kurk").rotation(), 10);
  EXPECT_EQ(y("kurk"), c.liftBeforeTheFrame ? rest : rest + static_cast<int>(c.pull));
  // Out of the pipe it no longer listens to the finger: neither a move nor a release resets it.
  const double falling = y("kurk");
  play("move 0 0\nrelease\nframes 1");
  EXPECT_EQ(y("kurk"), falling + 60);
}

INSTANTIATE_TEST_SUITE_P(Level2, CorkPulls,
                         ::testing::Values(CorkCase{"TwentyAfterTruncationReturns", 20.9, false, false},
                                           CorkCase{"TwentyOnePops", 21, false, true},
                                           CorkCase{"TwentyOnePopsAfterTheFingerLifted", 21, true, true}),
                         [](const ::testing::TestParamInfo<CorkCase>& p) { return p.param.name; });

// The water is taller than the tallest screen, so it floods every phone; it stops at exactly 0.
TEST_F(HookPull, Level2WaterFloodsEvenTheTallestScreen) {
  start(Start::atLevel(2).sized(1440, 6000));
  play("frames 1");
  DisplayObject& water = game().obj("water");
  EXPECT_GE(water.height(), 2 * game().sceneschermhoogte);
  EXPECT_GT(water.y() - water.height() / 2, game().sceneschermhoogte);  // wholly below at the start
  play("press kurkbutton\nmove 0 " + std::to_string(y("kurkbutton") + 40) + "\nrelease\nframes 130");
  // Solved, and the pause before level 3 still shows the flooded screen.
  play("expect lvl 3\nexpect frame l2\nexpect water.y 0");
}

// Once the water reaches the tumbling cork, the cork floats on its surface, in sight.
TEST_F(HookPull, Level2CorkRidesOnTheWaterSurface) {
  startLevel(2);
  play("press 0 -330\nmove 0 -290\nrelease\nframes 100");
  DisplayObject& water = game().obj("water");
  DisplayObject& cork = game().obj("kurk");
  EXPECT_DOUBLE_EQ(cork.y(), water.y() - water.height() / 2 - cork.height() / 3);
  EXPECT_LT(cork.y(), game().sceneschermhoogte);
}

// ---- Levels 3, 9 and 21: the hook ----

struct HookCase {
  const char* name;
  double px, py;
  bool hangs;
};

class HookZone : public HookPull, public ::testing::WithParamInterface<HookCase> {};

// Judged at the finger: the digit itself stays below the lift line wherever the finger goes.
TEST_P(HookZone, ReleaseHangsOnlyStrictlyInsideTheZone) {
  const HookCase& c = GetParam();
  startLevel(3);
  dragDigitTo("drie", c.px, c.py);
  EXPECT_GE(y("drie"), -364);
  play("frames 1");
  EXPECT_EQ(levelField<bool>("b5state"), c.hangs);
  if (c.hangs) {
    EXPECT_EQ(x("drie"), 0);
    EXPECT_EQ(y("drie"), kHungDigit);
  } else {
    EXPECT_EQ(x("drie"), c.px);  // it stays where it was let go, and falls from there
  }
}

INSTANTIATE_TEST_SUITE_P(Level3, HookZone,
                         ::testing::Values(HookCase{"JustInsideTheLeftBound", -29.5, -400, true},
                                           HookCase{"OnTheLeftBound", -30, -400, false},
                                           HookCase{"OnTheRightBound", 30, -400, false},
                                           HookCase{"JustInsideTheRightBound", 29.5, -400, true},
                                           HookCase{"OnTheHangLine", 0, -300, false},
                                           HookCase{"JustAboveTheHangLine", 0, -300.5, true}),
                         [](const ::testing::TestParamInfo<HookCase>& p) { return p.param.name; });

TEST_F(HookPull, Level3FallBackGrowsTenPercentAFrameAndAPressStopsIt) {
  startLevel(3);
  dragDigitTo("drie", 100, 0);
  play("frames 3");
  EXPECT_NEAR(y("drie"), 1.1 + 1.21 + 1.331, 1e-9);
  EXPECT_EQ(x("drie"), 100);
  play("press drie\nframes 5");
  EXPECT_NEAR(y("drie"), 3.641, 1e-9);  // held in mid-air
  play("release\nframes 1");
  EXPECT_NEAR(y("drie"), 3.641 + 1.1, 1e-9);  // let go again, it falls from speed 1
  play("frames 200");
  EXPECT_EQ(y("drie"), levelField<int>("rem3"));
  EXPECT_FALSE(levelField<bool>("b3state"));
}

// The frame the 3 hangs counts as the first; the ceiling first moves on the 31st.
TEST_F(HookPull, Level3CeilingWaitsThirtyFramesThenLowersWithTheThree) {
  startLevel(3);
  hangDigit();
  EXPECT_FALSE(session->lookup("drie")->hasAnyListener());
  play("frames 29");
  EXPECT_EQ(y("plafond"), kRestingCeiling);
  play("frames 1");
  EXPECT_NEAR(y("plafond"), kRestingCeiling + 1.1, 1e-9);
  EXPECT_NEAR(y("drie"), kHungDigit + 1.1, 1e-9);
  play("frames 46\nexpect lvl 3\nframes 1\nexpect lvl 4");
  EXPECT_EQ(y("plafond"), 0);
}

// ---- Levels 9 and 21: the lamp at the hook ----

struct LampCase {
  const char* name;
  int level;
  const char* lamp;
};

class HookLamp : public HookPull, public ::testing::WithParamInterface<LampCase> {};

// Lit exactly where letting go hangs the digit, judged at the finger as the release is; gone once
// the digit hangs.
TEST_P(HookLamp, LightsOnlyWhileALetGoWouldHang) {
  const LampCase& c = GetParam();
  const std::string lamp = c.lamp;
  startLevel(c.level);
  play("expect " + lamp + ".visible 1\nexpect " + lamp + ".frame 1");
  play("press drie\nmove 0 -200\nexpect " + lamp + ".frame 1");
  play("move 29.5 -400\nexpect " + lamp + ".frame 2");
  play("move 30 -400\nexpect " + lamp + ".frame 1");
  play("move 0 -300\nexpect " + lamp + ".frame 1");
  play("move 0 -300.5\nexpect " + lamp + ".frame 2");
  play("release 0 -300.5\nexpect " + lamp + ".frame 1\nframes 1");
  EXPECT_EQ(y("drie"), kHungDigit);
  play("expect " + lamp + ".visible 0");
}

INSTANTIATE_TEST_SUITE_P(Levels9And21, HookLamp,
                         ::testing::Values(LampCase{"Level9", 9, "lamp9"}, LampCase{"Level21", 21, "lv21"}),
                         [](const ::testing::TestParamInfo<LampCase>& p) { return p.param.name; });

// ---- Level 9: the pull ----

// The finish line and the pull cue come with the hang. The line is where the ceiling's edge is
// when the finger is one unit short of the finish: the edge is brought onto it.
TEST_F(HookPull, Level9FinishLineMarksWhereThePullBringsTheCeilingsEdge) {
  startLevel(9);
  play("expect lv9.visible 0\nexpect trek9.visible 0");
  hangDigit();
  play("expect lv9.visible 1\nexpect trek9.visible 1");
  const double ceilingHalf = game().obj("plafond").height() / 2;
  EXPECT_EQ(y("trek9"), y("plafond") + ceilingHalf);
  play("press drie\nmove 0 429");
  EXPECT_EQ(y("plafond") + ceilingHalf, y("lv9") - 1);
  EXPECT_EQ(y("trek9"), y("plafond") + ceilingHalf);  // the cue hangs from the moving edge
  EXPECT_LT(y("lv9"), y("drie"));
}

TEST_F(HookPull, Level9SpringBackEndsOnTheHangYAndAPressStopsIt) {
  startLevel(9);
  hangDigit();
  play("press drie\nmove 0 100\nrelease");
  EXPECT_EQ(y("drie"), 100);
  EXPECT_EQ(y("plafond"), kRestingCeiling + 336);  // hook and ceiling came along
  play("frames 3");
  EXPECT_EQ(y("drie"), 100 - 8 - 12 - 16);
  play("press drie\nframes 4");
  EXPECT_EQ(y("drie"), 64);
  play("release\nframes 1");
  EXPECT_EQ(y("drie"), 56);
  play("frames 20");
  EXPECT_EQ(y("drie"), kHungDigit);
  EXPECT_EQ(y("plafond"), kRestingCeiling);
  EXPECT_EQ(y("haak"), -418);
}

struct PullCase {
  const char* name;
  double py;
  double nineAfter;  // the 9's y after the move: the hang y where the move changed nothing
  bool solves;
};

class PullTarget : public HookPull, public ::testing::WithParamInterface<PullCase> {};

// The target is H - H/4 = 450 at this size; a finger more than 20 short of it still springs back.
TEST_P(PullTarget, OnlyAFingerPastTheLineSolves) {
  const PullCase& c = GetParam();
  startLevel(9);
  hangDigit();
  play("press drie\nmove " + at(0, c.py) + "\nrelease " + at(0, c.py) + "\nexpect lvl 9");
  EXPECT_EQ(game().levelsuccess, c.solves);
  if (c.solves) {
    EXPECT_EQ(value("drie.visible"), "0");
    EXPECT_EQ(y("plafond"), 0);
    play("frames 1\nexpect lvl 10");
  } else {
    EXPECT_EQ(y("drie"), c.nineAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Level9, PullTarget,
                         ::testing::Values(PullCase{"JustShortOfTheLine", 429, 429, false},
                                           PullCase{"OnTheLine", 430, kHungDigit, false},
                                           PullCase{"OnTheLineAfterTruncation", 430.9, kHungDigit, false},
                                           PullCase{"OnePastTheLine", 431, 0, true}),
                         [](const ::testing::TestParamInfo<PullCase>& p) { return p.param.name; });

// Once solved, a move before the next frame must not take the fallen ceiling back up.
TEST_F(HookPull, Level9MoveAfterTheSolvingPullLeavesTheCeilingDown) {
  startLevel(9);
  hangDigit();
  play("press drie\nmove 0 440\nmove 0 100\nframes 1\nexpect lvl 10");
  EXPECT_EQ(y("plafond"), 0);
}

// ---- Level 21: the 1 on the tail of the 2 ----

// The tail window of the hung 2: x 65 .. 134, y -117 .. -71.
TEST_F(HookPull, Level21OneLetGoOverTheHangingTwoLeavesItOnTheHook) {
  startLevel(21);
  hangDigit();
  // Let go over the middle of the 2, well away from its tail: only the 1 falls back.
  play("press een\nmove 0 -236\nrelease 0 -236\nframes 60");
  EXPECT_TRUE(levelField<bool>("b9state"));
  EXPECT_EQ(y("drie"), kHungDigit);
  EXPECT_EQ(x("drie"), 0);
  EXPECT_EQ(y("een"), levelField<int>("rem7"));
}

struct TailCase {
  const char* name;
  double px, py;
  bool caught;
};

class TailWindow : public HookPull, public ::testing::WithParamInterface<TailCase> {};

TEST_P(TailWindow, OneIsCaughtInTheWindowOrFallsBack) {
  const TailCase& c = GetParam();
  startLevel(21);
  hangDigit();
  dragDigitTo("een", c.px, c.py);
  play("frames 60");
  EXPECT_EQ(levelField<bool>("b5state"), c.caught);
  if (c.caught) {
    EXPECT_EQ(x("een"), c.px);
    EXPECT_FALSE(session->lookup("een")->hasAnyListener());
    EXPECT_FALSE(session->lookup("drie")->hasAnyListener());
  } else {
    EXPECT_EQ(y("een"), levelField<int>("rem7"));
  }
}

INSTANTIATE_TEST_SUITE_P(Level21, TailWindow,
                         ::testing::Values(TailCase{"LetGoInTheWindow", 100, -90, true},
                                           TailCase{"LetGoAboveTheWindowFallsIntoIt", 100, -300, true},
                                           TailCase{"OnTheWindowsRightEdge", 134, -90, false},
                                           TailCase{"OnTheWindowsLowerEdge", 100, -71, false},
                                           TailCase{"BelowTheWindow", 100, 0, false}),
                         [](const ::testing::TestParamInfo<TailCase>& p) { return p.param.name; });

// The tail's lamp waits with the hung 2 and lights where letting go of the 1 would hang it: in
// the window, or above it, where the fall passes through the window.
TEST_P(TailWindow, TheTailLampLightsExactlyWhereTheOneWouldBeCaught) {
  const TailCase& c = GetParam();
  startLevel(21);
  play("expect staart21.visible 0");
  hangDigit();
  play("expect staart21.visible 1\nexpect staart21.frame 1");
  const std::string lit = c.caught ? "2" : "1";
  play("press een\nmove " + at(c.px, c.py) + "\nexpect staart21.frame " + lit + "\nexpect een.frame " + lit);
  play("release " + at(c.px, c.py) + "\nexpect staart21.frame 1\nexpect een.frame 1\nframes 60");
  EXPECT_EQ(value("staart21.visible"), c.caught ? "0" : "1");
}

// Off the hook the 2 has no tail to catch on; hung again, the window is taken afresh.
TEST_F(HookPull, Level21TwoTakenOffTheHookCatchesNothingUntilItHangsAgain) {
  startLevel(21);
  hangDigit();
  dragDigitTo("drie", -150, 300);
  EXPECT_FALSE(levelField<bool>("b9state"));
  play("expect staart21.visible 0\nexpect lv21.visible 1");  // the hook waits again
  dragDigitTo("een", 100, -90);
  play("frames 60");
  EXPECT_FALSE(levelField<bool>("b5state"));
  EXPECT_EQ(y("een"), levelField<int>("rem7"));
  play("frames 100");
  hangDigit();
  dragDigitTo("een", 100, -90);
  play("frames 1");
  EXPECT_TRUE(levelField<bool>("b5state"));
}

// A press on the 2 after a release at the hook but before the frame takes it: it does not snap
// onto the hook out of the finger, with a tail the 1 could be caught on.
TEST_F(HookPull, Level21TwoTakenBeforeItHangsStaysInTheFinger) {
  startLevel(21);
  dragDigitTo("drie", 0, -560);
  play("press drie\nframes 1\nmove 100 200\nframes 1");
  EXPECT_FALSE(levelField<bool>("b9state"));
  EXPECT_EQ(x("drie"), 100);
  EXPECT_EQ(y("drie"), 200);
}

// The 1 is caught, then the 2 is taken before the frame hangs the 1 on it: the 1 falls back and
// the ceiling stays.
TEST_F(HookPull, Level21TwoTakenBeforeTheCatchLetsTheOneFall) {
  startLevel(21);
  hangDigit();
  dragDigitTo("een", 100, -90);
  play("press drie\nmove -150 300\nframes 1");
  EXPECT_FALSE(levelField<bool>("b5state"));
  play("release\nframes 60");
  EXPECT_EQ(y("een"), levelField<int>("rem7"));
  EXPECT_FALSE(levelField<bool>("b5state"));
  EXPECT_EQ(y("plafond"), kRestingCeiling);
}

// The 2 lights in the finger exactly where the hook's lamp does, and is back to its plain look
// before the frame that hangs it measures it.
TEST_F(HookPull, Level21TwoLightsWithTheHookLamp) {
  startLevel(21);
  play("press drie\nmove 30 -400\nexpect drie.frame 1\nmove 29.5 -400\nexpect drie.frame 2");
  play("release 29.5 -400\nexpect drie.frame 1\nframes 1");
  EXPECT_EQ(y("drie"), kHungDigit);
}

// While the hook is free, the 1 in the finger finds a still cross on it; let go at the hook the
// cross shakes, let go elsewhere it goes. Once the 2 hangs, the 1 finds no cross.
TEST_F(HookPull, Level21CrossOnTheHookWhileTheOneIsCarriedBeforeTheTwoHangs) {
  startLevel(21);
  play("press een\nmove 100 0\nexpect nee21.frame 12\nrelease\nexpect nee21.frame 1\nframes 60");
  hangDigit();
  play("press een\nmove 100 0\nexpect nee21.frame 1\nrelease");
}

TEST_F(HookPull, Level21OneLetGoAtTheHookShakesTheCrossAndFallsBack) {
  startLevel(21);
  EXPECT_EQ(game().clip("nee21").currentFrame(), 1);
  play("press een\nmove 0 -300\nmove 0 -540\nrelease 0 -540\nframes 1");
  EXPECT_GT(game().clip("nee21").currentFrame(), 1);
  EXPECT_TRUE(levelField<bool>("b7state"));
  play("frames 60");
  EXPECT_EQ(game().clip("nee21").currentFrame(), 1);
}

TEST_F(HookPull, Level21FinishLineShowsOnlyOnceBothDigitsHang) {
  startLevel(21);
  hangDigit();
  EXPECT_FALSE(game().obj("finish21").visible());
  play("press een\nmove 160 100\nmove 100 -90\nrelease\nframes 1");
  EXPECT_TRUE(game().obj("finish21").visible());
  EXPECT_EQ(game().clip("nee21").currentFrame(), 1);
}

}  // namespace
}  // namespace drav
