#include "app/sounds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "json_reader.h"

namespace drav {
namespace {

// Ordered, so that the clips come out in the order the file lists them.
using Json = nlohmann::ordered_json;

constexpr const char* kFileName = "sounds.json";
constexpr double kTwoPi = 6.283185307179586;

[[noreturn]] void failFile(const std::string& problem) {
  throw std::runtime_error(std::string(kFileName) + ": " + problem);
}

[[noreturn]] void fail(const std::string& sound, const std::string& problem) {
  failFile(sound + ": " + problem);
}

std::string show(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

enum class Wave { kSine, kSquare, kTriangle, kNoise };

struct Envelope {
  double attack = 0.002;  // seconds
  double decay = 0;
  double sustain = 1;  // level held after the decay, 0..1
  double release = 0.01;
};

// Times in seconds, already scaled from beats where the sound has a tempo.
struct Note {
  double hz = 0;
  double toHz = 0;  // the pitch slides to this one while the note is held
  double start = 0;
  double held = 0;
  double volume = 1;
};

struct Voice {
  Wave wave = Wave::kSine;
  Envelope env;
  double volume = 1;
  double lowpassHz = 0;  // 0 = unfiltered
  std::vector<Note> notes;
};

struct SoundDef {
  std::string name;
  bool loop = false;
  double length = 0;  // seconds; 0 = until the last note has faded
  double peak = 0;    // 0 = keep the mix as it is
  std::vector<Voice> voices;
};

// What the parser of one sound needs to know besides the JSON in front of it.
struct Reader {
  std::string sound;
  int rate = 22050;
  double unit = 1;  // seconds per time unit: 1, or one beat when the sound has a tempo
};

// ---- Reading ---------------------------------------------------------------------------

void checkKeys(const Json& obj, std::initializer_list<const char*> allowed, const std::string& sound) {
  for (const auto& item : obj.items()) {
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return item.key() == k; })) {
      fail(sound, "unknown field '" + item.key() + "'");
    }
  }
}

double number(const Json& obj, const char* key, double fallback, double lo, double hi,
              const std::string& sound) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_number()) fail(sound, std::string("'") + key + "' must be a number");
  const double x = it->get<double>();
  if (!(x >= lo && x <= hi)) {
    fail(sound,
         std::string("'") + key + "' is " + show(x) + ", not between " + show(lo) + " and " + show(hi));
  }
  return x;
}

const Json& required(const Json& obj, const char* key, const std::string& sound) {
  auto it = obj.find(key);
  if (it == obj.end()) fail(sound, std::string("missing '") + key + "'");
  return *it;
}

// Reads an octave number such as "4" or "-1"; the whole text must be used.
bool parseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || v < -1 || v > 9) return false;
  out = int(v);
  return true;
}

bool parseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return *end == '\0' && std::isfinite(out);
}

// "A4" is 440 Hz; sharps '#' and flats 'b' may follow the letter.
double noteNameHz(const std::string& name, const std::string& sound) {
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G above C
  const char letter = char(std::toupper(static_cast<unsigned char>(name.empty() ? ' ' : name[0])));
  if (letter < 'A' || letter > 'G') fail(sound, "bad pitch '" + name + "'");
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) semitone += name[i] == '#' ? 1 : -1;
  int octave = 0;
  if (!parseInt(name.substr(i), octave)) fail(sound, "bad pitch '" + name + "'");
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double checkedHz(double hz, const std::string& text, const Reader& r) {
  if (!(hz > 0 && hz < r.rate / 2.0)) fail(r.sound, "pitch '" + text + "' is outside the audible range");
  return hz;
}

// A pitch is a note name ("F#3") or a frequency in Hz, as a number or as text ("880").
double pitchHz(const std::string& text, const Reader& r) {
  double hz = 0;
  if (parseDouble(text, hz)) return checkedHz(hz, text, r);
  return checkedHz(noteNameHz(text, r.sound), text, r);
}

double pitchHz(const Json& value, const Reader& r) {
  if (value.is_number()) return checkedHz(value.get<double>(), show(value.get<double>()), r);
  if (!value.is_string()) fail(r.sound, "a pitch must be a note name or a frequency");
  return pitchHz(value.get<std::string>(), r);
}

