#include "web_audio.h"

#include "browser.h"

namespace drav {

void WebAudio::add(const SoundClip& clip) {
  silent_.add(clip);
  if (clip.rate <= 0 || clip.samples.empty()) return;
  // The game hands over the same rendered clips each time it is opened again; the page keeps
  // its copy (songs run to megabytes) unless the clip really changed.
  auto [it, isNew] = added_.emplace(clip.name, Added{static_cast<int>(added_.size()) + 1, nullptr, 0});
  if (!isNew && it->second.samples == clip.samples.data() && it->second.count == clip.samples.size()) return;
  it->second.samples = clip.samples.data();
  it->second.count = clip.samples.size();
  drav_audio_add(it->second.id, clip.samples.data(), static_cast<int>(clip.samples.size()), clip.rate);
}

int WebAudio::play(const std::string& name, int loops) {
  if (!drav_audio_ready()) {
    int channel = silent_.play(name, loops);
    return channel < 0 ? -1 : channel * 2 + 1;
  }
  auto it = added_.find(name);
  if (it == added_.end()) return -1;
  int voice = drav_audio_play(it->second.id, loops < 1 ? 1 : loops);
  return voice > 0 ? voice * 2 : -1;
}

void WebAudio::stop(int handle) {
  if (handle < 0) return;
  if (heard(handle))
    drav_audio_stop(handle / 2);
  else
    silent_.stop(handle / 2);
}

bool WebAudio::playing(int handle) const {
  if (handle < 0) return false;
  return heard(handle) ? drav_audio_playing(handle / 2) != 0 : silent_.playing(handle / 2);
}

void WebAudio::stopAll() { drav_audio_stop_all(); }

}  // namespace drav
