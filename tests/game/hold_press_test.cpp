// Levels 31, 33 and 40, played through the pointer: buttons whose effect depends on how many
// frames they are held.

#include <string>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& c) const {
    return c.param.name;
  }
};

class HoldPress : public GameTest {
 protected:
  DisplayObject& object(const std::string& name) { return *session->lookup(name); }
  bool listens(const std::string& name) { return object(name).hasAnyListener(); }
};

// ---- Level 31 ----

TEST_F(HoldPress, Level31SolvedWhenBothSizesReachTheSixthStepAndTornDown) {
  start(Start::atLevel(31));
  playSolution(31);
  play("frames 1\nexpect lvl 32\nexpect buttoon1.visible 0\nexpect lv43.visible 0");
  EXPECT_FALSE(listens("button1"));
  // The dots stay, filling the screen: a cell's width and 2 units more than the row pitch.
  EXPECT_NEAR(object("bal11").width(), 122, 1e-9);
  EXPECT_NEAR(object("bal75").height(), 174, 1e-9);
}

struct Hold31 {
  const char* name;
  const char* script;
  int widthStep, heightStep;
  bool nextGrowsWidth;
};

class Level31Holds : public HoldPress, public ::testing::WithParamInterface<Hold31> {};

TEST_P(Level31Holds, StepsEveryTenFramesHeldAndSwitchesOnTheRelease) {
  const Hold31& p = GetParam();
  start(Start::atLevel(31));
  play(p.script);
  EXPECT_EQ(levelField<int>("rem1"), p.widthStep);
  EXPECT_EQ(levelField<int>("rem2"), p.heightStep);
  EXPECT_EQ(levelField<bool>("b1state"), p.nextGrowsWidth);
  EXPECT_NEAR(object("bal43").width(), 122.0 / 6 * p.widthStep, 1e-9);
  EXPECT_NEAR(object("bal43").height(), 174.0 / 6 * p.heightStep, 1e-9);
  // The gauges by the button show both sizes in steps, back to the first after a wrap.
  EXPECT_EQ(value("gaugew.frame"), std::to_string(p.widthStep));
  EXPECT_EQ(value("gaugeh.frame"), std::to_string(p.heightStep));
}

INSTANTIATE_TEST_SUITE_P(
    Holds, Level31Holds,
    ::testing::Values(Hold31{"NoStepOnTheNinthFrame", "press button1\nframes 9", 1, 1, true},
                      Hold31{"StepOnTheTenthFrame", "press button1\nframes 10", 2, 1, true},
                      Hold31{"QuickTapSwitchesOnly", "tap button1\npress button1\nframes 10", 1, 2, false},
                      Hold31{"SixthStepWrapsToTheFirst", "press button1\nframes 60", 1, 1, true},
                      Hold31{"ReleaseOffTheButtonEndsTheHold",
                             "press button1\nframes 10\nrelease 0 -300\nframes 30", 2, 1, false},
                      // A press that began elsewhere, let go over the button, is no hold of it.
                      Hold31{"ReleaseThatEndsNoHoldChangesNothing",
                             "press 0 -300\nrelease button1\npress button1\nframes 10", 2, 1, true}),
    CaseName());

// ---- Level 33 ----

std::string hold(int button, int frames) {
  return "press button" + std::to_string(button) + "\nframes " + std::to_string(frames) + "\nrelease\n";
}

class Level33 : public HoldPress {
 protected:
  int barFrame(int bar) { return std::stoi(value("bar" + std::to_string(bar) + ".frame")); }
  bool lit(int bar) { return barFrame(bar) >= 7; }
};

TEST_F(Level33, SolvedWhenTheFourWindowsCoverEveryBarAndTornDown) {
  start(Start::atLevel(33));
  playSolution(33);
  play("frames 1\nexpect lvl 34\nexpect lv23.visible 0");
  EXPECT_EQ(levelField<int>("rem1"), 1);
  EXPECT_EQ(levelField<int>("rem2"), 3);
  EXPECT_EQ(levelField<int>("rem3"), 5);
  EXPECT_EQ(levelField<int>("rem4"), 7);
  for (int k = 1; k <= 4; ++k) {
    const std::string button = "button" + std::to_string(k);
    EXPECT_FALSE(listens(button)) << k;
    EXPECT_EQ(value(button + ".visible"), "0") << k;
  }
}

