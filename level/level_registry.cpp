#include "level/level_registry.h"

#include <array>
#include <memory>

namespace drav {

namespace {
// Function-local, so that registrations from other files' static objects find it ready.
std::array<std::unique_ptr<LevelEntry>, 51>& table() {
  static std::array<std::unique_ptr<LevelEntry>, 51> levels;
  return levels;
}

class HookLevel : public Level {
 public:
  HookLevel(Main& main, const LevelHooks& hooks) : Level(main), hooks_(hooks) {}
  void setUp() override {
    if (hooks_.setup) hooks_.setup(m);
  }
  void step() override {
    if (hooks_.step) hooks_.step(m);
  }
  void tearDown() override {
    if (hooks_.teardown) hooks_.teardown(m);
  }

 private:
  LevelHooks hooks_;
};
}  // namespace

void registerLevel(int number, LevelEntry entry) {
  if (number >= 1 && number <= 50) table()[number] = std::make_unique<LevelEntry>(std::move(entry));
}

void registerLevel(int number, LevelHooks hooks) {
  std::vector<std::string> names = hooks.names;
  registerLevel(number,
                LevelEntry{[hooks](Main& m) { return std::make_unique<HookLevel>(m, hooks); }, names, {}});
}

const LevelEntry* levelEntry(int number) {
  if (number < 1 || number > 50) return nullptr;
  return table()[number].get();
}

}  // namespace drav
