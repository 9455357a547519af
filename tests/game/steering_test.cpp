// Levels 6, 7 and 29: the turning line, the rocket and the track, played through the pointer.

#include <string>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

std::string repeated(const std::string& line, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += line + "\n";
  return script;
}

// ---- Level 6 ----

class TurningLine : public GameTest {
 protected:
  void startLevel() {
    start(Start::atLevel(6));
    play("frames 20");
  }
  void expectHead(int k, int l) {
    EXPECT_EQ(levelField<int>("cursork"), k);
    EXPECT_EQ(levelField<int>("cursorl"), l);
  }
};

TEST_F(TurningLine, NothingMovesBeforeTheFirstPressWhichStartsTheLineUp) {
  startLevel();
  play("frames 200\nexpect blok43.frame 1\nexpect blok33.frame 1");
  EXPECT_EQ(levelArray("blokArray")[3 * 7 + 2], 1);  // the centre block counts as covered already
  expectHead(4, 3);
  play("tap button1\nexpect blok43.frame 2\nexpect buttoon1.frame 2\nframes 9");
  expectHead(4, 3);
  play("frames 1\nexpect blok33.frame 2");
  expectHead(3, 3);
  EXPECT_EQ(count("sound sndBip"), 1);
}

// The arrow on the head points along the next step and the ring sits on the block it goes to: up
// before the start, turned at once by a press although the line turns only on its next step, and
// carried along with the head, round the grid's edge too.
TEST_F(TurningLine, TheHeadsArrowAndRingShowTheNextStepBeforeItIsTaken) {
  startLevel();
  const DisplayObject& arrow = game().obj("kop6");
  const DisplayObject& ring = game().obj("l6next");
  auto expectArrow = [&](const std::string& block, double degrees, const std::string& next) {
    EXPECT_EQ(arrow.x(), game().obj(block).x());
    EXPECT_EQ(arrow.y(), game().obj(block).y());
    EXPECT_EQ(arrow.rotation(), degrees);
    EXPECT_EQ(ring.x(), game().obj(next).x());
    EXPECT_EQ(ring.y(), game().obj(next).y());
  };
  expectArrow("blok43", 0, "blok33");
  play("tap button1\nframes 5\ntap button1");
  expectArrow("blok43", 90, "blok44");
  play("frames 5");
  expectHead(4, 4);
  expectArrow("blok44", 90, "blok45");
  play("tap button1\ntap button1\ntap button1");
  expectArrow("blok44", 0, "blok34");  // three more turns: a full turn, up again
  play("tap button1\nframes 10");
  expectArrow("blok45", 90, "blok41");
}

// A step onto the line's own trail shakes a cross on the head; it stays while the head runs over the
// line and goes with the first step onto a fresh block.
TEST_F(TurningLine, RunningIntoTheLineShowsACrossUntilAFreshBlock) {
  startLevel();
  const DisplayObject& cross = game().obj("l6crash");
  // Up, right, down, left: back on the centre block after four steps.
  play("tap button1\nframes 15\ntap button1\nframes 10\ntap button1\nframes 10");
  expectHead(4, 4);
  play("expect l6crash.frame 1\ntap button1\nframes 5");
  expectHead(4, 3);
  EXPECT_GT(game().clip("l6crash").currentFrame(), 1);
  EXPECT_EQ(cross.x(), game().obj("blok43").x());
  play("frames 10");
  expectHead(4, 2);
  play("expect l6crash.frame 1");
}

// A turn never restarts the ten-frame count: a press five frames into a step turns the very next
// step, five frames later; four presses inside one step are a full turn.
struct TurnCase {
  const char* name;
  int pressesAfterFive;
  int row, column;  // the head after the step that follows
};

