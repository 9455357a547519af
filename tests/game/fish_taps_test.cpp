// Levels 5, 36 and 44, played through the pointer: the fish that swim the way they face, the
// column scrolled up to its topmost fish, and the fish turned into a square that is turned to grow.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

class FishTaps : public GameTest {
 protected:
  int bips() const { return count(" sound sndBip\n"); }
  double number(const std::string& name) { return std::stod(value(name)); }
};

// ---- Level 5 ----

// Cell n = 1 + row + 4 * column, 100 units apart, the grid centred on the screen.
int cellX(int cell) { return -150 + 100 * ((cell - 1) / 4); }
int cellY(int cell) { return -150 + 100 * ((cell - 1) % 4); }

// Each tap, then the ten frames its swim takes.
std::string swims(const std::vector<int>& cells) {
  std::string script;
  for (int cell : cells) script += "tap button" + std::to_string(cell) + "\nframes 10\n";
  return script;
}

class Level5 : public FishTaps {
 protected:
  void expectFishAt(int fish, int cell) {
    EXPECT_EQ(value("vis" + std::to_string(fish) + ".x"), std::to_string(cellX(cell))) << fish;
    EXPECT_EQ(value("vis" + std::to_string(fish) + ".y"), std::to_string(cellY(cell))) << fish;
    EXPECT_EQ(levelArray("blokArray")[cell], fish);
  }
};

TEST_F(Level5, SolvedBySixteenSwimsAwayAndTornDown) {
  start(Start::atLevel(5));
  playSolution(5);
  play("expect lvl 5\nframes 1\nexpect lvl 6\nexpect lv37.visible 0");
  EXPECT_EQ(bips(), 16);
  for (int cell = 1; cell <= 16; ++cell)
    EXPECT_FALSE(session->lookup("button" + std::to_string(cell))->hasAnyListener()) << cell;
}

TEST_F(Level5, AtTheStartOnlyTheFiveFishFacingOutMoveAndEachSwimsAway) {
  start(Start::atLevel(5));
  for (int cell = 1; cell <= 16; ++cell) {
    bool free = cell == 3 || cell == 5 || cell == 14 || cell == 15 || cell == 16;
    if (free) continue;
    play("tap button" + std::to_string(cell) + "\nframes 10");
    expectFishAt(cell, cell);
  }
  EXPECT_EQ(bips(), 11);  // a blocked fish bips all the same
  // ... and shakes a cross over itself, which is gone once it has played.
  play(
      "tap button1\nexpect l5blocked.frame 2\nexpect l5blocked.x -150\nexpect l5blocked.y -150\nframes 30\n"
      "expect l5blocked.frame 1");
  // Every swim away is drawn 800 units long, the one from the right edge too, so that it leaves
  // every screen before it is hidden.
  play("tap button14\nframes 9\nexpect vis14.x 950\nexpect vis14.y -50\nexpect vis14.visible 1");
  play("frames 1\nexpect vis14.visible 0");
  play("tap button5\nframes 9\nexpect vis5.y -950\nframes 1\nexpect vis5.visible 0");
  EXPECT_EQ(levelArray("blokArray")[14], 0);
  EXPECT_EQ(levelArray("blokArray")[5], 0);
}

TEST_F(Level5, FishStopsBeforeTheNextFishAndLeavesOnceThatOneHasGone) {
  start(Start::atLevel(5));
  play(swims({14, 15}) + "tap button13\nframes 5");
  EXPECT_GT(number("vis13.y"), cellY(14));  // beyond cell 14: a 200-unit swim
  play("frames 5");
  expectFishAt(13, 15);
  EXPECT_EQ(levelArray("blokArray")[13], 0);
  play(swims({16, 15}) + "expect vis13.visible 0");
  EXPECT_EQ(levelArray("blokArray")[15], 0);
}

// Fish 11 stops in cell 7; fish 10 stops in cell 11, faces down still, and swims away from there.
TEST_F(Level5, FishThatStoppedKeepsItsFacingAndOnlyItIsHiddenWhenItLeaves) {
  start(Start::atLevel(5));
  play(swims({3, 4, 8, 7, 11, 10}));
  expectFishAt(4, 3);
  expectFishAt(11, 7);
  expectFishAt(10, 11);
  play(swims({12, 11}));
  play("expect vis10.visible 0\nexpect vis11.visible 1");
  expectFishAt(11, 7);
  EXPECT_EQ(levelArray("blokArray")[11], 0);
}

// A second tap, on fish 5, some frames after the tap on fish 3.
struct SecondTap {
  const char* name;
  int framesBetween;
  bool landsTheFirst;  // fish 3 lands at once and fish 5 sets off in the same tap
  bool ignored;
};

