// The headless runner's script reader on any text: it either reads the script or names the
// line it cannot read, and never crashes or hangs.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto commands = drav::parseScript(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!commands && error.rfind("line ", 0) != 0) std::abort();  // a refusal always names its line
  if (commands)
    for (const drav::ScriptCommand& c : *commands)
      if (c.line < 1 || ((c.kind == drav::ScriptCommand::Press || c.kind == drav::ScriptCommand::Tap ||
                          c.kind == drav::ScriptCommand::Drag) &&
                         !c.at))
        std::abort();
  return 0;
}