class TurningLineTurns : public TurningLine, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurningLineTurns, PressesTurnTheNextStepWithoutDelayingIt) {
  const TurnCase& c = GetParam();
  startLevel();
  play("tap button1\nframes 5\n" + repeated("tap button1", c.pressesAfterFive) + "frames 4");
  expectHead(4, 3);
  play("frames 1");
  expectHead(c.row, c.column);
  EXPECT_EQ(levelField<int>("rem1"), (c.pressesAfterFive % 4) + 1);
}

INSTANTIATE_TEST_SUITE_P(Level6, TurningLineTurns,
                         ::testing::Values(TurnCase{"NoPressGoesUp", 0, 3, 3},
                                           TurnCase{"OneTurnsRight", 1, 4, 4},
                                           TurnCase{"TwoTurnDown", 2, 5, 3},
                                           TurnCase{"ThreeTurnLeft", 3, 4, 2},
                                           TurnCase{"FourAreAFullTurn", 4, 3, 3}),
                         [](const ::testing::TestParamInfo<TurnCase>& p) { return p.param.name; });

// The grid wraps at every edge, in the same row or column.
struct WrapCase {
  const char* name;
  int row, column, direction;
  int toRow, toColumn;
};

class TurningLineWraps : public TurningLine, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TurningLineWraps, LeavingAnEdgeComesBackAtTheOtherEdge) {
  const WrapCase& c = GetParam();
  startLevel();
  play("tap button1");
  levelField<int>("cursork") = c.row;
  levelField<int>("cursorl") = c.column;
  levelField<int>("rem1") = c.direction;
  play("frames 10");
  expectHead(c.toRow, c.toColumn);
  play("expect blok" + std::to_string(c.toRow) + std::to_string(c.toColumn) + ".frame 2");
}

INSTANTIATE_TEST_SUITE_P(Level6, TurningLineWraps,
                         ::testing::Values(WrapCase{"UpFromTheTopRow", 1, 2, 1, 7, 2},
                                           WrapCase{"RightFromTheLastColumn", 3, 5, 2, 3, 1},
                                           WrapCase{"DownFromTheBottomRow", 7, 4, 3, 1, 4},
                                           WrapCase{"LeftFromTheFirstColumn", 6, 1, 4, 6, 5}),
                         [](const ::testing::TestParamInfo<WrapCase>& p) { return p.param.name; });

// The grid keeps seven places a row for five blocks: the solve counts the 35 blocks alone.
TEST_F(TurningLine, TheButtonCountsCoveredBlocksFromTheStart) {
  start(Start::atLevel(6));
  auto count = [this] { return game().text("tel6").text(); };
  EXPECT_EQ(count(), "0 / 35");
  play("tap button1");
  EXPECT_EQ(count(), "1 / 35");
  play("frames 10");
  EXPECT_EQ(count(), "2 / 35");
  // Crossing the line's own trail covers nothing new.
  play("tap button1\ntap button1\nframes 10");
  EXPECT_EQ(count(), "2 / 35");
}

TEST_F(TurningLine, SolvedOnTheStepThatCoversTheLastBlock) {
  start(Start::atLevel(6));
  playSolution(6);
  play("expect lvl 6\nframes 1\nexpect lvl 7\nexpect buttoon1.visible 0\nexpect lv28.visible 0");
  EXPECT_FALSE(session->lookup("button1")->hasAnyListener());
}

// ---- Level 7 ----

// The rocket starts at (0, 300) heading up; on this 1:2 screen half the height is 600 units.
class Rocket : public GameTest {
 protected:
  void startLevel() { start(Start::atLevel(7)); }
  DisplayObject& rocket() { return *session->lookup("rakket"); }
};

TEST_F(Rocket, UntouchedItFliesStraightUpAndWrapsRoundTheScreen) {
  startLevel();
  play("frames 1\nexpect rakket.y 295\nframes 184\nexpect rakket.y -625\nexpect rakket.x 0");
  // 27 units beyond the top edge it comes back 27 units below the bottom edge.
  play("frames 1\nexpect rakket.y 624\nexpect rakket.x 0");
}

