// Levels 13 and 27: eight full-width bars stacked over the screen, worked with numbered buttons.
// Level 13: button 1 lights a random bar not yet done, button 2 walks up from below the bottom bar
// one bar a press; reaching the lit bar makes it done. The press of button 1 that lights the
// eighth bar solves it.
// Level 27: button 3 lights the bottom bar, button 1 moves the light one bar up, button 2
// confirms the lit bar. All bars confirmed, or the only unconfirmed bar lit, solves it.

#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

constexpr int kBars = 8;
constexpr int kBarWidth = 602;
// A bar's looks: plain on frame 1; the dark transition marks a walked, done or confirmed bar and
// ends on kDarkFrame; the drav transition marks the lit bar, so that it stands out from them.
const char* const kDarkTransition = "naardonker";
const char* const kLitTransition = "naardrav";
constexpr int kDarkFrame = 9;

std::string barName(int n) { return "bar" + std::to_string(n); }

// Entries 1 to 8 of blokArray: 1 for a bar done (level 13) or confirmed (level 27).
bool marked(Main& m, int n) { return m.blokArray[n] == 1; }

void layOutBars(Main& m) {
  m.barhoogte = (m.sceneschermhoogte + 3) / 4;  // the ceiling of H/4
  for (int n = 1; n <= kBars; ++n) {
    Clip& bar = m.clip(barName(n));
    bar.setHeight(m.barhoogte + 2);
    bar.setWidth(kBarWidth);
    bar.setY((n - 4.5) * m.barhoogte);
    bar.gotoAndStop(1);
    m.blokArray[n] = 0;
  }
}

// Every press ticks and animates its button, whether or not it changes anything.
void pressButton(Main& m, const char* button) {
  m.playSound("sndTik");
  m.clip(button).gotoAndPlay(2);
}

void clearUnmarkedBars(Main& m, int from, int except = 0) {
  for (int n = from; n <= kBars; ++n)
    if (n != except && !marked(m, n)) m.clip(barName(n)).gotoAndStop(1);
}

// ---- Level 13: light a random bar, then walk up to it ----

constexpr int kWalkerBelow = 9;  // the walker's place before it starts, under the bottom bar

bool anyBarFree(Main& m) {
  for (int n = 1; n <= kBars; ++n)
    if (!marked(m, n)) return true;
  return false;
}

// Within one frame the last bar can be lit, reached and button 1 pressed again, before the frame
// acts on the success: with every bar done there is nothing to draw, and the press only ticks.
void onL13LightClick(Main& m) {
  pressButton(m, "button1");
  if (!anyBarFree(m)) return;
  m.rem2 = m.rem1;
  do {
    m.rem1 = static_cast<int>(m.randomFraction() * kBars) + 1;
  } while (marked(m, m.rem1));
  if (m.rem3 != kWalkerBelow) clearUnmarkedBars(m, 1);
  m.rem3 = kWalkerBelow;
  if (m.rem2 != 0 && !marked(m, m.rem2)) m.clip(barName(m.rem2)).gotoAndStop(1);
  m.clip(barName(m.rem1)).gotoAndPlay(kLitTransition);
  if (m.buttontel == kBars - 1) m.levelsuccess = true;
}

void onL13StepClick(Main& m) {
  pressButton(m, "button2");
  if (m.rem1 == 0) return;
  --m.rem3;
  m.clip(barName(m.rem3)).gotoAndPlay(kDarkTransition);
  m.rem4 = m.rem3;
  if (m.rem3 == m.rem1) {
    ++m.buttontel;
    m.blokArray[m.rem1] = 1;
    m.rem3 = kWalkerBelow;
    m.rem1 = 0;
  }
  clearUnmarkedBars(m, m.rem4 + 1);
}

