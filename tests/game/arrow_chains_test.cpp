// Levels 22 and 49 (the arrow chains) and level 23 (the remembered ball patterns), played through
// the pointer.

#include <string>
#include <vector>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

const std::vector<int> kChain22 = {3, 4, 1, 3, 1, 2, 4, 2, 1, 3, 1, 2, 3};
const std::vector<int> kChain49 = {3, 1, 3, 1, 2, 3, 4, 2, 4, 2, 1, 4, 3, 1, 3, 1};
const std::vector<std::vector<int>> kStages23 = {{7},
                                                 {1, 9},
                                                 {4, 6, 8},
                                                 {1, 3, 7, 9},
                                                 {1, 2, 3, 7, 9},
                                                 {1, 3, 4, 6, 7, 9},
                                                 {1, 2, 3, 6, 7, 8, 9},
                                                 {1, 2, 3, 4, 6, 7, 8, 9},
                                                 {1, 2, 3, 4, 5, 6, 7, 8, 9}};

std::string taps(const std::vector<int>& buttons) {
  std::string script;
  for (int b : buttons) script += "tap button" + std::to_string(b) + "\n";
  return script;
}

std::vector<int> stagePresses(size_t stages) {
  std::vector<int> all;
  for (size_t s = 0; s < stages; ++s) all.insert(all.end(), kStages23[s].begin(), kStages23[s].end());
  return all;
}

struct Solution {
  int level;
  std::vector<int> presses;
  std::string decoration;
};

const Solution kSolutions[] = {{22, kChain22, "lv16"}, {23, stagePresses(9), "lv8"}, {49, kChain49, "lv17"}};

class Solves : public GameTest, public ::testing::WithParamInterface<Solution> {};

TEST_P(Solves, OnlyTheLastPressSolvesAndTheNextLevelOpensThirtyFramesLater) {
  const Solution& s = GetParam();
  const std::string here = "l" + std::to_string(s.level);
  std::vector<int> allButLast(s.presses.begin(), s.presses.end() - 1);
  start(Start::atLevel(s.level));
  play("frames 5\n" + taps(allButLast) + "frames 5\nexpect frame " + here + "\nexpect lvl " +
       std::to_string(s.level));
  play("tap button" + std::to_string(s.presses.back()) + "\nframes 1\nexpect " + s.decoration + ".visible 0");
  EXPECT_EQ(count("sound sndBip\n"), static_cast<int>(s.presses.size()));
  // Every listener went with the teardown: a press during the pause makes no sound.
  play("tap button1\ntap button2\ntap button3\ntap button4\n");
  EXPECT_EQ(count("sound sndBip\n"), static_cast<int>(s.presses.size()));
  play("frames 29\nexpect frame " + here + "\nframes 1\nexpect frame l" + std::to_string(s.level + 1));
}

// A second press that lands after the last answer but before the level closes on the next frame
// neither reads past the end of the chain nor takes the win back.
TEST_P(Solves, APressBeforeTheLevelClosesKeepsTheWin) {
  const Solution& s = GetParam();
  start(Start::atLevel(s.level));
  play(taps(s.presses) + "tap button4\ntap button2\nframes 31\nexpect frame l" + std::to_string(s.level + 1));
}

INSTANTIATE_TEST_SUITE_P(ArrowChains, Solves, ::testing::ValuesIn(kSolutions),
                         [](const ::testing::TestParamInfo<Solution>& p) {
                           return "Level" + std::to_string(p.param.level);
                         });

// ---- The chains start again at a wrong press ----

struct WrongPress {
  int level;
  int answered;  // correct presses before the wrong one
  int wrong;
};

class ChainResets : public GameTest, public ::testing::WithParamInterface<WrongPress> {};

TEST_P(ChainResets, AWrongPressStartsTheChainFromTheFirstArrow) {
  const WrongPress& w = GetParam();
  const std::vector<int>& chain = w.level == 22 ? kChain22 : kChain49;
  const int length = static_cast<int>(chain.size());
  start(Start::atLevel(w.level));
  play(taps({chain.begin(), chain.begin() + w.answered}) + "tap button" + std::to_string(w.wrong));
  play("expect buttontel 0\nexpect button" + std::to_string(w.wrong) + ".frame 2");
  // The slip is marked on the pressed button and on the first bead, where the count goes on from.
  play("expect miss.frame 2\nexpect chainstart.frame 2");
  EXPECT_EQ(value("miss.x"), value("button" + std::to_string(w.wrong) + ".x"));
  EXPECT_EQ(value("miss.y"), value("button" + std::to_string(w.wrong) + ".y"));
  for (int i = 1; i <= length; ++i) {
    const std::string symbol = "s" + std::to_string(i);
    if (w.level == 22) {
      play("expect " + symbol + ".visible 1");  // the whole chain is back
    } else {
      // The arrows already answered go on with their flash; the rest stay still, while the light
      // along the chain goes out and the ring of the next bead is back on the first.
      play("expect " + symbol + ".visible 1\nexpect " + symbol + ".frame " + (i <= w.answered ? "2" : "1"));
    }
  }
  if (w.level == 49) {
    play("expect trail.frame 1");
    EXPECT_EQ(value("next.x"), value("s1.x"));
    EXPECT_EQ(value("next.y"), value("s1.y"));
  }
  // The arrow that was next no longer counts; only the first arrow's button does.
  if (chain[w.answered] != chain[0]) play(taps({chain[w.answered]}) + "expect buttontel 0");
  play(taps({chain[0]}) + "expect buttontel 1");
  play(taps({chain.begin() + 1, chain.end()}) + "frames 31\nexpect frame l" + std::to_string(w.level + 1));
}

