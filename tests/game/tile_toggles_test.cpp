// Levels 8, 19 and 38: tiles switched by taps, played through the pointer.

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

std::string taps(const std::string& prefix, const std::string& numbers) {
  std::istringstream in(numbers);
  std::string script, n;
  while (in >> n) script += "tap " + prefix + n + "\n";
  return script;
}

class TileToggles : public GameTest {
 protected:
  void startLevel(int n) {
    start(Start::atLevel(n));
    play("frames 20");
  }
  // The level's listeners are gone and what it hides is hidden.
  void expectNoListeners(const std::vector<std::string>& names) {
    for (const std::string& name : names) EXPECT_FALSE(session->lookup(name)->hasAnyListener()) << name;
  }
};

// ---- Level 38 ----

constexpr int kMarkedFrame = 12;

std::vector<std::string> level38Cells() {
  std::vector<std::string> cells;
  for (int row = 1; row <= 7; ++row)
    for (int column = 1; column <= 5; ++column) cells.push_back(std::to_string(row) + std::to_string(column));
  return cells;
}

class PairedBlocks : public TileToggles {
 protected:
  int state(const std::string& rc) { return levelArray("blokArray")[(rc[0] - '1') * 7 + (rc[1] - '1')]; }
  // Exactly the blocks listed are marked, in the state and in the picture.
  void expectMarked(std::set<std::string> marked) {
    play("frames 12");
    for (const std::string& rc : level38Cells()) {
      const bool on = marked.count(rc) > 0;
      EXPECT_EQ(state(rc), on ? 1 : 0) << rc;
      EXPECT_EQ(value("blok" + rc + ".frame"), on ? std::to_string(kMarkedFrame) : "1") << rc;
    }
  }
};

TEST_F(PairedBlocks, Level38StartsWithTheLoneBlockMarkedAndSolvesWithEveryPair) {
  startLevel(38);
  expectMarked({"64"});
  play(
      "expect kliktel 0\nexpect lv10.y 344\nexpect bal11.x -240\nexpect bal11.y -516\nexpect blok75.height "
      "174");
  start(Start::atLevel(38));
  playSolution(38);
  play("expect lvl 38\nframes 1\nexpect lvl 39\nexpect lv10.visible 0");
  std::vector<std::string> targets;
  for (const std::string& rc : level38Cells()) targets.push_back("button" + rc);
  expectNoListeners(targets);
}

// An open pair shows both its blocks, the one tapped ringed and its partner, tied by a line; a
// done pair is ticked; a wrong second tap leaves no marks. The plate under the quit cross goes
// with the cross when the cross steps aside for its corner.
TEST_F(PairedBlocks, Level38ShowsTheOpenPairAndTicksTheDoneOnes) {
  startLevel(38);
  play("expect bal64.frame 2\nexpect bal11.frame 1\nexpect lv38to.visible 0\nexpect quitbadge.visible 1");
  play(taps("button", "52"));
  play("expect lv38from.visible 1\nexpect lv38to.visible 1\nexpect lv38tie.visible 1\nexpect bal11.frame 1");
  EXPECT_EQ(value("lv38from.y"), value("blok52.y"));
  EXPECT_EQ(value("lv38to.x"), value("blok11.x"));
  EXPECT_EQ(value("lv38to.y"), value("blok11.y"));
  play("expect quitbadge.visible 0");
  play(taps("button", "11"));
  play("expect lv38to.visible 0\nexpect lv38tie.visible 0\nexpect bal11.frame 2\nexpect bal52.frame 2");
  play("expect quitbadge.visible 1");
  play(taps("button", "12 13"));
  play("expect lv38to.visible 0\nexpect bal35.frame 1\nexpect bal12.frame 1");
}

// Done blocks, the lone one among them, rest paler than the block waiting for its tap, and the
// count on the lone block says how many pairs are done; an open pair is not one yet.
TEST_F(PairedBlocks, Level38CountsTheDonePairsAndPalesTheirBlocks) {
  // After the taps, the count and the blocks at full colour; every other marked block is pale.
  const struct {
    const char* taps;
    const char* count;
    std::set<std::string> vivid;
  } steps[] = {{"", "0 / 17", {"12", "35"}},
               {"12", "0 / 17", {"12", "35"}},
               {"35 13 25", "2 / 17", {}},
               {"12 35", "1 / 17", {}}};
  startLevel(38);
  for (const auto& step : steps) {
    play(taps("button", step.taps));
    EXPECT_EQ(value("lv38count.text"), step.count) << step.taps;
    for (const std::string rc : {"12", "35", "13", "25", "64"}) {
      const bool pale = state(rc) == 1 && step.vivid.count(rc) == 0;
      EXPECT_EQ(value("blok" + rc + ".alpha"), pale ? "0.5" : "1") << step.taps << ": " << rc;
    }
  }
}

