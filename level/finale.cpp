// The finale after level 50: the intro song, the title logo assembling on level 50's frame, the
// closing texts, a sweep of six bars down the screen, and then the info screen.

#include "level/finale.h"

#include <cmath>
#include <string>

#include "app/main.h"
#include "screens/title_logo.h"

namespace drav {

namespace {

constexpr int kBars = 6;
constexpr int kBarsShownFrom = 720;   // one more bar every 2 frames, top first
constexpr int kBarsHiddenFrom = 780;  // and away again in the same order
constexpr int kBarWithLastLine = 5;   // `sendline5` stands on this bar
constexpr int kEnd = 790;

std::string barName(int i) { return "endbar" + std::to_string(i); }

// The frames of `sendline4`, and when each is shown.
struct LineFrame {
  int teller;
  int frame;
};
constexpr LineFrame kLine4Frames[] = {{300, 2}, {360, 3}, {480, 4}, {540, 5}, {660, 6}};

// The visit is over: an open quit dialog closes as "no" closes it, and the quit and hint
// controls go for good, so that neither "yes" nor "no" can reach into the finale.
void endTheVisit(Main& m) {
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

void beginFinale(Main& m) {
  endTheVisit(m);
  if (m.musicon) {
    m.stopIntroSong();  // never two of it at once
    m.myChannelIntro = m.host().playSong("theIntroSong", 1);
  }
  m.clip("wit").gotoAndStop(2);
  m.obj("water").setVisible(false);
  m.clip("movier").gotoAndStop(1);
  m.obj("movier").setVisible(true);
  m.clip("b1").gotoAndPlay(2);
  m.obj("sendline1").setVisible(true);
}

void showClosingTexts(Main& m, int teller) {
  if (teller == 60) m.obj("sendline2").setVisible(true);
  if (teller == 120) {
    m.clip("movier_end").gotoAndPlay(1);
    m.obj("movier_end").setVisible(true);
  }
  if (teller == 180) m.obj("sendline3").setVisible(true);
  if (teller == 240) {
    for (const char* name : {"sendline1", "sendline2", "sendline3", "movier_end"})
      m.obj(name).setVisible(false);
    m.clip("sendline4").gotoAndStop(1);
    m.obj("sendline4").setVisible(true);
  }
  for (const LineFrame& f : kLine4Frames)
    if (teller == f.teller) m.clip("sendline4").gotoAndStop(f.frame);
  if (teller == kBarsShownFrom) m.obj("sendline4").setVisible(false);
}

void sweepBars(Main& m, int teller) {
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
void openInfoScreen(Main& m) {
  m.removeDriver("MainGameChecker");
  m.sceneScherm->gotoAndStop("infoscherm");
  m.setUpInfoScreen();
  DisplayObject& quit = m.obj("quit");
  quit.setY(-m.sceneschermhoogte + 2 * quit.height());
  m.obj("quitbutton").setY(quit.y());
}

}  // namespace

void prepareFinale(Main& m) {
  m.obj("movier_end").setVisible(false);
  m.clip("movier").gotoAndStop(1);
  m.obj("movier").setVisible(false);
  for (const char* name : {"sendline1", "sendline2", "sendline3", "sendline5"}) m.obj(name).setVisible(false);
  m.clip("sendline4").gotoAndStop(1);
  m.obj("sendline4").setVisible(false);
  m.clip("wit").gotoAndStop(1);
  // Six bars, each two units taller than a sixth of the screen: they overlap and reach past
  // both edges.
  m.barhoogte = static_cast<int>(std::ceil(m.sceneschermhoogte / 3.0));
  for (int i = 1; i <= kBars; ++i) {
    DisplayObject& bar = m.obj(barName(i));
    bar.setVisible(false);
    bar.setHeight(m.barhoogte + 2);
    bar.setWidth(602);
    bar.setY((i - 3.5) * m.barhoogte);
  }
  m.obj("sendline5").setY(m.obj(barName(kBarWithLastLine)).y());
}

void finaleStep(Main& m) {
  int teller = ++m.teller;
  if (teller == 1) beginFinale(m);
  forLogoStartsAt(teller + kLogoFirstCounter, [&m](const char* name) { m.clip(name).gotoAndPlay(2); });
  showClosingTexts(m, teller);
  sweepBars(m, teller);
  if (teller == kEnd) openInfoScreen(m);
}

}  // namespace drav
