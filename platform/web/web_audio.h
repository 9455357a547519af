#pragma once
// Sound through Web Audio. Browsers let a page make sound only after the player has touched it;
// until then sounds are timed as by the silent backend and not heard, so that a song that
// missed its moment does not start late, and the game sees the same timing either way.

#include <map>
#include <string>

#include "services.h"

namespace drav {

class WebAudio : public AudioBackend {
 public:
  void add(const SoundClip& clip) override;
  int play(const std::string& name, int loops) override;
  void stop(int handle) override;
  bool playing(int handle) const override;
  void tick() override { silent_.tick(); }
  // Silences every voice at once (the game was closed).
  void stopAll();

 private:
  // Handles are even for voices the page plays and odd for silently timed ones.
  static bool heard(int handle) { return handle % 2 == 0; }

  struct Added {
    int id;
    const float* samples;  // the clip's own samples, to notice the same clip added again
    size_t count;
  };
  std::map<std::string, Added> added_;
  SilentAudio silent_;
};

}  // namespace drav
