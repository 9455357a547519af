/*
 * Turns the argument list into a RunOptions in one pass from left to right, checking each value as
 * it is met. The first bad argument ends the pass with a message and no options. Rules that span
 * several options wait until the pass is over, so order on the command line does not matter to
 * them. Loading the content is a separate step that takes the finished options.
 */
#include "options.h"

#include <cstdlib>
#include <ostream>

#include "library.h"

namespace drav {

namespace {

// The first number must end exactly at the first 'x' and the second at the end of the string, so
// "450x900" gives 450 and 900. With either side blank, as in "450x", strtol yields 0 and the lower
// limit refuses it. `w` and `h` are written only on success.
bool parseSize(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  long lw = std::strtol(s.c_str(), &end, 10);
  if (end != s.c_str() + x) return false;
  long lh = std::strtol(s.c_str() + x + 1, &end, 10);
  if (*end != '\0' || lw < 1 || lh < 1 || lw > 20000 || lh > 20000) return false;
  w = static_cast<int>(lw);
  h = static_cast<int>(lh);
  return true;
}

// A whole number of kFirstLevel .. kLastLevel, written as such.
bool parseLevel(const std::string& s) {
  char* end = nullptr;
  long n = std::strtol(s.c_str(), &end, 10);
  // "12a" leaves `end` on the 'a' and fails; a number too big for long is clamped by strtol and
  // fails the range test.
  return !s.empty() && *end == '\0' && n >= kFirstLevel && n <= kLastLevel;
}

}  // namespace

bool loadContent(const RunOptions& opts, Library& lib, std::ostream& err) {
  try {
    lib.loadDirectory(opts.content.empty() ? DRAV_CONTENT_DIR : opts.content);
    return true;
  } catch (const ContentError& e) {
    err << e.what() << '\n';
    return false;
  }
}

std::string usage() {
  return "usage: drav [--size WxH] [--fullscreen] [--store FILE] [--content DIR] [--level N]\n"
         "       drav --headless --script FILE [--size WxH] [--store FILE] [--shots DIR] [--level N]\n"
         "                       [--cutout PX]\n"
         "       drav --help\n"
         "  --size WxH     the picture in pixels (450x900 in a window, 1080x2160 headless)\n"
         "  --fullscreen   the whole screen\n"
         "  --store FILE   the settings and progress file\n"
         "  --content DIR  another content folder\n"
         "  --level N      straight into level N (" +
         std::to_string(kFirstLevel) + " to " + std::to_string(kLastLevel) +
         "), as if chosen in the selector\n"
         "  --headless     no window: plays the script FILE and prints its trace\n"
         "  --shots DIR    where the script's shots go\n"
         "  --cutout PX    (headless) a phone's top cut-out: PX pixels kept clear at the top\n";
}

std::optional<RunOptions> parseOptions(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps `i` onto the value, so the loop's own increment then lands on the next option.
    // Whatever follows is taken as the value, even a word that starts with "--".
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    const std::string* v = nullptr;
    if (a == "--help") {
      o.help = true;
      return o;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--size") {
      int w = 0, h = 0;
      if (!(v = value())) return std::nullopt;
      if (!parseSize(*v, w, h)) {
        error = "--size takes WIDTHxHEIGHT in pixels, for example 1080x2160";
        return std::nullopt;
      }
      o.width = w;
      o.height = h;
    } else if (a == "--script" || a == "--store" || a == "--content" || a == "--shots") {
      if (!(v = value())) return std::nullopt;
      // The enclosing test lets in just four names, so the last case is --shots. A repeated option
      // overwrites the earlier value.
      std::string& field = a == "--script"    ? o.script
                           : a == "--store"   ? o.store
                           : a == "--content" ? o.content
                                              : o.shotDir;
      field = *v;
    } else if (a == "--cutout") {
      if (!(v = value())) return std::nullopt;
      // Digits alone rule out a sign, and four of them at most keep std::stoi within int. A value
      // of 0 still counts as given.
      if (v->empty() || v->size() > 4 || v->find_first_not_of("0123456789") != std::string::npos) {
        error = "--cutout takes a height in pixels, for example 120";
        return std::nullopt;
      }
      o.cutout = std::stoi(*v);
    } else if (a == "--level") {
      if (!(v = value())) return std::nullopt;
      if (!parseLevel(*v)) {
        error = "--level takes a level number from " + std::to_string(kFirstLevel) + " to " +
                std::to_string(kLastLevel) + ", not " + *v;
        return std::nullopt;
      }
      o.game["level"] = *v;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // Checked after the loop because --script may come after --headless.
  if (o.headless && o.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace drav
