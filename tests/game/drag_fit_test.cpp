// Levels 25, 28, 30 and 42: objects dragged to fixed places, played through the pointer. The
// tests run on a 600-pixel-wide screen, where scene units are pixels, so that a release set
// exactly on half a grid step stays exactly there.

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

std::string at(double x, double y) {
  std::ostringstream out;
  out << x << " " << y;
  return out.str();
}

// Press the object, move it to (x, y) and let go there.
std::string dropAt(const std::string& object, double x, double y) {
  return "press " + object + "\nmove " + at(x, y) + "\nrelease\n";
}

class DragFit : public GameTest {
 protected:
  void startLevel(int n, int height = 1200) {
    start(Start::atLevel(n).sized(600, height));
    play("frames 1");
  }
  void expectAt(const std::string& object, double x, double y) {
    EXPECT_DOUBLE_EQ(session->lookup(object)->x(), x) << object;
    EXPECT_DOUBLE_EQ(session->lookup(object)->y(), y) << object;
  }
  bool listened(const std::string& object) { return session->lookup(object)->hasAnyListener(); }
};

// ---- The snap grid and its windows ----

struct DropCase {
  const char* name;
  int level;
  const char* object;
  double x, y;                // where the finger lets go
  double snappedX, snappedY;  // where the object then stands
  bool counts;                // whether the drop lands in the object's window
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DragFitDrops : public DragFit, public ::testing::WithParamInterface<DropCase> {
 protected:
  // What a counted drop shows: the digit solid, the ball or tail gone into its place.
  bool landed(const DropCase& c) {
    const std::string object = c.object;
    if (c.level == 25) return value(c.y > 0 ? "vlak/deelvlak2.alpha" : "vlak/deelvlak5.alpha") == "1";
    return value(object + ".visible") == "0";
  }
};

TEST_P(DragFitDrops, SnapsHalvesUpAndCountsOnlyInsideTheWindow) {
  const DropCase& c = GetParam();
  startLevel(c.level);
  play(dropAt(c.object, c.x, c.y));
  expectAt(c.object, c.snappedX, c.snappedY);
  EXPECT_EQ(landed(c), c.counts);
  // A miss stays where it snapped and can be taken again.
  if (!c.counts) {
    EXPECT_TRUE(listened(c.object));
  }
  play("frames 1\nexpect lvl " + std::to_string(c.level));
}

INSTANTIATE_TEST_SUITE_P(
    Grids, DragFitDrops,
    ::testing::Values(DropCase{"SheetHalfStepLeftGoesUpOntoTheTwo", 25, "vlak", -150, 130, -140, 140, true},
                      DropCase{"SheetHalfStepRightOfTheTwoMisses", 25, "vlak", -130, 150, -120, 160, false},
                      DropCase{"SheetHalvesGoUpOntoTheFive", 25, "vlak", 130, -190, 140, -180, true},
                      DropCase{"SheetHalfStepRightOfTheFiveMisses", 25, "vlak", 150, -170, 160, -160, false},
                      DropCase{"BallHalvesGoUpIntoTheFirstRing", 30, "bol1", -210, -210, -200, -200, true},
                      DropCase{"BallHalfStepAboveTheRingMisses", 30, "bol1", -190, -190, -180, -180, false},
                      DropCase{"TailHalvesGoUpOntoItsPlace", 42, "vin1", -84, -12, -72, 0, true},
                      DropCase{"TailHalfStepRightOfItsPlaceMisses", 42, "vin1", -60, 12, -48, 24, false},
                      DropCase{"TailBelowGoesUpOntoItsPlace", 42, "vin4", -12, 60, 0, 72, true},
                      DropCase{"TailHalfStepBelowItsPlaceMisses", 42, "vin4", 0, 84, 0, 96, false}),
    [](const ::testing::TestParamInfo<DropCase>& p) { return p.param.name; });

// ---- Level 25 ----

// A placed digit lies on its outline: the two are drawn about the same centre on the screen.
TEST_F(DragFit, Level25DigitsLandOnTheirOutlines) {
  startLevel(25);
  for (const auto& [x, y, digit, outline] :
       {std::tuple{-140, 140, "vlak/deelvlak2", "s2"}, std::tuple{140, -180, "vlak/deelvlak5", "s5"}}) {
    play(dropAt("vlak", x, y));
    const Point placed = session->lookup(digit)->globalBounds().centre();
    const Point drawn = session->lookup(outline)->globalBounds().centre();
    EXPECT_NEAR(placed.x, drawn.x, 0.5) << outline;
    EXPECT_NEAR(placed.y, drawn.y, 0.5) << outline;
  }
}

TEST_F(DragFit, Level25PlacesEachDigitOnceInEitherOrder) {
  startLevel(25);
  play("expect vlak/deelvlak2.alpha 0.4\nexpect vlak/deelvlak5.alpha 0.4");
  play(dropAt("vlak", 140, -180) + "expect s5.visible 0\nexpect vlak/deelvlak5.alpha 1\nexpect s2.visible 1");
  // Moved on and dropped on the 5 again: the 5 stays placed and nothing else changes.
  play(dropAt("vlak", 0, 0) + "expect vlak/deelvlak5.alpha 1");
  play(dropAt("vlak", 140, -180) + "frames 1\nexpect lvl 25\nexpect vlak/deelvlak2.alpha 0.4");
  play(dropAt("vlak", -140, 140) +
       "expect vlak/deelvlak2.alpha 1\nexpect s2.visible 0\nframes 1\nexpect lvl 26");
  EXPECT_FALSE(listened("vlak"));
  EXPECT_FALSE(game().hasEventListener(Ev::Move, "L464onMouseMove"));
}

// An outline is lit while a release would place its digit there, and only then.
TEST_F(DragFit, Level25OutlineLightsWhileTheSheetWouldFitThere) {
  startLevel(25);
  play("press vlak\nmove -131 149\nexpect s2.frame 2\nexpect s5.frame 1");
  play("move -129 140\nexpect s2.frame 1");
  play("move 149 -171\nexpect s5.frame 2\nexpect s2.frame 1");
  play("release\nexpect s5.frame 1\nexpect s5.visible 0");
  // A placed digit's outline stays dark when the sheet comes back over it.
  play("press vlak\nmove 140 -180\nexpect s5.frame 1\nmove -140 140\nexpect s2.frame 2");
}

// ---- Level 28 ----

class DragFitBox : public DragFit {
 protected:
  DisplayObject& box() { return *session->lookup("blok"); }
  // A move to where the box stands plus the offset, which the box then covers a 32nd of.
  void moveBy(double dx, double dy) { play("move " + at(box().x() + dx, box().y() + dy)); }
};

// The first hint sends the player to the box, which stands over the touch surface.
TEST_F(DragFitBox, Level28PressOnTheBoxStartsTheChase) {
  startLevel(28);
  play("press blok\nmove 64 -96");
  expectAt("blok", 2, -3);
  EXPECT_TRUE(game().hasEventListener(Ev::Move, "L18MouseMove"));
}

// Lifted over a control, the finger lets go of the box all the same: it glides back.
TEST_F(DragFitBox, Level28AFingerLiftedOverTheQuitControlLetsGo) {
  startLevel(28);
  play("press blok\nmove 64 -96\nrelease quitbutton");
  EXPECT_FALSE(game().hasEventListener(Ev::Move, "L18MouseMove"));
  EXPECT_TRUE(levelField<bool>("b1state"));
}

// The handle goes under the finger while it is down, lying along the line from the middle, and
// once the finger is up it goes on round the circle from there; the circle and the marks of the
// size to reach stay put on the screen while the box is chased.
TEST_F(DragFitBox, Level28HandleFollowsTheFingerAndGoesOnFromWhereItWasLeft) {
  startLevel(28);
  play("press 0 240\nmove 0 -200");
  expectAt("greep", 0, -200);
  EXPECT_DOUBLE_EQ(session->lookup("greep")->rotation(), -90);
  play("move -150 150\nframes 5");
  expectAt("greep", -150, 150);
  EXPECT_DOUBLE_EQ(session->lookup("greep")->rotation(), 135);
  EXPECT_NE(box().x(), 0);
  expectAt("doel", 0, 0);
  expectAt("lv28", 0, 0);
  play("release\nframes 1");
  EXPECT_DOUBLE_EQ(session->lookup("greep")->rotation(), 138);
  const double a = 138 * std::numbers::pi / 180;
  expectAt("greep", 236 * std::cos(a), 236 * std::sin(a));
}

TEST_F(DragFitBox, Level28GrowsOnlyOnFiveDiagonalMovesInARow) {
  startLevel(28);
  const double width = box().width();
  // The bar of growths made so far starts empty.
  play("expect doel/meter.visible 0\npress 100 100");
  for (int i = 0; i < 4; ++i) moveBy(40, -40);
  EXPECT_EQ(levelField<int>("rem1"), 4);
  moveBy(200, 30);  // within 32 units of the box vertically: the count starts again
  EXPECT_EQ(levelField<int>("rem1"), 0);
  for (int i = 0; i < 4; ++i) moveBy(-40, 40);
  EXPECT_DOUBLE_EQ(box().width(), width);
  moveBy(-40, 40);
  EXPECT_DOUBLE_EQ(box().width(), width + 3);
  EXPECT_DOUBLE_EQ(box().height(), (width + 3) * 2);
  EXPECT_EQ(levelField<int>("rem1"), 0);
  play("expect doel/meter.visible 1");
  EXPECT_NEAR(session->lookup("doel/meter")->scaleX(), 1 / 49.5, 1e-9);
}

TEST_F(DragFitBox, Level28GlidesBackToTheMiddleInTenFramesKeepingItsSize) {
  startLevel(28);
  play("press 250 250");
  for (int i = 0; i < 5; ++i) play("move 250 250");
  const double x = box().x(), y = box().y(), width = box().width();
  play("release");
  for (int i = 9; i >= 1; --i) {
    // A new chase during the glide does not hold the box off it.
    if (i == 5) play("press 250 -250\nmove 280 -280");
    play("frames 1");
    EXPECT_NEAR(box().x(), x * i * i / 81, 1e-9) << i;
    EXPECT_NEAR(box().y(), y * i * i / 81, 1e-9) << i;
  }
  play("frames 1");
  expectAt("blok", 0, 0);
  EXPECT_FALSE(levelField<bool>("b1state"));
  EXPECT_DOUBLE_EQ(box().width(), width);
}

// The box takes the screen's shape, starts fifty growths short of the limit, which its marks show,
// and the growth past the limit fills the screen at once.
struct ScreenCase {
  const char* name;
  int height;    // on a 600-wide screen; half of it is H
  double ratio;  // the box's height to its width
  double limit;  // the width past which the box fills the screen
};

class DragFitBoxScreens : public DragFitBox, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  void growOnce() {
    for (int i = 0; i < 5; ++i) moveBy(40, 40);
  }
};

