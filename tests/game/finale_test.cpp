// Level 50 and the finale after it, played through the pointer. On the 1080x2160 screen half
// the screen height H is 600: after the solving tap come 10 frames of pause, one frame of start,
// 188 frames of rising water and one frame at the full line, so the closing phase begins 200
// frames after the tap, the finale 75 frames later and the info screen 790 frames after that.

#include <string>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

constexpr int kToClosing = 200;
constexpr int kClosing = 75;
constexpr int kFinale = 790;

std::string frames(int n) { return "frames " + std::to_string(n) + "\n"; }

class Finale : public GameTest {
 protected:
  // Level 50 reached by solving level 49, so the menu after the finale offers every level.
  void startReached() { start(Start::atLevel(50).with("sohigh", 50)); }
  // Solved, and on the last frame of the closing phase: the next frame is the finale's first.
  void toTheFinale() {
    playSolution(50);
    play(frames(kToClosing + kClosing) + "expect kliktel 2\nexpect teller 0");
  }
};

TEST_F(Finale, TheTapsOfTheFiveRunTheFirstJet) {
  start(Start::atLevel(50));
  play(
      "expect s3.frame 2\nexpect s1.frame 1\nexpect waterstraal1.visible 0\nexpect waterstraal2.visible 0\n"
      "tap button1\ntap button2\ntap button4\nexpect waterstraal1.visible 0\n"
      "tap button6\nexpect waterstraal1.visible 1\nexpect waterstraal2.visible 0\n" +
      frames(5) +
      // A tap of the 0 while the 5 is open starts the jet over from its spout.
      "tap button8\nexpect waterstraal1.frame 2\nexpect s8.frame 2\n"
      "tap button3\nexpect waterstraal1.visible 0\nexpect s3.frame 1\nexpect b3state 0");
  EXPECT_EQ(count("sound sndBip"), 6);
}

TEST_F(Finale, AfterTheSolvingTapEveryTapIsDeadAndSilent) {
  start(Start::atLevel(50));
  playSolution(50);
  play("expect waterstraal1.visible 1\nexpect waterstraal2.visible 1\nexpect b4state2 1");
  const int bips = count("sound sndBip");
  // In the pause, while the water rises and in the closing phase.
  for (int wait : {0, 5, 100, 110}) {
    play(frames(wait) + "tap button3\nexpect b3state 1\nexpect s3.frame 2");
    EXPECT_EQ(count("sound sndBip"), bips) << "after " << wait << " more frames";
  }
  play("expect kliktel 1");
}

struct Screen {
  int width, height;
  int rise;       // frames of rising water
  int barHeight;  // barhoogte
};

class WaterAndBars : public Finale, public ::testing::WithParamInterface<Screen> {};

// The water ends exactly on the centre line and, there, covers the whole screen, also the tallest
// one; the six bars of the finale cover it too.
TEST_P(WaterAndBars, FillTheScreen) {
  const Screen& s = GetParam();
  start(Start::atLevel(50).sized(s.width, s.height));
  const int h = game().sceneschermhoogte;
  DisplayObject& water = game().obj("water");
  EXPECT_GE(water.height(), 2 * h);
  playSolution(50);
  play(frames(11));
  const double below = water.y();
  EXPECT_EQ(below, h + water.height() / 2 + 2);
  int rise = 0;
  while (levelField<int>("kliktel") == 0 && rise < 1000) {
    play(frames(1));
    if (rise == 0) {
      EXPECT_DOUBLE_EQ(water.y(), below - h / 60.0);
    }
    ++rise;
  }
  EXPECT_EQ(rise - 1, s.rise);  // the last frame sets the water on the line
  EXPECT_EQ(water.y(), 0);
  EXPECT_EQ(levelField<int>("barhoogte"), s.barHeight);
  for (int i = 1; i <= 6; ++i) {
    DisplayObject& bar = game().obj("endbar" + std::to_string(i));
    EXPECT_EQ(bar.height(), s.barHeight + 2) << i;
    EXPECT_EQ(bar.width(), 602) << i;
    EXPECT_EQ(bar.y(), (i - 3.5) * s.barHeight) << i;
  }
  EXPECT_LE(-3 * s.barHeight - 1, -h);  // the top bar's top edge
}

INSTANTIATE_TEST_SUITE_P(Level50, WaterAndBars,
                         ::testing::Values(Screen{1080, 2160, 188, 200}, Screen{1080, 1440, 252, 134},
                                           Screen{1440, 6000, 122, 417}));

