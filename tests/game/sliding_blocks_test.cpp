// Levels 12 and 41, the swipe puzzles, played through the pointer: the swipe input and its
// queue, both step engines with their blocked cases, and each level solved from its start.

#include <span>
#include <sstream>
#include <string>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

// One `swipe` line per word; each swipe is applied on the tick that follows its release.
std::string swipes(const std::string& words) {
  std::istringstream in(words);
  std::string script, word;
  while (in >> word) script += "swipe " + word + "\n";
  return script;
}

const char* const kLevel12Solution = "right up up right up left left left up up up down";
const char* const kLevel41Solution =
    "left left up left left up up right right right right down right down left right down";

// Names each case of a table after its `name`.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& c) const {
    return c.param.name;
  }
};

class SwipeLevelTest : public GameTest {
 protected:
  int bips() const { return count(" sound sndBip\n"); }
  bool surfaceListens() { return session->lookup("swipevlak")->hasAnyListener(); }
  void expectAt(const std::string& name, int x, int y) {
    EXPECT_EQ(value(name + ".x"), std::to_string(x)) << name;
    EXPECT_EQ(value(name + ".y"), std::to_string(y)) << name;
  }
};

// ---- Level 12 ----

struct Level12Screen {
  int height;
  int blokhoogte;
};

class Level12Solve : public SwipeLevelTest, public ::testing::WithParamInterface<Level12Screen> {};

TEST_P(Level12Solve, TwelveSwipesBringEachFishOntoItsWhiteFish) {
  const Level12Screen& p = GetParam();
  start(Start::atLevel(12).sized(1080, p.height));
  EXPECT_NEAR(session->lookup("blok")->height(), p.blokhoogte + 2, 1e-9);
  expectAt("move1", 120, 2 * p.blokhoogte);
  expectAt("blok1", -120, -2 * p.blokhoogte);
  play(swipes(kLevel12Solution) + "expect lvl 12\nframes 1\nexpect lvl 13");
  expectAt("move1", -120, -2 * p.blokhoogte);
  expectAt("move2", 120, -2 * p.blokhoogte);
  EXPECT_EQ(bips(), 12);
  EXPECT_FALSE(surfaceListens());
  play("expect lv12.visible 0\nframes 29\nexpect frame l12\nframes 1\nexpect frame l13");
}

INSTANTIATE_TEST_SUITE_P(Heights, Level12Solve,
                         ::testing::Values(Level12Screen{1440, 115}, Level12Screen{2160, 172},
                                           Level12Screen{2640, 210}));

// A white fish is ringed exactly while its own fish covers it: along the solution fish 1 reaches
// its place with the ninth swipe and leaves it with the tenth, on which fish 2 passes over its own;
// both rings stand at the end.
TEST_F(SwipeLevelTest, Level12RingsAWhiteFishWhileItsOwnFishCoversIt) {
  start(Start::atLevel(12));
  play("frames 1\nexpect mark1.visible 0\nexpect mark2.visible 0");
  std::istringstream words(kLevel12Solution);
  const std::string ring1 = "000000001001", ring2 = "000000000101";
  std::string word;
  for (size_t i = 0; words >> word; ++i) {
    play("swipe " + word + "\nframes 1");
    EXPECT_EQ(value("mark1.visible"), std::string(1, ring1[i])) << "after swipe " << i + 1;
    EXPECT_EQ(value("mark2.visible"), std::string(1, ring2[i])) << "after swipe " << i + 1;
  }
}

// Fish 1 starts at column 3, row 5 and fish 2 at column 1, row 5; the middle block is column 2, row 3.
struct FishStep {
  const char* name;
  const char* before;  // swipes that set the fish up
  const char* swipe;
  int column1, row1, column2, row2;
};

class Level12Engine : public SwipeLevelTest, public ::testing::WithParamInterface<FishStep> {};