TEST_P(DragFitBoxScreens, Level28FiftyGrowthsFillTheScreen) {
  const ScreenCase& c = GetParam();
  startLevel(28, c.height);
  EXPECT_DOUBLE_EQ(levelField<double>("myfact"), c.ratio);
  EXPECT_DOUBLE_EQ(session->lookup("doel")->width(), c.limit);
  EXPECT_NEAR(box().height(), box().width() * c.ratio, 1e-9);
  play("press 100 100");
  for (int i = 0; i < 49; ++i) growOnce();
  EXPECT_LT(box().width(), c.limit);
  // One growth short, the bar is all but full on every screen.
  EXPECT_NEAR(session->lookup("doel/meter")->scaleX(), 49 / 49.5, 1e-9);
  play("frames 1\nexpect lvl 28");
  growOnce();
  const double side = 2.5 * (c.height / 2);
  EXPECT_DOUBLE_EQ(box().width(), side);
  EXPECT_DOUBLE_EQ(box().height(), side);
  expectAt("blok", 0, 0);
  play(
      "frames 1\nexpect lvl 29\nexpect doel.visible 0\nframes 29\nexpect frame l28\nframes 1\nexpect frame "
      "l29");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DragFitBoxScreens,
    ::testing::Values(ScreenCase{"Phone1to2TallerThanTheScreen", 1200, 2, 600},
                      ScreenCase{"Tablet4to3WiderThanHalfTheHeight", 800, 800.0 / 600, 400},
                      ScreenCase{"Phone11to5TallerBeforeWiderThanH", 1320, 1320.0 / 600, 600}),
    [](const ::testing::TestParamInfo<ScreenCase>& p) { return p.param.name; });