// Taps on the blocks, and what they leave: the marked blocks, the step within a pair and which
// of the top controls show. Level 38 starts with the hint button still hidden.
struct PairCase {
  const char* name;
  const char* taps;
  std::set<std::string> marked;
  int kliktel;
  bool quitShown, hintShown;
};

class PairedBlockTaps : public PairedBlocks, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairedBlockTaps, TapsLeaveThePairsAsTheyShould) {
  const PairCase& c = GetParam();
  startLevel(38);
  play(taps("button", c.taps));
  expectMarked(c.marked);
  EXPECT_EQ(levelField<int>("kliktel"), c.kliktel);
  play(std::string("expect quit.visible ") + (c.quitShown ? "1" : "0") + "\nexpect quitbutton.visible " +
       (c.quitShown ? "1" : "0") + "\nexpect buttonhint.visible " + (c.hintShown ? "1" : "0") +
       "\nexpect buttonhintecht.visible " + (c.hintShown ? "1" : "0"));
}

INSTANTIATE_TEST_SUITE_P(
    Level38, PairedBlockTaps,
    ::testing::Values(
        PairCase{"FirstTapMarksThePartner", "12", {"64", "35"}, 2, true, true},
        PairCase{"PartnerTappedNextMarksThePair", "12 35", {"64", "12", "35"}, 0, true, true},
        PairCase{"EitherBlockMayOpenThePair", "35 12", {"64", "12", "35"}, 0, true, true},
        PairCase{"LoneBlockBetweenTheTapsKeepsThePairOpen", "12 64 35", {"64", "12", "35"}, 0, true, true},
        PairCase{"LoneBlockAloneChangesNothing", "64 64", {"64"}, 0, true, false},
        PairCase{"AnotherBlockUndoesTheFirstTapAndOpensNothing", "12 13", {"64"}, 0, true, true},
        PairCase{"TheFirstTapAgainUndoesIt", "12 12", {"64"}, 0, true, true},
        PairCase{"AMarkedPairTappedAgainClearsBoth", "12 35 12 35", {"64"}, 0, true, true},
        PairCase{"ThePartnerOfTheTopLeftCornerMovesTheQuitControlAside", "52", {"64", "11"}, 2, false, true},
        PairCase{"ThePartnerOfTheTopRightCornerMovesTheHintControlAside", "54", {"64", "15"}, 2, true, false},
        PairCase{
            "TheNextTapBringsTheControlsBack", "52 11 54 15", {"64", "11", "52", "15", "54"}, 0, true, true}),
    [](const ::testing::TestParamInfo<PairCase>& p) { return p.param.name; });

// ---- Level 8 ----

constexpr int kTargetTiles[] = {9, 22, 40, 55, 68};

class PushTiles : public TileToggles {
 protected:
  // Each group's flag and centres: a solved group shows the solved centre on all 15 tiles, any
  // other shows the DRAV centre on its target alone. The tiles listed are open, the rest closed,
  // also once every animation has run out.
  void expectBoard(const std::array<bool, 5>& solved, const std::set<int>& open) {
    play("frames 30");
    const bool flags[] = {levelField<bool>("b1state"), levelField<bool>("b2state"),
                          levelField<bool>("b3state"), levelField<bool>("b4state"),
                          levelField<bool>("b5state")};
    for (int g = 0; g < 5; ++g) {
      EXPECT_EQ(flags[g], solved[g]) << "group " << g + 1;
      for (int k = g * 15 + 1; k <= g * 15 + 15; ++k) {
        const char* centre = solved[g] ? "3" : k == kTargetTiles[g] ? "2" : "1";
        EXPECT_EQ(value("b" + std::to_string(k) + "/bol.frame"), centre) << k;
      }
    }
    for (int k = 1; k <= 75; ++k)
      EXPECT_EQ(value("b" + std::to_string(k) + ".frame") != "1", open.count(k) > 0) << k;
  }
};

TEST_F(PushTiles, Level8SolvesWithEveryGroupsTargetPushed) {
  startLevel(8);
  expectBoard({}, {});
  playSolution(8);
  play("expect lvl 8\nexpect lv42.visible 0\nframes 1\nexpect lvl 9");
  std::vector<std::string> tiles;
  for (int k = 1; k <= 75; ++k) tiles.push_back("b" + std::to_string(k));
  expectNoListeners(tiles);
}

// Taps on the tiles ("f" lets the animations run), and the groups and open tiles they leave.
struct PushCase {
  const char* name;
  const char* taps;
  std::array<bool, 5> solved;
  std::set<int> open;
};