void setUpLevel13(Main& m) {
  layOutBars(m);
  m.obj("button1").setY(-2 * m.barhoogte);
  m.obj("button2").setY(2 * m.barhoogte);
  m.rem1 = 0;
  m.rem2 = 0;
  m.rem3 = kWalkerBelow;
  m.rem4 = 0;
  m.buttontel = 0;
  m.listen("button1", Ev::Press, "onL13LightClick", [&m] { onL13LightClick(m); });
  m.listen("button2", Ev::Press, "onL13StepClick", [&m] { onL13StepClick(m); });
}

void tearDownLevel13(Main& m) {
  m.unlisten("button1", Ev::Press, "onL13LightClick");
  m.unlisten("button2", Ev::Press, "onL13StepClick");
  for (const char* name : {"button1", "button2", "lv6"}) m.obj(name).setVisible(false);
}

// ---- Level 27: light the bottom bar, move it up, confirm ----

bool othersConfirmed(Main& m, int except) {
  for (int n = 1; n <= kBars; ++n)
    if (n != except && !marked(m, n)) return false;
  return true;
}

// A confirmed bar that still shows the light goes back to its dark look; one already dark, or
// darkening, is left as it is.
void showConfirmed(Clip& bar) {
  if (bar.currentFrame() > kDarkFrame) bar.gotoAndStop(kDarkFrame);
}

void onL27StartClick(Main& m) {
  pressButton(m, "button3");
  m.buttontel = kBars;
  m.clip(barName(kBars)).gotoAndPlay(kLitTransition);
  if (othersConfirmed(m, kBars)) m.levelsuccess = true;
}

// The light may pass over confirmed bars; a confirmed bar it leaves shows as confirmed again,
// never as lit.
void onL27UpClick(Main& m) {
  pressButton(m, "button1");
  if (m.buttontel > 0) {
    --m.buttontel;
    if (m.buttontel > 0)
      m.clip(barName(m.buttontel)).gotoAndPlay(kLitTransition);
    else
      m.buttontel = 1;  // bar 1 stays lit, without replaying
  }
  clearUnmarkedBars(m, 1, m.buttontel);
  for (int n = 1; n <= kBars; ++n)
    if (n != m.buttontel && marked(m, n)) showConfirmed(m.clip(barName(n)));
  if (m.buttontel >= 1 && m.buttontel <= kBars && othersConfirmed(m, m.buttontel)) m.levelsuccess = true;
}

// A confirmed bar turns dark, so that it no longer looks lit.
void onL27ConfirmClick(Main& m) {
  pressButton(m, "button2");
  if (m.buttontel <= 0) return;
  m.blokArray[m.buttontel] = 1;
  m.clip(barName(m.buttontel)).gotoAndPlay(kDarkTransition);
  m.buttontel = 0;
  if (othersConfirmed(m, 0)) m.levelsuccess = true;
}

void setUpLevel27(Main& m) {
  layOutBars(m);
  m.obj("lv9").setY(-2 * m.barhoogte);
  m.buttontel = 0;
  m.listen("button3", Ev::Press, "onL27StartClick", [&m] { onL27StartClick(m); });
  m.listen("button1", Ev::Press, "onL27UpClick", [&m] { onL27UpClick(m); });
  m.listen("button2", Ev::Press, "onL27ConfirmClick", [&m] { onL27ConfirmClick(m); });
}

void tearDownLevel27(Main& m) {
  m.unlisten("button3", Ev::Press, "onL27StartClick");
  m.unlisten("button1", Ev::Press, "onL27UpClick");
  m.unlisten("button2", Ev::Press, "onL27ConfirmClick");
  for (const char* name : {"button1", "button2", "button3"}) m.obj(name).setVisible(false);
}

std::vector<std::string> frameNames(std::vector<std::string> names) {
  for (int n = 1; n <= kBars; ++n) names.push_back(barName(n));
  return names;
}

const HookRegistration level13(13, {setUpLevel13, nullptr, tearDownLevel13,
                                     frameNames({"button1", "button2", "lv6"})});
const HookRegistration level27(27, {setUpLevel27, nullptr, tearDownLevel27,
                                     frameNames({"button1", "button2", "button3", "lv9"})});

}  // namespace

}  // namespace drav
