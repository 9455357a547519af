// Level 50: fifteen taps on pipes shaped as a 5 and a 0. A touch flips a tap open (turned
// clockwise) or closed. The six taps of the 5 run the first jet; with all fifteen open the second
// jet runs, the water rises to fill the screen and, after a closing phase, the finale plays.
// The level never reports success: its frame step hands over to the finale.

#include <array>
#include <string>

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
constexpr std::array<const char*, kTaps> kTapOpenNames = {
    "b1state", "b2state",  "b3state",  "b4state",  "b5state",  "b6state",  "b7state", "b8state",
    "b9state", "b10state", "b11state", "b12state", "b13state", "b14state", "b15state"};

// The phases of the level, in `kliktel`.
constexpr int kPuzzle = 0;
constexpr int kClosing = 1;
constexpr int kFinalePlays = 2;

// A tap's lever closed and open; a jet at rest and from its spout.
constexpr int kTapClosed = 1;
constexpr int kTapOpened = 2;
constexpr int kJetAtRest = 1;
constexpr int kJetFromSpout = 2;
constexpr const char* kJets[] = {"waterstraal1", "waterstraal2"};

std::string tapName(int k) { return "s" + std::to_string(k); }
std::string targetName(int k) { return "button" + std::to_string(k); }

class FifteenTaps : public Level {
 public:
  using Level::Level;

  void setUp() override {
    finale.prepare();
    b1state2 = b2state2 = b3state2 = b4state2 = false;
    buttontel = 0;
    kliktel = kPuzzle;
    teller = 0;
    klikbut = 0;
    m.mainSongHeld = false;
    tapOpen.fill(false);
    for (int k : kOpenAtStart) tapOpenAt(k) = true;
    // Shown again here, so that a replay finds everything the last closing phase hid.
    setTapsShown(true);
    m.obj("pipes").setVisible(true);
    m.obj("lv50").setVisible(true);
    for (int k = 1; k <= kTaps; ++k) {
      showTap(k);
      listen(m.obj(targetName(k)), Ev::Press, kTapHandler, [this](const Event& e) { onTapClickEvent(e); });
    }
    DisplayObject& water = m.obj("water");
    water.setVisible(true);
    water.setY(m.sceneschermhoogte + water.height() / 2 + 2);
    for (const char* jet : kJets) {
      m.clip(jet).gotoAndStop(kJetAtRest);
      m.obj(jet).setVisible(false);
    }
  }

  void step() override {
    if (kliktel == kPuzzle)
      stepPuzzle();
    else if (kliktel == kClosing)
      stepClosing();
    else
      finale.step();
  }

  // Reached only by quitting, since the level never reports success.
  void tearDown() override {
    m.mainSongHeld = false;
    m.obj("lv50").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    for (int k = 1; k <= kTaps; ++k) t.add(kTapOpenNames[k - 1], tapOpenAt(k));
    t.add("b1state2", b1state2);
    t.add("b2state2", b2state2);
    t.add("b3state2", b3state2);
    t.add("b4state2", b4state2);
    t.add("buttontel", buttontel);
    t.add("kliktel", kliktel);
    t.add("klikbut", klikbut);
    // `teller` counts the frames of the closing phase, then those of the finale.
    if (kliktel != kFinalePlays) t.add("teller", teller);
    finale.describeFields(t);
  }

 private:
  // Whether tap k (1..15) is open.
  bool& tapOpenAt(int k) { return tapOpen[k - 1]; }

  bool tapsOpen(int first, int last) {
    for (int k = first; k <= last; ++k)
      if (!tapOpenAt(k)) return false;
    return true;
  }

  // From the solving touch on, through the pause, the rise and the closing phase.
  bool solvedAlready() const { return b1state2 || b2state2 || b3state2 || b4state2; }

  void showTap(int k) { m.clip(tapName(k)).gotoAndStop(tapOpenAt(k) ? kTapOpened : kTapClosed); }

  // A running jet starts over from its spout with every touch.
  void runJet(const std::string& jet, bool running) {
    if (running) m.clip(jet).gotoAndPlay(kJetFromSpout);
    m.obj(jet).setVisible(running);
  }

  void onTapClickEvent(const Event& e) {
    if (solvedAlready()) return;
    int k = Main::numberAfter(e.currentTarget->name(), "button");
    if (k < 1 || k > kTaps) return;
    klikbut = k;
    m.playSound("sndBip");
    tapOpenAt(k) = !tapOpenAt(k);
    showTap(k);
    runJet("waterstraal1", tapsOpen(1, kFirstGroup));
    bool allOpen = tapsOpen(1, kTaps);
    runJet("waterstraal2", allOpen);
    if (allOpen) b4state2 = true;
  }

  void setTapsShown(bool shown) {
    for (int k = 1; k <= kTaps; ++k) {
      m.obj(tapName(k)).setVisible(shown);
      m.obj(targetName(k)).setVisible(shown);
    }
  }

  // After the solving touch: a short pause, then the water rises to the middle of the screen.
  void stepPuzzle() {
    DisplayObject& water = m.obj("water");
    if (b1state2) {
      b2state2 = true;
      b1state2 = false;
    } else if (b2state2) {
      water.setY(water.y() - m.sceneschermhoogte / 60.0);
      if (water.y() <= 0) {
        b2state2 = false;
        b3state2 = true;
      }
    } else if (b3state2) {
      water.setY(0);  // the last step may have overshot
      kliktel = kClosing;
    } else if (b4state2) {
      if (++buttontel == kPauseAfterSolving) {
        b1state2 = true;
        b4state2 = false;
      }
    }
  }

  // The screen full of water: the taps, pipes and the level's name go, the song stops, the hoot
  // plays.
  void stepClosing() {
    ++teller;
    if (teller == 1) {
      for (int k = 1; k <= kTaps; ++k) unlisten(targetName(k), Ev::Press, kTapHandler);
      setTapsShown(false);
      m.obj("water").setVisible(true);
      m.obj("pipes").setVisible(false);
      m.obj("lv50").setVisible(false);  // the finale plays on a clear backdrop
      for (const char* jet : kJets) m.obj(jet).setVisible(false);
      m.stopMainSong();
      m.mainSongHeld = true;
      m.playSound("sndOehoe");
    }
    if (teller == kClosingFrames) {
      kliktel = kFinalePlays;
      teller = 0;
    }
  }

  std::array<bool, kTaps> tapOpen{};  // b1state .. b15state, by tapOpenAt
  // The steps after the solving touch: the pause is over, the water rises, the water is on the
  // line; and the solving touch made, the pause running.
  bool b1state2 = false, b2state2 = false, b3state2 = false, b4state2 = false;
  int buttontel = 0;  // frames of the pause after the solving touch
  int kliktel = kPuzzle;
  int teller = 0;   // frames of the closing phase
  int klikbut = 0;  // the tap touched last
  Finale finale{m};
};

constexpr Names kNames50[] = {{kJets[0]}, {kJets[1]},      {"water"},           {"pipes"},
                              {"lv50"},   {"s", 1, kTaps}, {"button", 1, kTaps}};
constexpr FrameUse kFrames50[] = {{{kJets[0]}, nullptr, kJetFromSpout},
                                  {{kJets[1]}, nullptr, kJetFromSpout},
                                  {{"s", 1, kTaps}, nullptr, kTapOpened}};
const LevelRegistration level50(50, {makeLevel<FifteenTaps>,
                                     {kNames50, kFrames50},
                                     {kFinaleNames, kFinaleFrames}});

}  // namespace

}  // namespace drav
