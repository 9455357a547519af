// Levels 18, 24, 32, 39, 45 and 47: the title word spelled six ways, played through the pointer.

#include <sstream>
#include <string>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

// "button1 button2" -> one tap line per name.
std::string tapsOn(const std::string& names) {
  std::istringstream in(names);
  std::string script, name;
  while (in >> name) script += "tap " + name + "\n";
  return script;
}

// ---- Level 32 ----

struct LastPress {
  const char* before;  // presses that leave the word one press short
  const char* last;
};

class Level32LastPress : public GameTest, public ::testing::WithParamInterface<LastPress> {};

TEST_P(Level32LastPress, CompletesTheWordWhicheverButtonItIs) {
  start(Start::atLevel(32));
  play("frames 1\n" + tapsOn(GetParam().before));
  EXPECT_FALSE(game().levelsuccess);
  play(tapsOn(GetParam().last));
  EXPECT_TRUE(game().levelsuccess);
  play("expect d.frame 3\nexpect r.frame 3\nexpect a.frame 2\nexpect v.frame 2\nframes 31\nexpect frame l33");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Level32LastPress,
    ::testing::Values(LastPress{"button1 button2 button2 button3 button4", "button1"},
                      LastPress{"button4 button2 button1 button3 button1", "button2"},
                      LastPress{"button1 button1 button2 button2 button4", "button3"},
                      LastPress{"button3 button3 button3 button3 button1 button1 button2 button2",
                                "button4"}));

TEST_F(GameTest, Level32LetterCyclesThroughItsThreeLooks) {
  start(Start::atLevel(32));
  play("frames 1\nexpect d.frame 1\ntap button1\nexpect d.frame 2\ntap button1\nexpect d.frame 3");
  play("tap button1\nexpect d.frame 1\nexpect r.frame 1\nexpect lvl 32");
  EXPECT_EQ(game().rem1, 1);
}

// ---- Level 39 ----

struct TileTaps {
  const char* letters;  // d r a v for the word's own tiles, x for a decoy
  bool solved;
};

std::string tileTaps(const std::string& letters) {
  std::string names;
  for (char c : letters) {
    if (c == 'd') names += " buttoon13";
    if (c == 'r') names += " buttoon3";
    if (c == 'a') names += " buttoon15";
    if (c == 'v') names += " buttoon12";
    if (c == 'x') names += " buttoon1";
  }
  return tapsOn(names);
}

class Level39Taps : public GameTest, public ::testing::WithParamInterface<TileTaps> {};

TEST_P(Level39Taps, OnlyTheLastFourTapsCount) {
  start(Start::atLevel(39));
  play("frames 1\n" + tileTaps(GetParam().letters));
  EXPECT_EQ(game().levelsuccess, GetParam().solved);
  EXPECT_LE(game().solstring.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Level39Taps,
                         ::testing::Values(TileTaps{"drav", true}, TileTaps{"xdrav", true},
                                           TileTaps{"ddrav", true}, TileTaps{"drax", false},
                                           TileTaps{"draxv", false}, TileTaps{"draxvdrav", true},
                                           TileTaps{"vadr", false}, TileTaps{"xxxxxxxx", false}));

}  // namespace
}  // namespace drav
