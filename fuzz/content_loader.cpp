// The content loader on any text: it either reads the content or throws ContentError, and
// whatever it reads can be instantiated and played through every frame.

#include <cstddef>
#include <cstdint>
#include <string>

#include "display.h"
#include "library.h"

namespace {

void playThrough(drav::Clip& clip) {
  for (int i = 0; i < clip.totalFrames() && i < 64; ++i) {
    clip.advanceTree();
    (void)clip.contentBounds();
  }
  drav::releaseRetiredObjects();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  drav::Library lib;
  try {
    lib.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    lib.link();
  } catch (const drav::ContentError&) {
    return 0;  // refused with a message: what the loader promises for content it cannot use
  }
  (void)lib.background();
  for (const auto& [name, def] : lib.symbols()) {
    auto clip = lib.instantiate(name);
    if (!clip) continue;
    clip->play();
    playThrough(*clip);
    for (int f = 1; f <= clip->totalFrames() && f <= 8; ++f) clip->gotoAndStop(f);
    drav::releaseRetiredObjects();
  }
  return 0;
}
