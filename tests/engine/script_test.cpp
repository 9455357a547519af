/*
 * Checks the text scripts that drive the engine in two stages. The Script tests call the parser
 * alone and look at the commands, the error text and the value comparison. The SessionTest cases
 * parse a script and run it in a Session showing the small test scene, so one run goes from text
 * through simulated pointer input and ticks to the state of the scene's objects. A run gives 0 on
 * success, or 1 with a failure message that starts with the script line.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "session.h"
#include "test_scene.h"

namespace drav {
namespace {

TEST(Script, ReadsEveryCommand) {
  std::string error;
  auto cmds = parseScript(R"(# a comment
frames 3
press quit
press 10 -20
move a/b
release
tap thing   # trailing comment
drag blok 100 200 5
drag blok to target
swipe left
swipe up 300
back
deactivate
activate
shot out/x.png
expect hinttxt.text "HINT 1: PUSH THE BUTTON"
tap -120.5 300
print b4state
)",
                          error);
  ASSERT_TRUE(cmds) << error;
  // An assertion that ends the test, because the checks below index up to 16.
  ASSERT_EQ(cmds->size(), 17u);
  EXPECT_EQ((*cmds)[1].kind, ScriptCommand::Press);
  EXPECT_DOUBLE_EQ((*cmds)[2].at->point.y, -20);
  EXPECT_EQ((*cmds)[3].at->name, "a/b");
  EXPECT_FALSE((*cmds)[4].at);
  EXPECT_EQ((*cmds)[6].count, 5);
  EXPECT_EQ((*cmds)[7].to->name, "target");
  // This drag names no step count, so 10 is the default; the one before it asked for 5.
  EXPECT_EQ((*cmds)[7].count, 10);
  EXPECT_DOUBLE_EQ((*cmds)[9].pixels, 300);
  EXPECT_EQ((*cmds)[14].value, "HINT 1: PUSH THE BUTTON");
  // Lines count from 1, starting at the text right after the raw string opens.
  EXPECT_EQ((*cmds)[14].line, 16);
  EXPECT_EQ((*cmds)[15].kind, ScriptCommand::Tap);
  EXPECT_FALSE((*cmds)[15].at->byName());
  EXPECT_DOUBLE_EQ((*cmds)[15].at->point.x, -120.5);
  EXPECT_EQ((*cmds)[16].kind, ScriptCommand::Print);
  EXPECT_EQ((*cmds)[16].name, "b4state");
}

TEST(Script, NamesTheLineItCannotRead) {
  for (auto [text, line] : std::vector<std::pair<const char*, int>>{{"frames 1\njump 3", 2},
                                                                    {"frames -1", 1},
                                                                    {"\n\nswipe sideways", 3},
                                                                    {"expect lvl", 1},
                                                                    {"expect x \"open", 1},
                                                                    {"drag a 1", 1},
                                                                    {"press", 1},
                                                                    {"tap", 1},
                                                                    {"tap 10", 1},
                                                                    {"tap 10 20 30", 1},
                                                                    {"tap a b", 1},
                                                                    {"frames 1\nprint", 2},
                                                                    {"print a b", 1}}) {
    std::string error;
    EXPECT_FALSE(parseScript(text, error)) << text;
    EXPECT_EQ(error.rfind("line " + std::to_string(line) + ":", 0), 0u) << error;
  }
}

TEST(Script, ValuesCompareAsRoundedNumbersOrText) {
  EXPECT_TRUE(sameValue("1", "1.004"));
  EXPECT_FALSE(sameValue("1", "1.006"));
  EXPECT_TRUE(sameValue("-600", "-600.0"));
  EXPECT_TRUE(sameValue("HINT 1", "HINT 1"));
  EXPECT_FALSE(sameValue("7", "seven"));
}

// The leading colons pick GoogleTest's namespace; inside drav a plain testing means drav::testing,
// where the scene helpers live.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib = testing::testLibrary();
    Session::Config config;
    config.width = 600;
    config.height = 1200;
    session = std::make_unique<Session>(
        config, *lib, [&](Host&) { return std::make_unique<testing::SceneApp>(*lib); }, &trace);
  }
  // Parses and runs one script in the session of the test. Scene state and the tick count carry
  // over between calls, but line numbers in a failure start again at 1.
  int run(const std::string& script, std::string& failure) {
    std::string error;
    auto cmds = parseScript(script, error);
    EXPECT_TRUE(cmds) << error;
    return session->run(*cmds, failure);
  }
  // Members are destroyed in reverse order, so the session goes first, while the library and the
  // trace stream it was given still exist. Keep it declared last.
  std::unique_ptr<Library> lib;
  std::ostringstream trace;
  std::unique_ptr<Session> session;
};

TEST_F(SessionTest, DragMovesOneTickApartAndExpectReportsTheLine) {
  auto* app = static_cast<testing::SceneApp*>(&session->app());
  app->scene->gotoAndStop("l1");
  DisplayObject* a = app->scene->find("a");
  int moves = 0;
  // The press on the box installs the move listener on the application, the root, so moves are
  // heard wherever the pointer is. Only x follows the pointer, in scene units.
  a->addEventListener(Ev::Press, "grab", [&](const Event&) {
    app->addEventListener(Ev::Move, "follow", [&](const Event&) {
      ++moves;
      a->setX(app->scene->mouseX());
    });
  });
  std::string failure;
  EXPECT_EQ(run("drag a 100 0 4\nexpect a.x 100\nexpect a.y 0\nexpect a.visible 1", failure), 0) << failure;
  EXPECT_EQ(moves, 4);
  // One tick for each of the four drag steps; the three expect commands take none.
  EXPECT_EQ(session->stage().tickCount(), 4);
  EXPECT_EQ(run("frames 2\nexpect a.x 99", failure), 1);
  EXPECT_EQ(failure, "line 2: expected a.x 99, got 100");
}

TEST_F(SessionTest, LookupPrefersVisibleObjectsAndFollowsPaths) {
  auto* app = static_cast<testing::SceneApp*>(&session->app());
  // The button called shared is absent from the opening menu frame, so its path resolves only
  // after this jump.
  app->scene->gotoAndStop("l1");
  EXPECT_EQ(session->lookup("shared/pic")->name(), "pic");
  EXPECT_EQ(session->lookup("nothing"), nullptr);
  std::string failure;
  EXPECT_EQ(run("tap nothing", failure), 1);
  EXPECT_EQ(failure, "line 1: no object named nothing");
}

TEST_F(SessionTest, TapAtAPointLandsOnWhatIsDrawnThere) {
  auto* app = static_cast<testing::SceneApp*>(&session->app());
  app->scene->gotoAndStop("l1");
  int presses = 0;
  app->scene->find("a")->addEventListener(Ev::Press, "count", [&](const Event&) { ++presses; });
  std::string failure;
  // The point (60, 0) misses the box and hits the background behind it; a tap that reaches no
  // listener is still a successful command.
  EXPECT_EQ(run("tap 40 20\ntap 60 0\ntap -49 -24", failure), 0) << failure;
  EXPECT_EQ(presses, 2);  // the box is 100 by 50 about its centre
}

// Each property as the game reads it; a name the runner does not know is a failed expectation
// naming it, never a crash.
TEST_F(SessionTest, ExpectReadsSizesTurnsScalesAndLabels) {
  auto* app = static_cast<testing::SceneApp*>(&session->app());
  DisplayObject* blink = app->scene->find("blink");
  blink->setRotation(30);
  blink->setScaleX(2);
  std::string failure;
  EXPECT_EQ(run("expect blink.width 40\nexpect blink.height 20\nexpect blink.rotation 30\n"
                "expect blink.scaleX 2\nexpect blink.scaleY 1\nexpect blink.label \"\"",
                failure),
            1);
  // The picture is 40 by 20 after scaling, so at 30 degrees its width is 40 cos 30 + 20 sin 30 =
  // 34.64 + 10. The height would miss as well, at 37.32, so this also shows that the first miss is
  // the one reported.
  EXPECT_EQ(failure, "line 1: expected blink.width 40, got 44.64");  // the bounds of the turned picture
  blink->setRotation(0);
  // On frame 1 no label has been reached yet, so the label reads as empty text rather than as
  // nothing.
  EXPECT_EQ(run("expect blink.width 40\nexpect blink.height 20\nexpect blink.rotation 0\n"
                "expect blink.scaleX 2\nexpect blink.scaleY 1\nexpect blink.label \"\"",
                failure),
            0)
      << failure;
  static_cast<Clip*>(blink)->gotoAndStop(3);
  EXPECT_EQ(run("expect blink.label on", failure), 0) << failure;
  static_cast<Clip*>(blink)->gotoAndStop(4);  // the nearest labelled frame before it
  EXPECT_EQ(run("expect blink.label on", failure), 0) << failure;
  EXPECT_EQ(run("expect blink.girth 3", failure), 1);
  EXPECT_EQ(failure, "line 1: expected blink.girth 3, got nothing");
}

TEST_F(SessionTest, PrintWritesTheValueAsATraceLine) {
  auto* app = static_cast<testing::SceneApp*>(&session->app());
  app->scene->gotoAndStop("l1");
  std::string failure;
  EXPECT_EQ(run("frames 2\nprint a.x\nprint a.visible\nprint a.girth", failure), 0) << failure;
  // The leading 2 is the tick count after the frames command. An unknown property prints as
  // nothing and the run still succeeds, whereas expect fails on it.
  EXPECT_NE(trace.str().find("2 print a.x 0\n2 print a.visible 1\n2 print a.girth nothing\n"),
            std::string::npos)
      << trace.str();
}

}  // namespace
}  // namespace drav