class PushTileTaps : public PushTiles, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTileTaps, TapsOpenThenPushWithinTheGroup) {
  const PushCase& c = GetParam();
  startLevel(8);
  std::istringstream in(c.taps);
  std::string script, step;
  while (in >> step) script += step == "f" ? "frames 30\n" : "tap b" + step + "\n";
  play(script);
  expectBoard(c.solved, c.open);
}

INSTANTIATE_TEST_SUITE_P(
    Level8, PushTileTaps,
    ::testing::Values(PushCase{"TheFirstTapOnATargetOnlyOpensIt", "9", {}, {9}},
                      PushCase{"PushingTheTargetSolvesItsGroup", "9 9", {true}, {9}},
                      // An opened tile rests open: a tap long after its opening is a push.
                      PushCase{"APushLongAfterTheOpening", "9 f 9", {true}, {9}},
                      PushCase{"PushingTheTargetAgainKeepsItSolved", "9 9 f 9", {true}, {9}},
                      PushCase{"OpeningATileOfASolvedGroupKeepsItSolved", "9 9 1", {true}, {1, 9}},
                      PushCase{"AWrongPushUndoesASolvedGroup", "9 9 1 f 1", {}, {1, 9}},
                      PushCase{"AWrongPushInAnUnsolvedGroupChangesNothing", "1 1 9", {}, {1, 9}},
                      PushCase{"AWrongPushTouchesNoOtherGroup", "9 9 22 22 16 16", {true}, {9, 16, 22}},
                      PushCase{"FourGroupsSolvedAreNotEnough",
                               "9 9 22 22 40 40 55 55 68",
                               {true, true, true, true, false},
                               {9, 22, 40, 55, 68}}),
    [](const ::testing::TestParamInfo<PushCase>& p) { return p.param.name; });

// The count of solved groups follows every push, and a push on a plain tile plays the miss,
// a push on the target does not; either leaves the tile open.
TEST_F(PushTiles, Level8CountsTheSolvedGroupsAndMarksAMissedPush) {
  startLevel(8);
  EXPECT_EQ(value("lv8count.text"), "0 / 5");
  EXPECT_EQ(value("lv8slots.frame"), "1");
  play(taps("b", "9 9 22 22"));
  EXPECT_EQ(value("lv8count.text"), "2 / 5");
  EXPECT_EQ(value("lv8slots.frame"), "3");
  EXPECT_EQ(value("b22.label"), "push");
  play(taps("b", "16 16"));
  EXPECT_EQ(value("lv8count.text"), "1 / 5");
  EXPECT_EQ(value("lv8slots.frame"), "2");
  EXPECT_EQ(value("b16.label"), "miss");
  play("frames 30");
  EXPECT_NE(value("b16.frame"), "1");
}

// A ball is pressed by a fingertip as its tile opens, long after the start too, and again when a
// wrong push brings it back; the fingertip plays out and stays gone.
TEST_F(PushTiles, Level8PressesEachBallAsItShows) {
  startLevel(8);
  const auto fingertipFrame = [this] { return std::stoi(value("b9/bol/press.frame")); };
  play("frames 100\n" + taps("b", "9") + "frames 20");
  EXPECT_EQ(fingertipFrame(), 21);
  play("frames 100");
  EXPECT_EQ(fingertipFrame(), 44);
  play(taps("b", "9 9 1") + "frames 100\n" + taps("b", "1") + "frames 20");
  EXPECT_EQ(fingertipFrame(), 21);
}

// ---- Level 19 ----

constexpr int kLitFrame = 8;

class LoopButtons : public TileToggles {
 protected:
  // Exactly the buttons listed are lit, in the state and in the picture.
  void expectLit(const std::set<int>& lit) {
    play("frames 8");
    for (int n = 1; n <= 25; ++n) {
      const bool on = lit.count(n) > 0;
      EXPECT_EQ(levelArray("blokArray")[n], on ? 1 : 0) << n;
      EXPECT_EQ(value("button" + std::to_string(n) + ".frame"), on ? std::to_string(kLitFrame) : "1") << n;
    }
  }
};

TEST_F(LoopButtons, Level19SolvesWithTheWholeLoopLitAndClearsAway) {
  startLevel(19);
  expectLit({});
  playSolution(19);
  play("expect lvl 19\nframes 1\nexpect lvl 20\nexpect lv9zadiv.visible 0\nexpect lv9arrows.visible 0");
  std::vector<std::string> buttons;
  for (int n = 1; n <= 25; ++n) buttons.push_back("button" + std::to_string(n));
  expectNoListeners(buttons);
  for (const std::string& button : buttons) play("expect " + button + ".visible 0");
}