INSTANTIATE_TEST_SUITE_P(ArrowChains, ChainResets,
                         ::testing::Values(WrongPress{22, 0, 1}, WrongPress{22, 5, 3}, WrongPress{22, 12, 4},
                                           WrongPress{49, 0, 2}, WrongPress{49, 4, 4}, WrongPress{49, 15, 3}),
                         [](const ::testing::TestParamInfo<WrongPress>& p) {
                           return "Level" + std::to_string(p.param.level) + "After" +
                                  std::to_string(p.param.answered);
                         });

// Level 49 lights its chain from the pin to the last bead answered, and rings the bead to answer
// next; once the chain is done there is no next bead.
TEST_F(GameTest, Level49LightsTheAnsweredPartOfTheChain) {
  start(Start::atLevel(49));
  for (size_t answered = 0; answered < kChain49.size(); ++answered) {
    const std::string next = "s" + std::to_string(answered + 1);
    play("expect trail.frame " + std::to_string(answered + 1) + "\nexpect next.visible 1");
    EXPECT_EQ(value("next.x"), value(next + ".x")) << next;
    EXPECT_EQ(value("next.y"), value(next + ".y")) << next;
    play(taps({kChain49[answered]}));
  }
  play("expect trail.frame 17\nexpect next.visible 0");
}

// ---- Level 23: the patterns ----

// Each pattern stays until the first press of its stage; a completed stage darkens the tiles,
// marks the last one pressed and shows the next pattern.
TEST_F(GameTest, Level23ShowsEachPatternUntilTheFirstPressOfItsStage) {
  start(Start::atLevel(23));
  for (size_t s = 0; s + 1 < kStages23.size(); ++s) {
    const std::vector<int>& set = kStages23[s];
    play("frames 40\nexpect bollen.visible 1\nexpect bollen.frame " + std::to_string(s + 1) +
         "\nexpect stages.frame " + std::to_string(s + 1));
    play(taps({set.front()}));
    if (set.size() > 1) play("expect bollen.visible 0");
    play(taps({set.begin() + 1, set.end()}));
    EXPECT_EQ(levelField<int>("rem1"), static_cast<int>(s + 2));
    play("expect bollen.visible 1\nexpect bollen.frame " + std::to_string(s + 2));
    for (int k = 1; k <= 9; ++k)
      play("expect blook" + std::to_string(k) + ".frame " + (k == set.back() ? "21" : "2"));
  }
}

TEST_F(GameTest, Level23PressingOneButtonTwiceDoesNotCompleteAStage) {
  start(Start::atLevel(23));
  play("tap button7\ntap button1\ntap button1\nexpect bollen.visible 0\nexpect blook1.frame 3");
  EXPECT_EQ(levelField<int>("rem1"), 2);
  play("tap button9\nexpect bollen.frame 3\nexpect bollen.visible 1");
  EXPECT_EQ(levelField<int>("rem1"), 3);
}

struct StageSlip {
  size_t stagesDone;
  std::vector<int> pressed;  // correct presses in the current stage before the slip
  int wrong;
};

class Level23Resets : public GameTest, public ::testing::WithParamInterface<StageSlip> {};

TEST_P(Level23Resets, AButtonOutsideTheStageGoesBackToTheFirstPattern) {
  const StageSlip& c = GetParam();
  start(Start::atLevel(23));
  play(taps(stagePresses(c.stagesDone)) + taps(c.pressed) + taps({c.wrong}));
  EXPECT_EQ(levelField<int>("rem1"), 1);
  play("expect bollen.visible 1\nexpect bollen.frame 1");
  // The meter falls from the stage reached; from the first stage there is nothing to fall.
  const std::string stage = std::to_string(c.stagesDone + 1);
  play(c.stagesDone == 0 ? "expect stages.frame 1" : "expect stages.label fall" + stage);
  for (int k = 1; k <= 9; ++k)
    play("expect blook" + std::to_string(k) + ".frame " + (k == c.wrong ? "11" : "2"));
  // The earlier presses of the stage count for nothing: the first pattern is asked for again.
  play(taps({7}) + "expect bollen.frame 2\nexpect stages.frame 2");
  EXPECT_EQ(levelField<int>("rem1"), 2);
}

INSTANTIATE_TEST_SUITE_P(Level23, Level23Resets,
                         ::testing::Values(StageSlip{0, {}, 5}, StageSlip{1, {9}, 7}, StageSlip{3, {1, 3}, 6},
                                           StageSlip{7, {1, 2, 3, 4}, 5}),
                         [](const ::testing::TestParamInfo<StageSlip>& p) {
                           return "InStage" + std::to_string(p.param.stagesDone + 1);
                         });

}  // namespace
}  // namespace drav