TEST_P(Level12Engine, MovesEachFishThatHasRoomAndBipsEvenWhenNoneHas) {
  const FishStep& p = GetParam();
  start(Start::atLevel(12));
  play(swipes(std::string(p.before) + " " + p.swipe) + "frames 1");
  EXPECT_EQ(levelField<int>("ping1posx"), p.column1);
  EXPECT_EQ(levelField<int>("ping1posy"), p.row1);
  EXPECT_EQ(levelField<int>("ping2posx"), p.column2);
  EXPECT_EQ(levelField<int>("ping2posy"), p.row2);
  expectAt("move1", 120 * (p.column1 - 2), 172 * (p.row1 - 3));
  expectAt("move2", 120 * (p.column2 - 2), 172 * (p.row2 - 3));
  EXPECT_EQ(levelArray("level12p1")[p.row1 * 5 + p.column1], 1);
  EXPECT_EQ(levelArray("level12p2")[p.row2 * 5 + p.column2], 2);
  std::istringstream words(std::string(p.before) + " " + p.swipe);
  int n = 0;
  for (std::string w; words >> w;) ++n;
  EXPECT_EQ(bips(), n);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Level12Engine,
    ::testing::Values(FishStep{"BothAgainstTheBottomBorder", "down", "down", 3, 6, 1, 6},
                      FishStep{"FrontFishAtTheBorderHoldsTheOneBehind", "right right", "right", 4, 5, 3, 5},
                      FishStep{"FishUnderTheBlockHoldsTheOneUnderIt",
                               "right up up right right left down left", "up", 2, 4, 2, 5},
                      FishStep{"BlockHoldsOneFishWhileTheOtherGoes", "left up", "up", 2, 4, 0, 3},
                      FishStep{"FishBehindTheOtherFollowsIt", "left up up left left", "up", 0, 3, 0, 2},
                      FishStep{"FishAheadOfTheOtherLeadsIt", "left up up left left", "down", 0, 5, 0, 4},
                      FishStep{"FishAgainstTheOtherAtTheBorder", "left left", "left", 1, 5, 0, 5}),
    CaseName());

// ---- Swipe recognition, on level 12: fish 1 shows which way a swipe was taken ----

struct SwipeCase {
  const char* name;
  int width;
  const char* script;
  int column1, row1;  // where fish 1 ends, from column 3, row 5
};

class SwipeInput : public SwipeLevelTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeInput, OnlyTravelBeyondFivePercentOfTheWidthCounts) {
  const SwipeCase& p = GetParam();
  start(Start::atLevel(12).sized(p.width, p.width * 2));
  play(std::string(p.script) + "\nframes 1");
  EXPECT_EQ(levelField<int>("ping1posx"), p.column1);
  EXPECT_EQ(levelField<int>("ping1posy"), p.row1);
  bool moved = p.column1 != 3 || p.row1 != 5;
  EXPECT_EQ(bips(), moved ? 1 : 0);                         // a dropped swipe makes no sound
  EXPECT_EQ(value("swipecue.visible"), moved ? "0" : "1");  // nor hides the cue
}

// Pointer commands with coordinates take scene units: 1 unit is 1.8 pixels on a 1080-pixel width,
// and the press is at the screen's centre, pixel (540, 1080).
INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeInput,
    ::testing::Values(SwipeCase{"RightOnTheBound", 1080, "swipe right 54", 3, 5},
                      SwipeCase{"RightPastTheBound", 1080, "swipe right 55", 4, 5},
                      SwipeCase{"LeftOnTheBound", 1080, "swipe left 54", 3, 5},
                      SwipeCase{"LeftPastTheBound", 1080, "swipe left 55", 2, 5},
                      SwipeCase{"UpOnTheBound", 1080, "swipe up 54", 3, 5},
                      SwipeCase{"UpPastTheBound", 1080, "swipe up 55", 3, 4},
                      SwipeCase{"DownOnTheBound", 1080, "swipe down 54", 3, 5},
                      SwipeCase{"DownPastTheBound", 1080, "swipe down 55", 3, 6},
                      SwipeCase{"BoundRoundsUp", 1081, "swipe right 55", 3, 5},
                      SwipeCase{"PastTheRoundedBound", 1081, "swipe right 56", 4, 5},
                      SwipeCase{"DiagonalDownIsVertical", 1080, "press 0 0\nrelease 50 50", 3, 6},
                      SwipeCase{"DiagonalUpIsVertical", 1080, "press 0 0\nrelease -50 -50", 3, 4},
                      SwipeCase{"OnePixelWiderIsHorizontal", 1080, "press 0 0\nrelease 50.6 50", 4, 5},
                      SwipeCase{"ReleaseOnAControlIsLost", 1080, "press 0 0\nrelease quitbutton", 3, 5},
                      SwipeCase{"NextPressStartsAfresh", 1080,
                                "press 0 0\nrelease quitbutton\npress 0 200\nrelease 0 100", 3, 4},
                      SwipeCase{"ReleaseWithoutPress", 1080, "release 0 -100", 3, 5}),
    CaseName());

TEST_F(SwipeLevelTest, SwipesFasterThanTheFramesWaitAndApplyOnePerFrameInOrder) {
  start(Start::atLevel(12));
  play("press 0 0\nrelease 100 0\npress 0 0\nrelease 0 -100\npress 0 0\nrelease -100 0");
  EXPECT_EQ(bips(), 0);
  play("frames 1");
  expectAt("move1", 240, 344);
  expectAt("move2", 0, 344);
  EXPECT_EQ(bips(), 1);
  play("frames 1");
  expectAt("move1", 240, 172);
  expectAt("move2", 0, 172);
  EXPECT_EQ(bips(), 2);
  play("frames 1");
  expectAt("move1", 120, 172);
  expectAt("move2", -120, 172);
  play("frames 5");
  EXPECT_EQ(bips(), 3);
}

