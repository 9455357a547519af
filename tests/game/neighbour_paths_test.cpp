// Levels 15, 16, 20 and 35: paths built tap by tap, played through the pointer.

#include <algorithm>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

// "tap b1\ntap b4\n" from ("b", {1, 4}).
std::string taps(const std::string& prefix, const std::vector<int>& objects) {
  std::string script;
  for (int n : objects) script += "tap " + prefix + std::to_string(n) + "\n";
  return script;
}

class NeighbourPaths : public GameTest {
 protected:
  std::vector<int> entries(int count) {
    std::span<int> states = levelArray("blokArray").subspan(1, static_cast<size_t>(count));
    return std::vector<int>(states.begin(), states.end());
  }
  // The lines of a solving script but its last tap, and that tap.
  static std::pair<std::string, std::string> splitLastTap(int level) {
    std::istringstream in(solution(level));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    size_t last = lines.size();
    while (last > 0 && lines[last - 1].rfind("tap ", 0) != 0) --last;
    std::string before;
    for (size_t i = 0; i + 1 < last; ++i) before += lines[i] + "\n";
    return {before, lines[last - 1] + "\n"};
  }
  void expectTopControls(bool shown, const std::string& why) {
    SCOPED_TRACE(why);
    for (const char* name : {"quit", "quitbutton", "buttonhint", "buttonhintecht"})
      EXPECT_EQ(session->lookup(name)->visible(), shown) << name;
  }
};

// ---- Level 15 ----

// A tap that is no step leaves every ball as it was; the last ball replays its colour.
struct NoStepCase {
  const char* name;
  std::vector<int> path;  // the balls tapped first
  int tapped;
  int last;                 // the path's last ball, before and after
  const char* replayFrame;  // the frame that ball shows just after the tap
};

class Level15NoStep : public NeighbourPaths, public ::testing::WithParamInterface<NoStepCase> {};

