// Levels 17 and 43, the fish grids, played through the pointer: a tapped fish and the line it
// pushes, the eased swim and its long way off the screen, taps during a swim, the reset when every
// fish in play has left the field, and each level solved on screens of several heights.

#include <array>
#include <string>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

struct Cell {
  int column, row;
};
using Cells = std::array<Cell, 5>;  // fish 1, 2, 3, ball 1, ball 2

const char* const kNames[] = {"vis1", "vis2", "vis3", "b1", "b2"};
const Cells kStart17 = {{{-2, 1}, {0, -99}, {0, 2}, {0, 0}, {1, 0}}};
const Cells kStart43 = {{{-2, 0}, {-1, -3}, {0, 3}, {1, -1}, {2, 1}}};

// One tap per digit (the fish's number), each followed by the ten frames of its swim.
std::string taps(const std::string& fish) {
  std::string script;
  for (char digit : fish) script += std::string("tap vis") + digit + "\nframes 10\n";
  return script;
}

class FishGridTest : public GameTest {
 protected:
  int bips() const { return count(" sound sndBip\n"); }
  double x(int i) { return session->lookup(kNames[i])->x(); }
  double y(int i) { return session->lookup(kNames[i])->y(); }

  struct Fields {
    int& x;
    int& y;
    int& xk;
    int& yk;
  };
  Fields fields(int i) {
    std::string name = kNames[i];
    return {levelField<int>(name + "x"), levelField<int>(name + "y"), levelField<int>(name + "xk"),
            levelField<int>(name + "yk")};
  }

  // Stands an object on a cell, drawn where a player would see it there.
  void place(int i, Cell cell) {
    Fields f = fields(i);
    f.x = cell.column;
    f.y = cell.row;
    f.xk = 100 * cell.column - 50;
    f.yk = 100 * cell.row;
    session->lookup(kNames[i])->setX(f.xk);
    session->lookup(kNames[i])->setY(f.yk);
  }

  void expectCells(const Cells& cells) {
    for (int i = 0; i < 5; ++i) {
      Fields f = fields(i);
      EXPECT_EQ(f.x, cells[i].column) << kNames[i];
      EXPECT_EQ(f.y, cells[i].row) << kNames[i];
    }
  }
};

// ---- Solving ----

struct Solve {
  int level;
  int height;
  const char* fish;  // a shortest solution on that screen
};

class FishGridSolve : public FishGridTest, public ::testing::WithParamInterface<Solve> {};

TEST_P(FishGridSolve, BothBallsOutSolveTheLevelInTheSwimsTenthFrame) {
  const Solve& p = GetParam();
  start(Start::atLevel(p.level).sized(1080, p.height));
  std::string all = taps(p.fish);
  all.resize(all.size() - std::string("frames 10\n").size());
  play(all + "frames 9\nexpect lvl " + std::to_string(p.level));
  play("frames 1\nexpect lvl " + std::to_string(p.level + 1));
  for (const char* fish : {"vis1", "vis2", "vis3"}) {
    EXPECT_EQ(value(std::string(fish) + ".visible"), "0") << fish;
    EXPECT_FALSE(session->lookup(fish)->hasAnyListener()) << fish;
  }
  play("frames 29\nexpect frame l" + std::to_string(p.level) + "\nframes 1\nexpect frame l" +
       std::to_string(p.level + 1));
}

// A taller screen has more rows, so a ball needs more pushes to leave at the top; 1080x1920 has
// five rows each side of the middle one.
INSTANTIATE_TEST_SUITE_P(Screens, FishGridSolve,
                         ::testing::Values(Solve{17, 1440, "1131113333"}, Solve{17, 1920, "11311133333"},
                                           Solve{17, 2160, "113111333333"}, Solve{17, 2640, "1131113333333"},
                                           Solve{43, 1440, "12223313111333"},
                                           Solve{43, 1920, "122233131113333"},
                                           Solve{43, 2160, "1222331311133333"},
                                           Solve{43, 2640, "12223313111333333"}));

// ---- One swim ----

TEST_F(FishGridTest, ASwimEasesOutOverNineFramesAndEndsInTheTenth) {
  start(Start::atLevel(17));
  play("tap vis1");
  const double offsets[] = {20.99, 39.51, 55.56, 69.14, 80.25, 88.89, 95.06, 98.77, 100};
  for (double offset : offsets) {
    play("frames 1");
    EXPECT_NEAR(x(0), -250 + offset, 0.005);
    EXPECT_TRUE(levelField<bool>("b1state"));
  }
  play("frames 1");
  EXPECT_FALSE(levelField<bool>("b1state"));
  EXPECT_EQ(levelField<int>("vis1xk"), -150);
  EXPECT_EQ(levelField<int>("vis1x"), -1);
}