// ---- Level 41 ----

struct Level41Solve {
  const char* name;
  int height;
  const char* swipes;
  int row1, row2, row3;  // where the blocks end in the white space, column 7
};

class Level41Solves : public SwipeLevelTest, public ::testing::WithParamInterface<Level41Solve> {};

TEST_P(Level41Solves, BlocksOnTheWhiteSpaceSolveItNineteenFramesLater) {
  const Level41Solve& p = GetParam();
  start(Start::atLevel(41).sized(1080, p.height));
  play(swipes(p.swipes) + "frames 1");
  expectAt("s1", 132, 66 * (p.row1 - 19));
  expectAt("s2", 132, 66 * (p.row2 - 19));
  expectAt("s3", 132, 66 * (p.row3 - 19));
  play("frames 18\nexpect lvl 41\nexpect s1.visible 1\nframes 1\nexpect lvl 42");
  EXPECT_FALSE(surfaceListens());
  for (const char* name : {"s1", "s2", "s3", "zw1", "zw3", "bl1", "bl6", "rand1", "lv41"})
    EXPECT_EQ(value(std::string(name) + ".visible"), "0") << name;
  play("frames 29\nexpect frame l41\nframes 1\nexpect frame l42");
}

// 1080x5000 is taller than the grid serves: its rows stop at the grid's own border rows.
INSTANTIATE_TEST_SUITE_P(
    Screens, Level41Solves,
    ::testing::Values(Level41Solve{"FourToThree", 1440, kLevel41Solution, 19, 20, 18},
                      Level41Solve{"OneToTwo", 2160, kLevel41Solution, 19, 20, 18},
                      Level41Solve{"TwentyTwoToNine", 2640, kLevel41Solution, 19, 20, 18},
                      Level41Solve{"Taller", 3000, kLevel41Solution, 19, 20, 18},
                      Level41Solve{"TallerThanTheGrid", 5000, kLevel41Solution, 19, 20, 18},
                      Level41Solve{
                          "AnotherOrder", 2160,
                          "left up left left right up up up right right right down down down down right down "
                          "down left right",
                          18, 19, 20}),
    CaseName());

struct BorderCase {
  int height;
  int topRow;  // the first row of play
  int bottomRow;
};

class Level41Border : public SwipeLevelTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(Level41Border, PlayFillsWholeRowsOfTheScreenAndStopsAtTheBorder) {
  const BorderCase& p = GetParam();
  start(Start::atLevel(41).sized(1080, p.height));
  expectAt("rand1", 0, 66 * (p.topRow - 1 - 19));
  expectAt("rand2", 0, 66 * (p.bottomRow + 1 - 19));
  std::string ups;
  for (int i = 0; i < 20; ++i) ups += "up ";
  play(swipes(ups) + "frames 1");
  expectAt("s3", -66, 66 * (p.topRow - 19));
  expectAt("s1", -132, 66);  // held under the arm of the 4
  expectAt("s2", -66, 66);
  std::string downs;
  for (int i = 0; i < 20; ++i) downs += "down ";
  play(swipes(downs) + "frames 1");
  expectAt("s1", -132, 66 * (p.bottomRow - 19));
  expectAt("s2", -66, 66 * (p.bottomRow - 19));
  expectAt("s3", -66, -66);  // caught again in the notch of the 4
}

INSTANTIATE_TEST_SUITE_P(Heights, Level41Border,
                         ::testing::Values(BorderCase{1440, 14, 24}, BorderCase{1920, 12, 26},
                                           BorderCase{2160, 11, 27}, BorderCase{2640, 9, 29},
                                           BorderCase{3000, 7, 31}, BorderCase{5000, 1, 37}));

struct BlockStep {
  const char* swipe;
  int x1, y1, x2, y2, x3, y3;
  const char* bumped;  // per block, 1 where the swipe could not move it
  int turn;            // how the bump faces: the swipe's way, drawn for a swipe right
};

class Level41FirstSwipe : public SwipeLevelTest, public ::testing::WithParamInterface<BlockStep> {};