Wave parseWave(const Json& voice, const std::string& sound) {
  const Json& w = required(voice, "wave", sound);
  // Not the JSON writer for a message: it alone would bring the whole serializer into the web build.
  const std::string name = w.is_string() ? w.get<std::string>() : std::string("a ") + w.type_name();
  if (name == "sine") return Wave::kSine;
  if (name == "square") return Wave::kSquare;
  if (name == "triangle") return Wave::kTriangle;
  if (name == "noise") return Wave::kNoise;
  fail(sound, "unknown waveform '" + name + "'");
}

Envelope parseEnvelope(const Json& voice, const std::string& sound) {
  Envelope e;
  auto it = voice.find("envelope");
  if (it == voice.end()) return e;
  if (!it->is_object()) fail(sound, "'envelope' must be an object");
  checkKeys(*it, {"attack", "decay", "sustain", "release"}, sound);
  e.attack = number(*it, "attack", e.attack, 0, 10, sound);
  e.decay = number(*it, "decay", e.decay, 0, 10, sound);
  e.sustain = number(*it, "sustain", e.sustain, 0, 1, sound);
  e.release = number(*it, "release", e.release, 0, 10, sound);
  return e;
}

// Explicit notes: [{"pitch": "A4", "to": "A3", "start": 0, "length": 0.1, "volume": 0.8}, ...]
void parseNoteList(const Json& list, double gate, const Reader& r, std::vector<Note>& out) {
  if (!list.is_array()) fail(r.sound, "'notes' must be a list");
  for (const Json& j : list) {
    if (!j.is_object()) fail(r.sound, "each note must be an object");
    checkKeys(j, {"pitch", "to", "start", "length", "volume"}, r.sound);
    Note n;
    n.hz = pitchHz(required(j, "pitch", r.sound), r);
    n.toHz = j.contains("to") ? pitchHz(j["to"], r) : n.hz;
    if (!j.contains("length")) fail(r.sound, "a note has no 'length'");
    n.start = number(j, "start", 0, 0, 1e4, r.sound) * r.unit;
    n.held = number(j, "length", 0, 1e-4, 1e4, r.sound) * r.unit * gate;
    n.volume = number(j, "volume", 1, 0, 1, r.sound);
    out.push_back(n);
  }
}

// The pieces between separators, as getline finds them: a trailing separator adds no empty
// piece, an empty text gives none.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t from = 0;
  while (from < text.size()) {
    size_t to = text.find(separator, from);
    if (to == std::string::npos) to = text.size();
    pieces.push_back(text.substr(from, to - from));
    from = to + 1;
  }
  return pieces;
}

// The words between runs of white space.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// One token of a sequence: "PITCH:LENGTH" or "PITCH:LENGTH:VOLUME"; PITCH may be a chord
// joined by '+' ("G3+B3+D4"), or "r" for a rest.
double parseStep(const std::string& token, double at, double gate, const Reader& r, std::vector<Note>& out) {
  const std::vector<std::string> fields = split(token, ':');
  double length = 0;
  double volume = 1;
  if (fields.size() < 2 || fields.size() > 3 || !parseDouble(fields[1], length) || length <= 0 ||
      (fields.size() == 3 && (!parseDouble(fields[2], volume) || volume < 0 || volume > 1))) {
    fail(r.sound, "bad step '" + token + "' in 'seq' (want PITCH:LENGTH or PITCH:LENGTH:VOLUME)");
  }
  if (fields[0] == "r") return length;
  for (const std::string& pitch : split(fields[0], '+')) {
    const double hz = pitchHz(pitch, r);
    out.push_back(Note{hz, hz, at * r.unit, length * r.unit * gate, volume});
  }
  return length;
}