// ---- Level 30 ----

TEST_F(DragFit, Level30OnlyTheBallWithHandlersMoves) {
  startLevel(30);
  play("expect bars1.visible 0\nexpect bars2.visible 0\nexpect bol5.visible 1");
  // The first ring cannot be taken before the ball has landed in it.
  play(dropAt("bol2", -200, -40));
  expectAt("bol2", -200, -200);
  play("expect bol3/midden.alpha 0.16");
  play(dropAt("bol1", -200, -200) + "expect bol1.visible 0\nexpect bol2/midden.alpha 1");
  EXPECT_FALSE(listened("bol1"));
  EXPECT_TRUE(listened("bol2"));
  EXPECT_FALSE(listened("bol3"));
}

// The ball in hand lights the ring that takes it, the last ring too, until it is let go; the
// first press puts away the cue that the ball moves and ends an earlier refusal.
TEST_F(DragFit, Level30RingThatTakesTheBallInHandGlows) {
  startLevel(30);
  play(
      "expect lv30.visible 1\npress bol1\nmove 60 -80\nexpect bol2/midden.alpha 0.45\n"
      "expect bol3/midden.alpha 0.16\nexpect lv30.visible 0\nrelease\nexpect nee.frame 2\n"
      "expect bol2/midden.alpha 0.16\npress bol1\nexpect nee.frame 1\nrelease\n");
  play(dropAt("bol1", -200, -200) + dropAt("bol2", -200, -40) + dropAt("bol3", 60, -80));
  play(
      "expect bol4/midden.alpha 1\npress bol4\nexpect bol5/midden.alpha 0.45\nrelease\n"
      "expect bol5/midden.alpha 0.16");
}

