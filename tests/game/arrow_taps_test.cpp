// Levels 10 and 26: four rows of arrows, played by tapping them.

#include <array>
#include <sstream>
#include <string>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;
using Counters = std::array<int, 4>;

std::string taps(const std::string& names) {
  std::istringstream in(names);
  std::string script, name;
  while (in >> name) script += "tap " + name + "\n";
  return script;
}

class ArrowTaps : public GameTest {
 protected:
  int& counter(int row) { return levelField<int>("teller" + std::to_string(row)); }
  Counters counters() { return {counter(1), counter(2), counter(3), counter(4)}; }
  void setCounters(const Counters& c) {
    for (int row = 1; row <= 4; ++row) counter(row) = c[static_cast<size_t>(row - 1)];
  }
  // Each row shows its arrow at its counter's column and nothing else, or, run off, in the sixth
  // place past the fifth.
  void expectBoard(const Counters& c) {
    for (int row = 1; row <= 4; ++row) {
      for (int column = 1; column <= 5; ++column) {
        std::string name = "s" + std::to_string(row) + std::to_string(column);
        EXPECT_EQ(value(name + ".frame"), column == c[row - 1] ? "1" : "2") << name;
      }
      // Holding shows from frame 2 on: a refused tap's shake ends in the same look.
      EXPECT_EQ(value("wait" + std::to_string(row) + ".frame") != "1", c[row - 1] == 0) << row;
    }
  }
};

struct Solution {
  int level;
  const char* lineUp;  // brings every arrow under the top one, and on until the top is in column 5
};

class ArrowTapsSolve : public ArrowTaps, public ::testing::WithParamInterface<Solution> {};

TEST_P(ArrowTapsSolve, LiningUpThenTappingTheTopSolvesAndOpensTheNextLevel) {
  const Solution& s = GetParam();
  const std::string next = std::to_string(s.level + 1);
  start(Start::atLevel(s.level));
  play("frames 20\n" + taps(s.lineUp) + "frames 1\nexpect lvl " + std::to_string(s.level));
  EXPECT_EQ(counters(), (Counters{5, 5, 5, 5}));
  expectBoard({5, 5, 5, 5});
  play("tap s15\nframes 1\nexpect lvl " + next + "\nexpect lv" + std::to_string(s.level) + ".visible 0");
  expectBoard({0, 0, 0, 0});
  for (int row = 1; row <= 4; ++row)
    for (int column = 1; column <= 5; ++column)
      EXPECT_FALSE(session->lookup("s" + std::to_string(row) + std::to_string(column))->hasAnyListener());
  play("frames 29\nexpect frame l" + std::to_string(s.level) + "\nframes 1\nexpect frame l" + next);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ArrowTapsSolve,
    ::testing::Values(Solution{10,
                               "s22 s23 s24 s25 s11 s21 s33 s34 s35 s12 s31 s32 s44 s45 s13 s41 s42 s43 s14"},
                      Solution{26, "s22 s24 s13 s21 s23 s25 s33 s12 s31 s41"}),
    [](const ::testing::TestParamInfo<Solution>& p) { return "Level" + std::to_string(p.param.level); });

struct TapCase {
  int level;
  Counters from;
  const char* taps;
  Counters after;
  int bips;
  bool solved;
};

class ArrowTapsRules : public ArrowTaps, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ArrowTapsRules, OnlyTheShownArrowCountsAndCountersWrapInSix) {
  const TapCase& c = GetParam();
  start(Start::atLevel(c.level));
  play("frames 1");
  setCounters(c.from);
  play(taps(c.taps));
  EXPECT_EQ(counters(), c.after);
  EXPECT_EQ(count("sound sndBip"), c.bips);
  EXPECT_EQ(game().levelsuccess, c.solved);
  if (c.bips > 0) expectBoard(c.after);
}

constexpr Counters kStart = {1, 2, 3, 4};

// A counted tap lights the band of every row it moved, and only those: in level 10 the rows from
// the tapped one down, in level 26 all four.
TEST_F(ArrowTaps, TheRowsATapMovesLightUp) {
  for (auto [level, lit] : {std::pair{10, "0111"}, std::pair{26, "1111"}}) {
    start(Start::atLevel(level));
    play("frames 1\ntap s22");
    for (int row = 1; row <= 4; ++row)
      EXPECT_EQ(value("band" + std::to_string(row) + ".frame"), lit[row - 1] == '1' ? "2" : "1")
          << "level " << level << " row " << row;
    play("frames 20");
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(value("band" + std::to_string(row) + ".frame"), "1");
  }
}

