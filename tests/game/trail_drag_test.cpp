// Levels 4 and 34: the handle dragged over the grid of 7 by 5 blocks, played through the pointer.
// The tests run on a 600-pixel-wide screen, where scene units are pixels, so that a pointer set
// exactly on a bound stays exactly on it.

#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

constexpr int kPitch = 172;  // the row pitch at half a screen height of 600

std::string cellName(int k, int l) { return std::to_string(k) + std::to_string(l); }

// Script lines from a compact path: "p" presses the handle, "43" moves to the middle of block
// 43, "43+" to a point off its middle inside the same block, "r" releases where the pointer is.
std::string path(const std::string& steps) {
  std::istringstream in(steps);
  std::string script, step;
  while (in >> step) {
    if (step == "p") {
      script += "press buttonlv4\n";
    } else if (step == "r") {
      script += "release\n";
    } else {
      int k = step[0] - '0', l = step[1] - '0', off = step.size() > 2 ? 40 : 0;
      script += "move " + std::to_string(-240 + 120 * (l - 1) + off) + " " +
                std::to_string((k - 4) * kPitch + off) + "\n";
    }
  }
  return script;
}

class TrailDrag : public GameTest {
 protected:
  void startLevel(int n) {
    start(Start::atLevel(n).sized(600, 1200));
    play("frames 20");
  }
  int entry(int k, int l) { return levelArray("blokArray")[(k - 1) * 7 + (l - 1)]; }
  int passed() {
    int n = 0;
    for (int k = 1; k <= 7; ++k)
      for (int l = 1; l <= 5; ++l) n += entry(k, l);
    return n;
  }
  void expectHandleOn(int k, int l) {
    EXPECT_EQ(value("buttonlv4.x"), std::to_string(-240 + 120 * (l - 1)));
    EXPECT_EQ(value("buttonlv4.y"), std::to_string((k - 4) * kPitch));
  }
  void expectTornDown(const std::string& move) {
    EXPECT_FALSE(session->lookup("buttonlv4")->hasAnyListener());
    EXPECT_FALSE(game().hasEventListener(Ev::Move, move));
    play("expect buttonlv4.visible 0\nexpect lv4.visible 0");
  }
};

// ---- Level 4 ----

TEST_F(TrailDrag, Level4SolvesOverSeveralDragsAndOpensLevel5) {
  startLevel(4);
  play("expect blok43.frame 16\nexpect buttonlv4.frame 16\nexpect blok11.frame 1");
  EXPECT_EQ(passed(), 1);  // the start block counts as passed already
  play(path("p 42 41 31 21 11 12 13 14 15 25 24 23 22 r") + "frames 20\nexpect frame l4");
  EXPECT_EQ(passed(), 14);
  play(path("p 32 33 34 35 45 44 r") + "frames 20\nexpect frame l4");
  EXPECT_EQ(passed(), 20);
  // The last block is passed by the release alone: no move arrives on 64.
  play(path("p 54 55 65 75 74 73 72 71 61 51 52 62 63 53") + "release 120 344\nexpect lvl 4");
  EXPECT_EQ(passed(), 35);
  play("expect blok64.frame 2\nframes 1\nexpect lvl 5");
  expectTornDown("L4onMouseMove");
  play("frames 29\nexpect frame l4\nframes 1\nexpect frame l5");
}

TEST_F(TrailDrag, Level4KeepsProgressAcrossDragsAndOnlyTheHandleStartsOne) {
  startLevel(4);
  play("expect lv4left.text 34");
  play(path("p 42 41 r"));
  expectHandleOn(4, 1);
  // A press away from the handle drags nothing.
  play("press 240 516\n" + path("74 73 r") + "expect blok74.frame 1\nexpect blok75.frame 1");
  EXPECT_EQ(passed(), 3);
  play("expect lv4left.text 32");
  // Back over passed blocks: they stay passed and dark, and the handle follows.
  play(path("p 42 43 33") + "frames 20\n" + path("43 42 r") + "frames 20");
  EXPECT_EQ(passed(), 4);
  play("expect lv4left.text 31");  // crossing passed blocks again takes nothing off the count
  expectHandleOn(4, 2);
  for (const char* block : {"blok41", "blok42", "blok43", "blok33"})
    play(std::string("expect ") + block + ".frame 15");
  play("frames 200\nexpect frame l4");
}

