#pragma once
// Command-line options shared by the desktop window and the headless runner.

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace drav {

// The numbers --level takes.
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 50;

struct RunOptions {
  bool help = false;  // --help: print the usage and stop
  bool headless = false;
  std::optional<int> width, height;  // --size WxH
  bool fullscreen = false;
  std::string script;         // --script FILE (headless)
  std::string store;          // --store FILE
  std::string content;        // --content DIR
  std::string shotDir;        // --shots DIR: where relative `shot` files go (default: current folder)
  std::optional<int> cutout;  // --cutout PX (headless): a phone's top safe inset, in pixels
  // Options the game itself reads (for example "level" from --level N).
  std::map<std::string, std::string> game;
};

class Library;

// Reads the content folder of the options (the game's own when none is given); on broken
// content prints the message naming file, object and problem, and returns false.
bool loadContent(const RunOptions& opts, Library& lib, std::ostream& err);

// Parses argv; on an unknown or malformed option returns nullopt and sets `error`. After --help
// the rest is not read.
std::optional<RunOptions> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace drav