TEST_P(Level15NoStep, ChangesNothingAndShowsWhereThePathEnds) {
  const NoStepCase& c = GetParam();
  start(Start::atLevel(15));
  play(taps("b", c.path) + "frames 20");
  std::vector<int> before = entries(13);
  play(taps("b", {c.tapped}));
  EXPECT_EQ(entries(13), before);
  EXPECT_EQ(levelField<int>("buttontel"), c.last);
  const std::string last = "b" + std::to_string(c.last);
  play("expect " + last + ".frame " + c.replayFrame + "\nexpect padeinde.visible 1\nexpect padeinde.x " +
       value(last + ".x") + "\nexpect padeinde.y " + value(last + ".y"));
  EXPECT_EQ(count("sound sndBip\n"), static_cast<int>(c.path.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Taps, Level15NoStep,
                         ::testing::Values(NoStepCase{"TheLastBallItself", {1, 4}, 4, 4, "2"},
                                           NoStepCase{"ABallOutOfReach", {1, 4}, 13, 4, "2"},
                                           NoStepCase{"ASecondRowNeighbourOfAnother", {2, 5}, 4, 5, "2"},
                                           // Back onto ball 1 darkens it: it replays its dark look.
                                           NoStepCase{"OutOfReachOfADarkLastBall", {1, 4, 1}, 2, 1, "10"}),
                         [](const ::testing::TestParamInfo<NoStepCase>& p) { return p.param.name; });

TEST_F(NeighbourPaths, Level15BallsFlipOnEveryVisitAndOnlyAllLitSolves) {
  start(Start::atLevel(15));
  play("expect padeinde.visible 0\nexpect b7.frame 17");
  EXPECT_EQ(value("teller.text"), "0 / 13");
  play(taps("b", {7, 4, 7}));
  EXPECT_EQ(levelArray("blokArray")[7], 0);  // visited twice: dark again
  EXPECT_EQ(levelArray("blokArray")[4], 1);
  // The line walked both ways is drav, the other lines of the path's end (ball 7) lead on, the
  // rest are faint; one ball is lit.
  EXPECT_EQ(value("teller.text"), "1 / 13");
  const std::vector<int> onward = {7, 10, 11};  // 5-7, 7-9, 7-10; line 6 is 4-7
  for (int n = 1; n <= 16; ++n) {
    const char* frame = n == 6 ? "3" : std::count(onward.begin(), onward.end(), n) ? "2" : "1";
    EXPECT_EQ(value("lijn" + std::to_string(n) + ".frame"), frame) << n;
  }
  auto [allButLast, last] = splitLastTap(15);
  start(Start::atLevel(15));
  play(allButLast + "frames 1\nexpect lvl 15\n" + last + "frames 1\nexpect lvl 16");
  EXPECT_FALSE(session->lookup("b1")->hasAnyListener());
  play(
      "expect b1.visible 0\nexpect padeinde.visible 0\nexpect lv7.visible 0\nexpect lijn1.visible 0\nexpect "
      "teller.visible 0");
}

// ---- Level 16 ----

// Every wrong tap clears the path and brings the controls back, even before the hint delay.
struct WrongTapCase {
  const char* name;
  int rightTaps;  // blocks 1 .. rightTaps tapped first
  int wrong;
};

class Level16WrongTap : public NeighbourPaths, public ::testing::WithParamInterface<WrongTapCase> {};

TEST_P(Level16WrongTap, ClearsThePathAndShowsTheControls) {
  const WrongTapCase& c = GetParam();
  start(Start::atLevel(16));
  std::vector<int> right;
  for (int n = 1; n <= c.rightTaps; ++n) right.push_back(n);
  play("frames 5\n" + taps("button", right) + "frames 20\n" + taps("button", {c.wrong}));
  EXPECT_EQ(levelField<int>("kliktel"), 0);
  for (int n = 1; n <= 35; ++n) EXPECT_EQ(value("blok" + std::to_string(n) + ".frame"), "1") << n;
  expectTopControls(true, "after the wrong tap");
  EXPECT_FALSE(game().hintbuttonheld);
  // The reset shows: the tapped block shakes, the blocks of the cleared path fade, the rest stay
  // still, and the start calls again.
  for (int n = 1; n <= 35; ++n) {
    const char* wipe = n == c.wrong ? "fout" : n <= c.rightTaps ? "wis" : "";
    EXPECT_EQ(value("blok" + std::to_string(n) + "/wis.label"), wipe) << n;
  }
  play("expect lv15/ring.visible 1");
  // The path starts afresh from block 1.
  play(taps("button", {1}) + "expect blok1.frame 2\nexpect lv15/ring.visible 0");
  EXPECT_EQ(levelField<int>("kliktel"), 1);
}

INSTANTIATE_TEST_SUITE_P(Taps, Level16WrongTap,
                         ::testing::Values(WrongTapCase{"BeforeAnyBlock", 0, 5},
                                           WrongTapCase{"ABlockAlreadyTapped", 3, 2},
                                           WrongTapCase{"SkippingABlock", 6, 8},
                                           WrongTapCase{"InTheTopRow", 16, 19}),
                         [](const ::testing::TestParamInfo<WrongTapCase>& p) { return p.param.name; });

// Only the untapped blocks beside the path's last block keep a bright dot, and the count of the
// path stands on that block; an empty path dims every dot but leaves the start.
struct WayCase {
  const char* name;
  int rightTaps;
  std::vector<int> bright;  // the blocks whose dot stays bright
};

class Level16Way : public NeighbourPaths, public ::testing::WithParamInterface<WayCase> {};

TEST_P(Level16Way, BrightensOnlyTheBlocksBesideThePathsEnd) {
  const WayCase& c = GetParam();
  start(Start::atLevel(16));
  std::vector<int> right;
  for (int n = 1; n <= c.rightTaps; ++n) right.push_back(n);
  play("frames 5\n" + taps("button", right));
  std::vector<int> bright;
  for (int n = 2; n <= 35; ++n) {
    if (value("bal" + std::to_string(n) + ".alpha") == "1") bright.push_back(n);
    // Each stop is numbered on from the start's 16, in the order of the path.
    EXPECT_EQ(value("bal" + std::to_string(n) + "/nr.text"), std::to_string(15 + n));
  }
  EXPECT_EQ(bright, c.bright);
  play(std::string("expect teller.visible ") + (c.rightTaps ? "1" : "0"));
  if (c.rightTaps == 0) return;
  EXPECT_EQ(value("teller.text"), std::to_string(c.rightTaps) + " / 35");
  EXPECT_EQ(value("teller.x"), value("blok" + std::to_string(c.rightTaps) + ".x"));
  // A wrong tap takes the count away and dims every dot again.
  play(taps("button", {1}) + "expect teller.visible 0\nexpect bal2.alpha 0.4");
}

INSTANTIATE_TEST_SUITE_P(Taps, Level16Way,
                         ::testing::Values(WayCase{"EmptyPath", 0, {}}, WayCase{"OnTheEdge", 3, {4, 24}},
                                           WayCase{"AtACorner", 5, {6}}, WayCase{"IntoTheSpiral", 20, {21}},
                                           WayCase{"BesideTheLastBlock", 34, {35}}),
                         [](const ::testing::TestParamInfo<WayCase>& p) { return p.param.name; });

// While the top row is tapped the hint button stays away: neither the hint delay running out nor
// closing a hint brings it over the row; the fifth block of the row brings all controls back.
TEST_F(NeighbourPaths, Level16KeepsTheHintButtonOffTheTopRowUntilItIsDone) {
  start(Start::atLevel(16));
  play(taps("button", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  expectTopControls(false, "the hint delay has not run out yet");
  play("frames 170");
  expectTopControls(false, "the hint delay ran out");

  start(Start::atLevel(16));
  // The open hint covers the middle of block 14; its lower edge is still free.
  play("frames 170\ntap buttonhintecht\nexpect hintveld.visible 1\n" +
       taps("button", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) + "press -240 -280\nrelease\nframes 20");
  ASSERT_EQ(levelField<int>("kliktel"), 14);
  expectTopControls(false, "a hint was open");
  play("tap hintveld\nframes 20\nexpect hintveld.visible 0");
  expectTopControls(false, "the hint was closed");
  play(taps("button", {15, 16, 17, 18}));
  expectTopControls(false, "the top row is not done");
  play(taps("button", {19}));
  expectTopControls(true, "the top row is done");
  play("frames 200");
  expectTopControls(true, "later on");
}

// The dots of the two top corner blocks stay clear of the quit and hint controls over them, on
// every shape of screen, and within their blocks.
class Level16CornerDots : public NeighbourPaths, public ::testing::WithParamInterface<int> {};

TEST_P(Level16CornerDots, StayClearOfTheControls) {
  start(Start::atLevel(16).sized(1080, GetParam()));
  play("frames 170");
  for (auto [block, control] : {std::pair{"15", "quit"}, std::pair{"19", "buttonhint"}}) {
    SCOPED_TRACE(block);
    const Rect dot = session->lookup(std::string("bal") + block + "/stip")->globalBounds();
    const Rect c = session->lookup(control)->globalBounds();
    const Rect card = session->lookup(std::string("blok") + block)->globalBounds();
    EXPECT_TRUE(dot.bottom() <= c.y || dot.y >= c.bottom() || dot.right() <= c.x || dot.x >= c.right());
    EXPECT_GE(dot.y, std::max(card.y, 0.0));
    EXPECT_LE(dot.bottom(), card.bottom());
    EXPECT_GT(dot.h, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, Level16CornerDots, ::testing::Values(1440, 2160, 2640));

TEST_F(NeighbourPaths, Level16OnlyTheLastBlockSolvesAndTheTeardownLeavesTheControlsFree) {
  auto [allButLast, last] = splitLastTap(16);
  start(Start::atLevel(16));
  play(allButLast + "frames 1\nexpect lvl 16\n" + last + "frames 1\nexpect lvl 17\nexpect lv15.visible 0");
  EXPECT_FALSE(session->lookup("button35")->hasAnyListener());
  EXPECT_FALSE(game().hintbuttonheld);
}

// ---- Level 20 ----

struct CellCase {
  const char* name;
  std::vector<int> before;  // cells tapped first
  int tapped;
  std::vector<int> lit;  // lit after the tap
  int last;              // buttontel after the tap
  const char* tappedFrame;
};

class Level20Taps : public NeighbourPaths, public ::testing::WithParamInterface<CellCase> {};

TEST_P(Level20Taps, LightClearOrLeaveTheCells) {
  const CellCase& c = GetParam();
  start(Start::atLevel(20));
  play(taps("button", c.before) + "frames 20\n" + taps("button", {c.tapped}));
  std::vector<int> expected(25, 0);
  for (int n : c.lit) expected[static_cast<size_t>(n - 1)] = 1;
  EXPECT_EQ(entries(25), expected);
  EXPECT_EQ(levelField<int>("buttontel"), c.last);
  // Every tap reaches its cell, the one under the mark of the path's end included.
  EXPECT_EQ(count("sound sndBip\n"), static_cast<int>(c.before.size()) + 1);
  play("expect button" + std::to_string(c.tapped) + ".frame " + c.tappedFrame);
  play(std::string("expect padeinde.visible ") + (c.last ? "1" : "0"));
  EXPECT_EQ(value("teller.text"), std::to_string(c.lit.size()) + " / 25");
  if (c.lit.empty()) {
    // Cell 1 flashes for a new start; every other cell but the one tapped is plain again.
    // (A tap before the start makes the start swell: it calls from frame 25.)
    if (c.tapped != 1) play(c.before.empty() ? "expect button1.label roep" : "expect button1.frame 24");
    for (int n = 2; n <= 25; ++n) {
      if (n == c.tapped) continue;
      EXPECT_EQ(value("button" + std::to_string(n) + ".frame"), "1") << n;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, Level20Taps,
    ::testing::Values(CellCase{"AnotherCellBeforeTheStartOnlyDarkens", {}, 12, {}, 0, "10"},
                      CellCase{"TheStartLights", {5}, 1, {1}, 1, "2"},
                      CellCase{"ANeighbourOfTheEndLights", {1, 4}, 5, {1, 4, 5}, 5, "2"},
                      CellCase{"ALitCellDoesNothing", {1, 4, 5}, 1, {1, 4, 5}, 5, "9"},
                      CellCase{"TheLastCellDoesNothing", {1, 4, 5}, 5, {1, 4, 5}, 5, "9"},
                      CellCase{"AnUnlitNonNeighbourClearsEveryCell", {1, 4, 5}, 16, {}, 0, "10"},
                      CellCase{"ANeighbourOfAnEarlierCellIsNoStep", {1, 4, 5}, 8, {}, 0, "10"}),
    [](const ::testing::TestParamInfo<CellCase>& p) { return p.param.name; });

// ---- Level 35 ----

struct TurnCase {
  const char* name;
  int pipe;
  int presses;
  int state;
  const char* frame;  // the frame the piece comes to rest on
};

class Level35Turns : public NeighbourPaths, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Level35Turns, PiecesCycleThroughTheirOwnStates) {
  const TurnCase& c = GetParam();
  start(Start::atLevel(35));
  for (int i = 0; i < c.presses; ++i) play("tap button" + std::to_string(c.pipe) + "\nframes 10");
  EXPECT_EQ(levelArray("blokArray")[static_cast<size_t>(c.pipe)], c.state);
  play("expect p" + std::to_string(c.pipe) + ".frame " + c.frame);
}

INSTANTIATE_TEST_SUITE_P(Pipes, Level35Turns,
                         ::testing::Values(TurnCase{"TwoStateOnce", 2, 1, 2, "7"},
                                           TurnCase{"TwoStateBackToOne", 2, 2, 1, "13"},
                                           TurnCase{"TwoStateNeverReachesThree", 2, 3, 2, "7"},
                                           TurnCase{"TurningThrice", 1, 3, 4, "19"},
                                           TurnCase{"TurningRoundToOne", 1, 4, 1, "25"},
                                           TurnCase{"TurningOnToTwoAgain", 1, 5, 2, "7"}),
                         [](const ::testing::TestParamInfo<TurnCase>& p) { return p.param.name; });

// The pieces the water from the start runs through show wet, and the end shows when it gets there.
struct WaterCase {
  const char* name;
  std::vector<int> presses;  // one button number a press
  std::vector<int> wet;
  const char* endFrame;
};

class Level35Water : public NeighbourPaths, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(Level35Water, ShowsHowFarTheWaterRuns) {
  const WaterCase& c = GetParam();
  start(Start::atLevel(35));
  play(taps("button", c.presses) + "frames 10");
  std::vector<int> wet;
  for (int k = 1; k <= 39; ++k)
    if (value("p" + std::to_string(k) + "/nat.visible") == "1") wet.push_back(k);
  EXPECT_EQ(wet, c.wet);
  play(std::string("expect uitloop.frame ") + c.endFrame);
  EXPECT_EQ(value("teller.text"), std::to_string(c.wet.size()) + " / 39");
  EXPECT_FALSE(levelField<bool>("b4state"));
}

INSTANTIATE_TEST_SUITE_P(
    Pipes, Level35Water,
    ::testing::Values(WaterCase{"TheFirstPieceMeetsTheStart", {}, {9}, "1"},
                      WaterCase{"TurnedAwayFromTheStart", {9}, {}, "1"},
                      WaterCase{"ATurnJoinsTheNextPieces", {8, 8}, {4, 8, 9}, "1"},
                      // The shortest way to the end leaves 22 pieces dry: the end shows the water
                      // but the pipe is not whole.
                      WaterCase{"AShortWayToTheEnd",
                                {8, 8, 4, 4, 4, 6, 39, 39, 14, 14, 14, 35, 33, 33, 12, 12, 12, 17, 36},
                                {4, 6, 8, 9, 10, 12, 13, 14, 16, 17, 20, 29, 30, 33, 35, 36, 39},
                                "2"}),
    [](const ::testing::TestParamInfo<WaterCase>& p) { return p.param.name; });

// The water rests exactly on the centre line and covers the whole of the tallest screen; taps
// after the solving one are silent and turn nothing.
TEST_F(NeighbourPaths, Level35TheWaterRisesOverTheTallestScreenAndLateTapsAreIgnored) {
  auto [allButLast, last] = splitLastTap(35);
  start(Start::atLevel(35).sized(1440, 6000));
  play(allButLast + last + "frames 5");
  EXPECT_TRUE(levelField<bool>("b4state"));
  // The moment the pipe is whole it shows: every piece wet, the end ringed, a pop.
  for (int k = 1; k <= 39; ++k) EXPECT_EQ(value("p" + std::to_string(k) + "/nat.visible"), "1") << k;
  play("expect uitloop.label vol");
  EXPECT_EQ(value("teller.text"), "39 / 39");
  EXPECT_EQ(count("sound sndPop\n"), 1);
  std::vector<int> solved = entries(39);
  const int bips = count("sound sndBip\n");
  play("tap button2\ntap button39\nframes 100\ntap button7\nexpect waterstraal.visible 1\nexpect lvl 35");
  EXPECT_EQ(entries(39), solved);
  EXPECT_EQ(count("sound sndBip\n"), bips);
  play("frames 27\nexpect lvl 35\nframes 1\nexpect lvl 36\nexpect water.y 0");
  Rect water = session->lookup("water")->globalBounds();
  EXPECT_LE(water.y, 0);
  EXPECT_GE(water.y + water.h, 6000);
  EXPECT_LE(water.x, 0);
  EXPECT_GE(water.x + water.w, 1440);
}

}  // namespace
}  // namespace drav
