// The flows of the title, the menu, the info and settings screens and the back key, played
// as a player would through the headless session.

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

// The title driver's counter c runs on tick 40 + c: the splash takes the first 40 ticks.
constexpr int kMenuTick = 780;

// The frame counts add up to the ticks on which the intro changes: 40, 60, 300, 540 and finally
// 780, which is kMenuTick. Checks at 39 and 40, and at 779 and 780, pin a step to its exact tick,
// so changing one frames command shifts every check after it.
TEST_F(GameTest, FirstStartPlaysSplashAndIntroIntoAMenuWithoutSelector) {
  start();
  play("frames 39\nexpect frame 1\nframes 1\nexpect frame 2\nexpect hide1.visible 1");
  play("frames 20\nexpect hide1.visible 0\nexpect skip.visible 1");
  EXPECT_TRUE(traced("60 song theIntroSong start"));
  play("frames 240\nexpect frame 3\nexpect p1.visible 1\nexpect p2.visible 0\nexpect overlays 1");
  play("frames 240\nexpect frame 4\nexpect playbutton.visible 0\nexpect movier.frame 1");
  play("frames 239\nexpect theplaybutton.visible 1\nexpect playbutton.visible 0");
  play("frames 1\nexpect playbutton.visible 1\nexpect kont.visible 0\nexpect skip.visible 0");
  EXPECT_EQ(session->stage().tickCount(), kMenuTick);
  // No intro driver is left once the menu stands; the selector's hold checker is the only one
  // listed.
  EXPECT_EQ(value("drivers"), "LevelSelectHoldChecker");
  EXPECT_EQ(value("hoogste"), "1");
  EXPECT_EQ(value("musicon"), "1");
  EXPECT_EQ(value("flasher"), "1");
  play("tap theplaybutton\nexpect frame l1\nexpect lvl 1\nexpect backstatus 5");
}

// One store text and the three fields the game must hold after starting with it.
struct StoreCase {
  const char* stored;  // the store file's text
  int hoogste;
  bool musicon, flasher;
};

class StoreReading : public GameTest, public ::testing::WithParamInterface<StoreCase> {};

// The text goes in through rawStore instead of name and value pairs, because some cases are not
// valid JSON.
TEST_P(StoreReading, FollowsTheReadRules) {
  Start s;
  s.rawStore = GetParam().stored;
  start(s);
  EXPECT_EQ(game().hoogste, GetParam().hoogste);
  EXPECT_EQ(game().musicon, GetParam().musicon);
  EXPECT_EQ(game().flasher, GetParam().flasher);
}

// 50 is kept while 51 and -3 become 1. A missing value falls back on its own, so a store with
// sohigh 7 and musicon 0 still gives flasher true. Text cut off before its closing brace is
// dropped whole: its 7 is not used and hoogste is 1.
INSTANTIATE_TEST_SUITE_P(Values, StoreReading,
                         ::testing::Values(StoreCase{"{}", 1, true, true},
                                           StoreCase{R"({"sohigh": 1})", 1, true, true},
                                           StoreCase{R"({"sohigh": 7, "musicon": 0})", 7, false, true},
                                           StoreCase{R"({"musicon": 1, "flasher": 0})", 1, true, false},
                                           StoreCase{R"({"sohigh": 50})", 50, true, true},
                                           // values the game never writes fall back to the defaults
                                           StoreCase{R"({"sohigh": 51, "musicon": 2})", 1, true, true},
                                           StoreCase{R"({"sohigh": -3})", 1, true, true},
                                           StoreCase{"{\"sohigh\": 7", 1, true, true},
                                           StoreCase{"garbage", 1, true, true}));

