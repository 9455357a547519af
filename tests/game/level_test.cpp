// The level lifecycle, the hints and level 1, played through the headless session.

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

// Progress is split over two steps: a press only counts and sounds, and the tick after the fifth
// press raises lvl and hoogste and stores the result.
TEST_F(GameTest, LevelOneSolvesOnTheFifthPressAndRecordsProgressOnTheNextTick) {
  start(Start::atLevel(1));
  play("tap button1\ntap button1\ntap button1\ntap button1\nexpect bar4.frame 3\nexpect bar5.frame 2");
  play("frames 100\nexpect frame l1\nexpect hoogste 1");  // four presses never solve it
  // The first of these three is the fifth press. The sixth and seventh land before the next tick,
  // so they still count in buttontel while hoogste waits at 1.
  play("tap button1\ntap button1\ntap button1\nexpect buttontel 7\nexpect hoogste 1");
  EXPECT_EQ(count("sound sndTik\n"), 7);
  play("frames 1\nexpect hoogste 2\nexpect lvl 2\nexpect quit.visible 0\nexpect button1.visible 0");
  // Trace lines start with the frame count: 100 idle frames plus the tick that handles the solve
  // give 101.
  EXPECT_TRUE(traced("101 store sohigh 2"));
  EXPECT_EQ(count("store sohigh"), 1);  // later presses do not solve it twice
  EXPECT_EQ(count("sound sndOehoe"), 1);
  EXPECT_EQ(storedValue("sohigh"), 2);
  // The solved level stays on screen for 30 frames after the solving tick, so the change to l2 is
  // traced at 101 + 30 = 131.
  play("frames 29\nexpect frame l1\nframes 1\nexpect frame l2\nexpect quit.visible 1");
  EXPECT_TRUE(traced("131 scene l2"));
}

TEST_F(GameTest, SolvingAnEarlierLevelWritesNoProgress) {
  start(Start::atLevel(1).with("sohigh", 9));
  play(
      "tap button1\ntap button1\ntap button1\ntap button1\ntap button1\nframes 31\nexpect frame l2\nexpect "
      "hoogste 9");
  // Reaching level 2 is no gain on a stored 9, so the store is skipped rather than rewritten with
  // the same value.
  EXPECT_EQ(count("store "), 0);
}

TEST_F(GameTest, HintButtonAppearsAfter160FramesAndHintsCycle) {
  start(Start::atLevel(1));
  play(
      "frames 160\nexpect buttonhint.visible 0\nframes 1\nexpect buttonhint.visible 1\nexpect "
      "buttonhint.frame 2");
  // Level 1 has two hints, so four taps go round twice and prove the wrap.
  const char* expected[] = {"HINT 1: PUSH THE BUTTON", "HINT 2: PUSH THE BUTTON 5 TIMES",
                            "HINT 1: PUSH THE BUTTON", "HINT 2: PUSH THE BUTTON 5 TIMES"};
  for (const char* text : expected) {
    play(std::string("tap buttonhintecht\nexpect hintveld.visible 1\nexpect buttonhint.visible 0\nexpect "
                     "hinttxt.text \"") +
         text + "\"\nframes 10\nexpect buttonhint.visible 0\nframes 1\nexpect buttonhint.visible 1");
  }
  // Closing the field three frames after a hint brings the button back two frames later.
  play(
      "tap buttonhintecht\nframes 3\ntap hintveld\nexpect hintveld.visible 0\nframes 2\nexpect "
      "buttonhint.visible 0");
  // This is the sixth frame after the hint, where an open field would have kept the button away
  // until the eleventh. The text outlives the closed field, and as the fifth hint it is the first
  // again.
  play("frames 1\nexpect buttonhint.visible 1\nexpect hinttxt.text \"HINT 1: PUSH THE BUTTON\"");
}

TEST_F(GameTest, FifthHintOfAFourHintLevelIsTheFirstAgain) {
  start(Start::atLevel(12));
  play("frames 161");
  // The 11 frames let the hint button return before the next tap.
  for (int i = 0; i < 5; ++i) play("tap buttonhintecht\nframes 11");
  play("expect hinttxt.text \"HINT 1: SWIPE TO MOVE THE DRAV FISH OVER THE WHITE FISH\"");
}

TEST_F(GameTest, HintTimerRestartsWithEveryLevel) {
  start(Start::atLevel(1));
  play(
      "frames 170\ntap buttonhintecht\ntap button1\ntap button1\ntap button1\ntap button1\ntap "
      "button1\nframes 1");
  play(
      "expect hintveld.visible 0\nexpect hinttxt.text \"\"\nframes 30\nexpect frame l2\nexpect "
      "buttonhint.visible 0");
  // The full 161 frames are counted from the arrival of l2. Had the count run on from the solving
  // tick, the button would show 30 frames sooner.
  play("frames 160\nexpect buttonhint.visible 0\nframes 1\nexpect buttonhint.visible 1");
}

