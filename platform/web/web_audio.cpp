#include "web_audio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <stdexcept>

#include "browser.h"

namespace drav {

WebAudio::Added& WebAudio::entry(const std::string& name) {
  auto it = added_.find(name);
  if (it == added_.end())
    it = added_.emplace(name, Added{static_cast<int>(added_.size()) + 1, nullptr, 0, nullptr}).first;
  return it->second;
}

// The game hands over the same clips each time it is opened again; the page keeps its copy
// (songs run to megabytes) unless the clip really changed.
void WebAudio::handOver(Added& a, const SoundClip& clip) {
  if (clip.rate <= 0 || clip.samples.empty()) return;
  if (a.samples == clip.samples.data() && a.count == clip.samples.size()) return;
  a.samples = clip.samples.data();
  a.count = clip.samples.size();
  drav_audio_add(a.id, clip.samples.data(), static_cast<int>(clip.samples.size()), clip.rate);
}

void WebAudio::add(const SoundClip& clip) {
  silent_.add(clip);
  Added& a = entry(clip.name);
  a.pending = nullptr;
  handOver(a, clip);
}

void WebAudio::addPending(const std::shared_ptr<PendingClip>& clip) {
  silent_.addLength(clip->name(), clip->seconds());
  Added& a = entry(clip->name());
  if (a.pending == clip) return;
  a.pending = clip;
  if (clip->done())
    handOver(a, clip->clip());
  else if (std::find(queue_.begin(), queue_.end(), clip->name()) == queue_.end())
    queue_.push_back(clip->name());
}

// Renders what is left of a clip; false when it turned out wrong.
bool WebAudio::finish(Added& a) {
  if (!a.pending) return true;
  try {
    while (!a.pending->done()) a.pending->renderPiece();
  } catch (const std::runtime_error& e) {
    if (failure_.empty()) failure_ = e.what();
    return false;
  }
  handOver(a, a.pending->clip());
  return true;
}

void WebAudio::renderPending(double until) {
  while (!queue_.empty() && failure_.empty()) {
    Added& a = added_.at(queue_.front());
    if (!a.pending || a.pending->done()) {
      if (a.pending) handOver(a, a.pending->clip());
      queue_.erase(queue_.begin());
      continue;
    }
    if (emscripten_get_now() >= until) return;
    try {
      a.pending->renderPiece();
    } catch (const std::runtime_error& e) {
      failure_ = e.what();
    }
  }
}

int WebAudio::play(const std::string& name, int loops) {
  if (!drav_audio_ready()) {
    // The game is timing this clip now; it may well be heard soon, so it is rendered next.
    auto queued = std::find(queue_.begin(), queue_.end(), name);
    if (queued != queue_.end()) std::rotate(queue_.begin(), queued, queued + 1);
    int channel = silent_.play(name, loops);
    return channel < 0 ? -1 : channel * 2 + 1;
  }
  auto it = added_.find(name);
  if (it == added_.end() || !finish(it->second)) return -1;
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
