#pragma once
// The level contract. Each level family registers its levels from its own file under levels/:
// the set-up, the optional frame step and the teardown, plus the instance names its frame must
// hold (checked against the content by the tests). The lifecycle dispatches on `lvl` here.

#include <functional>
#include <string>
#include <vector>

namespace drav {

class Main;

struct LevelHooks {
  std::function<void(Main&)> setup;
  std::function<void(Main&)> step;  // may be empty: most levels have no frame step
  std::function<void(Main&)> teardown;
  std::vector<std::string> names;  // objects the level finds on its frame "l" + number
};

void registerLevel(int number, LevelHooks hooks);
// The hooks of a level, or null for a level that is not built yet.
const LevelHooks* levelHooks(int number);

// Registers a level when the program starts: `static LevelRegistration reg(1, {...});`
struct LevelRegistration {
  LevelRegistration(int number, LevelHooks hooks) { registerLevel(number, std::move(hooks)); }
};

}  // namespace drav
