#pragma once
// Command-line options shared by the desktop window and the headless runner.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace drav {

struct RunOptions {
  bool headless = false;
  std::optional<int> width, height;  // --size WxH
  bool fullscreen = false;
  std::string script;   // --script FILE (headless)
  std::string store;    // --store FILE
  std::string content;  // --content DIR
  std::string shotDir;  // --shots DIR: where relative `shot` files go (default: current folder)
  // Options the game itself reads (for example "level" from --level N).
  std::map<std::string, std::string> game;
};

// Parses argv; on an unknown or malformed option returns nullopt and sets `error`.
std::optional<RunOptions> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace drav
