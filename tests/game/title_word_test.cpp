// Levels 18, 24, 32, 39, 45 and 47: the title word spelled six ways, played through the pointer.

#include <array>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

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

// ---- Level 18 ----

struct PipeTaps {
  int pipe;
  std::vector<int> states;  // after each tap
  const char* lastAnimation;
};

class Level18Pipe : public GameTest, public ::testing::WithParamInterface<PipeTaps> {};

TEST_P(Level18Pipe, StepsThroughItsOwnStates) {
  const PipeTaps& c = GetParam();
  const std::string pipe = "p" + std::to_string(c.pipe);
  start(Start::atLevel(18));
  play("frames 1\nexpect " + pipe + ".frame 1");
  for (int state : c.states) {
    play("tap button" + std::to_string(c.pipe));
    EXPECT_EQ(levelArray("blokArray")[c.pipe], state);
  }
  EXPECT_EQ(session->lookup(pipe)->asClip()->currentLabel(), c.lastAnimation);
}

INSTANTIATE_TEST_SUITE_P(Cases, Level18Pipe,
                         ::testing::Values(PipeTaps{3, {2, 1, 2, 1, 2}, "naarp2"},   // a two-state piece
                                           PipeTaps{17, {2, 3, 4, 1, 2}, "naarp2"},  // a turning piece wraps
                                           PipeTaps{1, {2, 3, 4, 1}, "naarp1"}));

TEST_F(GameTest, Level18TapsStillTurnPipesUntilTheLevelEnds) {
  start(Start::atLevel(18));
  playSolution(18);
  EXPECT_TRUE(game().levelsuccess);
  play("tap button3");
  EXPECT_EQ(levelArray("blokArray")[3], 1);
  play("frames 1\ntap button3");
  EXPECT_EQ(levelArray("blokArray")[3], 1);
  play("frames 30\nexpect frame l19");
}

// A letter glows once all its pipes sit right, and only while they do.
TEST_F(GameTest, Level18LetterGlowsWhileAllItsPipesHoldTheirPlaces) {
  start(Start::atLevel(18));
  play("frames 1\nexpect l18done1.visible 0\n" +
       tapsOn("button1 button1 button2 button3 button5 button6 button7 button7 button7"));
  play("expect l18done1.visible 0\ntap button8\nexpect l18done1.visible 1\nexpect l18done2.visible 0");
  play("expect l18done3.visible 0\nexpect l18done4.visible 0\ntap button4\nexpect l18done1.visible 0");
  play("tap button4\nexpect l18done1.visible 1");
}

// A tile is marked while its pipe sits right, from the start on for one that starts right.
TEST_F(GameTest, Level18TileIsMarkedWhileItsPipeSitsRight) {
  start(Start::atLevel(18));
  play("frames 1\nexpect button4.frame 2\nexpect button3.frame 1\ntap button3\nexpect button3.frame 2");
  play("tap button3\nexpect button3.frame 1\ntap button1\ntap button1\nexpect button1.frame 2");
  play("tap button1\nexpect button1.frame 1\nexpect button4.frame 2");
}

// ---- Level 24 ----

TEST_F(GameTest, Level24BallInStateEightTurnsToOne) {
  start(Start::atLevel(24));
  play("frames 1\nexpect d3.frame 8\ntap button3\nframes 6\nexpect d3.frame 14");
  EXPECT_EQ(levelArray("blokArray")[3], 1);
}

// A ball lights while it shows the half it wants, and a tap on a stroke above its disc turns it.
TEST_F(GameTest, Level24BallLightsWhileItShowsItsHalf) {
  start(Start::atLevel(24));
  play("frames 1\nexpect l24ok1.visible 0\ntap button1\nexpect l24ok1.visible 1\nexpect l24ok2.visible 0");
  play("tap button1\nexpect l24ok1.visible 0");
  play("tap 74 -150\ntap -74 150");
  EXPECT_EQ(levelArray("blokArray")[3], 1);
  EXPECT_EQ(levelArray("blokArray")[6], 8);
}

