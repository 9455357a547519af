// The game's own executable, killed at random moments while a script toggles the settings,
// erases progress and solves level 1 round after round: every time, the store file reads back
// as the game left it after its last finished write, or after the one it was in the middle of.
//
// The game's trace goes to a terminal, which it writes a line at a time, so the test knows
// which writes had finished when the kill landed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../game/game_fixture.h"

namespace drav::robustness {
namespace {

using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, int>;

constexpr int kRounds = 200;  // far more than a run lives before its kill
constexpr int kBatches = 8;   // run side by side by ctest
constexpr int kKillsPerBatch = 40;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The script's set-up once, then its round kRounds times.
std::string killScript() {
  std::string text = readFile(std::string(DRAV_TEST_DATA) + "/settings_and_level_one.script");
  size_t round = text.find("# round\n");
  EXPECT_NE(round, std::string::npos);
  std::string script = text.substr(0, round);
  for (int i = 0; i < kRounds; ++i) script += text.substr(round);
  return script;
}

struct Write {
  std::string key;
  int value;
};

// The store writes in a trace, in order: lines "TICK store KEY VALUE".
std::vector<Write> writesIn(const std::string& trace) {
  std::vector<Write> writes;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string tick, what;
    Write w;
    if (words >> tick >> what >> w.key >> w.value && what == "store") writes.push_back(w);
  }
  return writes;
}

// The store's contents after each write of a whole run, from the same script played in-process.
std::vector<Values> statesOfACompleteRun(const std::string& script) {
  std::string error;
  auto commands = parseScript(script, error);
  EXPECT_TRUE(commands) << error;
  std::ostringstream trace;
  Session session(Session::Config{}, testing::gameContent(), createApplication, &trace);
  std::string failure;
  EXPECT_EQ(session.run(*commands, failure), 0) << failure;
  std::vector<Values> states{{}};
  for (const Write& w : writesIn(trace.str())) {
    states.push_back(states.back());
    states.back()[w.key] = w.value;
  }
  EXPECT_EQ(states.size(), size_t(4 * kRounds + 1));  // music, flash, erase, progress
  return states;
}

std::string show(const Values& values) {
  std::string text = "{";
  for (const auto& [k, v] : values) text += (text.size() > 1 ? ", " : "") + k + ": " + std::to_string(v);
  return text + "}";
}

// One run of the game, killed `delay` after it started or after its first store write.
struct GameRun {
  std::chrono::microseconds toFirstWrite{0};  // when waited for
  int writesSeen = 0;
  bool killed = false;
  int exitStatus = 0;
  std::string stderrText;
};

GameRun runAndKill(const std::string& script, const std::string& store, const std::string& errors,
                   std::chrono::microseconds delay, bool fromFirstWrite) {
  GameRun run;
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
    ADD_FAILURE() << "openpty failed";
    return run;
  }
  termios raw{};
  ::tcgetattr(slave, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(slave, TCSANOW, &raw);
  ::fcntl(master, F_SETFD, FD_CLOEXEC);
  pid_t child = ::fork();
  if (child == 0) {
    int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int none = ::open("/dev/null", O_RDONLY);
    ::dup2(none, 0);
    ::dup2(slave, 1);
    ::dup2(err, 2);
    ::close(slave);
    const char* argv[] = {"drav",    "--headless",  "--script", script.c_str(),
                          "--store", store.c_str(), nullptr};
    ::execv(DRAV_GAME_EXECUTABLE, const_cast<char* const*>(argv));
    ::_exit(127);
  }
  // The slave stays open here too, so that what the game wrote can still be read after it died.
  ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
  std::string out;
  auto drain = [&] {
    char buffer[4096];
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(n));
  };
  auto firstWriteSeen = [&] { return out.find(" store ") != std::string::npos; };
  // The game must be read from all along, or it would stop on a full terminal buffer.
  auto waitUntil = [&](Clock::time_point deadline, bool untilFirstWrite) {
    for (;;) {
      drain();
      if (untilFirstWrite && firstWriteSeen()) return;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0 && !untilFirstWrite) return;
      pollfd p{master, POLLIN, 0};
      ::poll(&p, 1, untilFirstWrite ? 50 : int(std::max<long>(0, left)));
      if (untilFirstWrite && Clock::now() > deadline) return;
    }
  };
  auto started = Clock::now();
  if (fromFirstWrite) {
    waitUntil(started + std::chrono::seconds(20), true);
    run.toFirstWrite = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
  }
  waitUntil(Clock::now() + delay, false);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  drain();
  ::close(master);
  ::close(slave);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.writesSeen = int(writesIn(out).size());
  run.stderrText = readFile(errors);
  return run;
}