// The filled ring is the ball now: dropping it back on its own place counts for nothing.
TEST_F(DragFit, Level30SecondDropOnTheFilledRingChangesNothing) {
  startLevel(30);
  play(dropAt("bol1", -200, -200));
  play(dropAt("bol2", -200, -200));
  expectAt("bol2", -200, -200);
  play("expect bol2.visible 1\nexpect bol2/midden.alpha 1\nexpect bol3/midden.alpha 0.16");
  EXPECT_TRUE(listened("bol2"));
  EXPECT_FALSE(listened("bol3"));
  play(dropAt("bol2", -200, -40) +
       "expect bol2.visible 0\nexpect bol3/midden.alpha 1\nframes 1\nexpect lvl 30");
}

TEST_F(DragFit, Level30FourthLandingClearsTheLastRingAndSolves) {
  startLevel(30);
  play(dropAt("bol1", -200, -200) + dropAt("bol2", -200, -40) + dropAt("bol3", 60, -80));
  play("expect bol5.visible 1\nexpect lvl 30");
  play(dropAt("bol4", -40, 60) + "expect bol4.visible 0\nexpect bol5.visible 0\nframes 1\nexpect lvl 31");
  for (const char* ball : {"bol1", "bol2", "bol3", "bol4"}) EXPECT_FALSE(listened(ball)) << ball;
}

