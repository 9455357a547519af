// Levels 37 and 48, the large swipe puzzles, played through the pointer: three pieces judged one
// after another, lines of pieces against walls, the holes of level 48 on the grid's edge, and each
// level solved from its start on three screens.

#include <algorithm>
#include <array>
#include <span>
#include <sstream>
#include <string>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

struct Cell {
  int column, row;
};
using Cells = std::array<Cell, 3>;  // pieces 1, 2 and 3

// One `swipe` line per word; each swipe is applied on the tick that follows its release.
std::string swipes(const std::string& words) {
  std::istringstream in(words);
  std::string script, word;
  while (in >> word) script += "swipe " + word + "\n";
  return script;
}

int words(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

class LargeSlideTest : public GameTest {
 protected:
  int bips() const { return count(" sound sndBip\n"); }

  // Stands the pieces on other cells, as if swipes had brought them there.
  void place(const Cells& cells) {
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1);
      std::span<int> layer = levelArray("level21p" + n);
      std::ranges::copy(levelArray("level21"), layer.begin());
      layer[cells[i].row * 5 + cells[i].column] = i + 1;
      levelField<int>("ping" + n + "posx") = cells[i].column;
      levelField<int>("ping" + n + "posy") = cells[i].row;
    }
  }

  // Where the engine has each piece, on its own layer and on the screen.
  void expectPieces(const Cells& cells) {
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1), name = "move" + n;
      EXPECT_EQ(levelField<int>("ping" + n + "posx"), cells[i].column) << name;
      EXPECT_EQ(levelField<int>("ping" + n + "posy"), cells[i].row) << name;
      EXPECT_EQ(levelArray("level21p" + n)[cells[i].row * 5 + cells[i].column], i + 1) << name;
    }
  }

  void expectShown(const Cells& cells) {
    for (int i = 0; i < 3; ++i) {
      std::string name = "move" + std::to_string(i + 1);
      EXPECT_EQ(value(name + ".x"), std::to_string(120 * (cells[i].column - 2))) << name;
      EXPECT_EQ(value(name + ".y"), std::to_string(game().blokhoogte * (cells[i].row - 3))) << name;
    }
  }
};

// ---- Solving, on three screens ----

struct Solve {
  int level;
  int height;
  int blokhoogte;
  Cells solved;
};

class LargeSlideSolve : public LargeSlideTest, public ::testing::WithParamInterface<Solve> {};

TEST_P(LargeSlideSolve, TheSolutionBringsTheNumbersToTheirPlaces) {
  const Solve& p = GetParam();
  start(Start::atLevel(p.level).sized(1080, p.height));
  EXPECT_EQ(game().blokhoogte, p.blokhoogte);
  EXPECT_NEAR(session->lookup("blok1")->height(), p.blokhoogte + 2, 1e-9);
  EXPECT_EQ(value("blok1.y"), std::to_string(-3 * p.blokhoogte));
  playSolution(p.level);
  play("expect lvl " + std::to_string(p.level) + "\nframes 1\nexpect lvl " + std::to_string(p.level + 1));
  expectPieces(p.solved);
  expectShown(p.solved);
  EXPECT_FALSE(session->lookup("swipevlak")->hasAnyListener());
  EXPECT_EQ(value("lv" + std::to_string(p.level) + ".visible"), "0");
}

const Cells kSolved37 = {{{2, 2}, {2, 4}, {2, 5}}};
const Cells kSolved48 = {{{1, 3}, {3, 3}, {3, 2}}};

INSTANTIATE_TEST_SUITE_P(Screens, LargeSlideSolve,
                         ::testing::Values(Solve{37, 1440, 115, kSolved37}, Solve{37, 2160, 172, kSolved37},
                                           Solve{37, 2640, 210, kSolved37}, Solve{48, 1440, 115, kSolved48},
                                           Solve{48, 2160, 172, kSolved48}, Solve{48, 2640, 210, kSolved48}));

TEST_F(LargeSlideTest, TheMarksOfLevel37StandInItsNotches) {
  start(Start::atLevel(37));
  EXPECT_EQ(value("blok_1.x"), "0");
  EXPECT_EQ(value("blok_1.y"), "-172");
  EXPECT_EQ(value("blok_2.y"), "172");
}

// ---- The engine ----

