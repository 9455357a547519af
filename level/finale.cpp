// The finale after level 50: the intro song, the title logo assembling on level 50's frame, the
// closing texts, a sweep of six bars down the screen, and then the info screen.

#include "level/finale.h"

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "app/main.h"
#include "screens/title_logo.h"

namespace drav {

namespace {

constexpr int kBars = 6;
constexpr int kBarsShownFrom = 720;   // one more bar every 2 frames, top first
constexpr int kBarsHiddenFrom = 780;  // and away again in the same order
constexpr int kBarWithLastLine = 5;   // `sendline5` stands on this bar
constexpr int kEnd = 790;
constexpr int kLastLines = 5;

// The backdrop plain, and white for the finale; the logo at rest, and a piece or letter set off.
constexpr int kBackdropPlain = 1;
constexpr int kBackdropWhite = 2;
constexpr int kLogoAtRest = 1;
constexpr int kLogoPieceStarts = 2;
constexpr int kClosingWordsFromTheStart = 1;
constexpr int kLogoPieces = 16;
constexpr int kLogoLetters = 4;  // letter2 .. letter4: the first letter is part of the logo

std::string barName(int i) { return "endbar" + std::to_string(i); }

// The frames of `sendline4`, and when each is shown.
struct LineFrame {
  int teller;
  int frame;
};
constexpr LineFrame kLine4Frames[] = {{300, 2}, {360, 3}, {480, 4}, {540, 5}, {660, 6}};
constexpr int kLine4FirstFrame = 1;
constexpr int kLine4LastFrame = std::end(kLine4Frames)[-1].frame;

constexpr Names kNames[] = {{"wit"},
                            {"movier"},
                            {"movier_end"},
                            {"movier/b", 1, kLogoPieces},
                            {"movier/letter", 2, kLogoLetters},
                            {"endbar", 1, kBars},
                            {"sendline", 1, kLastLines}};
constexpr FrameUse kFrames[] = {{{"wit"}, nullptr, kBackdropWhite},
                                {{"movier"}, nullptr, kLogoAtRest},
                                {{"movier_end"}, nullptr, kClosingWordsFromTheStart},
                                {{"sendline4"}, nullptr, kLine4LastFrame},
                                {{"movier/b", 1, kLogoPieces}, nullptr, kLogoPieceStarts},
                                {{"movier/letter", 2, kLogoLetters}, nullptr, kLogoPieceStarts}};

// Every piece and letter the logo starts is one of the runs above: b1 .. b16, letter2 .. letter4.
constexpr bool inRun(const char* name, std::string_view prefix, int first, int last) {
  std::string_view s(name);
  if (!s.starts_with(prefix) || s.size() == prefix.size()) return false;
  int n = 0;
  for (char c : s.substr(prefix.size())) {
    if (c < '0' || c > '9') return false;
    n = 10 * n + (c - '0');
  }
  return n >= first && n <= last;
}
constexpr bool logoStartsInRuns() {
  for (const LogoStart& s : kLogoStarts)
    for (const char* name : s.names)
      if (name && !inRun(name, "b", 1, kLogoPieces) && !inRun(name, "letter", 2, kLogoLetters)) return false;
  return true;
}
static_assert(logoStartsInRuns());

}  // namespace

constinit const std::span<const Names> kFinaleNames = kNames;
constinit const std::span<const FrameUse> kFinaleFrames = kFrames;

// The visit is over: an open quit dialog closes as "no" closes it, and the quit and hint
// controls go for good, so that neither "yes" nor "no" can reach into the finale.
void Finale::endTheVisit() {
  if (m.backstatus == 4) m.closeQuitDialog();
  m.unlisten("quitbutton", Ev::Press, "quitbuttonClickEvent");
  m.unlisten("buttonhintecht", Ev::Press, "hintbuttonClickEvent");
  m.unlisten("hintveld", Ev::Press, "hintveldClickEvent");
  m.adteller = 9999;  // the hint button never comes back
  for (const char* name : {"quit", "quitbutton", "buttonhint", "buttonhintecht", "hintveld"})
    m.obj(name).setVisible(false);
  m.text("hinttxt").setText("");
  m.backstatus = 99;
  m.mainSongHeld = false;  // with the visit over, activation starts no song anyway
}

void Finale::begin() {
  endTheVisit();
  if (m.musicon) {
    m.stopIntroSong();  // never two of it at once
    m.myChannelIntro = m.host().playSong("theIntroSong", 1);
  }
  m.clip("wit").gotoAndStop(kBackdropWhite);
  m.obj("water").setVisible(false);
  m.clip("movier").gotoAndStop(kLogoAtRest);
  m.obj("movier").setVisible(true);
  m.clip("b1").gotoAndPlay(kLogoPieceStarts);
  m.obj("sendline1").setVisible(true);
}

void Finale::showClosingTexts() {
  if (teller == 60) m.obj("sendline2").setVisible(true);
  if (teller == 120) {
    m.clip("movier_end").gotoAndPlay(kClosingWordsFromTheStart);
    m.obj("movier_end").setVisible(true);
  }
  if (teller == 180) m.obj("sendline3").setVisible(true);
  if (teller == 240) {
    for (const char* name : {"sendline1", "sendline2", "sendline3", "movier_end"})
      m.obj(name).setVisible(false);
    m.clip("sendline4").gotoAndStop(kLine4FirstFrame);
    m.obj("sendline4").setVisible(true);
  }
  for (const LineFrame& f : kLine4Frames)
    if (teller == f.teller) m.clip("sendline4").gotoAndStop(f.frame);
  if (teller == kBarsShownFrom) m.obj("sendline4").setVisible(false);
}

void Finale::sweepBars() {
  for (int i = 1; i <= kBars; ++i) {
    bool shows = teller == kBarsShownFrom + 2 * (i - 1);
    bool hides = teller == kBarsHiddenFrom + 2 * (i - 1);
    if (!shows && !hides) continue;
    m.obj(barName(i)).setVisible(shows);
    if (i == kBarWithLastLine) m.obj("sendline5").setVisible(shows);
  }
}

// The info screen as the title menu opens it, but in state 99 and with its close control placed
// without the cut-out factor.
void Finale::openInfoScreen() {
  m.removeDriver("MainGameChecker");
  m.sceneScherm->gotoAndStop("infoscherm");
  m.setUpInfoScreen();
  DisplayObject& quit = m.obj("quit");
  quit.setY(-m.sceneschermhoogte + 2 * quit.height());
  m.obj("quitbutton").setY(quit.y());
}

void Finale::prepare() {
  teller = 0;
  m.obj("movier_end").setVisible(false);
  m.clip("movier").gotoAndStop(kLogoAtRest);
  m.obj("movier").setVisible(false);
  for (const char* name : {"sendline1", "sendline2", "sendline3", "sendline5"}) m.obj(name).setVisible(false);
  m.clip("sendline4").gotoAndStop(kLine4FirstFrame);
  m.obj("sendline4").setVisible(false);
  m.clip("wit").gotoAndStop(kBackdropPlain);
  // Six bars, each two units taller than a sixth of the screen: they overlap and reach past
  // both edges.
  barhoogte = static_cast<int>(std::ceil(m.sceneschermhoogte / 3.0));
  for (int i = 1; i <= kBars; ++i) {
    DisplayObject& bar = m.obj(barName(i));
    bar.setVisible(false);
    bar.setHeight(barhoogte + 2);
    bar.setWidth(602);
    bar.setY((i - 3.5) * barhoogte);
  }
  m.obj("sendline5").setY(m.obj(barName(kBarWithLastLine)).y());
}

void Finale::step() {
  ++teller;
  if (teller == 1) begin();
  forLogoStartsAt(teller + kLogoFirstCounter,
                  [this](const char* name) { m.clip(name).gotoAndPlay(kLogoPieceStarts); });
  showClosingTexts();
  sweepBars();
  if (teller == kEnd) openInfoScreen();
}

void Finale::describeFields(FieldTable& t) {
  t.add("teller", teller);
  t.add("barhoogte", barhoogte);
}

}  // namespace drav