// The heading wraps, and the picture turns with it: after a full turn the rocket flies exactly
// as it did at the start, not one unit to the left every frame.
TEST_F(Rocket, AFullTurnFliesStraightUpAgain) {
  startLevel();
  play("press -150 0\nframes 1\nrelease -150 0");
  EXPECT_EQ(levelField<int>("hoek"), 356);
  EXPECT_EQ(rocket().rotation(), 356);
  play("press 150 0\nframes 91\nrelease 150 0");
  EXPECT_EQ(levelField<int>("hoek"), 0);
  EXPECT_EQ(rocket().rotation(), 0);
  const double x = rocket().x(), y = rocket().y();
  play("frames 10");
  EXPECT_EQ(rocket().x(), x);
  EXPECT_EQ(rocket().y(), y - 50);
}

// A finger lifted anywhere ends the turn, also over a control the halves lie under.
struct LiftCase {
  const char* name;
  const char* press;
  const char* release;
};

class RocketLifts : public Rocket, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(RocketLifts, LiftingTheFingerEndsTheTurn) {
  const LiftCase& c = GetParam();
  startLevel();
  play("frames 170\nexpect buttonhintecht.visible 1");
  play(std::string("press ") + c.press + "\nframes 5\nrelease " + c.release);
  EXPECT_EQ(levelField<int>("hoekinc"), 0);
  const int heading = levelField<int>("hoek");
  play("frames 20");
  EXPECT_EQ(levelField<int>("hoek"), heading);
}

INSTANTIATE_TEST_SUITE_P(Level7, RocketLifts,
                         ::testing::Values(LiftCase{"OnTheSameHalf", "150 0", "150 0"},
                                           LiftCase{"OnTheOtherHalf", "-150 0", "150 0"},
                                           LiftCase{"OverTheQuitControl", "-150 0", "quitbutton"},
                                           LiftCase{"OverTheHintButton", "150 0", "buttonhintecht"}),
                         [](const ::testing::TestParamInfo<LiftCase>& p) { return p.param.name; });

// A target is caught while both distances are below 20, checked before the rocket wraps round.
struct CatchCase {
  const char* name;
  double x, y;  // where target 1 is put
  int frames;
  bool caught;
};

class RocketCatches : public Rocket, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(RocketCatches, TargetIsCaughtOnlyWithinTwentyUnits) {
  const CatchCase& c = GetParam();
  startLevel();
  DisplayObject* target = session->lookup("ster1");
  target->setX(c.x);
  target->setY(c.y);
  play("frames " + std::to_string(c.frames));
  EXPECT_EQ(levelField<bool>("b1state"), c.caught);
  EXPECT_EQ(target->visible(), !c.caught);
}

INSTANTIATE_TEST_SUITE_P(Level7, RocketCatches,
                         ::testing::Values(CatchCase{"TwentyAboveIsNotYet", 0, 275, 1, false},
                                           CatchCase{"FifteenAboveIs", 0, 275, 2, true},
                                           CatchCase{"NineteenAsideIs", 19, 280, 4, true},
                                           CatchCase{"TwentyAsideNever", 20, 280, 8, false},
                                           CatchCase{"JustBeforeTheWrap", 0, -625, 186, true}),
                         [](const ::testing::TestParamInfo<CatchCase>& p) { return p.param.name; });

TEST_F(Rocket, TheTenthTargetSolvesAndTheRocketLeaves) {
  startLevel();
  playSolution(7);
  play("expect lvl 7\nframes 1\nexpect lvl 8\nexpect rakket.visible 0\nexpect lv7.visible 0");
  for (const char* half : {"buttonr", "buttonl"})
    EXPECT_FALSE(session->lookup(half)->hasAnyListener()) << half;
}

// ---- Level 29 ----