// A sequence plays its steps one after the other from time 'at' on, 'repeat' times over,
// so that a drum pattern or an ostinato is written once.
void parseSequence(const Json& voice, double gate, const Reader& r, std::vector<Note>& out) {
  const Json& seq = voice["seq"];
  if (!seq.is_string()) fail(r.sound, "'seq' must be a text of steps");
  double at = number(voice, "at", 0, 0, 1e4, r.sound);
  if (voice.contains("repeat") && !voice["repeat"].is_number_integer()) {
    fail(r.sound, "'repeat' must be a whole number");
  }
  const int repeat = int(number(voice, "repeat", 1, 1, 1000, r.sound));
  const std::vector<std::string> tokens = words(seq.get<std::string>());
  for (int i = 0; i < repeat; ++i) {
    for (const std::string& token : tokens) at += parseStep(token, at, gate, r, out);
  }
}

Voice parseVoice(const Json& j, const Reader& r) {
  if (!j.is_object()) fail(r.sound, "each voice must be an object");
  checkKeys(j, {"wave", "envelope", "volume", "gate", "lowpass", "notes", "seq", "at", "repeat"}, r.sound);
  Voice v;
  v.wave = parseWave(j, r.sound);
  v.env = parseEnvelope(j, r.sound);
  v.volume = number(j, "volume", 1, 0, 1, r.sound);
  v.lowpassHz = number(j, "lowpass", 0, 0, r.rate / 2.0, r.sound);
  // The share of each note's length that is held before the release starts.
  const double gate = number(j, "gate", 1, 0.01, 1, r.sound);
  if (j.contains("notes")) parseNoteList(j["notes"], gate, r, v.notes);
  if (j.contains("seq")) parseSequence(j, gate, r, v.notes);
  if (v.notes.empty()) fail(r.sound, "a voice has no notes");
  return v;
}

SoundDef parseSound(const std::string& name, const Json& j, int rate) {
  if (!j.is_object()) fail(name, "must be an object");
  checkKeys(j, {"tempo", "length", "loop", "peak", "voices"}, name);
  Reader r{name, rate, 1};
  if (j.contains("tempo")) r.unit = 60.0 / number(j, "tempo", 120, 10, 1000, name);
  SoundDef d;
  d.name = name;
  d.length = number(j, "length", 0, 0, 600, name) * r.unit;
  d.peak = number(j, "peak", 0, 0, 1, name);
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) fail(name, "'loop' must be true or false");
    d.loop = j["loop"].get<bool>();
  }
  if (d.loop && d.length <= 0) fail(name, "a loop needs a 'length'");
  const Json& voices = required(j, "voices", name);
  if (!voices.is_array() || voices.empty()) fail(name, "'voices' must be a list of at least one voice");
  for (const Json& v : voices) d.voices.push_back(parseVoice(v, r));
  return d;
}

// ---- Synthesis -------------------------------------------------------------------------

// A fixed-seed generator, so that every run and every platform hears the same noise.
class Noise {
 public:
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ >> 8) / float(1 << 23) - 1.0f;
  }

 private:
  uint32_t state_ = 0x2545F491u;
};

// Softens the corners of a square wave so that its high harmonics do not fold back as
// audible whistles at our low sample rate.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// A table with linear interpolation is several times faster than std::sin and its error,
// below 1e-6, is far under what 16-bit output can show.
class SineTable {
 public:
  static constexpr int kSize = 4096;
  SineTable() {
    for (int i = 0; i <= kSize; ++i) table_[i] = float(std::sin(kTwoPi * i / kSize));
  }
  double operator()(double phase) const {
    const double x = phase * kSize;
    const int i = int(x);
    const double f = x - i;
    return table_[i] + f * (table_[i + 1] - table_[i]);
  }

 private:
  float table_[kSize + 1];
};

const SineTable& sineTable() {
  static const SineTable table;
  return table;
}

class Oscillator {
 public:
  Oscillator(Wave wave, const Note& n, size_t heldFrames, int rate, Noise& noise)
      : wave_(wave), inc_(n.hz / rate), noise_(noise) {
    // A slide is exponential, so that it moves by equal musical steps.
    if (heldFrames > 0 && n.toHz != n.hz) slide_ = std::pow(n.toHz / n.hz, 1.0 / double(heldFrames));
    heldFrames_ = heldFrames;
    held_ = noise_.next();
  }

  double next(size_t frame) {
    const double p = phase_;
    const double v = value(p);
    phase_ += inc_;
    if (phase_ >= 1) {
      phase_ -= std::floor(phase_);
      held_ = noise_.next();
    }
    if (frame < heldFrames_) inc_ *= slide_;
    return v;
  }

