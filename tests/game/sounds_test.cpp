/*
 * Checks the sound synthesiser at two levels: the clips built from the real content directory, and
 * small JSON snippets made up inside the tests. Content tests look a clip up by name in one shared
 * set that is loaded once, then measure loudness, peak and upward zero crossings instead of
 * comparing with recordings. Synthesis tests wrap a snippet into a whole file text, synthesize it
 * and hold the result against lengths, levels or error messages worked out by hand. Rendering
 * whole and rendering piece by piece must give identical samples.
 */
#include "app/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace drav {
namespace {

// Loaded on the first call and kept for the whole run, so pointers from findClip into it stay
// valid across tests.
const std::vector<SoundClip>& contentClips() {
  static const std::vector<SoundClip> clips = loadSounds(DRAV_CONTENT_DIR);
  return clips;
}

// The result points into the caller's vector, so that vector must outlive it; a temporary would
// leave it dangling. An unknown name gives null, which tests assert on before they read the clip.
const SoundClip* findClip(const std::vector<SoundClip>& clips, const std::string& name) {
  auto it = std::find_if(clips.begin(), clips.end(), [&](const SoundClip& c) { return c.name == name; });
  return it == clips.end() ? nullptr : &*it;
}

// Measures the half-open range from..to, with the end clamped to the clip. An empty or reversed
// range gives 0 rather than a division by zero.
double rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

double peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.size());
  double p = 0;
  for (size_t i = from; i < to; ++i) p = std::max(p, double(std::abs(s[i])));
  return p;
}

// Upward zero crossings: for a plain tone, its frequency times the duration.
int upCrossings(const std::vector<float>& s, size_t from, size_t to) {
  // Starts at 1 at the earliest because each sample is compared with the one before. Zero belongs
  // to the upper side, so -0.1, 0, 0.1 counts once and pure silence not at all.
  int n = 0;
  for (size_t i = std::max<size_t>(from, 1); i < std::min(to, s.size()); ++i) n += s[i - 1] < 0 && s[i] >= 0;
  return n;
}

// The body is pasted in as raw JSON: name "s" with body {} gives {"rate": 22050, "sounds": {"s":
// {}}}. Nothing is escaped, so a malformed body reaches the parser as it stands.
std::string oneSound(const std::string& name, const std::string& body) {
  return R"({"rate": 22050, "sounds": {")" + name + R"(": )" + body + "}}";
}

SoundClip synthOne(const std::string& body) { return synthesizeSounds(oneSound("s", body)).at(0); }

// Both bounds are inclusive. The name also becomes the test's suffix, so it must be unique and
// made of characters allowed in a test name.
struct Expected {
  const char* name;
  double minSeconds;
  double maxSeconds;
};

class ContentSound : public testing::TestWithParam<Expected> {};

TEST_P(ContentSound, IsPresentAudibleAndWithinBounds) {
  const Expected& e = GetParam();
  const SoundClip* clip = findClip(contentClips(), e.name);
  ASSERT_NE(clip, nullptr) << e.name << " is missing";
  EXPECT_EQ(clip->rate, 22050);
  EXPECT_GE(clip->seconds(), e.minSeconds);
  EXPECT_LE(clip->seconds(), e.maxSeconds);
  EXPECT_GT(rms(clip->samples), 0.03);
  EXPECT_GE(peak(clip->samples), 0.3);
  EXPECT_LE(peak(clip->samples), 0.9);
  // peak passes over NaN, since std::max keeps its first argument when the comparison fails, so
  // each sample is checked here as well. The assert stops at the first bad one instead of
  // reporting thousands.
  for (float x : clip->samples) ASSERT_TRUE(std::isfinite(x) && x >= -1 && x <= 1) << x;
}

INSTANTIATE_TEST_SUITE_P(Sounds, ContentSound,
                         testing::Values(Expected{"sndTik", 0.03, 0.05}, Expected{"sndTikstil", 0.02, 0.04},
                                         Expected{"sndBip", 0.07, 0.11}, Expected{"sndPop", 0.10, 0.14},
                                         Expected{"sndOehoe", 0.5, 0.7}, Expected{"theMainSong", 8, 16},
                                         // The 740 frames of the title intro at 60 per second.
                                         Expected{"theIntroSong", 12.0, 12.8}),
                         [](const testing::TestParamInfo<Expected>& p) { return std::string(p.param.name); });

