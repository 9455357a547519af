/*
 * Converts each clip to the device's sample format when it is added, then plays it by name on a
 * free SDL_mixer channel. The handle from play packs channel and start count, which stop and
 * playing unpack. Without a device those calls and tick go to silent_, which receives every clip
 * either way.
 */
#include "sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

namespace drav {

namespace {

// Starts per channel wrap before the handle would overflow an int.
constexpr int kStartLimit = INT_MAX / SdlAudio::kChannels - 1;

}  // namespace

SdlAudio::SdlAudio() { open_ = openDevice(); }

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, sound] : sounds_) Mix_FreeChunk(sound->chunk);
  sounds_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // A small buffer keeps effects in step with the touches that trigger them.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The mixer may have settled on another rate or channel count than requested, so convert works
  // from what it reports.
  if (Mix_QuerySpec(&rate_, &format_, &channels_) == 0) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  return true;
}

std::vector<Uint8> SdlAudio::convert(const SoundClip& clip) const {
  std::vector<float> mono(clip.samples.size());
  std::transform(clip.samples.begin(), clip.samples.end(), mono.begin(),
                 [](float s) { return std::clamp(s, -1.0f, 1.0f); });
  std::vector<Uint8> out;
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.rate, format_, Uint8(channels_), rate_);
  if (!stream) return out;
  int bytes = static_cast<int>(mono.size() * sizeof(float));
  // Flushing releases the samples the resampler still holds back; without it the clip's end would
  // be missing. Any failure leaves `out` empty, and add then keeps whatever clip already had that
  // name.
  if (SDL_AudioStreamPut(stream, mono.data(), bytes) == 0 && SDL_AudioStreamFlush(stream) == 0) {
    out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    out.resize(static_cast<size_t>(std::max(0, got)));
  }
  SDL_FreeAudioStream(stream);
  return out;
}

void SdlAudio::drop(Sound& sound) {
  // SDL_mixer would go on reading a freed buffer if the chunk were still sounding.
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_GetChunk(ch) == sound.chunk) Mix_HaltChannel(ch);
  Mix_FreeChunk(sound.chunk);
  sound.chunk = nullptr;
}

void SdlAudio::add(const SoundClip& clip) {
  silent_.add(clip);
  if (!open_ || clip.rate <= 0) return;
  auto sound = std::make_unique<Sound>();
  sound->data = convert(clip);
  if (sound->data.empty()) return;
  // The chunk borrows the samples rather than copying them, so `data` must stay unchanged and
  // outlive it.
  sound->chunk = Mix_QuickLoad_RAW(sound->data.data(), static_cast<Uint32>(sound->data.size()));
  if (!sound->chunk) return;
  auto& slot = sounds_[clip.name];
  if (slot) drop(*slot);
  slot = std::move(sound);
}

int SdlAudio::play(const std::string& name, int loops) {
  if (!open_) return silent_.play(name, loops);
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return -1;
  // SDL_mixer counts extra repeats: 3 loops pass 2, and 0 or less still plays once.
  int ch = Mix_PlayChannel(-1, it->second->chunk, std::max(1, loops) - 1);
  if (ch < 0 || ch >= kChannels) return -1;
  starts_[ch] = starts_[ch] >= kStartLimit ? 0 : starts_[ch] + 1;
  // The third start on channel 5 gives 3 * 16 + 5 = 53; 53 % 16 is 5 and 53 / 16 is 3.
  return starts_[ch] * kChannels + ch;
}

// Rejects the -1 of a failed play before it can index starts_.
bool SdlAudio::current(int handle) const {
  return handle >= 0 && starts_[handle % kChannels] == handle / kChannels;
}

void SdlAudio::stop(int handle) {
  if (!open_) return silent_.stop(handle);
  if (current(handle)) Mix_HaltChannel(handle % kChannels);
}

bool SdlAudio::playing(int handle) const {
  if (!open_) return silent_.playing(handle);
  return current(handle) && Mix_Playing(handle % kChannels) != 0;
}

void SdlAudio::tick() {
  if (!open_) silent_.tick();
}

}  // namespace drav
