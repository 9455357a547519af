#include "level/level_registry.h"

#include <array>
#include <memory>

namespace drav {

namespace {
// Function-local, so that registrations from other files' static objects find it ready.
std::array<std::unique_ptr<LevelHooks>, 51>& table() {
  static std::array<std::unique_ptr<LevelHooks>, 51> levels;
  return levels;
}
}  // namespace

void registerLevel(int number, LevelHooks hooks) {
  if (number >= 1 && number <= 50) table()[number] = std::make_unique<LevelHooks>(std::move(hooks));
}

const LevelHooks* levelHooks(int number) {
  if (number < 1 || number > 50) return nullptr;
  return table()[number].get();
}

}  // namespace drav