 private:
  double value(double p) const {
    switch (wave_) {
      case Wave::kSine:
        return sine_(p);
      case Wave::kSquare:
        return (p < 0.5 ? 1.0 : -1.0) + polyBlep(p, inc_) - polyBlep(p < 0.5 ? p + 0.5 : p - 0.5, inc_);
      case Wave::kTriangle:  // starts at zero like the sine
        return p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4;
      case Wave::kNoise:  // sample-and-hold: a lower pitch gives a duller noise
        return held_;
    }
    return 0;
  }

  Wave wave_;
  const SineTable& sine_ = sineTable();
  double inc_;
  double slide_ = 1;
  size_t heldFrames_ = 0;
  double phase_ = 0;
  float held_ = 0;
  Noise& noise_;
};

// Linear segments counted in frames, so that each sample costs a compare and a multiply.
class EnvelopeCurve {
 public:
  EnvelopeCurve(const Envelope& e, size_t heldFrames, int rate)
      : attackEnd_(e.attack * rate),
        decayEnd_(attackEnd_ + e.decay * rate),
        attackStep_(attackEnd_ > 0 ? 1 / attackEnd_ : 0),
        decayStep_(e.decay > 0 ? (1 - e.sustain) / (e.decay * rate) : 0),
        sustain_(e.sustain),
        heldFrames_(heldFrames),
        releaseFrom_(heldLevel(double(heldFrames))),
        releaseStep_(e.release > 0 ? releaseFrom_ / (e.release * rate) : 0) {}

  double level(size_t frame) const {
    if (frame < heldFrames_) return heldLevel(double(frame));
    return std::max(0.0, releaseFrom_ - double(frame - heldFrames_) * releaseStep_);
  }

  // Frames after which the note is silent for good: a note without sustain goes quiet at
  // the end of its decay, however long it is held.
  size_t audibleFrames(size_t releaseFrames) const {
    if (sustain_ == 0 && decayEnd_ < double(heldFrames_)) return size_t(std::ceil(decayEnd_));
    return heldFrames_ + releaseFrames;
  }

 private:
  double heldLevel(double f) const {
    if (f < attackEnd_) return f * attackStep_;
    if (f < decayEnd_) return 1 - (f - attackEnd_) * decayStep_;
    return sustain_;
  }

  double attackEnd_;
  double decayEnd_;
  double attackStep_;
  double decayStep_;
  double sustain_;
  size_t heldFrames_;
  double releaseFrom_;
  double releaseStep_;
};

size_t frames(double seconds, int rate) { return size_t(std::lround(seconds * rate)); }

// One note added into its voice's buffer, a stretch at a time. In a loop the tail of a note
// that rings past the end sounds again at the start, which is what makes the joint seamless.
class NoteRender {
 public:
  NoteRender(const Note& n, const Voice& v, int rate, bool wrap, Noise& noise)
      : begin_(frames(n.start, rate)),
        held_(frames(n.held, rate)),
        volume_(n.volume),
        wrap_(wrap),
        osc_(v.wave, n, held_, rate, noise),
        env_(v.env, held_, rate),
        total_(env_.audibleFrames(frames(v.env.release, rate))) {}

  bool done() const { return i_ == total_; }

  // Renders at most `count` more frames; returns how many it did.
  size_t render(std::vector<float>& out, size_t count) {
    const size_t size = out.size();
    const size_t from = i_;
    const size_t end = std::min(total_, i_ + count);
    for (; i_ < end; ++i_) {
      size_t at = begin_ + i_;
      if (at >= size) {
        if (!wrap_) {
          const size_t rendered = i_ - from;
          i_ = total_;
          return rendered;
        }
        at %= size;
      }
      out[at] += float(volume_ * env_.level(i_) * osc_.next(i_));
    }
    return i_ - from;
  }

 private:
  size_t begin_;
  size_t held_;
  double volume_;
  bool wrap_;
  Oscillator osc_;
  EnvelopeCurve env_;
  size_t total_;
  size_t i_ = 0;
};

