#include "services.h"

#include <cmath>

namespace drav {

int SilentAudio::play(const std::string& name, int loops) {
  auto it = lengths_.find(name);
  if (it == lengths_.end()) return -1;
  int64_t ticks = static_cast<int64_t>(std::ceil(it->second * 60.0)) * std::max(1, loops);
  int channel = next_++;
  endTick_[channel] = now_ + ticks;
  return channel;
}

bool SilentAudio::playing(int channel) const {
  auto it = endTick_.find(channel);
  return it != endTick_.end() && now_ < it->second;
}

bool isWebAddress(const std::string& url) {
  auto starts = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
  if (!starts("https://") && !starts("http://")) return false;
  // No control characters or spaces: the address goes to the system as it stands.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

void Host::trace(const std::string& line) const {
  if (sink_) sink_(std::to_string(tick_) + " " + line);
}

std::optional<int> Host::storeGet(const std::string& key) const {
  return b_.store ? b_.store->get(key) : std::nullopt;
}

void Host::storeSet(const std::string& key, int value) {
  if (b_.store) b_.store->set(key, value);
  trace("store " + key + " " + std::to_string(value));
}

void Host::addSound(const SoundClip& clip) {
  if (b_.audio) b_.audio->add(clip);
}

void Host::addSound(const std::shared_ptr<PendingClip>& clip) {
  if (b_.audio) {
    b_.audio->addPending(clip);
    return;
  }
  // Finished all the same, so that a wrong sound shows however the game runs.
  while (!clip->done()) clip->renderPiece();
}

int Host::playEffect(const std::string& name) {
  trace("sound " + name);
  return b_.audio ? b_.audio->play(name, 1) : -1;
}

int Host::playSong(const std::string& name, int loops) {
  trace("song " + name + " start");
  return b_.audio ? b_.audio->play(name, loops) : -1;
}

void Host::stopSong(const std::string& name, int channel) {
  trace("song " + name + " stop");
  if (b_.audio && channel >= 0) b_.audio->stop(channel);
}

bool Host::channelPlaying(int channel) const {
  return b_.audio && channel >= 0 && b_.audio->playing(channel);
}

void Host::openUrl(const std::string& url) {
  if (!isWebAddress(url)) return;
  trace("open " + url);
  // A failure to open (no browser, no store app) is ignored: the game stays where it is.
  if (b_.openUrl) b_.openUrl(url);
}

void Host::exitApp() {
  if (exited_) return;
  exited_ = true;
  trace("exit");
  if (b_.exit) b_.exit();
}

}  // namespace drav