// From the start: blocks 1 and 2 stand in a row under the left arm of the 4, block 3 in its notch.
TEST_P(Level41FirstSwipe, MovesTheBlocksThatHaveRoom) {
  const BlockStep& p = GetParam();
  start(Start::atLevel(41));
  play("frames 1\nexpect swipecue.visible 1");
  const std::string startX[] = {value("s1.x"), value("s2.x"), value("s3.x")};
  const std::string startY[] = {value("s1.y"), value("s2.y"), value("s3.y")};
  play(swipes(p.swipe) + "frames 1\nexpect swipecue.visible 0");
  expectAt("s1", p.x1, p.y1);
  expectAt("s2", p.x2, p.y2);
  expectAt("s3", p.x3, p.y3);
  EXPECT_EQ(bips(), 1);
  // The blocks that stayed bump, on their own cell and facing the swipe; the others leave a ghost
  // on the cell they left.
  for (int n = 1; n <= 3; ++n) {
    const std::string bump = "bump" + std::to_string(n), block = "s" + std::to_string(n);
    const std::string trail = "trail" + std::to_string(n);
    if (p.bumped[n - 1] == '1') {
      play("expect " + bump + ".label bump\nexpect " + bump + ".rotation " + std::to_string(p.turn));
      EXPECT_EQ(value(bump + ".x"), value(block + ".x"));
      EXPECT_EQ(value(bump + ".y"), value(block + ".y"));
      play("expect " + trail + ".frame 1");
    } else {
      play("expect " + bump + ".frame 1\nexpect " + trail + ".label moved");
      EXPECT_EQ(value(trail + ".x"), startX[n - 1]);
      EXPECT_EQ(value(trail + ".y"), startY[n - 1]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, Level41FirstSwipe,
    ::testing::Values(BlockStep{"right", -132, 66, -66, 66, -66, -66, "111", 0},    // 2 at the 4 holds 1
                      BlockStep{"left", -198, 66, -132, 66, -66, -66, "001", 180},  // the row moves as one
                      BlockStep{"down", -132, 132, -66, 132, -66, -66, "001", 90},
                      BlockStep{"up", -132, 66, -66, 66, -66, -132, "110", -90}));

struct FigureEntry {
  const char* swipe;
  int column, row;  // a cell next to the 4, from which the swipe points into it
};

class Level41Figure : public SwipeLevelTest, public ::testing::WithParamInterface<FigureEntry> {};

TEST_P(Level41Figure, NoBlockEntersTheFour) {
  const FigureEntry& p = GetParam();
  start(Start::atLevel(41));
  // Block 1 alone beside the 4, the other two parked at the top right, where they stay clear of it.
  std::span<int> matrx = levelArray("matrx");  // 11 cells a row
  for (int& cell : matrx)
    if (cell >= 1 && cell <= 3) cell = 0;
  matrx[p.row * 11 + p.column] = 1;
  matrx[12 * 11 + 8] = 2;
  matrx[12 * 11 + 9] = 3;
  play(swipes(p.swipe) + "frames 1");
  EXPECT_EQ(levelField<int>("s1x"), p.column);
  EXPECT_EQ(levelField<int>("s1y"), p.row);
  EXPECT_EQ(matrx[p.row * 11 + p.column], 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, Level41Figure,
                         ::testing::Values(FigureEntry{"right", 2, 18}, FigureEntry{"right", 2, 19},
                                           FigureEntry{"right", 4, 18}, FigureEntry{"right", 4, 20},
                                           FigureEntry{"left", 6, 18}, FigureEntry{"left", 6, 19},
                                           FigureEntry{"left", 6, 20}, FigureEntry{"left", 4, 18},
                                           FigureEntry{"down", 3, 17}, FigureEntry{"down", 5, 17},
                                           FigureEntry{"down", 4, 18}, FigureEntry{"up", 3, 20},
                                           FigureEntry{"up", 4, 20}, FigureEntry{"up", 5, 21}));

struct AfterSolving {
  const char* name;
  const char* script;  // played from the frame of the solving swipe
  int framesToSuccess;
};

class Level41Count : public SwipeLevelTest, public ::testing::WithParamInterface<AfterSolving> {};

TEST_P(Level41Count, LeavingTheSpaceKeepsTheCountAndComingBackRestartsIt) {
  const AfterSolving& p = GetParam();
  start(Start::atLevel(41));
  play(swipes(kLevel41Solution) + "frames 1");
  int64_t solving = session->stage().tickCount();
  play(p.script);
  for (int i = 0; i < 40 && game().lvl == 41; ++i) play("frames 1");
  EXPECT_EQ(session->stage().tickCount() - solving, p.framesToSuccess);
}

INSTANTIATE_TEST_SUITE_P(Cases, Level41Count,
                         ::testing::Values(AfterSolving{"Staying", "", 19},
                                           AfterSolving{"Leaving", "frames 4\nswipe up\nframes 1", 19},
                                           AfterSolving{"LeavingAndComingBack",
                                                        "frames 4\nswipe up\nframes 1\nswipe down\nframes 1",
                                                        27}),
                         CaseName());

}  // namespace
}  // namespace drav