size_t soundFrames(const SoundDef& d, int rate) {
  if (d.length > 0) return frames(d.length, rate);
  double end = 0;
  for (const Voice& v : d.voices) {
    for (const Note& n : v.notes) end = std::max(end, n.start + n.held + v.env.release);
  }
  return std::max<size_t>(1, frames(end, rate));
}

// One sound rendered a piece at a time: each voice's notes into a buffer of its own, then
// through its low-pass filter into the mix, and at last the mix scaled to its peak. A piece is
// a stretch of notes or of one of the passes over the whole sound.
class SoundRender : public PendingClip {
 public:
  SoundRender(SoundDef def, int rate) : def_(std::move(def)) {
    clip_.name = def_.name;
    clip_.rate = rate;
    frames_ = soundFrames(def_, rate);
    for (const Voice& v : def_.voices) {
      for (const Note& n : v.notes)
        if (frames(n.start, rate) >= frames_) fail(def_.name, "a note starts after the end of the sound");
    }
  }

  const std::string& name() const override { return clip_.name; }
  double seconds() const override { return double(frames_) / clip_.rate; }
  bool done() const override { return stage_ == Stage::kDone; }
  const SoundClip& clip() const override { return clip_; }
  SoundClip& result() { return clip_; }

  void renderPiece() override {
    if (!error_.empty()) throw std::runtime_error(error_);
    try {
      step();
    } catch (const std::runtime_error& e) {
      error_ = e.what();
      throw;
    }
  }

 private:
  enum class Stage { kClear, kNotes, kMix, kPeak, kScale, kDone };
  // Frames a piece works through before it hands back: a fifth of a second of sound.
  static constexpr size_t kPieceFrames = 4096;

  void step() {
    std::vector<float>& mix = clip_.samples;
    const int rate = clip_.rate;
    switch (stage_) {
      case Stage::kClear: {
        // The buffers are zeroed a piece at a time too: the first touch of fresh memory is
        // slow in some browsers, some milliseconds for a song.
        if (mix.capacity() < frames_) {
          mix.reserve(frames_);
          buf_.reserve(frames_);
        }
        const size_t n = std::min(kPieceFrames, frames_ - mix.size());
        mix.insert(mix.end(), n, 0.0f);
        buf_.insert(buf_.end(), n, 0.0f);
        if (mix.size() == frames_) stage_ = Stage::kNotes;
        return;
      }
      case Stage::kNotes: {
        if (voice_ == def_.voices.size()) {
          startPass(Stage::kPeak);
          return;
        }
        const Voice& v = def_.voices[voice_];
        // The notes one after the other, as each takes its turn of the noise.
        for (size_t left = kPieceFrames; left > 0 && note_ < v.notes.size();) {
          if (!noteRender_) noteRender_.emplace(v.notes[note_], v, rate, def_.loop, noise_);
          left -= noteRender_->render(buf_, left);
          if (noteRender_->done()) {
            noteRender_.reset();
            ++note_;
          }
        }
        if (note_ == v.notes.size()) startMix(v);
        return;
      }
      case Stage::kMix: {
        // The voice's one-pole low-pass and its share of the mix in one pass, which leaves
        // the buffer clear for the next voice.
        const Voice& v = def_.voices[voice_];
        const bool filtered = v.lowpassHz > 0;
        const size_t end = std::min(frames_, at_ + kPieceFrames);
        for (size_t i = at_; i < end; ++i) {
          float x = buf_[i];
          if (filtered) x = y_ += k_ * (x - y_);
          mix[i] += float(v.volume) * x;
          buf_[i] = 0;
        }
        at_ = end;
        if (at_ == frames_) {
          ++voice_;
          note_ = 0;
          stage_ = Stage::kNotes;
        }
        return;
      }
      case Stage::kPeak: {
        const size_t end = std::min(frames_, at_ + kPieceFrames);
        for (size_t i = at_; i < end; ++i) peak_ = std::max(peak_, std::abs(mix[i]));
        at_ = end;
        if (at_ < frames_) return;
        if (def_.peak > 0) {
          if (peak_ == 0) fail(def_.name, "is silent");
          gain_ = float(def_.peak) / peak_;
          startPass(Stage::kScale);
        } else if (peak_ > 1) {
          fail(def_.name, "peaks at " + show(peak_) + ", above 1; lower the volumes or give a 'peak'");
        } else {
          finish();
        }
        return;
      }
      case Stage::kScale: {
        const size_t end = std::min(frames_, at_ + kPieceFrames);
        for (size_t i = at_; i < end; ++i) mix[i] *= gain_;
        at_ = end;
        if (at_ == frames_) finish();
        return;
      }
      case Stage::kDone:
        return;
    }
  }