class Track : public GameTest {
 protected:
  void startLevel() {
    start(Start::atLevel(29));
    play("frames 20");
  }
  int visited() {
    int n = 0;
    for (int i = 1; i <= 28; ++i) n += levelArray("blokArray")[i];
    return n;
  }
};

TEST_F(Track, TurnsNeitherMoveNorMarkAndFourAreAFullTurn) {
  startLevel();
  play("expect b14.frame 11\nexpect b13.frame 1");
  const DisplayObject& pointer = game().obj("pijl29");
  EXPECT_EQ(pointer.rotation(), 270);  // the pointer shows the start heading, left
  play("tap button2");
  EXPECT_EQ(pointer.rotation(), 0);  // and turns with the button at once
  play(repeated("tap button2", 3) + "expect button2.frame 2");
  EXPECT_EQ(pointer.rotation(), 270);
  EXPECT_EQ(levelField<int>("buttontel"), 4);
  EXPECT_EQ(levelField<int>("rem1"), 14);
  EXPECT_EQ(visited(), 1);
  // The start heading is left.
  play("tap button1\nexpect b13.frame 2\nexpect b14.frame 12\nexpect button1.frame 2");
  EXPECT_EQ(levelField<int>("rem1"), 13);
  EXPECT_EQ(visited(), 2);
  EXPECT_EQ(count("sound sndBip"), 5);
}

// A step forward follows the track where it goes on in the heading; against a wall the cursor
// stays, its cell replays and the pointer bumps into the wall, so the player sees the press was
// taken and refused.
struct StepCase {
  const char* name;
  int from, heading, to;
};

class TrackSteps : public Track, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TrackSteps, ForwardFollowsTheTrackOrStaysAtAWall) {
  const StepCase& c = GetParam();
  startLevel();
  levelField<int>("rem1") = c.from;
  levelField<int>("buttontel") = c.heading;
  play("tap button1\nexpect b" + std::to_string(c.to) + ".frame 2");
  EXPECT_EQ(levelField<int>("rem1"), c.to);
  EXPECT_EQ(levelArray("blokArray")[c.to], 1);
  if (c.from != c.to) play("expect b" + std::to_string(c.from) + ".frame 12");
  const DisplayObject& pointer = game().obj("pijl29");
  EXPECT_EQ(pointer.x(), game().obj("b" + std::to_string(c.to)).x());
  EXPECT_EQ(pointer.y(), game().obj("b" + std::to_string(c.to)).y());
  EXPECT_EQ(pointer.rotation(), (c.heading - 1) * 90);
  play(std::string("expect pijl29.frame ") + (c.from == c.to ? "2" : "1"));
}

INSTANTIATE_TEST_SUITE_P(Level29, TrackSteps,
                         ::testing::Values(StepCase{"IntoTheJunctionFromBelow", 20, 1, 21},
                                           StepCase{"IntoTheJunctionFromAbove", 22, 3, 21},
                                           StepCase{"IntoTheJunctionFromTheLoop", 28, 2, 21},
                                           StepCase{"OutOfTheJunctionToTheLeft", 21, 4, 28},
                                           StepCase{"JunctionHasNoWayRight", 21, 2, 21},
                                           StepCase{"DeadEndAtTheFirstCell", 1, 4, 1},
                                           StepCase{"CornerTurnsDown", 3, 3, 4}),
                         [](const ::testing::TestParamInfo<StepCase>& p) { return p.param.name; });

TEST_F(Track, TheLastUnvisitedCellSolvesAndTheTrackGoes) {
  start(Start::atLevel(29));
  playSolution(29);
  EXPECT_EQ(visited(), 28);
  play("frames 1\nexpect lvl 30\nexpect button1.visible 0\nexpect button2.visible 0\nexpect b21.visible 0");
  for (const char* button : {"button1", "button2"})
    EXPECT_FALSE(session->lookup(button)->hasAnyListener()) << button;
}

}  // namespace
}  // namespace drav