struct Hold33 {
  const char* name;
  int frames;
  int position;
};

class Level33Holds : public Level33, public ::testing::WithParamInterface<Hold33> {};

TEST_P(Level33Holds, WindowStepsOnEveryFifteenthFrameHeld) {
  const Hold33& p = GetParam();
  start(Start::atLevel(33));
  play(hold(1, p.frames) + "frames 20");
  EXPECT_EQ(levelField<int>("rem1"), p.position);
  for (int bar = 1; bar <= 8; ++bar) {
    bool inWindow = p.position != 0 && (bar == p.position || bar == p.position + 1);
    EXPECT_EQ(lit(bar), inWindow) << bar;
  }
  EXPECT_EQ(value("tag1a.visible"), p.position != 0 ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(Frames, Level33Holds,
                         ::testing::Values(Hold33{"FourteenMoveNothing", 14, 0},
                                           Hold33{"FifteenMoveOnce", 15, 1},
                                           Hold33{"TwentyNineMoveOnce", 29, 1},
                                           Hold33{"ThirtyMoveTwice", 30, 2}),
                         CaseName());

TEST_F(Level33, BarKeepsItsLitLookUntilTheLastWindowLeavesIt) {
  start(Start::atLevel(33));
  play(hold(1, 15) + hold(2, 30) + "frames 20");
  EXPECT_TRUE(lit(1));  // button 2's window left it, button 1's is still on it
  EXPECT_TRUE(levelField<bool>("b1state"));
  EXPECT_FALSE(levelField<bool>("b1state2"));
  play(hold(1, 15) + "frames 20");
  EXPECT_EQ(barFrame(1), 1);  // its own rest look
  EXPECT_TRUE(lit(2));
  EXPECT_TRUE(lit(3));
}

TEST_F(Level33, WindowAtTheLastPositionCoversTheLastBarAndTheFirst) {
  start(Start::atLevel(33));
  play(hold(3, 120) + "frames 20");
  EXPECT_EQ(levelField<int>("rem3"), 8);
  EXPECT_TRUE(lit(8));
  EXPECT_TRUE(lit(1));
  EXPECT_FALSE(lit(7));
  EXPECT_TRUE(levelField<bool>("b8state3") && levelField<bool>("b1state3"));
  EXPECT_EQ(object("tag3a").y(), object("bar8").y());
  EXPECT_EQ(object("tag3b").y(), object("bar1").y());
  play(hold(3, 15) + "frames 20");
  EXPECT_EQ(levelField<int>("rem3"), 1);
  EXPECT_EQ(barFrame(8), 2);
  EXPECT_TRUE(lit(1));
  EXPECT_TRUE(lit(2));
}

// A held button fills toward its next step and shows the two bars its window moves to next; the
// count says how many of the eight bars are lit.
TEST_F(Level33, HeldButtonShowsItsNextWindowAndItsChargeAndTheCountFollows) {
  start(Start::atLevel(33));
  play("frames 5\nexpect lv23/count.text 0/8\nexpect ghosta.visible 0\npress button2\nframes 6");
  EXPECT_EQ(value("ghosta.visible"), "1");
  EXPECT_EQ(object("ghosta").y(), object("bar1").y());
  EXPECT_EQ(object("ghostb").y(), object("bar2").y());
  EXPECT_NEAR(object("button2/charge").scaleX(), 6.0 / 15, 1e-9);
  EXPECT_NEAR(object("button2/dial").rotation(), 360 * 6.0 / 15, 1e-9);
  play("frames 9");  // the first step: the window on bars 1 and 2, the preview a bar further
  EXPECT_EQ(levelField<int>("rem2"), 1);
  EXPECT_EQ(value("lv23/count.text"), "2/8");
  EXPECT_EQ(object("ghosta").y(), object("bar2").y());
  EXPECT_EQ(object("ghostb").y(), object("bar3").y());
  EXPECT_EQ(value("button2/charge.visible"), "0");
  // Let go, the preview stays a moment, then goes.
  play(
      "release\nframes 29\nexpect ghosta.visible 1\nframes 1\nexpect ghosta.visible 0\nexpect ghostb.visible "
      "0");
  // A window that comes to lie on bars already lit adds nothing to the count.
  play(hold(1, 15) + "frames 1\nexpect lv23/count.text 2/8");
}

// A short press moves nothing, but shows for a moment, fading, where holding would move the
// window, and its charge and hand fall back; a press of another button takes the preview over at
// once.
TEST_F(Level33, ShortPressShowsTheNextWindowForAMomentAndItsChargeFallsBack) {
  start(Start::atLevel(33));
  play("frames 5\npress button3\nframes 8\nrelease\nframes 2");
  EXPECT_NEAR(object("button3/charge").scaleX(), 4.0 / 15, 1e-9);
  EXPECT_NEAR(object("button3/dial").rotation(), 360 * 4.0 / 15, 1e-9);
  EXPECT_NEAR(object("ghosta").alpha(), 28.0 / 30, 1e-9);
  play("frames 18\nexpect ghosta.visible 1\nexpect rem3 0\nexpect button3/charge.visible 0");
  EXPECT_NEAR(object("ghosta").alpha(), 10.0 / 30, 1e-9);
  EXPECT_EQ(object("button3/dial").rotation(), 0);
  EXPECT_EQ(object("ghosta").y(), object("bar1").y());
  play(hold(4, 15) + "frames 1");
  EXPECT_EQ(object("ghosta").y(), object("bar2").y());
  play("frames 40\nexpect ghosta.visible 0\nexpect ghostb.visible 0");
}

// ---- Level 40 ----

// A press held `frames` frames, and the frame after its release on which it is judged.
std::string press40(int frames) {
  return "press button1\nframes " + std::to_string(frames) + "\nrelease\nframes 1\n";
}
const std::string kShort40 = press40(3);
const std::string kLong40 = press40(11);

class Level40 : public HoldPress {
 protected:
  int barFrame(int bar) { return std::stoi(value("bar" + std::to_string(bar) + ".frame")); }
};

TEST_F(Level40, SolvedByTheLongPressThatConfirmsTheFifthBarAndTornDown) {
  start(Start::atLevel(40));
  playSolution(40);
  play("frames 1\nexpect lvl 41\nexpect button1.visible 0\nexpect selector.visible 0\nexpect lv40.visible 0");
  EXPECT_FALSE(listens("button1"));
  for (int bar = 1; bar <= 5; ++bar) EXPECT_GE(barFrame(bar), 9) << bar;
}

struct Press40 {
  const char* name;
  std::string script;
  int selected;
  bool firstConfirmed;
};

class Level40Presses : public Level40, public ::testing::WithParamInterface<Press40> {};

TEST_P(Level40Presses, ShortPressSelectsAndLongPressConfirms) {
  const Press40& p = GetParam();
  start(Start::atLevel(40));
  play(p.script);
  EXPECT_EQ(levelField<int>("buttontel"), p.selected);
  EXPECT_EQ(levelField<bool>("b1state"), p.firstConfirmed);
}

INSTANTIATE_TEST_SUITE_P(Presses, Level40Presses,
                         ::testing::Values(Press40{"TapWithNoFrameHeldIsNoPress", "tap button1\nframes 5", 0,
                                                   false},
                                           Press40{"JudgedOnlyOnTheFrameAfterTheRelease",
                                                   "press button1\nframes 3\nrelease", 0, false},
                                           Press40{"FirstPressHoweverLongSelects",
                                                   "press button1\nframes 40\nrelease\nframes 1", 1, false},
                                           Press40{"TenFramesAreShort", kShort40 + press40(10), 2, false},
                                           Press40{"ElevenFramesAreLong", kShort40 + press40(11), 1, true}),
                         CaseName());

// Before any press the marker stands faint under bar 1, which the first press selects; that press
// makes it full.
TEST_F(Level40, MarkerWaitsFaintUnderTheFirstBar) {
  start(Start::atLevel(40));
  play("frames 5\nexpect selector.visible 1");
  EXPECT_EQ(object("selector").x(), object("bar1").x());
  EXPECT_LT(object("selector").alpha(), 1);
  play(kShort40);
  EXPECT_EQ(object("selector").alpha(), 1);
  EXPECT_EQ(object("selector").x(), object("bar1").x());
}

TEST_F(Level40, FiveShortPressesComeBackToTheSameBarAndOnlyItLooksSelected) {
  start(Start::atLevel(40));
  std::string shorts;
  for (int i = 0; i < 6; ++i) shorts += kShort40;
  play(shorts + "frames 20");
  EXPECT_EQ(levelField<int>("buttontel"), 1);
  EXPECT_EQ(barFrame(1), 8);                                              // dark
  for (int bar = 2; bar <= 5; ++bar) EXPECT_EQ(barFrame(bar), 2) << bar;  // back to the start look
  EXPECT_EQ(object("selector").x(), object("bar1").x());
}

// Held, the button fills toward the long-press ring and shows the tick once the press is long,
// while DRAV rises in the selected bar, faint, then solid once long; let go, both empty. A tap that
// holds it no frame shakes it and selects nothing.
TEST_F(Level40, HeldButtonFillsToTheLongPressMarkAndATooQuickTapShakes) {
  start(Start::atLevel(40));
  play(kShort40 + kShort40 + "frames 5\npress button1\nframes 10");
  EXPECT_NEAR(object("button1/charge").scaleX(), 10.0 / 16, 1e-9);
  EXPECT_EQ(value("button1/long.visible"), "0");
  EXPECT_EQ(object("rise").x(), object("bar2").x());
  EXPECT_NEAR(object("rise").scaleY(), 10.0 / 11, 1e-9);
  EXPECT_LT(object("rise").alpha(), 1);
  play("frames 1\nexpect button1/long.visible 1\nexpect rise.alpha 1\nframes 20");
  EXPECT_NEAR(object("button1/charge").scaleX(), 1, 1e-9);
  EXPECT_NEAR(object("rise").scaleY(), 1, 1e-9);
  play("release\nframes 1\nexpect button1/long.visible 0\nexpect rise.visible 0");
  EXPECT_EQ(value("button1.label"), "");
  EXPECT_EQ(value("button1/charge.visible"), "0");
  play("tap button1\nframes 1\nexpect button1.label bump\nexpect buttontel 2");
}

// The first press, however long, only selects bar 1: held, it fills nothing and brightens the
// marker instead.
TEST_F(Level40, FirstHoldWakesTheMarkerAndFillsNothing) {
  start(Start::atLevel(40));
  play("frames 5\npress button1\nframes 30");
  EXPECT_EQ(object("selector").alpha(), 1);
  EXPECT_EQ(value("button1/charge.visible"), "0");
  EXPECT_EQ(value("button1/long.visible"), "0");
  EXPECT_EQ(value("rise.visible"), "0");
}

TEST_F(Level40, LongPressOnAConfirmedBarConfirmsItAgain) {
  start(Start::atLevel(40));
  play(kShort40 + kLong40 + "frames 20");
  EXPECT_EQ(barFrame(1), 14);
  std::string shorts;
  for (int i = 0; i < 5; ++i) shorts += kShort40;
  // Selected again, the confirmed bar keeps its DRAV look and the selector stands under it.
  play(shorts + "frames 20");
  EXPECT_EQ(barFrame(1), 14);
  EXPECT_EQ(barFrame(2), 2);
  EXPECT_EQ(object("selector").x(), object("bar1").x());
  play(kLong40);
  EXPECT_EQ(barFrame(1), 9);  // the DRAV transition from its start
  EXPECT_TRUE(levelField<bool>("b1state"));
  EXPECT_FALSE(levelField<bool>("b2state"));
}

}  // namespace
}  // namespace drav
