// The headless runner as a command: exit statuses, messages and the trace.

#include <fstream>
#include <sstream>

#include "game_fixture.h"
#include "headless.h"

namespace drav {
namespace {

struct RunResult {
  int status;
  std::string out, err;
};

RunResult runScript(const testing::TempDir& dir, const std::string& script, const std::string& content = "") {
  std::ofstream(dir.file("script.txt")) << script;
  RunOptions opts;
  opts.headless = true;
  opts.script = dir.file("script.txt");
  opts.content = content;
  std::ostringstream out, err;
  int status = runHeadless(opts, out, err);
  return {status, out.str(), err.str()};
}

TEST(Runner, StatusesAndMessages) {
  testing::TempDir dir;
  RunResult ok = runScript(dir, "frames 40\nexpect frame 2\n");
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out, "40 scene 2\n");

  RunResult failed = runScript(dir, "frames 3\nexpect lvl 2\nframes 1\n");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "line 2: expected lvl 2, got 1\n");

  RunResult unreadable = runScript(dir, "frames 3\nfly away\n");
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_NE(unreadable.err.find("line 2: unknown command 'fly'"), std::string::npos) << unreadable.err;

  RunResult exited = runScript(dir, "frames 10\nback\nframes 10\nexpect lvl 9\n");
  EXPECT_EQ(exited.status, 0);  // the app left before the expectation: the run ends well
  EXPECT_EQ(exited.out, "10 exit\n");
}

// The game's own fields and the level's read by name, and printed into the trace while a script
// runs; a name neither has is nothing.
TEST(Runner, ReadsAndPrintsTheGamesFields) {
  testing::TempDir dir;
  RunOptions opts;
  opts.headless = true;
  opts.store = dir.file("store.json");
  opts.game["level"] = "1";
  std::ofstream(dir.file("script.txt")) << "tap button1\ntap 0 170\nexpect buttontel 2\nexpect hoogste 1\n"
                                           "expect levelsuccess 0\nprint buttontel\nprint lvl\n"
                                           "expect nosuchfield 1\n";
  opts.script = dir.file("script.txt");
  std::ostringstream out, err;
  EXPECT_EQ(runHeadless(opts, out, err), 1);
  EXPECT_NE(out.str().find("0 print buttontel 2\n0 print lvl 1\n"), std::string::npos) << out.str();
  EXPECT_EQ(err.str(), "line 8: expected nosuchfield 1, got nothing\n");
}

TEST(Runner, BrokenContentStopsWithStatusOneNamingTheFile) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.file("content"));
  std::ofstream(dir.file("content/broken.json"))
      << R"({"symbols": {"s": {"children": [{"name": "x", "shape": {"rect": [0, 0, 1, 1], "fill": "pink"}}]}}})";
  RunResult r = runScript(dir, "frames 1\n", dir.file("content"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("broken.json: symbol 's', child 'x': unknown colour 'pink'"), std::string::npos)
      << r.err;
}

// A level's file is read when the level is first shown: broken, it stops the run there with the
// message that start-up gives for broken content.
TEST(Runner, ABrokenLevelFileStopsTheRunWhenTheLevelIsShown) {
  testing::TempDir dir;
  std::filesystem::copy(DRAV_CONTENT_DIR, dir.file("content"), std::filesystem::copy_options::recursive);
  std::ofstream(dir.file("content/levels/l1.json")) << "{\"extend\": [";
  RunOptions opts;
  opts.headless = true;
  opts.content = dir.file("content");
  opts.game["level"] = "1";
  std::ofstream(dir.file("script.txt")) << "frames 1\nexpect lvl 1\n";
  opts.script = dir.file("script.txt");
  std::ostringstream out, err;
  EXPECT_EQ(runHeadless(opts, out, err), 1);
  EXPECT_EQ(err.str().rfind("levels/l1.json: file: not valid JSON", 0), 0u) << err.str();
}

}  // namespace
}  // namespace drav