  // For a loop the filter first runs over the end, so that it enters the start in the state
  // the end leaves it in; its memory fades by 1 - k a sample, so a short run-in is enough.
  void startMix(const Voice& v) {
    startPass(Stage::kMix);
    y_ = 0;
    if (v.lowpassHz <= 0) return;
    k_ = float(1 - std::exp(-kTwoPi * v.lowpassHz / clip_.rate));
    if (def_.loop) {
      const size_t runIn = std::min(buf_.size(), size_t(40 / k_) + 1);
      for (size_t i = buf_.size() - runIn; i < buf_.size(); ++i) y_ += k_ * (buf_[i] - y_);
    }
  }

  void startPass(Stage stage) {
    stage_ = stage;
    at_ = 0;
  }

  void finish() {
    stage_ = Stage::kDone;
    buf_ = std::vector<float>();
  }

  SoundDef def_;
  SoundClip clip_;  // its samples are the mix
  size_t frames_ = 0;
  std::vector<float> buf_;  // the voice being rendered
  Noise noise_;
  Stage stage_ = Stage::kClear;
  size_t voice_ = 0;
  size_t note_ = 0;
  std::optional<NoteRender> noteRender_;  // the note a piece left half done
  size_t at_ = 0;                         // the frame a pass has reached
  float k_ = 0;                           // the low-pass filter's coefficient and state
  float y_ = 0;
  float peak_ = 0;
  float gain_ = 1;
  std::string error_;
};

Json parseDocument(const std::string& text) {
  try {
    return readJson(text, /*allowExceptions=*/true, /*ignoreComments=*/true);
  } catch (const Json::parse_error& e) {
    failFile(std::string("invalid JSON: ") + e.what());
  }
}

// The sounds of a file, in file order, each read and checked but not yet rendered.
std::vector<std::shared_ptr<SoundRender>> readSounds(const std::string& jsonText) {
  const Json doc = parseDocument(jsonText);
  if (!doc.is_object()) failFile("must hold an object");
  const Json& rateField = doc.contains("rate") ? doc["rate"] : Json(22050);
  if (!rateField.is_number_integer() || rateField.get<int>() < 8000 || rateField.get<int>() > 96000) {
    failFile("'rate' must be a whole number of samples per second, 8000 to 96000");
  }
  const int rate = rateField.get<int>();
  if (!doc.contains("sounds") || !doc["sounds"].is_object()) failFile("missing the 'sounds' object");
  std::vector<std::shared_ptr<SoundRender>> sounds;
  for (const auto& item : doc["sounds"].items())
    sounds.push_back(std::make_shared<SoundRender>(parseSound(item.key(), item.value(), rate), rate));
  return sounds;
}

std::string readSoundsFile(const std::string& contentDir) {
  const std::string path = contentDir + "/" + kFileName;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error(path + ": cannot be read");
  std::string text;
  char buf[16384];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) throw std::runtime_error(path + ": cannot be read");
  return text;
}

}  // namespace

std::vector<SoundClip> synthesizeSounds(const std::string& jsonText) {
  std::vector<SoundClip> clips;
  for (const auto& sound : readSounds(jsonText)) {
    while (!sound->done()) sound->renderPiece();
    clips.push_back(std::move(sound->result()));
  }
  return clips;
}

std::vector<SoundClip> loadSounds(const std::string& contentDir) {
  return synthesizeSounds(readSoundsFile(contentDir));
}

std::vector<std::shared_ptr<PendingClip>> pendingSounds(const std::string& jsonText) {
  auto sounds = readSounds(jsonText);
  return {sounds.begin(), sounds.end()};
}

}  // namespace drav