// The parameter is the title driver's counter at the moment of the tap; the 40 splash ticks come
// on top, so 265 taps on tick 305.
class Skip : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(Skip, ShowsTheFinishedLogoAndBuildsTheMenuNextFrame) {
  int counter = GetParam();
  start();
  play("frames " + std::to_string(40 + counter));
  // The tap shows the logo before another frame runs, but the play button comes only with the next
  // frame, so these checks must stay ahead of the frames 1 below.
  play("tap skipbutton\nexpect frame 4\nexpect movier.frame 2\nexpect playbutton.visible 0");
  EXPECT_TRUE(traced(std::to_string(40 + counter) + " song theIntroSong stop"));
  EXPECT_EQ(count("sound sndOehoe"), 1);
  play("frames 1\nexpect playbutton.visible 1\nexpect skip.visible 0\nexpect introskipped 1");
  play("frames 600\nexpect frame 4\nexpect movier.frame 2");  // no intro step runs after a skip
  // The overlay laid at 260 is lifted at 290; a skip in between leaves it in place.
  EXPECT_EQ(value("overlays"), counter >= 260 && counter < 290 ? "1" : (counter >= 500 ? "1" : "0"));
}

// 30 comes before the first overlay and expects 0. 265 falls between laying and lifting and
// expects 1. 600 is past 500, from where an overlay is expected again, so it expects 1 too.
INSTANTIATE_TEST_SUITE_P(Counters, Skip, ::testing::Values(30, 265, 600));

TEST_F(GameTest, SelectorStaysWithinOneAndHighestAndRepeatsWhileHeld) {
  Start s;
  s.store = {{"sohigh", 7}};
  start(s);
  // Tick 80 is counter 40, early in the intro; the frame after the tap builds the menu with the
  // selector.
  play("frames 80\ntap skipbutton\nframes 1\nexpect kont.visible 1\nexpect lvlnbr.text 7");
  play("tap contrechts\nexpect lvlnbr.text 7");  // never beyond the highest level reached
  // A press steps at once, 7 to 6. While it is held, the next step comes on the tenth frame and
  // later ones on every second frame.
  play(
      "press contlinks\nexpect lvlnbr.text 6\nframes 9\nexpect lvlnbr.text 6\nframes 1\nexpect lvlnbr.text "
      "5");
  // Twenty frames leave time for ten steps from 3, but the selector stops at 1.
  play("frames 2\nexpect lvlnbr.text 4\nframes 2\nexpect lvlnbr.text 3\nframes 20\nexpect lvlnbr.text 1");
  // Thirty frames outlast the ten-frame wait, so a repeat that survived the release would show a
  // number above 2.
  play(
      "release contlinks\npress contrechts\nexpect lvlnbr.text 2\nrelease contrechts\nframes 30\nexpect "
      "lvlnbr.text 2");
  play("tap theplaybutton\nexpect lvl 2\nexpect frame l2");
}

// backstatus reads 1 in the menu, 2 on the info screen, 3 in the settings, 5 in a level and 4
// while its quit panel is open.
TEST_F(GameTest, BackKeyInEveryState) {
  Start s;
  s.store = {{"sohigh", 3}};
  start(s);
  play("frames 80\ntap skipbutton\nframes 1");
  play(
      "tap theinfobutton\nexpect backstatus 2\nexpect frame infoscherm\nback\nexpect backstatus 1\nframes 1");
  play("expect frame 4\nexpect playbutton.visible 1\nexpect lvlnbr.text 3");
  play("tap theconfigbutton\nexpect backstatus 3\nback\nexpect backstatus 1\nexpect frame 4\nframes 1");
  int ticksBefore = count("sound sndTikstil");
  play("tap theplaybutton\nexpect backstatus 5\nback\nexpect backstatus 4\nexpect quitscherm.visible 1");
  play("back\nexpect backstatus 5\nexpect quitscherm.visible 0");
  EXPECT_EQ(count("sound sndTikstil"), ticksBefore + 3);  // play, the quit control and "no" tick
  // Between levels the quit control is hidden and the key does nothing.
  game().levelsuccess = true;
  // The first frame lets level 3 act on the flag set above. Finishing it also raises the highest
  // level from 3 to 4, which the selector shows after quitting.
  play("frames 1\nback\nexpect backstatus 5\nexpect quitscherm.visible 0\nframes 30\nexpect frame l4");
  play(
      "tap quitbutton\ntap buttonyes\nexpect backstatus 1\nframes 1\nexpect frame 4\nframes 1\nexpect "
      "lvlnbr.text 4");
  play("back");
  EXPECT_TRUE(session->host().exitRequested());
}

