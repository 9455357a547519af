// Levels 11, 14 and 46: bars dragged into a wave, blocks held and flung off the screen, lines
// drawn together by waving, all played through the pointer at 1080x2160 (half a screen height of
// 600 scene units).

#include <array>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

constexpr int kHalfHeight = 600;

class Gestures : public GameTest {
 protected:
  void startLevel(int n) {
    start(Start::atLevel(n));
    play("frames 20");
  }
  double x(const std::string& name) { return game().obj(name).x(); }
  double y(const std::string& name) { return game().obj(name).y(); }
  std::array<int, 5> slots() {
    return {levelField<int>("rem1"), levelField<int>("rem2"), levelField<int>("rem3"),
            levelField<int>("rem4"), levelField<int>("rem5")};
  }
  // The dots on the slots, left to right: 1 dark, 2 drav (the slot holds the bar the wave wants).
  std::string slotMarks() {
    std::string marks;
    for (int slot = 1; slot <= 5; ++slot) marks += value("l11ok" + std::to_string(slot) + ".frame");
    return marks;
  }
  static std::string moveTo(int px, int py) {
    return "move " + std::to_string(px) + " " + std::to_string(py) + "\n";
  }
};

// ---- Level 11 ----

TEST_F(Gestures, Level11IsJudgedOnlyByTheRelease) {
  startLevel(11);
  EXPECT_EQ(slotMarks(), "11111");
  play("drag bar1 0 240 12\ndrag bar5 -120 240 16");
  EXPECT_EQ(slots(), (std::array<int, 5>{2, 5, 3, 1, 4}));
  EXPECT_EQ(slotMarks(), "22112");
  // The wave stands while the finger is still down, and is gone again before it lets go; the dots
  // follow every trade, release or not.
  play("press bar1\n" + moveTo(0, 240) + "frames 5\nexpect lvl 11");
  EXPECT_EQ(slots(), (std::array<int, 5>{2, 5, 1, 3, 4}));
  EXPECT_EQ(slotMarks(), "22222");
  play(moveTo(-80, 240) + "release\nframes 1\nexpect lvl 11\nexpect bar1.x -120");
  EXPECT_EQ(slots(), (std::array<int, 5>{2, 1, 5, 3, 4}));
  EXPECT_EQ(slotMarks(), "21122");
  play("drag bar1 0 240 8\nexpect lvl 11\nframes 1\nexpect lvl 12");
  for (int k = 1; k <= 5; ++k) {
    const std::string bar = "bar" + std::to_string(k);
    EXPECT_FALSE(session->lookup(bar)->hasAnyListener()) << bar;
    EXPECT_FALSE(game().hasEventListener(Ev::Move, "L11_" + std::to_string(k) + "Move")) << bar;
    play("expect " + bar + ".frame 11");  // the dark transition
  }
  play("expect lv41.visible 0\nexpect lv11.visible 0\nexpect l11ok1.visible 0");
}

// A finger pressed beside the bars and lifted over one drags nothing: no tick, no flash.
TEST_F(Gestures, Level11ReleaseOverABarThatWasNotPressedDoesNothing) {
  startLevel(11);
  play("press 0 -350\nrelease bar3\nframes 1\nexpect bar3.frame 1");
  EXPECT_EQ(count("sound sndTik"), 0);
  play("tap bar3\nframes 1\nexpect bar3.frame 3");
  EXPECT_EQ(count("sound sndTik"), 1);
}

// One press, a list of pointer x's one move event each, then the release.
struct BarDragCase {
  const char* name;
  int bar;
  std::vector<int> moves;
  double xBeforeRelease;
  std::array<int, 5> slotsAfter;
};

class Level11Drags : public Gestures, public ::testing::WithParamInterface<BarDragCase> {};

