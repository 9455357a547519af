#pragma once
// The level contract. Each level family registers its levels from its own file under levels/:
// how to make the level's object for a visit, the instance names its frame must hold, and the
// frames and labels its code asks of the clips on it (both checked against the content by the
// tests). The lifecycle dispatches on `lvl` here.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "level/level.h"

namespace drav {

class Main;

// Names of objects on a level's frame, as plain data (no code runs to build them): `{"lv1"}` is one
// name; `{"bar", 1, 5}` the run bar1 .. bar5; `{"bal", 1, 7, 5}` a grid, a row digit and a column
// digit after the name, bal11 .. bal75; `{"b", 1, 75, 0, "/bol"}` a path below each, b1/bol ..
// b75/bol.
struct Names {
  const char* name;
  int first = 0;
  int last = 0;
  int columns = 0;
  const char* below = nullptr;
};
std::vector<std::string> expand(const Names& names);

// What a level asks of a clip (or of each clip a Names stands for): a label it goes to, or the
// highest frame number it goes to (the clip must have at least that many frames).
struct FrameUse {
  Names clip;
  const char* label = nullptr;
  int frame = 0;
};

// What the level's code finds on its frame: every object it looks up, and the frames and labels
// it asks of them. The content check holds the content to both.
struct ContentUse {
  std::span<const Names> names = {};
  std::span<const FrameUse> frames = {};
};

// A plain function, so that a level's entry is plain data the registration only points to.
using LevelFactory = std::unique_ptr<Level> (*)(Main&);

template <class L>
std::unique_ptr<Level> makeLevel(Main& m) {
  return std::make_unique<L>(m);
}

struct LevelEntry {
  LevelFactory make;
  ContentUse content;
  ContentUse hosted = {};  // what a part the level hosts finds on the same frame (level 50's finale)
};

// The entry must outlive the program's use of it (a static object's).
void registerLevel(int number, const LevelEntry* entry);
// The entry of a level, or null for a level that is not built.
const LevelEntry* levelEntry(int number);

// Registers a level when the program starts: `const LevelRegistration reg(1, {...});`. It holds the
// entry it registers.
struct LevelRegistration {
  LevelRegistration(int number, const LevelEntry& e) : entry(e) { registerLevel(number, &entry); }
  const LevelEntry entry;
};

}  // namespace drav
