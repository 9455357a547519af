// Levels 13 and 27: eight bars worked with numbered keys, played through the pointer.

#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

// "3 1 1 2" -> taps on button3, button1, button1 and button2.
std::string taps(const std::string& keys) {
  std::istringstream in(keys);
  std::string script, key;
  while (in >> key) script += "tap button" + key + "\n";
  return script;
}

std::string bar(int n) { return "bar" + std::to_string(n); }

constexpr int kDarkFrame = 9;  // where the dark transition rests
constexpr int kLitFrame = 10;  // where the drav transition starts

class Bars : public GameTest {
 protected:
  void startLevel(int n) {
    start(Start::atLevel(n));
    play("frames 20");
  }
  int frameOf(int n) { return std::stoi(value(bar(n) + ".frame")); }
  int marked() {
    int count = 0;
    for (int n = 1; n <= 8; ++n) count += game().blokArray[n];
    return count;
  }
};

// ---- Level 13 ----
// The game's draws replay the same from every start: the targets come as bars 3, 4, 7, 2, 6, 1, 8
// and then 5, each drawn among the bars not yet done.

TEST_F(Bars, Level13WalksUpToTheLitBarWhichStaysDone) {
  startLevel(13);
  play(taps("1") + "expect bar3.frame " + std::to_string(kLitFrame));
  play(taps("2 2") + "expect bar7.frame 2\nexpect bar8.frame 1\nexpect bar3.frame " +
       std::to_string(kLitFrame));
  EXPECT_EQ(game().rem3, 7);
  // A new draw clears the walker and the old target.
  play(taps("1") + "expect bar7.frame 1\nexpect bar3.frame 1\nexpect bar4.frame " +
       std::to_string(kLitFrame));
  EXPECT_EQ(game().rem3, 9);
  play(taps("2 2 2 2") + "frames 1");
  EXPECT_EQ(game().rem3, 5);
  play(taps("2") + "frames 10\nexpect bar4.frame " + std::to_string(kDarkFrame));
  EXPECT_EQ(game().blokArray[4], 1);
  EXPECT_EQ(game().buttontel, 1);
  EXPECT_EQ(game().rem1, 0);
  for (int n = 5; n <= 8; ++n) EXPECT_EQ(frameOf(n), 1) << n;
  EXPECT_EQ(count("sound sndTik"), 9);
}

// The walker replays a done bar it passes, and leaves it done and dark.
TEST_F(Bars, Level13WalkerPassesDoneBarsWithoutUndoingThem) {
  startLevel(13);
  play(taps("1 2 2 2 2 2 2  1 2 2 2 2 2  1 2 2") + "frames 10");  // bars 3, 4 and 7 done
  play(taps("1 2 2") + "expect bar7.frame 2");
  EXPECT_EQ(game().rem3, 7);
  play(taps("2") + "frames 10");
  EXPECT_EQ(frameOf(7), kDarkFrame);
  EXPECT_EQ(frameOf(8), 1);
  EXPECT_EQ(marked(), 3);
}

TEST_F(Bars, Level13StepKeyWithNothingLitOnlyTicks) {
  startLevel(13);
  play(taps("2 2") + "expect button2.frame 2");
  EXPECT_EQ(game().rem3, 9);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(frameOf(n), 1) << n;
  EXPECT_EQ(count("sound sndTik"), 2);
}

// The seventh arrival does not solve; the lighting after it does. Before the next frame acts on
// that, the last bar can be reached and key 1 pressed once more, with no bar left to draw.
TEST_F(Bars, Level13SolvedByTheLightingAfterTheSeventhArrival) {
  startLevel(13);
  play(taps("1 2 2 2 2 2 2  1 2 2 2 2 2  1 2 2  1 2 2 2 2 2 2 2  1 2 2 2  1 2 2 2 2 2 2 2 2  1 2"));
  play("frames 1\nexpect lvl 13");
  EXPECT_EQ(game().buttontel, 7);
  play(taps("1 2 2 2 2"));
  EXPECT_EQ(marked(), 8);
  play(taps("1") + "expect lvl 13\nframes 1\nexpect lvl 14\nexpect button1.visible 0\nexpect lv6.visible 0");
}

}  // namespace
}  // namespace drav
