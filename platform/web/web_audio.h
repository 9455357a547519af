#pragma once
// Sound through Web Audio. Browsers let a page make sound only after the player has touched it;
// until then sounds are timed as by the silent backend and not heard, so that a song that
// missed its moment does not start late, and the game sees the same timing either way. For the
// same reason the clips are rendered between frames after the first picture, rather than before
// it: a clip that is to be heard before its turn is finished there and then.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services.h"

namespace drav {

class WebAudio : public AudioBackend {
 public:
  void add(const SoundClip& clip) override;
  void addPending(const std::shared_ptr<PendingClip>& clip) override;
  int play(const std::string& name, int loops) override;
  void stop(int handle) override;
  bool playing(int handle) const override;
  void tick() override { silent_.tick(); }
  // Silences every voice at once (the game was closed).
  void stopAll();
  // Renders pieces of the clips still pending until emscripten_get_now() reaches `until`, the
  // clip the game last started silently first.
  void renderPending(double until);
  // What was wrong with a clip that could not be rendered, or empty.
  const std::string& failure() const { return failure_; }

 private:
  // Handles are even for voices the page plays and odd for silently timed ones.
  static bool heard(int handle) { return handle % 2 == 0; }

  struct Added {
    int id;
    const float* samples = nullptr;  // the clip's own samples, to notice the same clip added again
    size_t count = 0;
    std::shared_ptr<PendingClip> pending;  // while the clip is rendered here
  };
  Added& entry(const std::string& name);
  void handOver(Added& a, const SoundClip& clip);
  bool finish(Added& a);
  std::map<std::string, Added> added_;
  std::vector<std::string> queue_;  // pending clips by name, the next to render first
  std::string failure_;
  SilentAudio silent_;
};

}  // namespace drav
