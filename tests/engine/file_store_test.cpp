#include "file_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace drav {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, so that tests run in parallel never share a store file.
class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "drav-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string at(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

void writeRaw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string readRaw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> tempFilesIn(const fs::path& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.find(".tmp-") != std::string::npos) found.push_back(name);
  }
  return found;
}

TEST_F(FileStoreTest, ValuesSurviveIntoANewInstance) {
  // A folder that does not exist yet: the first write has to create it.
  std::string path = at("deep/er/settings.json");
  {
    FileStore store(path);
    store.set("sohigh", 7);
    store.set("sohigh", 8);
    store.set("musicon", 0);
    store.set("lowest", INT_MIN);
    store.set("highest", INT_MAX);
  }
  FileStore reopened(path);
  EXPECT_EQ(reopened.get("sohigh"), 8);
  EXPECT_EQ(reopened.get("musicon"), 0);
  EXPECT_EQ(reopened.get("lowest"), INT_MIN);
  EXPECT_EQ(reopened.get("highest"), INT_MAX);
  EXPECT_EQ(reopened.get("never"), std::nullopt);
  EXPECT_TRUE(tempFilesIn(dir_ / "deep/er").empty());
}

struct DamagedFile {
  const char* name;
  std::optional<std::string> bytes;  // nullopt: no file at all
};

TEST_F(FileStoreTest, DamagedFileReadsAsEmptyAndIsReplacedByTheNextWrite) {
  using namespace std::string_literals;
  const DamagedFile cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"truncated", R"({"sohigh": 7, "musi)"},
      {"garbage", "\x89PNG\r\n\x1a\n\xff\xfe\x01"},
      {"array", "[7, 1]"},
      {"number at top", "7"},
      {"string value", R"({"sohigh": "7"})"},
      {"fraction", R"({"sohigh": 7.5})"},
      {"too big for int", R"({"sohigh": 4294967296})"},
      {"boolean", R"({"sohigh": true})"},
      // The parser alone would stop at the NUL and accept the object before it.
      {"NUL after object", "{\"sohigh\": 7}\0\0"s},
      {"NUL inside", "{\"sohigh\": \0 7}"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = at("settings.json");
    fs::remove(path);
    if (c.bytes) writeRaw(path, *c.bytes);

    FileStore damaged(path);
    EXPECT_EQ(damaged.get("sohigh"), std::nullopt);
    damaged.set("sohigh", 9);
    EXPECT_EQ(damaged.get("sohigh"), 9);
    EXPECT_EQ(FileStore(path).get("sohigh"), 9);
  }
}

TEST_F(FileStoreTest, OnlyNonIntegerKeysAreDropped) {
  std::string path = at("settings.json");
  writeRaw(path, R"({"sohigh": 7.5, "musicon": 1, "flag": true, "name": "x", "none": null, "neg": -3})");
  FileStore store(path);
  EXPECT_EQ(store.get("musicon"), 1);
  EXPECT_EQ(store.get("neg"), -3);
  for (const char* dropped : {"sohigh", "flag", "name", "none"}) {
    EXPECT_EQ(store.get(dropped), std::nullopt) << dropped;
  }

  store.set("sohigh", 4);
  FileStore reopened(path);
  EXPECT_EQ(reopened.get("musicon"), 1);
  EXPECT_EQ(reopened.get("sohigh"), 4);
  EXPECT_EQ(reopened.get("flag"), std::nullopt);
}

TEST_F(FileStoreTest, FailedWriteKeepsTheValueAndLeavesNoTemporaryFile) {
  // A regular file where the folder should be: neither the folder nor the temporary file can
  // be made.
  writeRaw(at("blocker"), "x");
  // A folder where the file should be: the temporary file is written, the rename fails.
  fs::create_directory(at("occupied"));
  for (const char* name : {"blocker/settings.json", "occupied"}) {
    SCOPED_TRACE(name);
    FileStore store(at(name));
    store.set("sohigh", 5);
    EXPECT_EQ(store.get("sohigh"), 5);
    EXPECT_TRUE(tempFilesIn(dir_).empty());
  }
  EXPECT_TRUE(fs::is_directory(at("occupied")));
}

// Sets or unsets one environment variable for the lifetime of the guard.
class EnvGuard {
 public:
  EnvGuard(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvGuard() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FileStorePath, DefaultPathFollowsTheEnvironment) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/u", "/data/drav/settings.json"},
      {"", "/home/u", "/home/u/.local/share/drav/settings.json"},
      {nullptr, "/home/u", "/home/u/.local/share/drav/settings.json"},
      {nullptr, nullptr, "./settings.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EnvGuard dataHome("XDG_DATA_HOME", c.dataHome);
    EnvGuard home("HOME", c.home);
    EXPECT_EQ(FileStore::defaultPath("settings"), c.expected);
  }
}

// Writes both keys over and over until killed (or orphaned), sending one byte on `report` once
// the first round is on disk. Some rounds open a new store so that reading back a file written
// moments ago is exercised too.
[[noreturn]] void writeUntilKilled(const std::string& path, int report, pid_t parent) {
  std::optional<FileStore> store;
  for (int round = 0; ::getppid() == parent; ++round) {
    if (round % 3 == 0) store.emplace(path);
    store->set("musicon", round % 2);
    store->set("sohigh", round % 50 + 1);
    if (round == 0) {
      char done = 1;
      [[maybe_unused]] ssize_t n = ::write(report, &done, 1);
    }
  }
  ::_exit(0);
}

// Whatever is at `path` after the kill must be a whole object of values the child could write.
void expectIntact(const std::string& path, bool firstRoundDone) {
  if (fs::exists(path)) {
    nlohmann::json root = nlohmann::json::parse(readRaw(path), nullptr, false);
    ASSERT_TRUE(root.is_object()) << "garbled: " << readRaw(path);
  }
  FileStore store(path);
  auto music = store.get("musicon");
  auto high = store.get("sohigh");
  if (firstRoundDone) {
    ASSERT_TRUE(music.has_value());
    ASSERT_TRUE(high.has_value());
  }
  if (music) {
    EXPECT_TRUE(*music == 0 || *music == 1) << *music;
  }
  if (high) {
    EXPECT_TRUE(*high >= 1 && *high <= 50) << *high;
  }
}

TEST_F(FileStoreTest, KillAtAnyMomentLeavesOldOrNewContents) {
  std::string path = at("settings.json");
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> waitMicros(200, 3000);
  for (int run = 0; run < 320; ++run) {
    fs::remove(path);  // the child's earlier temporary files stay, and must not be mistaken for the store
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t parent = ::getpid();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      writeUntilKilled(path, fds[1], parent);
    }
    ::close(fds[1]);
    // Every other run the clock starts only once the first round is on disk, so that kills
    // land in later writes however slow the disk; the rest also catch the very first write.
    char done = 0;
    bool waitForFirst = run % 2 == 1;
    bool reported = waitForFirst && ::read(fds[0], &done, 1) == 1;
    std::this_thread::sleep_for(std::chrono::microseconds(waitMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_EQ(reported, waitForFirst) << "the child died before its first round";
    bool firstRoundDone = reported || ::read(fds[0], &done, 1) == 1;
    ::close(fds[0]);
    SCOPED_TRACE("run " + std::to_string(run));
    expectIntact(path, firstRoundDone);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace drav
