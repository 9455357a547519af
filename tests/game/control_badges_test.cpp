// The plates under the close and hint controls on the levels whose board fills the top corners:
// each lies where its control stands, the hint's appears only with the hint button, and both go
// with the controls when the level is solved.

#include <string>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

class ControlBadges : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(ControlBadges, PlatesFollowTheControlsFromStartToSuccess) {
  const int level = GetParam();
  start(Start::atLevel(level));
  play("frames 1\nexpect quitbadge.visible 1\nexpect hintbadge.visible 0");
  EXPECT_EQ(value("quitbadge.x"), value("quit.x"));
  EXPECT_EQ(value("quitbadge.y"), value("quit.y"));
  EXPECT_EQ(value("hintbadge.x"), value("buttonhint.x"));
  EXPECT_EQ(value("hintbadge.y"), value("buttonhint.y"));
  play("frames 160\nexpect buttonhint.visible 1\nexpect hintbadge.visible 1");
  playSolution(level);
  play("frames 1\nexpect quit.visible 0\nexpect quitbadge.visible 0\nexpect hintbadge.visible 0");
}

INSTANTIATE_TEST_SUITE_P(FullScreenBoards, ControlBadges, ::testing::Values(4, 12, 34, 41),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "Level" + std::to_string(p.param);
                         });

}  // namespace
}  // namespace drav