// Reading up to 1 << 20 samples, about 47 s at 22050, takes in the whole of these short clips. The
// counts are divided by the duration because the two clips differ in length.
TEST(ContentSounds, MenuTickIsQuieterAndLowerThanPlayTick) {
  const SoundClip* tik = findClip(contentClips(), "sndTik");
  const SoundClip* stil = findClip(contentClips(), "sndTikstil");
  ASSERT_TRUE(tik && stil);
  EXPECT_LT(rms(stil->samples), 0.7 * rms(tik->samples));
  EXPECT_LT(peak(stil->samples), peak(tik->samples));
  // Crossings per second stand for the pitch; the hiss on top only adds to both.
  EXPECT_LT(upCrossings(stil->samples, 0, 1 << 20) / stil->seconds(),
            upCrossings(tik->samples, 0, 1 << 20) / tik->seconds());
}

TEST(ContentSounds, PopFallsInPitch) {
  const SoundClip* pop = findClip(contentClips(), "sndPop");
  ASSERT_TRUE(pop);
  // Equal thirds let the crossing counts be compared directly. A factor above two means the pitch
  // drops by more than an octave from the first third to the last.
  const size_t third = pop->samples.size() / 3;
  EXPECT_GT(upCrossings(pop->samples, 0, third), 2 * upCrossings(pop->samples, 2 * third, 3 * third));
}

// Played end to start, the join must be no rougher than the song's own steps around it.
void expectSeamless(const std::vector<float>& s, int rate) {
  // Keeps the indices below in range: at 22050 the clip must exceed 2205 samples, while each edge
  // spans 110.
  ASSERT_GT(s.size(), size_t(rate / 10));
  const size_t edge = size_t(rate / 200);  // 5 ms
  double step = 0;
  for (size_t i = 1; i < edge; ++i) {
    step = std::max(step, double(std::abs(s[i] - s[i - 1])));
    step = std::max(step, double(std::abs(s[s.size() - i] - s[s.size() - i - 1])));
  }
  const double joint = std::abs(s.front() - s.back());
  EXPECT_LT(joint, 0.05);
  // The limit follows the song's own slope: a largest step of 0.02 allows a joint of 0.031. The
  // extra 0.001 keeps near-silent edges from failing on a tiny difference.
  EXPECT_LE(joint, 1.5 * step + 1e-3);
}

TEST(ContentSounds, MainSongLoopsWithoutAClick) {
  const SoundClip* song = findClip(contentClips(), "theMainSong");
  ASSERT_TRUE(song);
  expectSeamless(song->samples, song->rate);
}

TEST(ContentSounds, IntroEndsOnAChordThatFadesOut) {
  const SoundClip* intro = findClip(contentClips(), "theIntroSong");
  ASSERT_TRUE(intro);
  const auto& s = intro->samples;
  const size_t sec = size_t(intro->rate);
  // The window runs from 3.5 s to 2.5 s before the end, where the chord must still sound. In a
  // shorter clip the unsigned subtraction wraps, the range comes out empty and the rms of 0 fails
  // the check.
  EXPECT_GT(rms(s, s.size() - 3 * sec - sec / 2, s.size() - 2 * sec - sec / 2), 0.05);
  EXPECT_LT(peak(s, s.size() - sec / 30), 0.01);
}

// Loads afresh rather than through the cache and compares samples exactly, so noise has to repeat
// from run to run too.
TEST(Synthesis, IsTheSameEveryTime) {
  const auto again = loadSounds(DRAV_CONTENT_DIR);
  ASSERT_EQ(again.size(), contentClips().size());
  for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].samples, contentClips()[i].samples);
}

