// Level 50: fifteen taps on pipes shaped as a 5 and a 0. A touch flips a tap open (turned
// clockwise) or closed. The six taps of the 5 run the first jet; with all fifteen open the second
// jet runs, the water rises to fill the screen and, after a closing phase, the finale plays.
// The level never reports success: its frame step hands over to the finale.

#include <string>
#include <vector>

#include "app/main.h"
#include "level/finale.h"
#include "level/level_registry.h"

namespace drav {

namespace {

constexpr int kTaps = 15;
constexpr int kFirstGroup = 6;  // taps 1 to 6 stand on the 5
constexpr int kPauseAfterSolving = 10;
constexpr int kClosingFrames = 75;
constexpr int kOpenAtStart[] = {3, 5, 7, 11, 12, 14};
const char* const kTapHandler = "onTapClickEvent";

// Whether tap k (1..15) is open.
bool& tapOpen(Main& m, int k) {
  static bool Main::*const flags[kTaps] = {&Main::b1state,  &Main::b2state,  &Main::b3state,  &Main::b4state,
                                           &Main::b5state,  &Main::b6state,  &Main::b7state,  &Main::b8state,
                                           &Main::b9state,  &Main::b10state, &Main::b11state, &Main::b12state,
                                           &Main::b13state, &Main::b14state, &Main::b15state};
  return m.*flags[k - 1];
}

std::string tapName(int k) { return "s" + std::to_string(k); }
std::string targetName(int k) { return "button" + std::to_string(k); }

bool tapsOpen(Main& m, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (!tapOpen(m, k)) return false;
  return true;
}

// From the solving touch on, through the pause, the rise and the closing phase.
bool solvedAlready(const Main& m) { return m.b1state2 || m.b2state2 || m.b3state2 || m.b4state2; }

void showTap(Main& m, int k) { m.clip(tapName(k)).gotoAndStop(tapOpen(m, k) ? 2 : 1); }

// A running jet starts over from its spout with every touch.
void runJet(Main& m, const std::string& jet, bool running) {
  if (running) m.clip(jet).gotoAndPlay(2);
  m.obj(jet).setVisible(running);
}

void onTapClickEvent(Main& m, const Event& e) {
  if (solvedAlready(m)) return;
  int k = Main::numberAfter(e.currentTarget->name(), "button");
  if (k < 1 || k > kTaps) return;
  m.klikbut = k;
  m.playSound("sndBip");
  tapOpen(m, k) = !tapOpen(m, k);
  showTap(m, k);
  runJet(m, "waterstraal1", tapsOpen(m, 1, kFirstGroup));
  bool allOpen = tapsOpen(m, 1, kTaps);
  runJet(m, "waterstraal2", allOpen);
  if (allOpen) m.b4state2 = true;
}

void setTapsShown(Main& m, bool shown) {
  for (int k = 1; k <= kTaps; ++k) {
    m.obj(tapName(k)).setVisible(shown);
    m.obj(targetName(k)).setVisible(shown);
  }
}

void unlistenTaps(Main& m) {
  for (int k = 1; k <= kTaps; ++k) m.unlisten(targetName(k), Ev::Press, kTapHandler);
}

void setUpLevel50(Main& m) {
  prepareFinale(m);
  m.b1state2 = m.b2state2 = m.b3state2 = m.b4state2 = false;
  m.buttontel = 0;
  m.kliktel = 0;
  m.teller = 0;
  m.klikbut = 0;
  m.mainSongHeld = false;
  for (int k = 1; k <= kTaps; ++k) tapOpen(m, k) = false;
  for (int k : kOpenAtStart) tapOpen(m, k) = true;
  // Shown again here, so that a replay finds everything the last closing phase hid.
  setTapsShown(m, true);
  m.obj("pipes").setVisible(true);
  m.obj("lv50").setVisible(true);
  for (int k = 1; k <= kTaps; ++k) {
    showTap(m, k);
    m.listen(m.obj(targetName(k)), Ev::Press, kTapHandler, [&m](const Event& e) { onTapClickEvent(m, e); });
  }
  DisplayObject& water = m.obj("water");
  water.setVisible(true);
  water.setY(m.sceneschermhoogte + water.height() / 2 + 2);
  for (const char* jet : {"waterstraal1", "waterstraal2"}) {
    m.clip(jet).gotoAndStop(1);
    m.obj(jet).setVisible(false);
  }
}

// After the solving touch: a short pause, then the water rises to the middle of the screen.
void stepPuzzle(Main& m) {
  DisplayObject& water = m.obj("water");
  if (m.b1state2) {
    m.b2state2 = true;
    m.b1state2 = false;
  } else if (m.b2state2) {
    water.setY(water.y() - m.sceneschermhoogte / 60.0);
    if (water.y() <= 0) {
      m.b2state2 = false;
      m.b3state2 = true;
    }
  } else if (m.b3state2) {
    water.setY(0);  // the last step may have overshot
    m.kliktel = 1;
  } else if (m.b4state2) {
    if (++m.buttontel == kPauseAfterSolving) {
      m.b1state2 = true;
      m.b4state2 = false;
    }
  }
}

// The screen full of water: the taps, pipes and the level's name go, the song stops, the hoot plays.
void stepClosing(Main& m) {
  ++m.teller;
  if (m.teller == 1) {
    unlistenTaps(m);
    setTapsShown(m, false);
    m.obj("water").setVisible(true);
    m.obj("pipes").setVisible(false);
    m.obj("lv50").setVisible(false);  // the finale plays on a clear backdrop
    m.obj("waterstraal1").setVisible(false);
    m.obj("waterstraal2").setVisible(false);
    m.stopMainSong();
    m.mainSongHeld = true;
    m.playSound("sndOehoe");
  }
  if (m.teller == kClosingFrames) {
    m.kliktel = 2;
    m.teller = 0;
  }
}

void stepLevel50(Main& m) {
  if (m.kliktel == 0)
    stepPuzzle(m);
  else if (m.kliktel == 1)
    stepClosing(m);
  else
    finaleStep(m);
}

// Reached only by quitting, since the level never reports success.
void tearDownLevel50(Main& m) {
  unlistenTaps(m);
  m.mainSongHeld = false;
  m.obj("lv50").setVisible(false);
}

std::vector<std::string> frameNames() {
  std::vector<std::string> names = {"waterstraal1", "waterstraal2", "water",  "pipes",
                                    "wit",          "lv50",         "movier", "movier_end"};
  for (int i = 1; i <= 16; ++i) names.push_back("movier/b" + std::to_string(i));
  for (int i = 2; i <= 4; ++i) names.push_back("movier/letter" + std::to_string(i));
  for (int k = 1; k <= kTaps; ++k) {
    names.push_back(tapName(k));
    names.push_back(targetName(k));
  }
  for (int i = 1; i <= 6; ++i) names.push_back("endbar" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) names.push_back("sendline" + std::to_string(i));
  return names;
}

const HookRegistration level50(50, {setUpLevel50, stepLevel50, tearDownLevel50, frameNames()});

}  // namespace

}  // namespace drav