TEST_P(Level11Drags, BarTradesPlacesWithItsNeighbours) {
  const BarDragCase& c = GetParam();
  startLevel(11);
  const std::string bar = "bar" + std::to_string(c.bar);
  std::string script = "press " + bar + "\n";
  for (int px : c.moves) script += moveTo(px, 240);
  play(script);
  EXPECT_EQ(x(bar), c.xBeforeRelease);
  play("release");
  EXPECT_EQ(slots(), c.slotsAfter);
  // Every bar stands on its slot after the release.
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_EQ(x("bar" + std::to_string(c.slotsAfter[slot - 1])), (slot - 3) * 120) << "slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(
    Level11, Level11Drags,
    ::testing::Values(
        BarDragCase{"LeftBarThroughEverySlot", 1, {-170, -50, 70, 190, 239}, 239, {2, 3, 4, 5, 1}},
        BarDragCase{"RightBarThroughEverySlot", 5, {170, 50, -70, -190, -239}, -239, {5, 1, 2, 3, 4}},
        BarDragCase{"OneSwapPerMoveEvent", 1, {200}, 200, {2, 1, 3, 4, 5}},
        BarDragCase{"JustShortOfHalfwaySwapsNothing", 3, {60, -60}, -60, {1, 2, 3, 4, 5}},
        // Beyond the outer slots a move is ignored and the bar keeps its last place.
        BarDragCase{"PastTheRightEndIsIgnored", 5, {200, 241, 400}, 200, {1, 2, 3, 4, 5}},
        BarDragCase{"PastTheLeftEndIsIgnored", 1, {-241, -260}, -240, {1, 2, 3, 4, 5}},
        BarDragCase{"FastMovePastTheEndLeavesTheBarShort", 4, {200, 300}, 200, {1, 2, 3, 5, 4}}),
    [](const ::testing::TestParamInfo<BarDragCase>& p) { return p.param.name; });

// ---- Level 14 ----

TEST_F(Gestures, Level14OneLongHoldInTheMiddleClearsTheScreen) {
  startLevel(14);
  playSolution(14);
  // The full gauge, its tick in the middle, stays up to the end.
  play("expect lvl 14\nexpect touchring.visible 1\nexpect touchring.frame 13\nframes 1\nexpect lvl 15");
  EXPECT_TRUE(levelField<bool>("solutioncheck"));
  EXPECT_FALSE(session->lookup("swipevlak")->hasAnyListener());
  for (int n = 1; n <= 23; ++n) play("expect b" + std::to_string(n) + ".visible 0");
}

// Wherever the finger is lifted, the hold ends and the blocks fly.
class Level14Releases : public Gestures, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level14Releases, LiftedFingerEndsTheHold) {
  startLevel(14);
  play("frames 150\npress swipevlak\nframes 30\nrelease " + std::string(GetParam()) + "\nframes 1");
  EXPECT_FALSE(levelField<bool>("b1state"));
  EXPECT_TRUE(levelField<bool>("b3state"));
  const double before = x("b3");
  play("frames 5\nexpect backstatus 5\nexpect hintveld.visible 0");
  EXPECT_LT(x("b3"), before);  // flung away from the middle, to the left
}

INSTANTIATE_TEST_SUITE_P(Level14, Level14Releases,
                         ::testing::Values("swipevlak", "quitbutton", "buttonhintecht", "500 0"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           const std::string where = p.param;
                           if (where == "500 0") return std::string("OffTheSurface");
                           return where;
                         });

// While the finger holds, the blocks that letting go now would fling off the screen are drav and
// the gauge shows their share in twelfths; after the release exactly those blocks leave.
struct HoldCase {
  const char* name;
  int px, py;
  int frames;
  int gaugeFrame;  // 1 for none of the blocks, 13 for every one
};

class Level14Gauge : public Gestures, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(Level14Gauge, DravBlocksAreTheOnesTheReleaseFlingsOff) {
  const HoldCase& c = GetParam();
  startLevel(14);
  play("press " + std::to_string(c.px) + " " + std::to_string(c.py) + "\nframes " + std::to_string(c.frames));
  EXPECT_EQ(value("touchring.frame"), std::to_string(c.gaugeFrame));
  std::array<bool, 23> drav{};
  for (int n = 1; n <= 23; ++n) drav[n - 1] = value("b" + std::to_string(n) + ".frame") == "2";
  // The hold cue gives way to the gauge; a full gauge stays through the fling that clears the
  // screen, any other stays as a miss.
  play("expect lv14.visible 0\nrelease\nframes 1\nexpect touchring.visible 1\nexpect lv14.visible 0");
  const bool full = c.gaugeFrame == 13;
  EXPECT_EQ(levelField<int>("missed") > 0, !full);
  // Until the blocks have stopped, or the level is solved and the next one opens.
  std::array<std::string, 23> shown{};
  for (int frame = 0; frame < 400; ++frame) {
    play("frames 1");
    for (int n = 1; n <= 23; ++n) shown[n - 1] = value("b" + std::to_string(n) + ".visible");
    if (game().lvl != 14) break;  // solved on this frame: its blocks are still the ones shown
  }
  for (int n = 1; n <= 23; ++n) EXPECT_EQ(shown[n - 1], drav[n - 1] ? "0" : "1") << "b" << n;
  if (game().lvl != 14) return;
  // The miss has faded and the cue is back.
  play("expect touchring.visible 0\nexpect lv14.visible 1");
  // A new hold starts from white blocks and an empty gauge.
  play("press 0 0\nframes 1\nexpect touchring.frame 1");
  for (int n = 1; n <= 23; ++n) play("expect b" + std::to_string(n) + ".frame 1");
}

