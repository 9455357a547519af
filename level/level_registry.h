#pragma once
// The level contract. Each level family registers its levels from its own file under levels/:
// how to make the level's object for a visit, the instance names its frame must hold, and the
// frames and labels its code asks of the clips on it (both checked against the content by the
// tests). The lifecycle dispatches on `lvl` here.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/level.h"

namespace drav {

class Main;

// What a level asks of one clip on its frame: a label it goes to, or a frame number it goes to
// (the clip must have at least that many frames).
struct FrameUse {
  std::string clip;
  std::string label;  // empty when a number is asked
  int frame = 0;
  FrameUse(std::string c, std::string l) : clip(std::move(c)), label(std::move(l)) {}
  FrameUse(std::string c, int f) : clip(std::move(c)), frame(f) {}
};

using LevelFactory = std::function<std::unique_ptr<Level>(Main&)>;

template <class L>
std::unique_ptr<Level> makeLevel(Main& m) {
  return std::make_unique<L>(m);
}

struct LevelEntry {
  LevelFactory make;
  std::vector<std::string> names;  // objects the level finds on its frame "l" + number
  std::vector<FrameUse> frames;    // frames and labels it asks of them
};

void registerLevel(int number, LevelEntry entry);
// The entry of a level, or null for a level that is not built.
const LevelEntry* levelEntry(int number);

// Registers a level when the program starts: `const LevelRegistration reg(1, {...});`
struct LevelRegistration {
  LevelRegistration(int number, LevelEntry entry) { registerLevel(number, std::move(entry)); }
};

}  // namespace drav
