// Every level's solving script, played from the level's own start: the next level opens 31
// frames after it ends (the success frame, then the 30-frame pause).

#include "game_fixture.h"

namespace drav::testing {
namespace {

class Solution : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(Solution, OpensTheNextLevel) {
  const int n = GetParam();
  start(Start::atLevel(n));
  playSolution(n);
  play("expect frame l" + std::to_string(n) + "\nframes 30\nexpect frame l" + std::to_string(n) +
       "\nframes 1\nexpect frame l" + std::to_string(n + 1));
}

INSTANTIATE_TEST_SUITE_P(Levels, Solution, ::testing::Range(1, 50),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "Level" + std::to_string(p.param);
                         });

}  // namespace
}  // namespace drav::testing