// A ball let go in a ring that does not take it is marked as refused, where it stands; a ball let
// go beside the rings, or taken by its ring, is not.
struct RefusalCase {
  const char* name;
  const char* drops;  // after the first ball has landed, when `landedFirst`
  bool landedFirst;
  bool refused;
  double x, y;  // where the mark then stands
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class DragFitRefusals : public DragFit, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DragFitRefusals, Level30MarksABallARingDoesNotTake) {
  const RefusalCase& c = GetParam();
  startLevel(30);
  if (c.landedFirst) play(dropAt("bol1", -200, -200));
  play(std::string(c.drops) + "expect nee.frame " + (c.refused ? "2" : "1"));
  if (c.refused) expectAt("nee", c.x, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DragFitRefusals,
    ::testing::Values(
        RefusalCase{"BallInTheBiggestRing", "press bol1\nmove 60 -80\nrelease\n", false, true, 60, -80},
        RefusalCase{"BallOffCentreInItsOwnRing", "press bol1\nmove -180 -200\nrelease\n", false, true, -180,
                    -200},
        RefusalCase{"BallBesideTheRings", "press bol1\nmove 200 200\nrelease\n", false, false, 0, 0},
        RefusalCase{"BallIntoItsRing", "press bol1\nmove -200 -200\nrelease\n", false, false, 0, 0},
        RefusalCase{"FilledRingInTheLastRing", "press bol2\nmove -40 60\nrelease\n", true, true, -40, 60}),
    [](const ::testing::TestParamInfo<RefusalCase>& p) { return p.param.name; });

// ---- Level 42 ----

TEST_F(DragFit, Level42TailFitsOnlyItsOwnFish) {
  startLevel(42);
  play(dropAt("vin1", 72, 0));
  expectAt("vin1", 72, 0);
  play("expect vin1.visible 1\nexpect vis3/bek.visible 1\nexpect vis1/bek.visible 1");
  EXPECT_FALSE(levelField<bool>("b1state"));
  play(dropAt("vin1", -72, 0) + "expect vin1.visible 0\nexpect vis1/bek.visible 0");
  EXPECT_TRUE(levelField<bool>("b1state"));
  EXPECT_FALSE(listened("vin1"));
}

// A tail in hand lights its own fish's slot only, and only while it is held, dropped right or not.
TEST_F(DragFit, Level42TailInHandLightsItsOwnSlot) {
  startLevel(42);
  play("press vin3\nmove 0 0");
  for (int i = 1; i <= 4; ++i)
    play("expect vis" + std::to_string(i) + "/licht.visible " + (i == 3 ? "1" : "0"));
  play("release\nexpect vis3/licht.visible 0");
  play(dropAt("vin3", 72, 0) + "expect vis3/licht.visible 0\nexpect vis3/bek.visible 0");
}

TEST_F(DragFit, Level42FourthTailSolvesAndClearsThePond) {
  startLevel(42);
  play(dropAt("vin4", 0, 72) + dropAt("vin2", 0, -72) + dropAt("vin3", 72, 0) + "frames 1\nexpect lvl 42");
  play(dropAt("vin1", -72, 0) + "frames 1\nexpect lvl 43");
  for (const char* hidden : {"vis1", "vis2", "vis3", "vis4", "lv33"})
    play(std::string("expect ") + hidden + ".visible 0");
  for (int i = 1; i <= 4; ++i)
    EXPECT_FALSE(game().hasEventListener(Ev::Move, "L33" + std::to_string(i) + "onMouseMove")) << i;
}

}  // namespace
}  // namespace drav