TEST_F(Finale, PlaysFromTheSolvingTapToTheInfoScreenAndBackToTheMenu) {
  startReached();
  playSolution(50);
  play(
      frames(kToClosing) +
      "expect kliktel 1\nexpect water.y 0\nexpect backstatus 5\nexpect quit.visible 1\n" + frames(1) +
      "expect teller 1\nexpect s1.visible 0\nexpect button15.visible 0\nexpect pipes.visible 0\n"
      "expect water.visible 1\n" +
      frames(kClosing - 1) + "expect kliktel 2\nexpect teller 0\n" + frames(1) +
      "expect backstatus 99\nexpect quit.visible 0\nexpect buttonhint.visible 0\nexpect wit.frame 2\n"
      "expect water.visible 0\nexpect movier.visible 1\nexpect movier.frame 1\nexpect sendline1.visible 1\n" +
      frames(239) + "expect sendline1.visible 0\nexpect sendline4.visible 1\nexpect sendline4.frame 1\n" +
      frames(420) + "expect sendline4.frame 6\n" + frames(70) +
      "expect sendline4.visible 0\nexpect endbar6.visible 1\nexpect sendline5.visible 1\n" + frames(59) +
      "expect endbar5.visible 0\nexpect endbar6.visible 1\nexpect frame l50\n" + frames(1) +
      "expect frame infoscherm\nexpect backstatus 99");
  EXPECT_EQ(value("drivers"), "");  // the level's frame loop has ended
  EXPECT_TRUE(traced("276 song theIntroSong start"));
  EXPECT_TRUE(traced("201 song theMainSong stop"));
  EXPECT_EQ(count("sound sndOehoe"), 1);
  // Its close control is placed without the cut-out factor, and leads to the menu.
  EXPECT_EQ(game().obj("quit").y(), -600 + 2 * game().obj("quit").height());
  play("tap quitbutton\nexpect backstatus 1\n" + frames(1) +
       "expect frame 4\nexpect kont.visible 1\nexpect lvlnbr.text 50\ntap contrechts\nexpect lvlnbr.text 50\n"
       "press contlinks\n" +
       frames(120) + "release contlinks\nexpect lvlnbr.text 1");
  EXPECT_EQ(count(" store "), 0);  // the finale writes nothing
  EXPECT_EQ(storedValue("sohigh"), 50);
}

TEST_F(Finale, ReplayingLevel50AfterTheFinaleStartsItAfresh) {
  startReached();
  toTheFinale();
  play(frames(kFinale) + "tap quitbutton\n" + frames(1) + "tap theplaybutton\nexpect frame l50\n");
  for (const char* shown :
       {"s1", "button1", "s15", "button15", "pipes", "lv50", "water", "quit", "quitbutton"})
    play(std::string("expect ") + shown + ".visible 1");
  for (const char* hidden : {"movier", "movier_end", "sendline1", "sendline4", "sendline5", "endbar6"})
    play(std::string("expect ") + hidden + ".visible 0");
  play("expect wit.frame 1\nexpect backstatus 5\nexpect kliktel 0\nexpect b1state 0\nexpect b3state 1\n");
  toTheFinale();
  play(frames(1) + "expect backstatus 99");
}

// Once the finale begins, a quit dialog opened in the closing phase is gone, and neither its
// buttons nor the quit control reach into the finale.
class AfterTheClosingPhase : public Finale, public ::testing::WithParamInterface<const char*> {};

TEST_P(AfterTheClosingPhase, InputLeavesTheFinaleRunning) {
  start(Start::atLevel(50));
  playSolution(50);
  play(frames(kToClosing + 10) + "tap quitbutton\nexpect backstatus 4\nexpect quitscherm.visible 1\n" +
       frames(kClosing - 10 + 1) + "expect quitscherm.visible 0\nexpect backstatus 99\n" + GetParam() + "\n" +
       frames(10) +
       "expect backstatus 99\nexpect teller 11\nexpect frame l50\nexpect drivers MainGameChecker");
}

INSTANTIATE_TEST_SUITE_P(Level50, AfterTheClosingPhase,
                         ::testing::Values("tap buttonno", "tap buttonyes", "tap quitbutton"));

TEST_F(Finale, BackKeyDuringTheFinaleEndsTheApp) {
  start(Start::atLevel(50));
  toTheFinale();
  play(frames(400) + "back");
  EXPECT_TRUE(traced("675 exit"));
}

TEST_F(Finale, ComingBackInTheClosingPhaseLeavesTheSongStopped) {
  start(Start::atLevel(50));
  playSolution(50);
  play(frames(kToClosing + 5) + "deactivate\n" + frames(5) + "activate\n" + frames(5));
  EXPECT_EQ(count("song theMainSong start"), 1);
  // Quit from there: in the next visit coming back to the app starts the song as ever.
  play("tap quitbutton\ntap buttonyes\n" + frames(2) + "tap theplaybutton\n" + frames(5) +
       "deactivate\nactivate\nexpect frame l1");
  EXPECT_EQ(count("song theMainSong start"), 3);
}

TEST_F(Finale, WithMusicOffTheFinaleRunsToTheInfoScreenInSilence) {
  start(Start::atLevel(50).with("musicon", 0));
  playSolution(50);
  play(frames(kToClosing + kClosing - 1) + "expect kliktel 1\n" + frames(1) + "expect kliktel 2\n" +
       frames(kFinale) + "expect frame infoscherm\nexpect backstatus 99");
  EXPECT_EQ(count("sound "), 0);
  EXPECT_EQ(count("song "), 0);
}

}  // namespace
}  // namespace drav
