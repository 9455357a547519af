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

constexpr int kDarkFrame = 9;     // where the dark transition rests
constexpr int kLitFrame = 10;     // where the drav transition starts
constexpr int kCaughtFrame = 23;  // where level 13's caught look rests

class Bars : public GameTest {
 protected:
  void startLevel(int n) {
    start(Start::atLevel(n));
    play("frames 20");
  }
  int frameOf(int n) { return std::stoi(value(bar(n) + ".frame")); }
  DisplayObject& object(const std::string& name) { return *session->lookup(name); }
  int marked() {
    int count = 0;
    for (int n = 1; n <= 8; ++n) count += levelArray("blokArray")[n];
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
  EXPECT_EQ(levelField<int>("rem3"), 7);
  // A new draw clears the walker and the old target.
  play(taps("1") + "expect bar7.frame 1\nexpect bar3.frame 1\nexpect bar4.frame " +
       std::to_string(kLitFrame));
  EXPECT_EQ(levelField<int>("rem3"), 9);
  play(taps("2 2 2 2") + "frames 1");
  EXPECT_EQ(levelField<int>("rem3"), 5);
  play(taps("2") + "frames 10\nexpect bar4.frame " + std::to_string(kCaughtFrame));
  EXPECT_EQ(levelArray("blokArray")[4], 1);
  EXPECT_EQ(levelField<int>("buttontel"), 1);
  EXPECT_EQ(levelField<int>("rem1"), 0);
  for (int n = 5; n <= 8; ++n) EXPECT_EQ(frameOf(n), 1) << n;
  EXPECT_EQ(count("sound sndTik"), 9);
}

// The walker replays a done bar it passes, and leaves it done and dark.
TEST_F(Bars, Level13WalkerPassesDoneBarsWithoutUndoingThem) {
  startLevel(13);
  play(taps("1 2 2 2 2 2 2  1 2 2 2 2 2  1 2 2") + "frames 10");  // bars 3, 4 and 7 done
  play(taps("1 2 2") + "expect bar7.frame 2");
  EXPECT_EQ(levelField<int>("rem3"), 7);
  play(taps("2") + "frames 10");
  EXPECT_EQ(frameOf(7), kCaughtFrame);
  EXPECT_EQ(frameOf(8), 1);
  EXPECT_EQ(marked(), 3);
}

// The title counts the caught bars; key 2 with nothing lit rings key 1; a caught bar the walker
// stood on shows caught again once a new draw sends the walker back below.
TEST_F(Bars, Level13CountsCaughtBarsAndRingsKeyOneWhenNothingIsLit) {
  startLevel(13);
  play(taps("2") + "expect button1.label wenk\nexpect lv6/count.text 0/8");
  play(taps("1 2 2 2 2 2 2") + "frames 10\nexpect lv6/count.text 1/8");
  play(taps("1 2 2 2 2 2  1 2 2") + "frames 10\nexpect lv6/count.text 3/8");  // bars 4 and 7
  play(taps("1 2 2") + "expect bar7.frame 2");
  play(taps("1") + "frames 1\nexpect bar7.frame " + std::to_string(kCaughtFrame));
  EXPECT_EQ(value("button1.label"), "");
}

// The walker waits drawn under the bottom bar until its first step, and is back there once it
// reaches the lit bar or a new draw sends it down.
TEST_F(Bars, Level13WalkerShowsBelowTheBarsOnlyWhileItWaits) {
  startLevel(13);
  play("expect lv6/walker.visible 1\n" + taps("2 1") + "expect lv6/walker.visible 1");
  play(taps("2") + "expect lv6/walker.visible 0");
  play(taps("1") + "expect lv6/walker.visible 1");
  play(taps("2 2 2 2") + "expect lv6/walker.visible 0\n" + taps("2") + "expect lv6/walker.visible 1");
  EXPECT_EQ(levelField<int>("buttontel"), 1);
}

// A new draw that sends a climbing walker back below shows it falling from the bar it stood on; one
// that finds it waiting below shows no fall.
TEST_F(Bars, Level13WalkerSentBackFallsFromItsBar) {
  startLevel(13);
  play(taps("1") + "frames 12\nexpect fall.frame 1\n" + taps("2 2 2 1") + "frames 1");
  EXPECT_GT(std::stoi(value("fall.frame")), 1);
  EXPECT_EQ(object("fall").y(), object("bar6").y());
  EXPECT_EQ(object("fall").scaleY(), object("bar6").scaleY());
}

TEST_F(Bars, Level13StepKeyWithNothingLitOnlyTicks) {
  startLevel(13);
  play(taps("2 2") + "expect button2.frame 2");
  EXPECT_EQ(levelField<int>("rem3"), 9);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(frameOf(n), 1) << n;
  EXPECT_EQ(count("sound sndTik"), 2);
}

// The seventh arrival does not solve; the lighting after it does. Before the next frame acts on
// that, the last bar can be reached and key 1 pressed once more, with no bar left to draw.
TEST_F(Bars, Level13SolvedByTheLightingAfterTheSeventhArrival) {
  startLevel(13);
  play(taps("1 2 2 2 2 2 2  1 2 2 2 2 2  1 2 2  1 2 2 2 2 2 2 2  1 2 2 2  1 2 2 2 2 2 2 2 2  1 2"));
  play("frames 1\nexpect lvl 13");
  EXPECT_EQ(levelField<int>("buttontel"), 7);
  play(taps("1 2 2 2 2"));
  EXPECT_EQ(marked(), 8);
  play(taps("1") + "expect lvl 13\nframes 1\nexpect lvl 14\nexpect button1.visible 0\nexpect lv6.visible 0");
}

// ---- Level 27 ----

struct KeyCase {
  const char* name;
  std::vector<int> confirmed;  // before the taps
  const char* keys;
  int lit;
  int confirmedAfter;
  bool solved;
};

class Level27Keys : public Bars, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Level27Keys, KeysLightMoveAndConfirm) {
  const KeyCase& c = GetParam();
  startLevel(27);
  for (int n : c.confirmed) levelArray("blokArray")[n] = 1;
  play(taps(c.keys));
  EXPECT_EQ(levelField<int>("buttontel"), c.lit);
  EXPECT_EQ(marked(), c.confirmedAfter);
  EXPECT_EQ(game().levelsuccess, c.solved);
  EXPECT_EQ(count("sound sndTik"), static_cast<int>((std::string(c.keys).size() + 1) / 2));
}

