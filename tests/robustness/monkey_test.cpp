// The monkey from start-up and from every level number, built or not. DRAV_MONKEY_EVENTS sets
// the events shared out over the 51 starts (about 20,000 by default), DRAV_MONKEY_SEED the
// first seed, so that a long run can try seeds the short one never does.

#include "monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "../game/game_fixture.h"

namespace drav::robustness {
namespace {

constexpr int kStarts = 51;  // start-up, then level 1 to 50
constexpr int kStreamLength = 400;

uint64_t fromEnvironment(const char* name, uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

std::string startName(int level) { return level ? "Level" + std::to_string(level) : "StartUp"; }

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, RandomStreamsHoldEveryInvariant) {
  const int level = GetParam();
  const uint64_t total = fromEnvironment("DRAV_MONKEY_EVENTS", 20400);
  const uint64_t base = fromEnvironment("DRAV_MONKEY_SEED", 1);
  const int64_t budget = int64_t((total + kStarts - 1) / kStarts);
  testing::TempDir dir;
  int64_t events = 0, ticks = 0;
  int streams = 0, teardowns = 0, exits = 0;
  uint64_t firstSeed = 0, lastSeed = 0;
  for (uint64_t round = 0; events < budget; ++round) {
    // Seeds differ across starts and rounds; the seed alone picks the screen and the store.
    uint64_t seed = base * 1000003 + round * kStarts + uint64_t(level);
    MonkeyRun run = monkeyRunFor(seed, level);
    run.events = int(std::min<int64_t>(kStreamLength, budget - events));
    MonkeyResult result = runMonkey(run, dir.file("store.json"));
    if (!streams) firstSeed = seed;
    lastSeed = seed;
    ++streams;
    events += result.events;
    ticks += result.ticks;
    teardowns += result.teardowns;
    exits += result.exited;
    ASSERT_EQ(result.fault, "") << "seed " << seed << ", " << startName(level) << "\n" << result.replay;
  }
  std::cout << "monkey " << startName(level) << ": " << streams << " seeds (" << firstSeed << " to "
            << lastSeed << "), " << events << " events, " << ticks << " ticks, " << teardowns
            << " level teardowns checked, " << exits << " streams ended by an exit\n";
}

INSTANTIATE_TEST_SUITE_P(From, Monkey, ::testing::Range(0, kStarts),
                         [](const ::testing::TestParamInfo<int>& p) { return startName(p.param); });

// A stream's script, played the way the headless runner plays it in a fresh game, gives the
// very same trace: a seed that fails can be kept as an ordinary script.
TEST(MonkeyReplay, PlaysTheSameGameAsTheStream) {
  for (uint64_t seed : {77, 78, 79}) {
    MonkeyRun run = monkeyRunFor(seed, int(seed % 2));
    run.store = {{"sohigh", 3}, {"flasher", 0}};
    run.events = 300;
    testing::TempDir dir;
    MonkeyResult result = runMonkey(run, dir.file("store.json"));
    ASSERT_EQ(result.fault, "") << result.replay;
    ASSERT_GT(result.ticks, 100);

    std::string error;
    auto commands = parseScript(result.replay, error);
    ASSERT_TRUE(commands) << error;
    std::ofstream(dir.file("replay.json")) << R"({"sohigh":3,"flasher":0})";
    setGlobalPointer({-1e9, -1e9});
    Session::Config config;
    config.width = run.width;
    config.height = run.height;
    config.storePath = dir.file("replay.json");
    if (run.level) config.gameOptions["level"] = std::to_string(run.level);
    std::ostringstream trace;
    Session session(config, testing::gameContent(), createApplication, &trace);
    std::string failure;
    EXPECT_EQ(session.run(*commands, failure), 0) << failure;
    EXPECT_EQ(trace.str(), result.trace);
  }
}

}  // namespace
}  // namespace drav::robustness
