// A level's visit leaves nothing behind: played part-way, quit to the menu and played again, a
// level starts exactly as it does on a fresh start, with the same listeners and the same fields.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace drav {
namespace {

using testing::GameTest;

// Every listener in the game's display tree, as "object event handler", sorted.
void collectListeners(const DisplayObject& o, std::vector<std::string>& out) {
  for (const Listener& l : o.listeners()) out.push_back(o.name() + " " + eventName(l.type) + " " + l.key);
  if (const Container* c = const_cast<DisplayObject&>(o).asContainer())
    for (size_t i = 0; i < c->numChildren(); ++i) collectListeners(*c->childAt(i), out);
}

// The first half of a solving script's commands: far enough to change the level's state, never
// far enough to solve it. Level 16 takes the quit control away while its top row is tapped, so
// it stops before that row.
std::string partWay(int level, const std::string& script) {
  std::vector<std::string> commands;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);)
    if (line.find_first_not_of(" \t") != std::string::npos && line[line.find_first_not_of(" \t")] != '#')
      commands.push_back(line);
  std::string half;
  const size_t count = level == 16 ? 13 : commands.size() / 2;
  for (size_t i = 0; i < count; ++i) half += commands[i] + "\n";
  return half;
}

class LevelVisit : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  struct Snapshot {
    std::vector<std::string> listeners, fields;
  };
  Snapshot snapshot() {
    Snapshot s;
    collectListeners(session->app(), s.listeners);
    std::sort(s.listeners.begin(), s.listeners.end());
    if (Level* level = game().visitedLevel()) {
      FieldTable table;
      level->describeFields(table);
      s.fields = table.describe();
    }
    return s;
  }
};

TEST_P(LevelVisit, QuitAndPlayAgainStartsAsAFreshStart) {
  const int n = GetParam();
  const std::string level = std::to_string(n);
  // Both visits begin with the same tap on the menu's play button, whose lift reaches the level.
  start(Start().with("sohigh", n));
  play("frames 80\ntap skipbutton\nframes 1\ntap theplaybutton\nexpect frame l" + level);
  const Snapshot fresh = snapshot();
  play(partWay(n, solution(n)) + "expect lvl " + level);
  play("release\nback\ntap buttonyes\nframes 2\nexpect backstatus 1\ntap theplaybutton\nexpect frame l" +
       level);
  const Snapshot again = snapshot();
  EXPECT_EQ(again.listeners, fresh.listeners);
  EXPECT_EQ(again.fields, fresh.fields);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelVisit, ::testing::Range(1, 51),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "Level" + std::to_string(p.param);
                         });

}  // namespace
}  // namespace drav