TEST_F(GameTest, BackKeyOnTheSplashAndTheIntroExits) {
  // 5 falls in the splash, which lasts until tick 40, and 300 in the intro.
  for (int frames : {5, 300}) {
    start();
    play("frames " + std::to_string(frames) + "\nback");
    EXPECT_TRUE(session->host().exitRequested());
    EXPECT_TRUE(traced(std::to_string(frames) + " exit"));
  }
}

TEST_F(GameTest, DeactivationPausesTheIntroAndStopsItsSongForGood) {
  start();
  // At tick 100 the counter is 100 - 40 = 60. It must still be 60 after 500 inactive frames and go
  // on to 61, not jump ahead.
  play(
      "frames 100\ndeactivate\nframes 500\nexpect pauzetel 60\nexpect frame 2\nactivate\nframes 1\nexpect "
      "pauzetel 61");
  EXPECT_TRUE(traced("100 song theIntroSong stop"));
  EXPECT_EQ(count("theIntroSong start"), 1);
  EXPECT_EQ(count("theMainSong"), 0);  // no song starts outside a level
}

TEST_F(GameTest, InfoScreenOpensEveryLinkAndClosesToTheMenu) {
  start();
  play("frames 80\ntap skipbutton\nframes 1\ntap theinfobutton\nexpect overlays 1");
  for (const char* button : {"buttontwitter", "buttonfacebook", "buttoninstagram", "buttonmail",
                             "buttonspotify", "buttonbandcamp", "buttongoogleplay", "buttongoogleplayvesko"})
    play(std::string("tap ") + button);
  // One address for each of the eight taps, mail included.
  EXPECT_EQ(count(" open https://"), 8);
  EXPECT_EQ(value("buttonappstore.visible"), "0");
  EXPECT_EQ(value("buttonamazonvesko.visible"), "0");
  play("tap quitbutton\nexpect backstatus 1\nexpect overlays 0\nframes 1\nexpect playbutton.visible 1");
}

TEST_F(GameTest, SettingsTogglesWriteAtOnceAndEraseForgetsProgress) {
  Start s;
  s.store = {{"sohigh", 23}};
  start(s);
  play("frames 80\ntap skipbutton\nframes 1\ntap theconfigbutton");
  // Both buttons have a child named musicoff, so the path must start with the button's name.
  play("expect buttonmusic/musicoff.visible 0\nexpect buttonflash/musicoff.visible 0");
  int ticks = count("sound sndTikstil");
  play("tap buttonmusic\nexpect musicon 0\nexpect buttonmusic/musicoff.visible 1");
  EXPECT_EQ(count("sound sndTikstil"), ticks + 1);  // switching off still ticks
  EXPECT_EQ(storedValue("musicon"), 0);
  play("tap buttonmusic\nexpect musicon 1\nexpect buttonmusic/musicoff.visible 0");
  EXPECT_EQ(count("sound sndTikstil"), ticks + 1);  // switching on is silent
  EXPECT_EQ(storedValue("musicon"), 1);
  play("tap buttonflash\nexpect flasher 0\nexpect buttonflash/musicoff.visible 1\nexpect overlays 1");
  EXPECT_EQ(storedValue("flasher"), 0);
  play("tap buttonerase\nexpect hoogste 1\nexpect lvl 1");
  EXPECT_EQ(storedValue("sohigh"), 1);  // at once, before the screen closes
  play("tap sprivacy");
  EXPECT_EQ(count(" open https://"), 1);
  // Erasing brought the highest level down from 23 to 1, so the selector is hidden as on a first
  // start.
  play("tap quitbutton\nframes 1\nexpect kont.visible 0\nexpect overlays 1\ntap theplaybutton\nexpect lvl 1");
  // With the flash off, the level lays no overlay; the one from the settings stays, finished.
  EXPECT_EQ(value("overlays"), "1");
}

}  // namespace
}  // namespace drav