TEST_F(GameTest, Level24TapsAfterTheSolvingTapChangeNothing) {
  start(Start::atLevel(24));
  play("frames 1\nexpect wit.visible 0");
  playSolution(24);
  EXPECT_TRUE(game().levelsuccess);
  const auto shapes = [this] {
    std::span<int> now = levelArray("blokArray");
    return std::vector<int>(now.begin(), now.end());
  };
  const std::vector<int> solved = shapes();
  const int bips = count("sound sndBip");
  play("tap button1\ntap button8\nexpect wit.visible 1");
  EXPECT_EQ(shapes(), solved);
  EXPECT_EQ(count("sound sndBip"), bips);
  play("frames 31\nexpect frame l25");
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
  EXPECT_EQ(levelField<int>("rem1"), 1);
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
  EXPECT_LE(levelField<std::string>("solstring").size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Level39Taps,
                         ::testing::Values(TileTaps{"drav", true}, TileTaps{"xdrav", true},
                                           TileTaps{"ddrav", true}, TileTaps{"drax", false},
                                           TileTaps{"draxv", false}, TileTaps{"draxvdrav", true},
                                           TileTaps{"vadr", false}, TileTaps{"xxxxxxxx", false}));

// The slots under the tiles show the last four taps, a decoy as an X.
TEST_F(GameTest, Level39SlotsShowTheLastFourTaps) {
  start(Start::atLevel(39));
  play("frames 1\nexpect l39slot1.text \"\"\n" + tileTaps("dx") +
       "expect l39slot1.text D\nexpect l39slot2.text X\nexpect l39slot3.text \"\"");
  play(tileTaps("rav") + "expect l39slot1.text X\nexpect l39slot2.text R\nexpect l39slot4.text V");
}

// Each tile of the record wears the ring numbered as its slot; the oldest ring moves on with the fifth tap.
TEST_F(GameTest, Level39RingsMarkTheTilesOfTheLastFourTaps) {
  start(Start::atLevel(39));
  const auto at = [this](const std::string& mark, int tile) {
    const std::string name = "blook" + std::to_string(tile);
    EXPECT_EQ(value(mark + ".x"), value(name + ".x")) << mark;
    EXPECT_EQ(value(mark + ".y"), value(name + ".y")) << mark;
  };
  play("frames 1\nexpect l39mark1.visible 0\n" + tileTaps("xd") +
       "expect l39mark1.visible 1\nexpect l39mark2.visible 1\nexpect l39mark3.visible 0");
  at("l39mark1", 1);
  at("l39mark2", 13);
  play(tileTaps("rav") + "expect l39mark4.visible 1");
  at("l39mark1", 13);
  at("l39mark4", 12);
}

// A visit that ends three letters in leaves nothing for the next visit to finish.
TEST_F(GameTest, Level39RecordStartsEmptyOnEveryVisit) {
  start(Start::atLevel(39).with("sohigh", 39));
  play("frames 1\n" + tileTaps("dra") +
       "tap quitbutton\ntap buttonyes\nframes 2\ntap theplaybutton\nframes 1");
  play("expect frame l39\n" + tileTaps("v") + "frames 1\nexpect lvl 39");
  EXPECT_EQ(levelField<std::string>("solstring"), "v");
}

// ---- Level 45 ----

// `times` presses of one key.
std::string presses(const char* key, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += std::string("tap ") + key + "\n";
  return script;
}

class Level45Order : public GameTest, public ::testing::WithParamInterface<std::array<const char*, 3>> {};

// The answer is 3, 7 and 8 on the keys' digits; the last digit to arrive solves at once.
TEST_P(Level45Order, SolvesWhenTheLastDigitArrivesInAnyOrder) {
  const std::map<std::string, int> answer = {{"button1", 3}, {"button2", 7}, {"button3", 8}};
  const auto& keys = GetParam();
  start(Start::atLevel(45));
  play("frames 1\n" + presses(keys[0], answer.at(keys[0])) + presses(keys[1], answer.at(keys[1])) +
       presses(keys[2], answer.at(keys[2]) - 1));
  EXPECT_FALSE(game().levelsuccess);
  play(presses(keys[2], 1));
  EXPECT_TRUE(game().levelsuccess);
}

INSTANTIATE_TEST_SUITE_P(Orders, Level45Order,
                         ::testing::Values(std::array<const char*, 3>{"button1", "button2", "button3"},
                                           std::array<const char*, 3>{"button3", "button1", "button2"},
                                           std::array<const char*, 3>{"button2", "button3", "button1"}));

TEST_F(GameTest, Level45DigitStepsFromNineToZeroAndTheSecondDigitNeverChanges) {
  start(Start::atLevel(45));
  play("frames 1\n" + presses("button1", 9) + "expect dig1/bar4.frame 2\nexpect dig1/bar5.frame 1");
  play(presses("button1", 1) +
       "expect dig1/bar4.frame 1\nexpect dig1/bar5.frame 2\nexpect dig1/bar1.frame 2");
  EXPECT_EQ(levelField<int>("rem1"), 0);
  play(presses("button2", 4) + "expect dig2/bar1.frame 1");
  for (int segment = 2; segment <= 7; ++segment)
    play("expect dig2/bar" + std::to_string(segment) + ".frame 3");
  EXPECT_EQ(levelField<int>("rem3"), 4);
}

// A lamp under the display lights, and its digit turns drav, while the digit holds the answer; both go back
// when the digit steps on.
TEST_F(GameTest, Level45LampAndDigitLightOnlyWhileTheDigitHoldsTheAnswer) {
  start(Start::atLevel(45));
  play("frames 1\nexpect l45lamp1.frame 1\nexpect l45lamp3.frame 1\nexpect l45lamp4.frame 1");
  play(presses("button1", 2) + "expect l45lamp1.frame 1\nexpect dig1/bar1.frame 2\n" + presses("button1", 1) +
       "expect l45lamp1.frame 2\nexpect dig1/bar1.frame 3\nexpect dig1/bar2.frame 1");
  play("expect l45lamp3.frame 1\nexpect l45lamp4.frame 1\n" + presses("button1", 1) +
       "expect l45lamp1.frame 1\nexpect dig1/bar2.frame 2");
  play(presses("button2", 7) + "expect l45lamp3.frame 2\nexpect dig3/bar6.frame 3\n" + presses("button3", 8) +
       "expect l45lamp4.frame 2\nexpect dig4/bar5.frame 3");
}

// ---- Level 47 ----

struct Entry {
  const char* counts;  // per press of button 2, the presses of button 1 before it
  std::array<int, 4> places;
  int backdrop;
  bool solved;
};

class Level47Entries : public GameTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(Level47Entries, ButtonTwoWritesTheCountedLetterAtTheNextPlace) {
  const Entry& c = GetParam();
  start(Start::atLevel(47));
  std::istringstream in(c.counts);
  std::string script = "frames 1\n";
  for (int count; in >> count;) script += presses("button1", count) + "tap button2\n";
  play(script);
  std::array<int, 4> places = {levelField<int>("rem1"), levelField<int>("rem2"), levelField<int>("rem3"),
                               levelField<int>("rem4")};
  EXPECT_EQ(places, c.places);
  for (int n = 1; n <= 4; ++n) {
    std::string place = "l" + std::to_string(n);
    play("expect " + place + ".visible " + (c.places[n - 1] ? "1" : "0"));
    if (c.places[n - 1]) play("expect " + place + ".frame " + std::to_string(c.places[n - 1]));
  }
  play("expect zwart.frame " + std::to_string(c.backdrop));
  EXPECT_EQ(game().levelsuccess, c.solved);
}

// The tag under the next place shows the letter counted so far; a press of 2 that writes nothing
// slides the skip arrow over the place it passes.
TEST_F(GameTest, Level47TagShowsTheCountAtTheNextPlaceAndAPassedPlaceIsMarked) {
  start(Start::atLevel(47));
  const auto placeX = [this](int n) { return value("l" + std::to_string(n) + ".x"); };
  play("frames 1\nexpect l47next/letter.visible 0\n" + presses("button1", 4));
  play("expect l47next/letter.visible 1\nexpect l47next/letter.frame 4\nexpect l47skip.frame 1");
  EXPECT_EQ(value("l47next.x"), placeX(1));
  play("tap button2\nexpect l47next/letter.visible 0\nexpect l47skip.frame 1");
  EXPECT_EQ(value("l47next.x"), placeX(2));
  play("tap button2\nexpect l1.visible 1\nexpect l2.visible 0");
  EXPECT_NE(value("l47skip.frame"), "1");
  EXPECT_EQ(value("l47skip.x"), placeX(2));
  EXPECT_EQ(value("l47next.x"), placeX(3));
  play(presses("button1", 27) + "expect l47next/letter.frame 1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Level47Entries,
    ::testing::Values(Entry{"27", {1, 0, 0, 0}, 1, false},           // after Z comes A
                      Entry{"0 5", {0, 5, 0, 0}, 1, false},          // no counting passes over a place
                      Entry{"1 1 1 1 2", {2, 1, 1, 1}, 1, false},    // the fifth writes place 1 again
                      Entry{"4 18 1 23", {4, 18, 1, 23}, 2, false},  // DRAW
                      Entry{"22 1 18 4", {22, 1, 18, 4}, 3, false},  // VARD
                      Entry{"4 18 1 23 0 0 0 22", {4, 18, 1, 22}, 1, true},
                      Entry{"9 9 9 9 4 18 1 22", {4, 18, 1, 22}, 1, true}));

}  // namespace
}  // namespace drav
