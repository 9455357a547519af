// One whole game in one run from a fresh store, as a player plays it: the splash, the intro
// skipped, every level solved through the pointer in order (each by its own solving script),
// the finale to the info screen, its close, and the selector offering every level.

#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

// The values of the "sohigh" writes in a trace, in order.
std::vector<int> progressWrites(const std::string& trace) {
  std::vector<int> values;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const std::string mark = " store sohigh ";
    if (size_t at = line.find(mark); at != std::string::npos)
      values.push_back(std::stoi(line.substr(at + mark.size())));
  }
  return values;
}

TEST_F(GameTest, TheWholeGameFromAFreshStoreToItsEnd) {
  start();
  play("frames 80\ntap skipbutton\nframes 1\nexpect kont.visible 0\ntap theplaybutton\nexpect frame l1");
  for (int n = 1; n < 50; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    playSolution(n);
    play("frames 31\nexpect frame l" + std::to_string(n + 1) + "\nexpect hoogste " + std::to_string(n + 1));
    if (HasFailure()) return;
  }
  // Level 50: the solving tap, the rising water, the closing phase and the finale.
  playSolution(50);
  play("frames 275\nexpect kliktel 2\nframes 1\nexpect backstatus 99\nframes 789\nexpect frame infoscherm");
  play(
      "tap quitbutton\nexpect backstatus 1\nframes 1\nexpect frame 4\nexpect kont.visible 1\nexpect "
      "lvlnbr.text 50");
  play("press contlinks\nframes 120\nrelease contlinks\nexpect lvlnbr.text 1");
  // Progress was written once per level reached, in order, the moment it was reached.
  std::vector<int> expected;
  for (int n = 2; n <= 50; ++n) expected.push_back(n);
  EXPECT_EQ(progressWrites(trace.str()), expected);
  EXPECT_EQ(storedValue("sohigh"), 50);
}

}  // namespace
}  // namespace drav
