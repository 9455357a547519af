/*
 * Maps level numbers to entries, filled by LevelRegistration objects at program start and read
 * when a visit begins; the table holds bare pointers and owns nothing.
 */
#include "level/level_registry.h"

#include <array>

namespace drav {

namespace {
// Function-local, so that registrations from other files' static objects find it ready.
std::array<const LevelEntry*, 51>& table() {
  // Slot N serves level N, slot 0 stays null.
  static std::array<const LevelEntry*, 51> levels{};
  return levels;
}

}  // namespace

std::vector<std::string> expand(const Names& names) {
  // A zero first marks a single name, and below is then ignored.
  if (!names.first) return {names.name};
  const std::string below = names.below ? names.below : "";
  std::vector<std::string> all;
  for (int n = names.first; n <= names.last; ++n) {
    std::string row = names.name + std::to_string(n);
    if (!names.columns) all.push_back(row + below);
    for (int column = 1; column <= names.columns; ++column)
      all.push_back(row + std::to_string(column) + below);
  }
  return all;
}

void registerLevel(int number, const LevelEntry* entry) {
  if (number >= 1 && number <= 50) table()[number] = entry;
}

const LevelEntry* levelEntry(int number) {
  if (number < 1 || number > 50) return nullptr;
  return table()[number];
}

}  // namespace drav
