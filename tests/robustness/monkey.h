#pragma once
// The monkey: seeded random streams of presses, moves, releases, swipes, drags, back keys,
// deactivations, activations and ticks on the real game, with the game's invariants checked
// after every event and every tick. Every stream is written down as it runs, in the headless
// runner's script format, so that a fault it finds replays as an ordinary script.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace drav::robustness {

struct MonkeyRun {
  uint64_t seed = 1;
  int level = 0;  // 0: from start-up; else straight into that level, as with --level
  int width = 1080, height = 2160;
  std::map<std::string, int> store;  // the store file's values before the start
  int events = 400;                  // random events (script lines) after the prelude
  std::string prelude;               // script lines played first, with the same checks
  bool draw = false;                 // draws the picture after the prelude and at the end
};

struct MonkeyResult {
  int events = 0;  // script commands run, the prelude's included
  int64_t ticks = 0;
  int teardowns = 0;    // level teardowns whose listeners were checked
  bool exited = false;  // the game asked to exit (the back key on the title)
  std::string fault;    // empty when every check held
  std::string replay;   // the stream as a script, with a header that says how to run it
  std::string trace;    // what the game traced meanwhile
};

// A stream with a seed-chosen screen and store, for that start.
MonkeyRun monkeyRunFor(uint64_t seed, int level);

// Plays the stream on a game whose store file is `storePath` (written first from run.store).
MonkeyResult runMonkey(const MonkeyRun& run, const std::string& storePath);

// The replay's header names this file for the store; the command lines in it use it too.
inline constexpr const char* kReplayStore = "/tmp/drav-monkey-store.json";

}  // namespace drav::robustness
