// Start-up and a visit to every level number on screens far from the phones the game is laid
// out for: a single pixel, a square, a small old phone, a very tall one and landscape. Each
// visit waits for the hint, opens it, goes through the quit dialog with the back key, then
// lets the monkey loose for a while; the picture is drawn after the visit and at the end.

#include <gtest/gtest.h>

#include <string>

#include "../game/game_fixture.h"
#include "monkey.h"

namespace drav::robustness {
namespace {

struct Screen {
  int width, height;
};

class OddScreen : public ::testing::TestWithParam<Screen> {};

constexpr const char* kStartUp = "frames 800\npress theplaybutton\nrelease\nframes 5\nexpect frame l1";
constexpr const char* kVisit =
    "frames 170\npress buttonhintecht\nrelease\nexpect hintveld.visible 1\nframes 10\npress "
    "hintveld\nrelease\n"
    "expect hintveld.visible 0\nback\nexpect backstatus 4\nframes 3\nback\nexpect backstatus 5\n"
    "press quitbutton\nrelease\nexpect backstatus 4\npress buttonno\nrelease\nexpect backstatus 5\nframes 3";

TEST_P(OddScreen, StartUpAndEveryLevelRunWithoutAFault) {
  testing::TempDir dir;
  for (int level = 0; level <= 50; ++level) {
    MonkeyRun run;
    run.seed = 500 + uint64_t(level);
    run.level = level;
    run.width = GetParam().width;
    run.height = GetParam().height;
    run.prelude = level ? kVisit : kStartUp;
    run.events = 120;
    run.draw = true;
    MonkeyResult result = runMonkey(run, dir.file("store.json"));
    ASSERT_EQ(result.fault, "") << result.replay;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OddScreen,
                         ::testing::Values(Screen{1, 1}, Screen{200, 200}, Screen{320, 480},
                                           Screen{1440, 6000}, Screen{2160, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace drav::robustness
