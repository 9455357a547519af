/*
 * Parses the script before it loads the content, so a bad script gives status 2 without the
 * content folder being touched, then builds a session, runs the commands in it and sends trace
 * lines to `out` and errors to `err`.
 */
#include "headless.h"

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include "session.h"

namespace drav {

namespace {

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int runHeadless(const RunOptions& opts, std::ostream& out, std::ostream& err) {
  auto text = readFile(opts.script);
  if (!text) {
    err << opts.script << ": cannot read the script\n";
    return 2;
  }
  std::string error;
  auto commands = parseScript(*text, error);
  if (!commands) {
    err << opts.script << ": " << error << '\n';
    return 2;
  }
  // Must stay declared before the session, which keeps a reference to it: locals are destroyed in
  // reverse order.
  Library lib;
  if (!loadContent(opts, lib, err)) return 1;
  Session::Config config;
  config.width = opts.width.value_or(1080);
  config.height = opts.height.value_or(2160);
  config.storePath = opts.store;
  config.shotDir = opts.shotDir;
  config.gameOptions = opts.game;
  if (opts.cutout) {  // a phone's screen, as the web page reports it
    config.display.available = true;
    config.display.topCutout = *opts.cutout;
  }
  // A pointer lets construction sit alone in the try block while the session lives on for the run
  // below.
  std::unique_ptr<Session> session;
  try {
    session = std::make_unique<Session>(config, lib, createApplication, &out);
  } catch (const ContentError& e) {  // content the game reads itself at start-up (the sounds)
    err << e.what() << '\n';
    return 1;
  }
  std::string failure;
  int status = session->run(*commands, failure);
  if (status != 0) err << failure << '\n';
  out.flush();
  return status;
}

}  // namespace drav
