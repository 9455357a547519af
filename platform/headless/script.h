#pragma once
// The script format of the headless runner: one command a line, `#` starts a comment.

#include <optional>
#include <string>
#include <vector>

#include "geometry.h"

namespace drav {

// An object by instance name (or a path of names joined by '/'), or a point in scene units.
struct ScriptTarget {
  std::string name;
  Point point;
  bool byName() const { return !name.empty(); }
};

struct ScriptCommand {
  enum Kind {
    Frames,
    Press,
    Move,
    Release,
    Tap,
    Drag,
    Swipe,
    Back,
    Deactivate,
    Activate,
    Shot,
    Expect,
    Print
  } kind;
  int line = 0;
  int count = 0;                   // frames N; drag steps
  std::optional<ScriptTarget> at;  // where a pointer command acts (release may leave it out)
  std::optional<ScriptTarget> to;  // drag destination
  Point direction;                 // swipe: unit vector in screen pixels
  double pixels = 200;             // swipe length
  std::string file;                // shot
  std::string name, value;         // expect; print (name only)
};

// Parses a whole script; on the first bad line returns nullopt with "line N: problem" in `error`.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error);

}  // namespace drav
