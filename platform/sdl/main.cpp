// SDL.h comes first so that, where SDL needs it, `main` becomes the entry point SDL calls.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "desktop.h"
#include "headless.h"
#include "options.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argc > 0 ? argv + 1 : argv, argv + argc);
  std::string error;
  std::optional<drav::RunOptions> opts = drav::parseOptions(args, error);
  if (!opts) {
    std::cerr << "drav: " << error << '\n' << drav::usage();
    return 2;
  }
  if (opts->help) {
    std::cout << drav::usage();
    return 0;
  }
  if (opts->headless) return drav::runHeadless(*opts, std::cout, std::cerr);
  return drav::runDesktop(*opts, std::cerr);
}