// On a 4:3 screen the close and hint controls cover the whole top corner blocks; the handle left
// there is taken from its grip just below them.
TEST_F(TrailDrag, Level4HandleLeftUnderACornerControlCanBeTakenAgain) {
  start(Start::atLevel(4).sized(600, 800));
  play("frames 170\nexpect buttonhintecht.visible 1");
  for (int x : {-240, 240}) {
    const std::string corner = std::to_string(x) + " -345";
    play("press buttonlv4\nmove " + corner + "\nrelease " + corner);
    play("press " + std::to_string(x) + " -260\nmove " + std::to_string(x) + " -230\nexpect backstatus 5");
    EXPECT_EQ(levelField<int>("cursork"), 2);
    play("release\nexpect hintveld.visible 0");
  }
}

// Where the pointer counts: each bound belongs to the cell after it; off the grid is the edge.
struct PointerCase {
  const char* name;
  int height;  // screen height; half of it is H, in scene units on this 600-wide screen
  double x, y;
  int row, column;
};

class TrailDragCells : public TrailDrag, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(TrailDragCells, PointerLandsInItsCell) {
  const PointerCase& c = GetParam();
  start(Start::atLevel(4).sized(600, c.height));
  std::ostringstream at;
  at << c.x << " " << c.y;
  // A release with no move before it: it marks the cell it happens in, off the screen too.
  play("frames 20\npress buttonlv4\nrelease " + at.str());
  EXPECT_EQ(levelField<int>("cursork"), c.row);
  EXPECT_EQ(levelField<int>("cursorl"), c.column);
  EXPECT_EQ(entry(c.row, c.column), 1);
  const std::string block = "blok" + cellName(c.row, c.column);
  play("expect " + block + ".frame 2\nexpect buttonlv4.x " + value(block + ".x") + "\nexpect buttonlv4.y " +
       value(block + ".y"));
}

INSTANTIATE_TEST_SUITE_P(Bounds, TrailDragCells,
                         ::testing::Values(PointerCase{"ColumnThreeStartsAtMinus60", 1200, -60, 0, 4, 3},
                                           PointerCase{"JustLeftOfMinus60", 1200, -60.5, 0, 4, 2},
                                           PointerCase{"ColumnTwoStartsAtMinus180", 1200, -180, 0, 4, 2},
                                           PointerCase{"JustLeftOf180", 1200, 179.5, 0, 4, 4},
                                           PointerCase{"ColumnFiveStartsAt180", 1200, 180, 0, 4, 5},
                                           PointerCase{"RowFourStartsAtMinusHalfAPitch", 1200, 0, -86, 4, 3},
                                           PointerCase{"JustAboveRowFour", 1200, 0, -86.5, 3, 3},
                                           PointerCase{"RowTwoStartsAtItsBound", 1200, 0, -430, 2, 3},
                                           PointerCase{"JustAboveRowTwo", 1200, 0, -430.5, 1, 3},
                                           PointerCase{"RowSevenStartsAt3Pitches", 1200, 0, 430, 7, 3},
                                           PointerCase{"JustAboveRowSeven", 1200, 0, 429.5, 6, 3},
                                           PointerCase{"OddPitchKeepsTheHalf", 800, 0, -57.5, 4, 3},
                                           PointerCase{"OddPitchJustAboveTheHalf", 800, 0, -57.6, 3, 3},
                                           PointerCase{"AboveTheScreen", 1200, -100, -700, 1, 2},
                                           PointerCase{"BelowTheScreen", 1200, 100, 900, 7, 4},
                                           PointerCase{"LeftOfTheScreen", 1200, -400, 200, 5, 1},
                                           PointerCase{"RightOfTheScreenOnTheTopRow", 1200, 500, -590, 1, 5}),
                         [](const ::testing::TestParamInfo<PointerCase>& p) { return p.param.name; });

// ---- Level 34 ----

// One stroke from the start block over every block once, row by row after the first column,
// short of its last block, 75.
const char* const kStrokeToLast =
    "31 21 11 12 13 14 15 25 24 23 22 32 33 34 35 45 44 43 42 41 51 52 53 54 55 65 64 63 62 61 71 72 73 74";

