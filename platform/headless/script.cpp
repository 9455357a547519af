/*
 * Turns script text into a list of commands without running any of them. Each line is cut into
 * words, and a LineParser built for that line picks a handler by the first word and fills one
 * ScriptCommand. Handlers only say whether the words fit; the message with the line number is put
 * together by their caller. Object names are stored as written, since nothing here knows which
 * objects exist.
 */
#include "script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace drav {

namespace {

// Splits a line into words; a double-quoted word may hold spaces.
bool tokenize(const std::string& line, std::vector<std::string>& words) {
  // A quote or '#' has its special meaning only at the start of a word, so "a#b" is one word. A
  // blank or comment line succeeds with no words.
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size() || line[i] == '#') break;
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) return false;
      // Drops both quotes; a pair with nothing between them still yields a word, an empty one.
      words.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      size_t end = i;
      while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
      words.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

// The whole word must be used up, so "12px" is no number. `out` may be written even when the
// result is false.
bool toNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // strtod reads "nan" and "inf" too, but no point, length or count is ever one of them.
  return *end == '\0' && std::isfinite(out);
}

// Takes any spelling of a whole number: "1e3" is 1000 and "2.0" is 2, while "2.5" fails. `out`
// keeps its old value on failure.
bool toCount(const std::string& s, int& out) {
  double d = 0;
  // The range comes before the cast: converting a double beyond int's range is undefined.
  if (!toNumber(s, d) || d < 0 || d > 1e8 || d != static_cast<int>(d)) return false;
  out = static_cast<int>(d);
  return true;
}

// Needs at least one word, because parse() reads the first without checking; parseScript skips
// lines that have none.
class LineParser {
 public:
  LineParser(std::vector<std::string> w, int line) : w_(std::move(w)), line_(line) {}

  std::optional<ScriptCommand> parse(std::string& error) {
    ScriptCommand c;
    c.line = line_;
    const std::string& verb = w_[0];
    bool ok = false;
    if (verb == "frames")
      ok = frames(c);
    else if (verb == "press")
      ok = pointer(c, ScriptCommand::Press, false);
    else if (verb == "move")
      ok = pointer(c, ScriptCommand::Move, false);
    else if (verb == "release")
      ok = pointer(c, ScriptCommand::Release, true);
    else if (verb == "tap")
      ok = pointer(c, ScriptCommand::Tap, false);
    else if (verb == "drag")
      ok = drag(c);
    else if (verb == "swipe")
      ok = swipe(c);
    else if (verb == "back")
      ok = bare(c, ScriptCommand::Back);
    else if (verb == "deactivate")
      ok = bare(c, ScriptCommand::Deactivate);
    else if (verb == "activate")
      ok = bare(c, ScriptCommand::Activate);
    else if (verb == "shot")
      ok = shot(c);
    else if (verb == "expect")
      ok = expect(c);
    else if (verb == "print")
      ok = print(c);
    else {
      error = "line " + std::to_string(line_) + ": unknown command '" + verb + "'";
      return std::nullopt;
    }
    if (!ok) {
      error = "line " + std::to_string(line_) + ": cannot read '" + verb +
              "' here; see the runner's script format";
      return std::nullopt;
    }
    return c;
  }

 private:
  bool frames(ScriptCommand& c) {
    c.kind = ScriptCommand::Frames;
    return w_.size() == 2 && toCount(w_[1], c.count);
  }
  bool bare(ScriptCommand& c, ScriptCommand::Kind k) {
    c.kind = k;
    return w_.size() == 1;
  }
  // NAME or X Y starting at word i.
  bool target(size_t i, std::optional<ScriptTarget>& out, size_t& used) {
    double x = 0, y = 0;
    // Two numbers are tried first, so "press 10 20" is a point. A single number on its own is
    // neither a point nor a name and fails.
    if (i + 1 < w_.size() && toNumber(w_[i], x) && toNumber(w_[i + 1], y)) {
      out = ScriptTarget{"", {x, y}};
      used = 2;
      return true;
    }
    if (i < w_.size() && !toNumber(w_[i], x)) {
      out = ScriptTarget{w_[i], {}};
      used = 1;
      return true;
    }
    return false;
  }
  bool pointer(ScriptCommand& c, ScriptCommand::Kind k, bool targetOptional) {
    c.kind = k;
    // For a release, `at` then stays empty, and the session uses the pointer's current place.
    if (w_.size() == 1) return targetOptional;
    size_t used = 0;
    // `used` is 1 for a name and 2 for a point; adding the verb must account for the whole line,
    // which rejects trailing words.
    return target(1, c.at, used) && 1 + used == w_.size();
  }
  bool drag(ScriptCommand& c) {
    c.kind = ScriptCommand::Drag;
    // The default number of steps. "drag a to b" has four words and keeps 10; "drag a 30 40 5" has
    // a fifth, which replaces it. Zero steps are refused, as the session divides by the count.
    c.count = 10;
    if (w_.size() < 3) return false;
    c.at = ScriptTarget{w_[1], {}};
    size_t next = 0;
    if (w_[2] == "to") {
      if (w_.size() < 4) return false;
      c.to = ScriptTarget{w_[3], {}};
      next = 4;
    } else {
      double x = 0, y = 0;
      if (w_.size() < 4 || !toNumber(w_[2], x) || !toNumber(w_[3], y)) return false;
      c.to = ScriptTarget{"", {x, y}};
      next = 4;
    }
    if (next == w_.size()) return true;
    return next + 1 == w_.size() && toCount(w_[next], c.count) && c.count >= 1;
  }
  bool swipe(ScriptCommand& c) {
    c.kind = ScriptCommand::Swipe;
    if (w_.size() < 2 || w_.size() > 3) return false;
    const std::string& d = w_[1];
    // Screen y grows downwards, so up is negative.
    if (d == "right")
      c.direction = {1, 0};
    else if (d == "left")
      c.direction = {-1, 0};
    else if (d == "up")
      c.direction = {0, -1};
    else if (d == "down")
      c.direction = {0, 1};
    else
      return false;
    return w_.size() == 2 || (toNumber(w_[2], c.pixels) && c.pixels >= 0);
  }
  bool shot(ScriptCommand& c) {
    c.kind = ScriptCommand::Shot;
    if (w_.size() != 2) return false;
    c.file = w_[1];
    return true;
  }
  bool expect(ScriptCommand& c) {
    c.kind = ScriptCommand::Expect;
    // Exactly three words, so a value that holds spaces has to be quoted.
    if (w_.size() != 3) return false;
    c.name = w_[1];
    c.value = w_[2];
    return true;
  }

  bool print(ScriptCommand& c) {
    c.kind = ScriptCommand::Print;
    if (w_.size() != 2) return false;
    c.name = w_[1];
    return true;
  }

  std::vector<std::string> w_;
  int line_;
};

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so that the number in a message matches the script's own
    // lines.
    ++number;
    std::vector<std::string> words;
    if (!tokenize(line, words)) {
      error = "line " + std::to_string(number) + ": a double quote is not closed";
      return std::nullopt;
    }
    if (words.empty()) continue;
    auto cmd = LineParser(std::move(words), number).parse(error);
    if (!cmd) return std::nullopt;
    commands.push_back(*cmd);
  }
  return commands;
}

}  // namespace drav
