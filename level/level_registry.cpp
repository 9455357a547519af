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

}  // namespace

void registerLevel(int number, LevelEntry entry) {
  if (number >= 1 && number <= 50) table()[number] = std::make_unique<LevelEntry>(std::move(entry));
}

const LevelEntry* levelEntry(int number) {
  if (number < 1 || number > 50) return nullptr;
  return table()[number].get();
}

}  // namespace drav