TEST_F(TrailDrag, Level34SolvesInOneStrokeOnTheMoveOntoTheLastBlock) {
  startLevel(34);
  play("expect blok31.frame 16\nexpect buttonlv4.frame 16");
  expectHandleOn(3, 1);
  EXPECT_EQ(passed(), 0);  // the start block waits for the finger
  play(path(std::string("p ") + kStrokeToLast) + "frames 1\nexpect lvl 34");
  EXPECT_EQ(passed(), 34);
  play("expect lv4left.text 1");
  // A stray move back onto a passed block before the next frame leaves the finished grid alone.
  play(path("75 74") + "frames 1\nexpect lvl 35");
  EXPECT_EQ(passed(), 35);
  expectTornDown("L4bonMouseMove");
  play("expect lv34.visible 0\nrelease\nframes 20\nexpect blok74.frame 15\nexpect blok75.frame 15");
  play("frames 9\nexpect frame l34\nframes 1\nexpect frame l35");
}

// A stroke either goes on (the blocks listed are passed) or starts the grid afresh.
struct StrokeCase {
  const char* name;
  const char* steps;
  std::vector<const char*> passedBlocks;  // empty: the grid was reset
  const char* slip = "";                  // a reset's mark: "twice" or "lifted"
  const char* slipBlock = "";             // the block it stands on
};

class TrailDragStrokes : public TrailDrag, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(TrailDragStrokes, StrokeGoesOnOrStartsAfresh) {
  const StrokeCase& c = GetParam();
  startLevel(34);
  play(path(c.steps));
  EXPECT_EQ(passed(), static_cast<int>(c.passedBlocks.size()));
  for (const char* block : c.passedBlocks) EXPECT_EQ(entry(block[0] - '0', block[1] - '0'), 1) << block;
  play("expect lv4left.text " + std::to_string(35 - passed()));
  if (!c.passedBlocks.empty()) {
    play("expect slip.frame 1");
    return;
  }
  const std::string slipBlock = std::string("blok") + c.slipBlock;
  auto expectSlip = [&] {
    play(std::string("frames 12\nexpect slip.label ") + c.slip + "\nexpect slip.x " +
         value(slipBlock + ".x") + "\nexpect slip.y " + value(slipBlock + ".y"));
  };
  expectSlip();
  play("expect blok31.frame 16\nexpect blok32.frame 1");
  expectHandleOn(3, 1);
  EXPECT_EQ(levelField<int>("laatstecursork"), -1);
  EXPECT_EQ(levelField<int>("laatstecursorl"), -1);
  // Until the finger is lifted the handle no longer follows; the release resets once more.
  play(path("33 43 r"));
  EXPECT_EQ(passed(), 0);
  expectSlip();  // the release of a stroke already ended leaves its mark where it was
  play("expect blok33.frame 1\nexpect blok43.frame 1");
  expectHandleOn(3, 1);
  // The grid is as new: a fresh stroke from the start block goes on.
  play(path("p 31 32"));
  EXPECT_EQ(passed(), 2);
  play("expect slip.frame 1");  // the new stroke clears the mark
}

INSTANTIATE_TEST_SUITE_P(
    Level34, TrailDragStrokes,
    ::testing::Values(StrokeCase{"BackOntoTheBlockJustLeftResets", "p 31 32 31", {}, "twice", "31"},
                      StrokeCase{"CrossingAnEarlierBlockResets", "p 31 32 22 21 31", {}, "twice", "31"},
                      StrokeCase{"LiftingBeforeTheGridIsFullResets", "p 31 32 33 r", {}, "lifted", "33"},
                      StrokeCase{"ReenteringElsewhereMarksThatBlock", "p 31 32 22 32", {}, "twice", "32"},
                      StrokeCase{"StayingInsideOneBlockGoesOn", "p 31 31+ 31 32 32+", {"31", "32"}},
                      // The finger may leave the start block before a move arrives there; it is
                      // entered later in the same stroke without harm.
                      StrokeCase{"StartBlockEnteredLaterGoesOn", "p 21 31", {"21", "31"}},
                      StrokeCase{"DiagonalStepGoesOn", "p 31 22 23", {"31", "22", "23"}}),
    [](const ::testing::TestParamInfo<StrokeCase>& p) { return p.param.name; });

}  // namespace
}  // namespace drav
