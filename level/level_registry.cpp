#include "level/level_registry.h"

#include <array>
#include <deque>
#include <memory>

namespace drav {

namespace {
// Function-local, so that registrations from other files' static objects find it ready.
std::array<std::unique_ptr<LevelEntry>, 51>& table() {
  static std::array<std::unique_ptr<LevelEntry>, 51> levels;
  return levels;
}

}  // namespace

std::vector<std::string> expand(const Names& names) {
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

void registerLevel(int number, LevelEntry entry) {
  if (number >= 1 && number <= 50) table()[number] = std::make_unique<LevelEntry>(std::move(entry));
}

void registerLegacyLevel(int number, LegacyLevelEntry entry) {
  // Kept for the program's life, as the spans of a registration point into it.
  static std::deque<LegacyLevelEntry> kept;
  static std::deque<std::vector<Names>> names;
  static std::deque<std::vector<FrameUse>> frames;
  LegacyLevelEntry& e = kept.emplace_back(std::move(entry));
  std::vector<Names>& n = names.emplace_back();
  for (const std::string& name : e.names) n.push_back({name.c_str()});
  std::vector<FrameUse>& f = frames.emplace_back();
  for (const LegacyFrameUse& use : e.frames)
    f.push_back({{use.clip.c_str()}, use.label.empty() ? nullptr : use.label.c_str(), use.frame});
  registerLevel(number, {e.make, {n, f}});
}

const LevelEntry* levelEntry(int number) {
  if (number < 1 || number > 50) return nullptr;
  return table()[number].get();
}

}  // namespace drav