TEST_F(FishGridTest, ATapDuringASwimOnlyBips) {
  start(Start::atLevel(17));
  play("tap vis1\nframes 4\ntap vis3\ntap vis1\nframes 6\nframes 10");
  EXPECT_EQ(bips(), 3);
  expectCells({{{-1, 1}, {0, -99}, {0, 2}, {0, 0}, {1, 0}}});
  EXPECT_EQ(x(0), -150);
  EXPECT_EQ(y(2), 200);
}

// On 1080x2160 the field is rows -5 to 5: a swim up from row -5 leaves it.
struct Travel {
  int fromRow;
  double distance;
};

class FishGridTravel : public FishGridTest, public ::testing::WithParamInterface<Travel> {};

TEST_P(FishGridTravel, ASwimOutOfTheFieldGoesOffTheScreen) {
  const Travel& p = GetParam();
  start(Start::atLevel(17));
  place(2, {0, p.fromRow});
  play(taps("3"));
  EXPECT_EQ(levelField<int>("vis3y"), p.fromRow - 1);
  EXPECT_EQ(y(2), 100 * p.fromRow - p.distance);
}

INSTANTIATE_TEST_SUITE_P(Rows, FishGridTravel,
                         ::testing::Values(Travel{-4, 100}, Travel{-5, 500}, Travel{-6, 500}));

// ---- Lines and resets ----

struct Push {
  const char* name;
  int level;
  std::array<bool, 5> moved;  // which objects stand on `placed` instead of their start
  Cells placed;
  const char* fish;
  Cells after;
};

class FishGridPush : public FishGridTest, public ::testing::WithParamInterface<Push> {};

TEST_P(FishGridPush, AFishPushesTheUnbrokenLineInFrontOfIt) {
  const Push& p = GetParam();
  start(Start::atLevel(p.level));
  for (int i = 0; i < 5; ++i)
    if (p.moved[i]) place(i, p.placed[i]);
  play(taps(p.fish));
  expectCells(p.after);
  EXPECT_EQ(game().lvl, p.level);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FishGridPush,
    ::testing::Values(Push{"FishAndTwoBallsMoveAsOne",
                           17,
                           {true},
                           {{{-1, 0}}},
                           "1",
                           {{{0, 0}, {0, -99}, {0, 2}, {1, 0}, {2, 0}}}},
                      Push{"AGapEndsTheLine", 17, {}, {}, "3", {{{-2, 1}, {0, -99}, {0, 1}, {0, 0}, {1, 0}}}},
                      Push{"APushedFishKeepsItsOwnFacing",
                           43,
                           {true, false, true},
                           {{{-1, 1}, {}, {0, 1}}},
                           "13",
                           {{{0, 1}, {-1, -3}, {1, 0}, {1, -1}, {2, 1}}}},
                      Push{"ABallPastTheRightEdgeGoesOn",
                           17,
                           {true, false, false, false, true},
                           {{{3, 0}, {}, {}, {}, {4, 0}}},
                           "1",
                           {{{4, 0}, {0, -99}, {0, 2}, {0, 0}, {5, 0}}}},
                      Push{"Level17ResetsWhenBothFishAreOut",
                           17,
                           {true, false, true},
                           {{{3, 1}, {}, {0, -6}}},
                           "1",
                           kStart17},
                      Push{"Level43WaitsForTheThirdFish",
                           43,
                           {true, false, true},
                           {{{2, 0}, {}, {0, -6}}},
                           "11",
                           {{{4, 0}, {-1, -3}, {0, -6}, {1, -1}, {2, 1}}}},
                      Push{"Level43ResetsWhenAllThreeAreOut",
                           43,
                           {true, true, true},
                           {{{3, 0}, {2, 5}, {0, -6}}},
                           "12",
                           kStart43}),
    [](const ::testing::TestParamInfo<Push>& c) { return std::string(c.param.name); });

// ---- What the player is shown ----

// The ghost of a ball fills in once the ball has left, and only then.
TEST_F(FishGridTest, ABallsGhostFillsInWhenItHasLeft) {
  start(Start::atLevel(17));
  place(0, {2, 0});
  place(4, {3, 0});
  EXPECT_NEAR(session->lookup("uit2")->alpha(), 0.25, 1e-9);
  play("tap vis1\nframes 9");
  EXPECT_NEAR(session->lookup("uit2")->alpha(), 0.25, 1e-9);  // still swimming off
  play("frames 1");
  EXPECT_NEAR(session->lookup("uit2")->alpha(), 1, 1e-9);
  EXPECT_NEAR(session->lookup("uit1")->alpha(), 0.25, 1e-9);
  EXPECT_FALSE(levelField<bool>("verloren"));
}