class Level5SecondTap : public Level5, public ::testing::WithParamInterface<SecondTap> {};

TEST_P(Level5SecondTap, LandsTheSwimmingFishOrWaits) {
  const SecondTap& p = GetParam();
  start(Start::atLevel(5));
  play("tap button3\nframes " + std::to_string(p.framesBetween) + "\ntap button5");
  if (p.landsTheFirst) {
    EXPECT_EQ(value("vis3.x"), std::to_string(cellX(3) - 800));
    EXPECT_EQ(value("vis3.visible"), "0");
    EXPECT_EQ(levelArray("blokArray")[3], 0);
  }
  EXPECT_EQ(levelField<int>("buttontel"), p.ignored ? 3 : 5);
  EXPECT_EQ(bips(), p.ignored ? 1 : 2);
  play("frames 10");
  EXPECT_EQ(levelArray("blokArray")[5], p.ignored ? 5 : 0);
  EXPECT_EQ(levelArray("blokArray")[3], 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, Level5SecondTap,
                         ::testing::Values(SecondTap{"BeforeTheFirstDrawnFrame", 0, false, true},
                                           SecondTap{"AfterTheFirstDrawnFrame", 1, true, false},
                                           SecondTap{"AfterTheEighthDrawnFrame", 8, true, false},
                                           SecondTap{"AfterTheNinthDrawnFrame", 9, false, true},
                                           SecondTap{"AfterTheSwimEnded", 10, false, false}),
                         [](const ::testing::TestParamInfo<SecondTap>& c) { return c.param.name; });

// ---- Level 36 ----

// The column rests at y 0 with v1 on the band; fish k stands 150 units above fish k - 1.
const char* const kTopFishInPlace = "tap v5\nframes 20\ntap v9\nframes 20\ntap v11\nframes 20\n";

class Level36 : public FishTaps {
 protected:
  // Plays `script` and the frames after it one at a time; the frames it took the level to be solved.
  int framesToSuccess(const std::string& script) {
    play(script);
    for (int i = 1; i <= 60; ++i) {
      play("frames 1");
      if (game().lvl != 36) return i;
    }
    return -1;
  }
};

TEST_F(Level36, TheTopFishEscapesOnTheTwentiethFrameAfterTheTapAndTheFishFallSilent) {
  start(Start::atLevel(36));
  play(kTopFishInPlace);
  // Scrolled onto the band by the tap before, the top fish waits for one more.
  play("expect vissen.y 1500\nexpect v11.frame 1\nexpect lvl 36");
  EXPECT_EQ(framesToSuccess("tap v11"), 20);
  play("expect lv36.visible 0");
  for (int fish = 1; fish <= 11; ++fish)
    EXPECT_FALSE(session->lookup("v" + std::to_string(fish))->hasAnyListener()) << fish;
}

TEST_F(Level36, TappedFishScrollsOntoTheBandInTwentyFramesAndTapsWaitMeanwhile) {
  start(Start::atLevel(36));
  play("tap v5\nframes 1\nexpect vissen.y 0\nframes 1");
  EXPECT_GT(number("vissen.y"), 0);
  play("tap v9\ntap v11\nframes 18\nexpect vissen.y 600");
  EXPECT_EQ(bips(), 1);
  EXPECT_EQ(levelField<int>("rem2"), 5);
  // Back down to a lower fish works the same way.
  play("tap v2\nframes 20\nexpect vissen.y 150");
}

// The fish already on the band scrolls nowhere, but for twenty frames it holds every other tap
// and shakes its head, ending where it swam.
TEST_F(Level36, TapOnTheFishInPlaceScrollsNowhereAndHoldsTaps) {
  start(Start::atLevel(36));
  play("tap v1\nframes 3");
  EXPECT_NE(number("v1.x"), 0);
  play("frames 16\ntap v5\nframes 20\nexpect vissen.y 0\nexpect v1.x 0\nexpect shaking 0");
  EXPECT_EQ(bips(), 1);
  play("frames 1\ntap v5\nframes 20\nexpect vissen.y 600");
}

// The ring stands on the fish one up from the band, where a tap climbs, and moves on at the tap;
// once the crowned fish is on the band it rings that one. The arrow at the top edge stands while
// the crowned fish is above the screen, counting the fish still between it and the band.
TEST_F(Level36, RingMarksTheFishToTapNextAndTheTopArrowPointsToTheCrownedOne) {
  start(Start::atLevel(36));
  play(
      "frames 2\nexpect l36up.visible 1\nexpect l36up/n.text 10\nexpect l36mark.x -120\nexpect l36mark.y "
      "100");
  play("tap v1\nframes 20\nexpect l36mark.y 100");
  play("tap v5\nframes 1\nexpect l36up/n.text 6\nexpect l36mark.x -130\nexpect l36mark.y -500");
  play("frames 19\nexpect l36up.visible 1\ntap v9\nframes 20");
  // The crowned fish has come onto the screen: the arrow has done its work.
  play("expect l36up.visible 0\nexpect l36mark.y -1100\ntap v2\nframes 20\nexpect l36up.visible 1");
  play("tap v11\nframes 20\nexpect l36mark.y -1250\nexpect l36mark.visible 1\nexpect l36up.visible 0");
  play("tap v11\nframes 1\nexpect l36mark.visible 0");
}

// A tap during the escape, `after` frames into it.
struct EscapeTap {
  const char* name;
  int after;
  const char* fish;
  int framesToSuccess;  // counted from the tap
};

class Level36Escape : public Level36, public ::testing::WithParamInterface<EscapeTap> {};

TEST_P(Level36Escape, TapDuringTheEscapeRestartsItOrHalvesItsCount) {
  const EscapeTap& p = GetParam();
  start(Start::atLevel(36));
  play(std::string(kTopFishInPlace) + "tap v11\nframes " + std::to_string(p.after));
  EXPECT_EQ(framesToSuccess(std::string("tap ") + p.fish), p.framesToSuccess);
}

INSTANTIATE_TEST_SUITE_P(Taps, Level36Escape,
                         ::testing::Values(EscapeTap{"TopFishAgainRestartsTheEscape", 5, "v11", 20},
                                           EscapeTap{"OtherFishScrollsAlongAndBothCount", 5, "v10", 10}),
                         [](const ::testing::TestParamInfo<EscapeTap>& c) { return c.param.name; });

// ---- Level 44 ----

// Pointer lines that go round (cx, cy) at radius r from angle `from`, `sweep` degrees in steps of
// about 5 (clockwise positive), one move a frame, at least one. With `press`, a press at the first
// point starts them.
std::string arc(double cx, double cy, double r, double from, double sweep, bool press = true) {
  auto at = [&](double degrees) {
    double a = degrees * 3.14159265358979323846 / 180;
    return std::to_string(cx + r * std::cos(a)) + " " + std::to_string(cy + r * std::sin(a));
  };
  std::string script = press ? "press " + at(from) + "\n" : "";
  int steps = std::max(1, static_cast<int>(std::lround(std::fabs(sweep) / 5)));
  for (int i = 1; i <= steps; ++i) script += "frames 1\nmove " + at(from + sweep * i / steps) + "\n";
  return script;
}

class Level44 : public FishTaps {
 protected:
  void startLevel() {
    start(Start::atLevel(44));
    play("frames 20");
  }
  DisplayObject& object(const std::string& name) { return *session->lookup(name); }
  // Fish 2 .. 4 set facing the middle; fish 1, at -45 degrees, is left to the pointer.
  void setThreeFish() {
    object("klok2").setRotation(-90);
    object("klok3").setRotation(90);
    object("klok4").setRotation(180);
  }
  void formSquare() {
    setThreeFish();
    object("klok1").setRotation(0);
    play("tap klok1");
    ASSERT_EQ(value("vier2.visible"), "1");
  }
  double squareScale() { return object("vier2").scaleX(); }
};

TEST_F(Level44, SolvedByTurningTheSquareAndTornDown) {
  start(Start::atLevel(44));
  playSolution(44);
  play("frames 1\nexpect lvl 45");
  for (const char* name : {"klok1", "klok2", "klok3", "klok4", "lv18", "lv44hint"})
    EXPECT_EQ(value(std::string(name) + ".visible"), "0") << name;
  for (const char* name : {"klok1", "klok2", "klok3", "klok4", "vier2"})
    EXPECT_FALSE(object(name).hasAnyListener()) << name;
  for (int k = 1; k <= 5; ++k)
    EXPECT_FALSE(game().hasEventListener(Ev::Move, "L18" + std::to_string(k) + "onMouseMove"));
  EXPECT_GT(squareScale(), 2.35);
}

struct Rounding {
  const char* name;
  double rotation, rounded;
};

class Level44Rounding : public Level44, public ::testing::WithParamInterface<Rounding> {};

TEST_P(Level44Rounding, ReleaseLeavesTheFishOnTheNearestFifteenHalvesUp) {
  startLevel();
  object("klok1").setRotation(GetParam().rotation);
  play("tap klok1");
  EXPECT_EQ(object("klok1").rotation(), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Angles, Level44Rounding,
                         ::testing::Values(Rounding{"FiftyTwo", 52, 45}, Rounding{"FiftyThree", 53, 60},
                                           Rounding{"MinusSevenAndAHalf", -7.5, 0},
                                           Rounding{"MinusSevenAndAHalfAndABit", -7.6, -15},
                                           Rounding{"NearlyHalfATurn", 172.5, 180}),
                         [](const ::testing::TestParamInfo<Rounding>& c) { return c.param.name; });

TEST_F(Level44, FishFollowsThePointerRoundItsCentreButNotAJump) {
  startLevel();
  // Pressed 70 units ahead of its snout and turned 45 degrees clockwise.
  play(arc(-160, 0, 70, -45, 45));
  EXPECT_NEAR(object("klok1").rotation(), 0, 2);
  // A jump of 20 degrees between two moves turns nothing, and the ring shaking round the fish
  // says so.
  play("expect l44fast.frame 1\nframes 1\nmove -94.2 23.9\nexpect l44fast.frame 2\nexpect l44fast.x -160");
  EXPECT_NEAR(object("klok1").rotation(), 0, 2);
  play("release\nexpect vier2.visible 0");
  EXPECT_EQ(object("klok1").rotation(), 0);
}

TEST_F(Level44, SquareAppearsOnTheReleaseThatCompletesItAndFixesTheFish) {
  startLevel();
  setThreeFish();
  play(arc(-160, 0, 70, -45, 45) + "expect vier2.visible 0");
  EXPECT_EQ(object("klok1/bek").alpha(), 0.35);
  play("release\nexpect vier2.visible 1");
  for (const char* name : {"klok1", "klok2", "klok3", "klok4"}) {
    EXPECT_EQ(object(std::string(name) + "/bek").alpha(), 1) << name;
    EXPECT_FALSE(object(name).hasAnyListener()) << name;
  }
  // The fish stay as they are.
  play(arc(0, -160, 70, 90, 90) + "release");
  EXPECT_EQ(object("klok3").rotation(), 90);
}

// The ticks round the square count its growth in twelfths of the way to its full size, the
// outline of which turns with it; turning back takes no tick away.
TEST_F(Level44, TicksCountTheSquaresGrowthAndItsOutlineTurnsWithIt) {
  startLevel();
  formSquare();
  play("expect l44ticks.visible 1\nexpect l44ticks.frame 1\nexpect l44ghost.visible 1");
  play("expect lv18.visible 0\nexpect lv44hint.visible 0");
  play(arc(0, 0, 80, 90, 100));
  ASSERT_NEAR(squareScale(), 1.5, 0.02);  // four twelfths and a half
  play("expect l44ticks.frame 5");
  EXPECT_EQ(object("l44ghost").rotation(), object("vier2").rotation());
  play("release\n" + arc(0, 0, 80, 190, -90) + "release\nexpect l44ticks.frame 5");
  EXPECT_EQ(object("l44ghost").rotation(), object("vier2").rotation());
  // A jump round the square turns nothing (it still grows it): the ring shakes round it, at the
  // size it had.
  play(arc(0, 0, 80, 90, 5));
  const double scale = squareScale();
  play("frames 1\nmove -45.9 65.5\nexpect l44fast.frame 2");
  EXPECT_EQ(object("l44fast").scaleX(), scale);
  EXPECT_EQ(game().lvl, 44);
}

// Turns of the square, each a drag of its own from the angle of its press.
struct SquareTurns {
  const char* name;
  std::vector<double> sweeps;
  double scale;
};

class Level44Square : public Level44, public ::testing::WithParamInterface<SquareTurns> {};

TEST_P(Level44Square, GrowsOnlyByItsClockwiseTurning) {
  startLevel();
  formSquare();
  double from = 90;  // below the centre: from 0 degrees the first move of each drag would grow it
  for (double sweep : GetParam().sweeps) {
    play(arc(0, 0, 80, from, sweep) + "release");
    from += sweep;
  }
  ASSERT_EQ(game().lvl, 44) << "solved already";
  EXPECT_NEAR(squareScale(), GetParam().scale, 0.02);
  EXPECT_EQ(object("vier2").scaleY(), squareScale());
  double rotation = object("vier2").rotation();
  EXPECT_GE(rotation, 0);
  EXPECT_LE(rotation, 90);
  EXPECT_EQ(rotation, 5 * std::floor(rotation / 5 + 0.5));
}

INSTANTIATE_TEST_SUITE_P(Turns, Level44Square,
                         ::testing::Values(SquareTurns{"Clockwise", {90}, 1.45},
                                           SquareTurns{"BackAndForth", {90, -90, 90}, 1.9},
                                           SquareTurns{"AnticlockwiseTwiceRound", {-720}, 1},
                                           SquareTurns{"PressedAgainAndAgain", {2, 2, 2, 2, 2, 2}, 1.06}),
                         [](const ::testing::TestParamInfo<SquareTurns>& c) { return c.param.name; });

}  // namespace
}  // namespace drav