// Taps on the buttons, and the lit stretch of the loop they leave, with the button lit last.
struct LoopCase {
  const char* name;
  const char* taps;
  std::set<int> lit;
  int last;
};

class LoopButtonTaps : public LoopButtons, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopButtonTaps, TapsLightTheLoopInOrderOrPutItOut) {
  const LoopCase& c = GetParam();
  startLevel(19);
  play(taps("button", c.taps));
  expectLit(c.lit);
  EXPECT_EQ(levelField<int>("buttontel"), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Level19, LoopButtonTaps,
    ::testing::Values(LoopCase{"AnyButtonMayStart", "7", {7}, 7},
                      LoopCase{"EitherNeighbourMayFollowTheFirst", "7 6", {7, 6}, 6},
                      LoopCase{"OnceTwoAreLitTheWayBackIsClosed", "1 25 2", {}, 0},
                      LoopCase{"TwentyFiveIsFollowedByOne", "24 25 1", {24, 25, 1}, 1},
                      LoopCase{"OneIsFollowedByTwentyFive", "2 1 25", {2, 1, 25}, 25},
                      LoopCase{"ALitButtonNeitherPutsOutNorAdvances", "5 6 5 6", {5, 6}, 6},
                      LoopCase{"AButtonOffTheLoopPutsEveryLightOut", "1 2 3 9", {}, 0},
                      LoopCase{"AfterALightsOutAnyButtonStartsAgain", "1 2 9 9", {9}, 9},
                      // The lines of 15 to 16 and of 19 to 20 cross: going on straight is right,
                      // turning at the crossing is not.
                      LoopCase{"StraightOverACrossing", "14 15 16", {14, 15, 16}, 16},
                      LoopCase{"TurningAtACrossingPutsEveryLightOut", "14 15 20", {}, 0}),
    [](const ::testing::TestParamInfo<LoopCase>& p) { return p.param.name; });

// The lit stretch shows itself: its lines lit, a ring on the end it grows from, the count; a tap
// out of turn leaves a cross where it landed as the lights go out.
TEST_F(LoopButtons, Level19ShowsTheLitStretchAndAMissedStep) {
  startLevel(19);
  play(taps("button", "1 2 3"));
  for (int n : {1, 2}) EXPECT_EQ(value("link" + std::to_string(n) + ".frame"), "2") << n;
  for (int n : {3, 25}) EXPECT_EQ(value("link" + std::to_string(n) + ".frame"), "1") << n;
  EXPECT_EQ(value("lv9end.visible"), "1");
  EXPECT_EQ(value("lv9end.x"), value("button3.x"));
  EXPECT_EQ(value("lv9count.text"), "3 / 25");

  play(taps("button", "9") + "frames 3");
  for (int n : {1, 2}) EXPECT_EQ(value("link" + std::to_string(n) + ".frame"), "1") << n;
  EXPECT_EQ(value("lv9end.visible"), "0");
  EXPECT_EQ(value("lv9count.text"), "0 / 25");
  EXPECT_EQ(value("lv9miss.label"), "mis");
  EXPECT_EQ(value("lv9miss.x"), value("button9.x"));
}

// ---- Levels 8 and 19: the board stays clear of the shared controls ----

struct ClearCase {
  const char* name;
  int level;
  const char* prefix;
  int count;
};

class ClearOfTheControls : public TileToggles, public ::testing::WithParamInterface<ClearCase> {};

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Once the hint button shows, no touch area of the board reaches under a top corner control, on
// the squarest screen and on the tallest, and where a large top cut-out brings the controls down.
TEST_P(ClearOfTheControls, NoTileUnderTheQuitOrHintControl) {
  const ClearCase& c = GetParam();
  const std::pair<int, int> screens[] = {{1440, 0}, {2160, 0}, {2640, 0}, {1440, 140}, {2160, 140}};
  for (auto [height, cutout] : screens) {
    start(Start::atLevel(c.level).sized(1080, height).withCutout(cutout));
    play("frames 170\nexpect buttonhintecht.visible 1");
    for (const char* control : {"quitbutton", "buttonhintecht"}) {
      const Rect corner = session->lookup(control)->globalBounds();
      for (int n = 1; n <= c.count; ++n) {
        const std::string tile = c.prefix + std::to_string(n);
        EXPECT_FALSE(overlap(session->lookup(tile)->globalBounds(), corner))
            << height << " with a cut-out of " << cutout << ": " << tile << ", " << control;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, ClearOfTheControls,
                         ::testing::Values(ClearCase{"Level8Tiles", 8, "b", 75},
                                           ClearCase{"Level19Buttons", 19, "button", 25}),
                         [](const ::testing::TestParamInfo<ClearCase>& p) { return p.param.name; });

}  // namespace
}  // namespace drav