INSTANTIATE_TEST_SUITE_P(Level14, Level14Gauge,
                         ::testing::Values(HoldCase{"LongHoldInTheMiddleFillsIt", 0, 0, 90, 13},
                                           HoldCase{"ShortHoldInTheMiddle", 0, 0, 60, 11},
                                           HoldCase{"HoldOnABlockNeverFillsIt", -172, 10, 150, 11}),
                         [](const ::testing::TestParamInfo<HoldCase>& p) { return p.param.name; });

// A tap too short to take a touch point is a miss too: the empty gauge shakes where the finger
// was and fades, then the cue comes back.
TEST_F(Gestures, Level14TapShowsAMissAtTheFinger) {
  startLevel(14);
  play("tap 120 -40\nframes 3\nexpect touchring.visible 1\nexpect touchring.frame 1\nexpect touchring.y -40");
  EXPECT_NE(x("touchring"), 120);
  EXPECT_LT(game().obj("touchring").alpha(), 1);
  play("frames 40\nexpect touchring.visible 0\nexpect touchring.alpha 1\nexpect lv14.visible 1");
}

TEST_F(Gestures, Level14PressStopsTheFlingAndAOneFrameHoldResumesIt) {
  startLevel(14);
  play("press swipevlak\nframes 40\nrelease\nframes 3");
  const double flungX = x("b3"), flungY = y("b3");
  // A press stops the blocks where they are.
  play("press swipevlak\nframes 1");
  EXPECT_EQ(x("b3"), flungX);
  EXPECT_EQ(y("b3"), flungY);
  EXPECT_FALSE(levelField<bool>("b3state"));
  // Lifted after one frame, the hold took no touch point: the old fling goes on.
  play("release\nframes 1");
  EXPECT_TRUE(levelField<bool>("b3state"));
  EXPECT_LT(x("b3"), flungX);
}

// ---- Level 46 ----

// The pointer's y on each frame of one hold, from a press in the middle.
struct WaveCase {
  const char* name;
  std::vector<int> ys;
  bool closing;  // the lines are closing in after the last frame
  int drawnIn;   // how far the bottom line has come up from the edge
};

std::vector<int> waveThen(std::vector<int> start, int restingFrames) {
  start.insert(start.end(), restingFrames, start.back());
  return start;
}

class Level46Waves : public Gestures, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(Level46Waves, ReversalsDrawTheLinesIn) {
  const WaveCase& c = GetParam();
  startLevel(46);
  std::string script = "press swipevlak\n";
  for (int py : c.ys) script += moveTo(0, py) + "frames 1\n";
  play(script);
  EXPECT_EQ(levelField<bool>("b7state"), c.closing);
  EXPECT_EQ(kHalfHeight - y("w5"), c.drawnIn);
  EXPECT_EQ(y("w1"), -y("w5"));
}

INSTANTIATE_TEST_SUITE_P(
    Level46, Level46Waves,
    ::testing::Values(
        WaveCase{"SteadyOneWayStartsNothing", {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}, false, 0},
        WaveCase{"FirstReversalStartsTheClosing", {0, 20, 40, 20, 0}, true, 2},
        WaveCase{"ReversalOfExactlyTenDoesNotCount", {0, 20, 40, 30, 20}, false, 0},
        WaveCase{"ReversalOfElevenCounts", {0, 20, 40, 29, 18}, true, 2},
        WaveCase{"NineteenFramesWithoutAReversalKeepIt", waveThen({0, 20, 40, 20}, 19), true, 38},
        WaveCase{"TwentyFramesWithoutAReversalStopIt", waveThen({0, 20, 40, 20}, 20), false, 40}),
    [](const ::testing::TestParamInfo<WaveCase>& p) { return p.param.name; });