TEST_F(GameTest, DeactivationPausesTheLevelButNotThePauseBetweenLevels) {
  start(Start::atLevel(1));
  // adteller stands still at 100 while deactivated, so 61 more frames reach the 161 that the hint
  // button needs.
  play(
      "frames 100\ndeactivate\nframes 100\nexpect adteller 100\nactivate\nframes 61\nexpect "
      "buttonhint.visible 1");
  EXPECT_TRUE(traced("100 song theMainSong stop"));
  // The trace's frame count runs on through the deactivation, hence 200 here although the level's
  // own count is still 100.
  EXPECT_TRUE(traced("200 song theMainSong start"));  // restarted from its beginning
  play(
      "tap button1\ntap button1\ntap button1\ntap button1\ntap button1\nframes 1\ndeactivate\nframes "
      "30\nexpect frame l2");
}

TEST_F(GameTest, QuitDialogKeepsTheLevelRunningAndYesReturnsToTheMenuNextFrame) {
  start(Start::atLevel(1));
  play(
      "tap quitbutton\nexpect backstatus 4\nexpect quitscherm.visible 1\nframes 161\nexpect "
      "buttonhint.visible 1");
  play("tap buttonno\nexpect backstatus 5\nexpect quitscherm.visible 0\ntap quitbutton\ntap buttonyes");
  // Yes only installs backtomenuChecker; the level's frame stays up until that driver runs on the
  // next tick.
  play("expect backstatus 1\nexpect frame l1\nexpect drivers backtomenuChecker\nframes 1\nexpect frame 4");
  EXPECT_TRUE(traced("161 song theMainSong stop"));
  play("frames 1\nexpect playbutton.visible 1\nexpect drivers LevelSelectHoldChecker\nexpect hoogste 1");
  EXPECT_EQ(value("button1.visible"), "<none>");  // the level is gone with its frame
}

TEST_F(GameTest, LevelSolvedUnderTheQuitDialogClosesTheDialog) {
  start(Start::atLevel(1));
  play("tap quitbutton");
  game().levelsuccess = true;  // as a level's own frame step would
  // The solve has already closed the dialog, so this late tap on yes must not start a return to
  // the menu, which would set backstatus to 1.
  play("frames 1\nexpect backstatus 5\nexpect quitscherm.visible 0\ntap buttonyes\nexpect backstatus 5");
  play("frames 30\nexpect frame l2\nexpect drivers MainGameChecker\nexpect quit.visible 1");
}

TEST_F(GameTest, MusicStartsWithTheSecondLevelAfterAPlayedIntroAndTheFirstAfterASkip) {
  start();
  play("frames 780\ntap theplaybutton\nframes 5");
  EXPECT_EQ(count("theMainSong start"), 0);
  play("tap button1\ntap button1\ntap button1\ntap button1\ntap button1\nframes 31\nexpect frame l2");
  EXPECT_EQ(count("theMainSong start"), 1);
  play("tap quitbutton\ntap buttonyes\nframes 2\ntap theplaybutton\nexpect lvl 2");
  EXPECT_EQ(count("theMainSong start"), 2);  // once a level was quit, the visit's first level plays it

  // A second start gives a new session with an empty trace, so the count below begins from zero.
  start();
  play("frames 80\ntap skipbutton\nframes 1\ntap theplaybutton");
  EXPECT_EQ(count("theMainSong start"), 1);
}

TEST_F(GameTest, MusicOffMakesNoSoundAtAll) {
  start(Start().with("musicon", 0));
  play(
      "frames 80\ntap skipbutton\nframes 1\ntap theplaybutton\ntap button1\ntap button1\ntap button1\ntap "
      "button1");
  play("tap button1\nframes 40\ndeactivate\nactivate\ntap quitbutton\ntap buttonyes\nframes 2");
  // The musicon setting silences effects as well as songs, so both kinds of trace line are
  // counted.
  EXPECT_EQ(count(" sound "), 0);
  EXPECT_EQ(count(" song "), 0);
}

TEST(Easing, MatchesTheQuadraticCurves) {
  // With t running to 9, ease-out is 100 * (1 - (1 - t/9)^2) and ease-in is 100 * (t/9)^2. At t =
  // 1 that gives 20.99 and 1.23, and the tolerance of 0.005 covers the rounding to two decimals.
  const double out[] = {0, 20.99, 39.51, 55.56, 69.14, 80.25, 88.89, 95.06, 98.77, 100};
  const double in[] = {0, 1.23, 4.94, 11.11, 19.75, 30.86, 44.44, 60.49, 79.01, 100};
  for (int t = 0; t <= 9; ++t) {
    EXPECT_NEAR(Main::myEaseOut(t, 0, 100, 9), out[t], 0.005) << t;
    EXPECT_NEAR(Main::myEaseIn(t, 0, 100, 9), in[t], 0.005) << t;
  }
}

}  // namespace
}  // namespace drav
