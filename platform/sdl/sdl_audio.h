#pragma once
// Sound through SDL_mixer. Without an audio device (a build server, a muted session) it keeps
// the timing of a silent backend, so the game behaves the same with or without sound.

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services.h"

namespace drav {

class SdlAudio : public AudioBackend {
 public:
  static constexpr int kChannels = 16;

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // True when a device was opened; false means sounds are timed but not heard.
  bool audible() const { return open_; }

  void add(const SoundClip& clip) override;
  // The number returned names the channel and the start on it, so that a channel taken over by a
  // later sound no longer counts as playing the earlier one.
  int play(const std::string& name, int loops) override;
  void stop(int handle) override;
  bool playing(int handle) const override;
  void tick() override;

 private:
  struct Sound {
    std::vector<Uint8> data;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  bool openDevice();
  std::vector<Uint8> convert(const SoundClip& clip) const;
  void drop(Sound& sound);
  bool current(int handle) const;

  bool open_ = false;
  int rate_ = 0;
  Uint16 format_ = 0;
  int channels_ = 0;
  std::map<std::string, std::unique_ptr<Sound>> sounds_;
  int starts_[kChannels] = {};  // how many sounds we started on each channel
  SilentAudio silent_;
};

}  // namespace drav