// Any movement of the held finger swells the waves, a fast one more than a slow drag that draws
// nothing in, though the drav waves are drawn a little inside their lines; they settle back once
// the finger rests or is lifted.
TEST_F(Gestures, Level46FingerMovementSwellsTheWavesWithoutDrawingThemIn) {
  startLevel(46);
  auto height = [this] { return game().obj("w3").scaleY(); };
  std::string slow = "press swipevlak\n";
  for (int py = 0; py <= 60; py += 3) slow += moveTo(0, py) + "frames 1\n";
  play(slow);
  EXPECT_FALSE(levelField<bool>("b7state"));
  EXPECT_EQ(y("w5"), kHalfHeight);
  const double afterSlow = height();
  EXPECT_GT(afterSlow, 1.2);
  for (const char* line : {"w1", "w2", "w4", "w5"}) EXPECT_EQ(game().obj(line).scaleY(), afterSlow) << line;
  EXPECT_GT(std::stod(value("w1/e.y")), 5);
  EXPECT_LT(std::stod(value("w5/e.y")), -5);
  std::string fast;
  for (int i = 0; i < 10; ++i) fast += moveTo(0, i % 2 ? 0 : 60) + "frames 1\n";
  play(fast);
  EXPECT_GT(height(), afterSlow + 0.5);
  play("release\nframes 60\nexpect w1/e.y 0\nexpect w5/e.y 0");
  EXPECT_EQ(height(), 1);
}

// The mark under the finger and the chevrons answer each turn of the finger, and the mark stays
// drav only as long as the lines close in.
TEST_F(Gestures, Level46EachTurnOfTheFingerShowsOnTheMarkAndTheChevrons) {
  startLevel(46);
  play("expect l46finger.visible 0\npress swipevlak\n" + moveTo(0, 0) + "frames 1\n" + moveTo(0, 20) +
       "frames 1\n" + moveTo(0, 40) + "frames 1");
  play("expect l46finger.visible 1\nexpect l46finger.frame 1\nexpect rider1.frame 1\nexpect l46finger.y 40");
  play(moveTo(0, 20) + "frames 1");
  EXPECT_TRUE(levelField<bool>("b7state"));
  play("expect l46finger.frame 2\nexpect rider1.frame 2\nexpect rider5.frame 2");
  play("frames 9\nexpect l46finger.frame 11\nexpect rider1.frame 11\nframes 2\nexpect rider1.frame 1");
  play("frames 9");  // twenty frames without a turn
  EXPECT_FALSE(levelField<bool>("b7state"));
  play("expect l46finger.frame 1\nrelease\nframes 1\nexpect l46finger.visible 0");
}

TEST_F(Gestures, Level46LiftingTheFingerLetsTheLinesDriftBack) {
  startLevel(46);
  play("press swipevlak\n" + moveTo(0, 0) + "frames 1\n" + moveTo(0, 40) + "frames 1\n" + moveTo(0, 0) +
       "frames 11\nrelease\nframes 1");
  EXPECT_FALSE(levelField<bool>("b7state"));
  EXPECT_EQ(y("w5"), kHalfHeight - 18);  // ten frames in, one back out
  EXPECT_EQ(y("w4"), y("w5") / 2);
  EXPECT_EQ(y("w2"), -y("w4"));
  EXPECT_EQ(y("rider1"), y("w1"));
  EXPECT_EQ(y("rider5"), y("w5"));
  play("frames 8");
  EXPECT_EQ(y("w5"), kHalfHeight - 2);
  play("frames 5");
  EXPECT_EQ(y("w5"), kHalfHeight);
  EXPECT_EQ(y("w1"), -kHalfHeight);
}

TEST_F(Gestures, Level46SolvesWithTheLinesInTheBandAndHidesThem) {
  startLevel(46);
  playSolution(46);
  play("expect lvl 46\nframes 1\nexpect lvl 47");
  EXPECT_LE(y("w5"), 160);
  EXPECT_FALSE(session->lookup("swipevlak")->hasAnyListener());
  for (const char* name : {"w1", "w2", "w3", "w4", "w5", "rider1", "rider5", "lv40", "lv46", "l46finger"})
    play(std::string("expect ") + name + ".visible 0");
}

}  // namespace
}  // namespace drav