class Kill : public ::testing::TestWithParam<int> {};

TEST_P(Kill, StoreReadsBackTheOldOrTheNewValueOfEachKey) {
  testing::TempDir dir;
  const std::string script = dir.file("rounds.script");
  std::ofstream(script) << killScript();
  const std::vector<Values> states = statesOfACompleteRun(killScript());
  ASSERT_FALSE(HasFailure());
  const std::string store = dir.file("store.json");
  std::mt19937 random(7919 * uint32_t(GetParam() + 1));
  // Kills from the start are spread over the game's start-up and its first writes; the time to
  // the first write is measured on this machine and this build first.
  GameRun first = runAndKill(script, store, dir.file("stderr"), std::chrono::microseconds(0), true);
  ASSERT_GE(first.writesSeen, 1) << first.stderrText;
  const long startUp = first.toFirstWrite.count();
  int midWrite = 0, beforeFirst = 0, writes = 0;
  for (int kill = 0; kill < kKillsPerBatch; ++kill) {
    SCOPED_TRACE("batch " + std::to_string(GetParam()) + ", kill " + std::to_string(kill));
    std::filesystem::remove(store);
    bool fromFirstWrite = kill % 2 == 1;
    std::chrono::microseconds delay(
        std::uniform_int_distribution<long>(0, fromFirstWrite ? 20000 : startUp + 40000)(random));
    GameRun run = runAndKill(script, store, dir.file("stderr"), delay, fromFirstWrite);
    ASSERT_TRUE(run.killed) << "the game ended by itself, status " << run.exitStatus << ":\n"
                            << run.stderrText;
    ASSERT_LT(run.writesSeen, int(states.size()));
    const Values& old = states[size_t(run.writesSeen)];
    const Values& next = states[size_t(std::min<int>(run.writesSeen + 1, int(states.size()) - 1))];
    bool exists = std::filesystem::exists(store);
    if (exists) {
      nlohmann::json root = nlohmann::json::parse(readFile(store), nullptr, false);
      ASSERT_TRUE(root.is_object()) << "a garbled store: " << readFile(store);
    }
    Values read;
    FileStore reopened(store);
    for (const char* key : {"musicon", "flasher", "sohigh"})
      if (auto v = reopened.get(key)) read[key] = *v;
    EXPECT_TRUE(read == old || read == next)
        << "after " << run.writesSeen << " finished writes the store reads " << show(read) << ", not "
        << show(old) << " or " << show(next);
    if (!exists) {
      EXPECT_EQ(run.writesSeen, 0) << "the store vanished after a finished write";
    }
    midWrite += read == next && run.writesSeen + 1 < int(states.size()) && read != old;
    beforeFirst += run.writesSeen == 0;
    writes += run.writesSeen;
    if (HasFailure()) return;
  }
  std::cout << "kills: " << kKillsPerBatch << " in batch " << GetParam() << ", " << beforeFirst
            << " before the first finished write, " << midWrite << " with the next write already on disk, "
            << writes / kKillsPerBatch << " finished writes on average\n";
}

INSTANTIATE_TEST_SUITE_P(Batches, Kill, ::testing::Range(0, kBatches));

}  // namespace
}  // namespace drav::robustness