INSTANTIATE_TEST_SUITE_P(
    Level27, Level27Keys,
    ::testing::Values(KeyCase{"UpStopsAtTheTopBar", {}, "3 1 1 1 1 1 1 1 1 1", 1, 0, false},
                      KeyCase{"StartAgainRestartsAtTheBottom", {}, "3 1 1 3", 8, 0, false},
                      KeyCase{"UpWithNothingLitLightsNothing", {}, "1", 0, 0, false},
                      KeyCase{"ConfirmWithNothingLitDoesNothing", {}, "2", 0, 0, false},
                      KeyCase{"ConfirmingTwiceChangesNothing", {8}, "3 2 2", 0, 1, false},
                      KeyCase{"StartSolvesWithTheTopSevenConfirmed", {1, 2, 3, 4, 5, 6, 7}, "3", 8, 7, true},
                      KeyCase{
                          "UpSolvesOnTheOnlyUnconfirmedBar", {1, 2, 3, 5, 6, 7, 8}, "3 1 1 1 1", 4, 7, true}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return p.param.name; });

// Key 1 or 2 with no bar lit rings key 3, the key that lights one; with a bar lit, neither does.
TEST_F(Bars, Level27KeysWithNothingLitRingTheStartKey) {
  startLevel(27);
  for (const char* key : {"1", "2"}) {
    play("frames 20" + std::string("\n") + taps(key) + "expect button3.label wenk");
    EXPECT_EQ(levelField<int>("buttontel"), 0) << key;
  }
  play("frames 20\n" + taps("3 1") + "frames 1");
  EXPECT_EQ(value("button3.label"), "");
  play(taps("2") + "frames 1");  // the confirmation leaves nothing lit, but it did work a bar
  EXPECT_EQ(value("button3.label"), "");
}

// A confirmed bar is dark, the lit one drav: the light passing over a confirmed bar leaves it
// dark again, and a bar lit before key 3 keeps its light until key 1 clears it.
TEST_F(Bars, Level27ConfirmedBarsNeverLookLit) {
  startLevel(27);
  play(taps("3") + "expect bar8.frame " + std::to_string(kLitFrame));
  play(taps("2") + "frames 10\nexpect bar8.frame " + std::to_string(kDarkFrame));
  play(taps("3") + "expect bar8.frame " + std::to_string(kLitFrame));
  play(taps("1") + "expect bar8.frame " + std::to_string(kDarkFrame) + "\nexpect bar7.frame " +
       std::to_string(kLitFrame));
  play(taps("1 3") + "expect bar6.frame " + std::to_string(kLitFrame) + "\nexpect bar8.frame " +
       std::to_string(kLitFrame));
  play(taps("1") + "expect bar6.frame 1\nexpect bar7.frame " + std::to_string(kLitFrame));
  EXPECT_EQ(marked(), 1);
}

}  // namespace
}  // namespace drav