// Following a shortest solution, the board never looks lost.
class FishGridNeverLost : public FishGridTest, public ::testing::WithParamInterface<Solve> {};

TEST_P(FishGridNeverLost, NoTapOfTheSolutionLosesTheBoard) {
  const Solve& p = GetParam();
  start(Start::atLevel(p.level).sized(1080, p.height));
  std::string fish = p.fish;
  fish.pop_back();  // the last tap solves the level
  for (char digit : fish) {
    play(taps(std::string(1, digit)));
    ASSERT_FALSE(levelField<bool>("verloren")) << "after a tap of vis" << digit;
  }
  EXPECT_EQ(count(" sound sndOehoe\n"), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, FishGridNeverLost,
                         ::testing::Values(Solve{17, 1440, "1131113333"},
                                           Solve{43, 2640, "12223313111333333"}));

// In level 17 the bottom fish swimming first leaves the 7-ball where no fish can reach it: the
// board says so once, shows the restart sign and sets the fish on it pulsing until they have
// swum off, which brings the start back.
TEST_F(FishGridTest, ALostBoardShowsItselfUntilTheFishHaveLeft) {
  start(Start::atLevel(17));
  play(taps("3"));
  EXPECT_TRUE(levelField<bool>("verloren"));
  EXPECT_EQ(count(" sound sndOehoe\n"), 1);
  EXPECT_TRUE(session->lookup("opnieuw")->visible());
  EXPECT_EQ(session->lookup("b2")->alpha(), 1);  // not switched off, only stuck
  play("frames 7");
  EXPECT_GT(session->lookup("vis1")->scaleX(), 1.05);
  EXPECT_GT(session->lookup("vis3")->scaleX(), 1.05);
  play(taps("3"));
  EXPECT_EQ(count(" sound sndOehoe\n"), 1);  // said once
  // Both fish off the field: the reset.
  place(2, {0, -6});
  place(0, {3, 1});
  play(taps("1"));
  expectCells(kStart17);
  EXPECT_FALSE(levelField<bool>("verloren"));
  EXPECT_FALSE(session->lookup("opnieuw")->visible());
  EXPECT_EQ(session->lookup("vis1")->scaleX(), 1);
}

// While nothing swims, a fish leans forward with the line it would push, after a still spell and
// one fish at a time; a tap mid-lean swims from the resting places, so no lean is left behind.
TEST_F(FishGridTest, AStillFishLeansWithTheLineItWouldPush) {
  start(Start::atLevel(17));
  place(0, {-1, 0});  // fish 1 right behind the 1-ball and the 7-ball
  play("frames 30");
  EXPECT_EQ(x(3), -50);  // still spell
  play("frames 8");
  EXPECT_GT(x(0), -150 + 10);
  EXPECT_GT(x(3), -50 + 10);
  EXPECT_GT(x(4), 50 + 10);
  EXPECT_EQ(y(3), 0);
  EXPECT_EQ(y(2), 200);  // fish 3 waits for its turn
  play("frames 40");
  EXPECT_LT(y(2), 200 - 10);
  EXPECT_EQ(x(3), -50);
  play("tap vis1\nframes 10");
  const double afterX[] = {-50, -600, -50, 50, 150};
  const double afterY[] = {0, 0, 200, 0, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(x(i), afterX[i]) << kNames[i];
    EXPECT_EQ(y(i), afterY[i]) << kNames[i];
  }
  expectCells({{{0, 0}, {0, -99}, {0, 2}, {1, 0}, {2, 0}}});
}

// The last fish to leave takes everything back in its swim's tenth frame, drawn where it started.
TEST_F(FishGridTest, TheResetFrameShowsTheStart) {
  start(Start::atLevel(17));
  place(2, {0, -6});
  place(0, {3, 1});
  play("tap vis1\nframes 9");
  EXPECT_EQ(x(0), 350);
  EXPECT_EQ(y(2), -600);
  play("frames 1");
  const double startX[] = {-250, -600, -50, -50, 50};
  const double startY[] = {100, 0, 200, 0, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(x(i), startX[i]) << kNames[i];
    EXPECT_EQ(y(i), startY[i]) << kNames[i];
  }
  play(taps("1"));
  EXPECT_EQ(x(0), -150);  // the start is the resting place again
}

}  // namespace
}  // namespace drav