struct StepCase {
  const char* name;
  int level;
  bool placed;  // pieces stood on `before`; else the level's start and `setUp` swipes
  Cells before;
  const char* setUp;
  const char* swipe;
  Cells after;
};

class LargeSlideEngine : public LargeSlideTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LargeSlideEngine, MovesEveryPieceWhoseLineEndsInAFreeCell) {
  const StepCase& p = GetParam();
  start(Start::atLevel(p.level));
  if (p.placed) place(p.before);
  std::string all = std::string(p.setUp) + " " + p.swipe;
  play(swipes(all) + "frames 1");
  expectPieces(p.after);
  if (!p.placed) expectShown(p.after);
  EXPECT_EQ(bips(), words(all));  // also for a swipe that moves nothing
  EXPECT_EQ(game().lvl, p.level);
}

// Level 37's row 1 is free from column 0 to 4, with the top wall above it. Level 48's holes are
// (3, 0) and (1, 6), on the grid's top and bottom edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, LargeSlideEngine,
    ::testing::Values(
        StepCase{"ColumnMovesUpAsOne", 37, false, {}, "", "up", {{{4, 1}, {4, 3}, {4, 2}}}},
        StepCase{"ColumnUnderTheTopWallStays", 37, false, {}, "up", "up", {{{4, 1}, {4, 3}, {4, 2}}}},
        StepCase{"ColumnMovesDownWithTheBackPieceJudgedFirst",
                 37,
                 false,
                 {},
                 "",
                 "down",
                 {{{4, 3}, {4, 5}, {4, 4}}}},
        StepCase{"ColumnOnTheBottomWallStays", 37, false, {}, "down", "down", {{{4, 3}, {4, 5}, {4, 4}}}},
        StepCase{"LineBackToFrontInNumberOrder",
                 37,
                 true,
                 {{{0, 1}, {1, 1}, {2, 1}}},
                 "",
                 "right",
                 {{{1, 1}, {2, 1}, {3, 1}}}},
        StepCase{"LineFrontToBackInNumberOrder",
                 37,
                 true,
                 {{{2, 1}, {1, 1}, {0, 1}}},
                 "",
                 "right",
                 {{{3, 1}, {2, 1}, {1, 1}}}},
        StepCase{"LineJudgedFromTheMiddle",
                 37,
                 true,
                 {{{1, 1}, {0, 1}, {2, 1}}},
                 "",
                 "right",
                 {{{2, 1}, {1, 1}, {3, 1}}}},
        StepCase{"LineAgainstTheEdgeWithPiece3InFront",
                 37,
                 true,
                 {{{2, 1}, {3, 1}, {4, 1}}},
                 "",
                 "right",
                 {{{2, 1}, {3, 1}, {4, 1}}}},
        StepCase{"LineAgainstTheEdgeWithPiece1InFront",
                 37,
                 true,
                 {{{4, 1}, {3, 1}, {2, 1}}},
                 "",
                 "right",
                 {{{4, 1}, {3, 1}, {2, 1}}}},
        StepCase{"LineAgainstTheEdgeWithPiece2InFront",
                 37,
                 true,
                 {{{3, 1}, {4, 1}, {2, 1}}},
                 "",
                 "right",
                 {{{3, 1}, {4, 1}, {2, 1}}}},
        StepCase{"PairHeldWhileTheThirdGoes",
                 37,
                 true,
                 {{{3, 1}, {4, 1}, {0, 1}}},
                 "",
                 "right",
                 {{{3, 1}, {4, 1}, {1, 1}}}},
        StepCase{"PairFollowsTheThirdThroughAGap",
                 37,
                 true,
                 {{{0, 1}, {1, 1}, {3, 1}}},
                 "",
                 "right",
                 {{{1, 1}, {2, 1}, {4, 1}}}},
        StepCase{"TopHoleOutward", 48, false, {}, "right up", "up", {{{3, 3}, {3, 0}, {3, 1}}}},
        StepCase{"TopHoleLeft", 48, false, {}, "right up", "left", {{{2, 4}, {3, 0}, {2, 2}}}},
        StepCase{"TopHoleRight", 48, false, {}, "right up", "right", {{{3, 4}, {3, 0}, {3, 2}}}},
        StepCase{"BottomHoleOutward", 48, false, {}, "left down", "down", {{{1, 6}, {1, 3}, {1, 5}}}},
        StepCase{"BottomHoleLeft", 48, false, {}, "left down", "left", {{{1, 6}, {1, 2}, {1, 4}}}},
        StepCase{"BottomHoleRight", 48, false, {}, "left down", "right", {{{1, 6}, {2, 2}, {2, 4}}}},
        StepCase{"FishInTheTopHoleOutward",
                 48,
                 true,
                 {{{1, 3}, {2, 1}, {3, 0}}},
                 "",
                 "up",
                 {{{1, 2}, {2, 1}, {3, 0}}}},
        StepCase{"FishInTheBottomHoleOutward",
                 48,
                 true,
                 {{{1, 5}, {2, 5}, {1, 6}}},
                 "",
                 "down",
                 {{{1, 5}, {2, 5}, {1, 6}}}}),
    [](const ::testing::TestParamInfo<StepCase>& c) { return std::string(c.param.name); });