// A tap on a row whose arrow has run off moves nothing and sounds nothing, but the waiting arrow
// shakes, whether the tap lands on it or on the row's empty places; a live row's sixth place stays
// still.
TEST_F(ArrowTaps, ARunOffRowAnswersATapWithoutMoving) {
  for (auto [level, runOff] : {std::pair{10, "s44 s45"}, std::pair{26, "s44 s42"}}) {
    start(Start::atLevel(level));
    play("frames 1\n" + taps(runOff));
    const Counters before = counters();
    ASSERT_EQ(before[3], 0) << level;
    for (const char* tap : {"wait4", "s41"}) {
      play(std::string("tap ") + tap + "\nexpect wait4.label refused\nexpect wait1.frame 1\nframes 14");
      EXPECT_EQ(counters(), before) << level << " " << tap;
      expectBoard(before);  // the shake ends in the waiting look
    }
    play("tap wait1\nexpect wait1.frame 1");
    EXPECT_EQ(count("sound sndBip"), 2) << level;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowTapsRules,
    ::testing::Values(
        // The top arrow moves all four, in both levels.
        TapCase{10, kStart, "s11", {2, 3, 4, 5}, 1, false},
        TapCase{26, kStart, "s11", {2, 3, 4, 5}, 1, false},
        // Empty positions and arrows of another column are dead and silent.
        TapCase{10, kStart, "s12 s21 s45 s31", kStart, 0, false},
        TapCase{26, kStart, "s14 s23 s32 s41", kStart, 0, false},
        // Level 10 moves the tapped row and those below it; level 26 every row, the tapped one R steps.
        TapCase{10, kStart, "s33", {1, 2, 4, 5}, 1, false},
        TapCase{26, kStart, "s33", {2, 3, 0, 5}, 1, false},
        TapCase{26, kStart, "s11 s45", {3, 4, 5, 3}, 2, false},  // 5 + 4 wraps to 3
        // A row that has run off cannot be tapped; it comes back through a row above it in level 10,
        // through any other row in level 26.
        TapCase{10, kStart, "s44 s45 s45 s41", {1, 2, 3, 0}, 2, false},
        TapCase{10, kStart, "s44 s45 s33", {1, 2, 4, 1}, 3, false},
        TapCase{26, kStart, "s44 s42 s41 s42", {3, 4, 5, 0}, 2, false},
        TapCase{26, kStart, "s44 s42 s35", {4, 5, 2, 1}, 3, false},
        // From four equal counters C, 6 - C taps on the top arrow solve it, and not one tap fewer.
        TapCase{10, {1, 1, 1, 1}, "s11 s12 s13 s14", {5, 5, 5, 5}, 4, false},
        TapCase{10, {1, 1, 1, 1}, "s11 s12 s13 s14 s15", {0, 0, 0, 0}, 5, true},
        TapCase{26, {5, 5, 5, 5}, "s15", {0, 0, 0, 0}, 1, true},
        // Three rows off is not solved: the fourth must run off with them.
        TapCase{10, {5, 5, 5, 4}, "s15", {0, 0, 0, 5}, 1, false},
        TapCase{26, {5, 5, 3, 5}, "s15", {0, 0, 4, 0}, 1, false}));

// Level 26: a lower row's arrow wears a tick while it stands under the top row's arrow, moves with it
// while the top arrow is tapped, and loses it when a tap moves the rows apart.
TEST_F(GameTest, Level26TickMarksARowLinedUpUnderTheTopArrow) {
  start(Start::atLevel(26));
  play("frames 1");
  for (const char* tick : {"tick2", "tick3", "tick4"}) EXPECT_FALSE(game().obj(tick).visible());
  play("tap s11\ntap s45");  // rows 1 .. 4 in columns 3, 4, 5, 3
  EXPECT_TRUE(game().obj("tick4").visible());
  EXPECT_FALSE(game().obj("tick2").visible());
  play("tap s13");  // 4, 5, 0, 4
  EXPECT_TRUE(game().obj("tick4").visible());
  EXPECT_EQ(game().obj("tick4").x(), game().obj("s44").x());
  EXPECT_FALSE(game().obj("tick3").visible());  // an arrow that has run off is not lined up
  play("tap s44");                              // 5, 0, 1, 2
  EXPECT_FALSE(game().obj("tick4").visible());
}

}  // namespace
}  // namespace drav