// As the web version takes them: known in length before a sample is rendered, then rendered
// a piece at a time, taking turns, and the same in the end as rendered whole.
std::string readText(const std::string& path) {
  // Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty text, not
  // an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Synthesis, PendingClipsRenderedInTurnsComeOutTheSame) {
  const auto pending = pendingSounds(readText(std::string(DRAV_CONTENT_DIR) + "/sounds.json"));
  ASSERT_EQ(pending.size(), contentClips().size());
  for (size_t i = 0; i < pending.size(); ++i) {
    EXPECT_EQ(pending[i]->name(), contentClips()[i].name);
    EXPECT_EQ(pending[i]->seconds(), contentClips()[i].seconds());
  }
  // Each pass gives every unfinished clip one piece, so state leaking between clips would show in
  // the samples. The loop ends after a pass that finds them all done.
  for (bool left = true; left;) {
    left = false;
    for (const auto& clip : pending) {
      if (clip->done()) continue;
      clip->renderPiece();
      left = true;
    }
  }
  for (size_t i = 0; i < pending.size(); ++i)
    EXPECT_EQ(pending[i]->clip().samples, contentClips()[i].samples);
}

TEST(Synthesis, LoopWrapsTailsRoundToTheStart) {
  // The note rings 0.3 s past the end of the loop.
  const SoundClip clip = synthOne(R"({"length": 1, "loop": true, "voices": [{"wave": "sine", "volume": 0.5,
      "envelope": {"release": 0.2}, "notes": [{"pitch": "A2", "start": 0.5, "length": 0.6}]}]})");
  // The first 2205 samples are 0.1 s, long before the note starts at 0.5 s. Sound there can only
  // be the stretch from 1.0 to 1.1 s, wrapped round while the note is still held.
  EXPECT_GT(rms(clip.samples, 0, 2205), 0.1);
  expectSeamless(clip.samples, clip.rate);
}

// The pitch is a raw JSON value: note names carry their own quotes, and a frequency is tried both
// as a number and as a string.
struct PitchCase {
  const char* pitch;
  double hz;
};

TEST(Synthesis, PitchesSoundAtTheirFrequency) {
  const PitchCase cases[] = {{R"("A4")", 440},     {R"("C4")", 261.63},  {R"("F#3")", 185.00},
                             {R"("Bb2")", 116.54}, {R"("c#6")", 1108.7}, {"880", 880},
                             {R"("660")", 660}};
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(c.pitch);
    const SoundClip clip =
        synthOne(std::string(R"({"voices": [{"wave": "sine", "volume": 0.5, "notes": [{"pitch": )") +
                 c.pitch + R"(, "start": 0, "length": 1}]}]})");
    // Over exactly one second the crossings equal the frequency. The tolerance for 440 is 5.4,
    // well under the 26 Hz to the next semitone, so a wrong note fails.
    EXPECT_NEAR(upCrossings(clip.samples, 0, size_t(clip.rate)), c.hz, c.hz * 0.01 + 1);
  }
}

struct LengthCase {
  const char* body;
  double seconds;
};

// In the second case a beat lasts 0.5 s, so 1 + 0.5 + 0.5 beats take 1 s and the release makes
// 1.2. In the third a beat lasts 1 s: a start at 1 and three rounds of 0.5 give 2.5.
TEST(Synthesis, DurationsFollowNotesTempoAndLength) {
  const LengthCase cases[] = {
      // Seconds: start + length + release.
      {R"({"voices": [{"wave": "sine", "envelope": {"release": 0.1},
          "notes": [{"pitch": "A4", "start": 0.25, "length": 0.5, "volume": 0.5}]}]})",
       0.85},
      // At 120 beats per minute two beats last one second; envelopes stay in seconds.
      {R"({"tempo": 120, "voices": [{"wave": "square", "envelope": {"release": 0.2}, "volume": 0.5,
          "seq": "A4:1 r:0.5 C5+E5:0.5:0.5"}]})",
       1.2},
      {R"({"tempo": 60, "voices": [{"wave": "triangle", "envelope": {"release": 0}, "volume": 0.5,
          "at": 1, "repeat": 3, "seq": "A3:0.5"}]})",
       2.5},
      // A fixed length cuts a long tail off.
      {R"({"length": 0.3, "voices": [{"wave": "noise", "volume": 0.5, "notes": [{"pitch": 5000, "length": 2}]}]})",
       0.3},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_NEAR(synthOne(c.body).seconds(), c.seconds, 1e-3);
  }
}