// ---- What the player is shown ----

// A piece the swipe left where it was nudges its way and comes back; one that moved does not.
TEST_F(LargeSlideTest, APieceHeldBackNudgesTowardsWhatStopsIt) {
  start(Start::atLevel(37));
  auto body = [this](int piece) -> DisplayObject& {
    return game().objIn("move" + std::to_string(piece), "body");
  };
  place({{{3, 1}, {4, 1}, {0, 1}}});
  const std::string shownAt = value("move1.x");
  play(swipes("right") + "frames 1");
  EXPECT_GT(body(1).x(), 5);
  EXPECT_GT(body(2).x(), 5);
  EXPECT_EQ(body(3).x(), 0);
  EXPECT_EQ(body(1).y(), 0);
  EXPECT_EQ(value("move1.x"), shownAt);              // the piece itself stays on its cell
  EXPECT_GT(session->lookup("pijl")->alpha(), 0.5);  // the way of the swipe lit
  play("frames 12");
  for (int piece = 1; piece <= 3; ++piece) EXPECT_EQ(body(piece).x(), 0) << piece;
  EXPECT_EQ(session->lookup("pijl")->alpha(), 0);
  play(swipes("up") + "frames 1");  // row 1 lies under the top wall
  for (int piece = 1; piece <= 3; ++piece) EXPECT_LT(body(piece).y(), -5) << piece;
}

// A number on its place wears its ring while it stays; when it leaves, the ring goes and the place
// blinks, ending as it was.
TEST_F(LargeSlideTest, ANumberOnItsPlaceShowsItWhileItStays) {
  start(Start::atLevel(37));
  EXPECT_EQ(value("klaar1.visible"), "0");
  place({{{2, 2}, {0, 5}, {4, 1}}});  // the 3 in its notch, which opens only upwards
  play(swipes("left") + "frames 1");
  EXPECT_EQ(value("klaar1.visible"), "1");
  EXPECT_EQ(value("klaar1.y"), value("blok_1.y"));
  EXPECT_EQ(value("klaar2.visible"), "0");
  play(swipes("up") + "frames 1");
  EXPECT_EQ(value("klaar1.visible"), "0");
  double least = 1;
  for (int frame = 0; frame < 30; ++frame) {
    play("frames 1");
    least = std::min(least, session->lookup("blok_1")->alpha());
  }
  EXPECT_LT(least, 0.5);
  EXPECT_EQ(session->lookup("blok_1")->alpha(), 1);
}

TEST_F(LargeSlideTest, SwipesFasterThanTheFramesWaitAndApplyOnePerFrameInOrder) {
  start(Start::atLevel(37));
  play("press 0 0\nrelease 0 100\npress 0 0\nrelease -100 0\npress 0 0\nrelease 0 100");
  EXPECT_EQ(bips(), 0);
  play("frames 1");
  expectShown({{{4, 3}, {4, 5}, {4, 4}}});
  EXPECT_EQ(bips(), 1);
  play("frames 1");
  expectShown({{{4, 3}, {3, 5}, {4, 4}}});  // the walls of row 3 and 4 hold pieces 1 and 3
  EXPECT_EQ(bips(), 2);
  play("frames 1");
  expectShown({{{4, 4}, {3, 5}, {4, 5}}});
  play("frames 5");
  EXPECT_EQ(bips(), 3);
}

}  // namespace
}  // namespace drav
