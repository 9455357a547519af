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

}  // namespace
}  // namespace drav