TEST(Synthesis, EnvelopeShapesTheNote) {
  const SoundClip clip = synthOne(R"({"voices": [{"wave": "sine", "volume": 0.8,
      "envelope": {"attack": 0.1, "decay": 0.2, "sustain": 0.5, "release": 0.2},
      "notes": [{"pitch": 1000, "length": 0.5}]}]})");
  // Levels are fractions of the 0.8 volume. At 0.2 s the decay is halfway from 1 to 0.5, so 0.75,
  // a peak of 0.6; at 0.6 s the release has halved 0.5 to 0.25.
  const struct {
    double at;
    double level;
  } expected[] = {{0.05, 0.5}, {0.1, 1}, {0.2, 0.75}, {0.4, 0.5}, {0.6, 0.25}, {0.695, 0.025}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.at);
    // A 1000 Hz tone reaches its envelope within each millisecond.
    const size_t at = size_t(e.at * clip.rate);
    EXPECT_NEAR(peak(clip.samples, at - 11, at + 11), 0.8 * e.level, 0.03);
  }
}

TEST(Synthesis, PeakScalesTheMix) {
  const SoundClip clip = synthOne(R"({"peak": 0.42, "voices": [{"wave": "sine", "volume": 0.1,
      "notes": [{"pitch": "A4", "length": 0.2}]}]})");
  // The voice alone would reach only about 0.1, so this shows that a quiet mix is raised to the
  // peak, not merely held below it.
  EXPECT_NEAR(peak(clip.samples), 0.42, 1e-4);
}

// The problem is a fragment looked for anywhere after the fixed prefix, so the wording around it
// may change.
struct BadCase {
  const char* body;
  const char* problem;
};

TEST(Synthesis, MalformedSoundsNameFileSoundAndProblem) {
  const BadCase cases[] = {
      {R"({"voices": [{"wave": "sawx", "notes": [{"pitch": "A4", "length": 0.1}]}]})",
       "unknown waveform 'sawx'"},
      {R"({"voices": [{"wave": "sine", "notes": [{"pitch": "H4", "length": 0.1}]}]})", "bad pitch 'H4'"},
      {R"({"voices": [{"wave": "sine", "notes": [{"pitch": "C#", "length": 0.1}]}]})", "bad pitch 'C#'"},
      {R"({"voices": [{"wave": "sine", "notes": [{"pitch": 20000, "length": 0.1}]}]})",
       "outside the audible"},
      {R"({"voices": [{"wave": "sine", "notes": [{"pitch": "A4"}]}]})", "no 'length'"},
      {R"({"voices": [{"wave": "sine", "seq": "A4:1 C5"}]})", "bad step 'C5'"},
      {R"({"voices": [{"wave": "sine", "seq": "A4:-1"}]})", "bad step 'A4:-1'"},
      {R"({"voices": [{"wav": "sine", "seq": "A4:1"}]})", "unknown field 'wav'"},
      {R"({"voices": [{"wave": "sine", "seq": "A4:1", "envelope": {"sustain": 1.5}}]})", "'sustain' is 1.5"},
      {R"({"voices": [{"wave": "sine", "seq": "A4:1", "volume": "loud"}]})", "'volume' must be a number"},
      {R"({"voices": [{"wave": "sine"}]})", "no notes"},
      {R"({"voices": []})", "'voices'"},
      {R"({"loop": true, "voices": [{"wave": "sine", "seq": "A4:1"}]})", "needs a 'length'"},
      {R"({"length": 1, "voices": [{"wave": "sine", "notes": [{"pitch": "A4", "start": 2, "length": 1}]}]})",
       "starts after the end"},
      {R"({"voices": [{"wave": "sine", "seq": "A4:1"}, {"wave": "sine", "seq": "A4:1"}]})", "above 1"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.body);
    try {
      synthesizeSounds(oneSound("sndBroken", c.body));
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // starts-with test.
      EXPECT_EQ(message.rfind("sounds.json: sndBroken: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

TEST(Synthesis, MalformedFilesNameTheFile) {
  const char* cases[] = {R"({"sounds": {"x": )", R"({"rate": 22050})", R"([1, 2])",
                         R"({"rate": 0.5, "sounds": {}})"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the exception.
    // Another exception type skips the inner catch and fails the outer check.
    EXPECT_THROW(
        {
          try {
            synthesizeSounds(text);
          } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("sounds.json: ", 0), 0u) << e.what();
            throw;
          }
        },
        std::runtime_error);
  }
}

TEST(Synthesis, MissingFileNamesItsPath) {
  try {
    loadSounds("/nonexistent/drav");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/drav/sounds.json"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace drav
