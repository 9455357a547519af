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
  EXPECT_EQ(game().rem1, p.widthStep);
  EXPECT_EQ(game().rem2, p.heightStep);
  EXPECT_EQ(game().b1state, p.nextGrowsWidth);
  EXPECT_NEAR(object("bal43").width(), 122.0 / 6 * p.widthStep, 1e-9);
  EXPECT_NEAR(object("bal43").height(), 174.0 / 6 * p.heightStep, 1e-9);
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
  EXPECT_EQ(game().rem1, 1);
  EXPECT_EQ(game().rem2, 3);
  EXPECT_EQ(game().rem3, 5);
  EXPECT_EQ(game().rem4, 7);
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
  EXPECT_EQ(game().rem1, p.position);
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
  EXPECT_TRUE(game().b1state);
  EXPECT_FALSE(game().b1state2);
  play(hold(1, 15) + "frames 20");
  EXPECT_EQ(barFrame(1), 1);  // its own rest look
  EXPECT_TRUE(lit(2));
  EXPECT_TRUE(lit(3));
}

TEST_F(Level33, WindowAtTheLastPositionCoversTheLastBarAndTheFirst) {
  start(Start::atLevel(33));
  play(hold(3, 120) + "frames 20");
  EXPECT_EQ(game().rem3, 8);
  EXPECT_TRUE(lit(8));
  EXPECT_TRUE(lit(1));
  EXPECT_FALSE(lit(7));
  EXPECT_TRUE(game().b8state3 && game().b1state3);
  EXPECT_EQ(object("tag3a").y(), object("bar8").y());
  EXPECT_EQ(object("tag3b").y(), object("bar1").y());
  play(hold(3, 15) + "frames 20");
  EXPECT_EQ(game().rem3, 1);
  EXPECT_EQ(barFrame(8), 2);
  EXPECT_TRUE(lit(1));
  EXPECT_TRUE(lit(2));
}

}  // namespace
}  // namespace drav
