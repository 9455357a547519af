#pragma once
// What the platform offers the game besides the display: a trace of what happened, the
// persistent settings store, sound, outside links and exit. Backends fill the interfaces;
// `Host` wraps them so that every platform reports the same trace lines.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drav {

class Library;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<int> get(const std::string& key) const = 0;
  // Stores the value and persists it before returning.
  virtual void set(const std::string& key, int value) = 0;
};

// A sound clip in memory: mono samples in [-1, 1].
struct SoundClip {
  std::string name;
  int rate = 44100;
  std::vector<float> samples;
  double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0; }
};

// A clip whose samples are rendered a piece at a time, while its length is known from the
// start. A browser cannot play a sound before the player's first touch, so it takes the pieces
// between frames instead of holding back the first picture for the songs.
class PendingClip {
 public:
  virtual ~PendingClip() = default;
  virtual const std::string& name() const = 0;
  virtual double seconds() const = 0;  // as the finished clip's seconds()
  virtual bool done() const = 0;
  // Renders the next piece, a few milliseconds of work at most; nothing once done. Throws
  // std::runtime_error when the sound turns out to be wrong, each time it is asked again.
  virtual void renderPiece() = 0;
  // The finished clip, once done().
  virtual const SoundClip& clip() const = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void add(const SoundClip& clip) = 0;
  // Unless a backend has a better moment for it, the clip is finished at once and added.
  virtual void addPending(const std::shared_ptr<PendingClip>& clip) {
    while (!clip->done()) clip->renderPiece();
    add(clip->clip());
  }
  // Plays a clip `loops` times in a row (1 = once); returns a channel, or -1 when nothing plays.
  virtual int play(const std::string& name, int loops) = 0;
  virtual void stop(int channel) = 0;
  virtual bool playing(int channel) const = 0;
  // Called once per tick, for backends that count time in ticks.
  virtual void tick() {}
};

// Plays nothing, but knows how long each channel would sound, counted in 60 Hz ticks.
class SilentAudio : public AudioBackend {
 public:
  void add(const SoundClip& clip) override { addLength(clip.name, clip.seconds()); }
  void addLength(const std::string& name, double seconds) { lengths_[name] = seconds; }
  int play(const std::string& name, int loops) override;
  void stop(int channel) override { endTick_.erase(channel); }
  bool playing(int channel) const override;
  void tick() override { ++now_; }

 private:
  std::map<std::string, double> lengths_;
  std::map<int, int64_t> endTick_;
  int64_t now_ = 0;
  int next_ = 1;
};

// An outside address is opened only when it is http or https; anything else is refused.
bool isWebAddress(const std::string& url);

class Host {
 public:
  struct Backends {
    KeyValueStore* store = nullptr;
    AudioBackend* audio = nullptr;
    std::function<bool(const std::string&)> openUrl;  // returns false when it failed
    std::function<void()> exit;
  };
  struct Display {
    bool available = false;  // the platform can tell the display's metrics and cut-out
    int topCutout = 0;       // top safe inset in pixels
  };

  explicit Host(Backends b) : b_(std::move(b)) {}

  // Trace lines go to the sink, prefixed with the tick number.
  void setTraceSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  void setTick(int64_t tick) { tick_ = tick; }
  int64_t tickNumber() const { return tick_; }
  void trace(const std::string& line) const;

  std::optional<int> storeGet(const std::string& key) const;
  void storeSet(const std::string& key, int value);

  void addSound(const SoundClip& clip);
  void addSound(const std::shared_ptr<PendingClip>& clip);
  int playEffect(const std::string& name);
  int playSong(const std::string& name, int loops);
  void stopSong(const std::string& name, int channel);
  bool channelPlaying(int channel) const;

  void openUrl(const std::string& url);
  void exitApp();
  bool exitRequested() const { return exited_; }

  Display display;
  // The authored content, read before the application starts.
  const Library* library = nullptr;
  // Options given to the game at launch (for example "level" from --level N).
  std::map<std::string, std::string> launchOptions;

  AudioBackend* audio() { return b_.audio; }

 private:
  Backends b_;
  std::function<void(const std::string&)> sink_;
  int64_t tick_ = 0;
  bool exited_ = false;
};

}  // namespace drav
