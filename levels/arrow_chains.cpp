// Levels 22 and 49: a chain of arrows names, one by one, which of four direction buttons to press.
// Level 23: a ball pattern shows which of nine tiles to press; it vanishes at the first press, and
// nine growing patterns must be done in a row.

#include <array>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// ---- Levels 22 and 49: the arrow chain ----

// The button that each arrow of the chain names, in chain order.
const std::vector<int> kChain22 = {3, 4, 1, 3, 1, 2, 4, 2, 1, 3, 1, 2, 3};
const std::vector<int> kChain49 = {3, 1, 3, 1, 2, 3, 4, 2, 4, 2, 1, 4, 3, 1, 3, 1};
constexpr int kDirectionButtons = 4;

std::string symbolName(int n) { return "s" + std::to_string(n); }
std::string buttonName(int n) { return "button" + std::to_string(n); }

// Level 22 hides each answered arrow, so the chain shrinks while it is read; a wrong press brings
// the whole chain back.
void answerArrow22(Main& m) { m.obj(symbolName(m.buttontel)).setVisible(false); }
void restartChain22(Main& m) {
  for (int i = 1; i <= static_cast<int>(kChain22.size()); ++i) m.obj(symbolName(i)).setVisible(true);
}

// Level 49 only flashes each answered arrow and leaves the chain as it is after a wrong press.
void answerArrow49(Main& m) { m.clip(symbolName(m.buttontel)).gotoAndPlay(2); }
void restartChain49(Main&) {}

// A wrong press would otherwise look like a right one: its button is marked, and so is the first
// bead, where the count now goes on from (in level 49 the beads themselves stay as they are).
void markSlip(Main& m, int k) {
  Clip& miss = m.clip("miss");
  miss.setX(m.obj(buttonName(k)).x());
  miss.setY(m.obj(buttonName(k)).y());
  miss.gotoAndPlay(2);
  m.clip("chainstart").gotoAndPlay(2);
}

void pressArrowButton(Main& m, int k, const std::vector<int>& chain, void (*answer)(Main&),
                      void (*restart)(Main&)) {
  m.playSound("sndBip");
  m.klikbut = k;
  m.clip(buttonName(k)).gotoAndPlay("naardonker");
  const int length = static_cast<int>(chain.size());
  // Presses that arrive after the last arrow, before the level closes on the next frame, only
  // give the button's feedback: there is no arrow left to answer, and the win must not be undone.
  if (m.buttontel >= length) return;
  if (k == chain[m.buttontel]) {
    ++m.buttontel;
    answer(m);
    if (m.buttontel == length) m.levelsuccess = true;
  } else {
    m.buttontel = 0;
    restart(m);
    markSlip(m, k);
  }
}

void onL22ButtonClick(Main& m, const Event& e) {
  pressArrowButton(m, Main::numberAfter(e.currentTarget->name(), "button"), kChain22, answerArrow22,
                   restartChain22);
}

void onL49ButtonClick(Main& m, const Event& e) {
  pressArrowButton(m, Main::numberAfter(e.currentTarget->name(), "button"), kChain49, answerArrow49,
                   restartChain49);
}

void listenToDirectionButtons(Main& m, const std::string& key, void (*handler)(Main&, const Event&)) {
  m.buttontel = 0;
  // The slip marks are pictures only: a press on one goes to the button beneath.
  for (const char* mark : {"miss", "chainstart"}) {
    m.clip(mark).gotoAndStop(1);
    m.obj(mark).setTouchable(false);
  }
  for (int i = 1; i <= kDirectionButtons; ++i) {
    DisplayObject& button = m.obj(buttonName(i));
    button.setVisible(true);
    m.listen(button, Ev::Press, key, [&m, handler](const Event& e) { handler(m, e); });
  }
}

void dropDirectionButtons(Main& m, const std::string& key) {
  for (int i = 1; i <= kDirectionButtons; ++i) {
    m.unlisten(buttonName(i), Ev::Press, key);
    m.obj(buttonName(i)).setVisible(false);
  }
}

void setUpLevel22(Main& m) { listenToDirectionButtons(m, "onL22ButtonClick", onL22ButtonClick); }

void tearDownLevel22(Main& m) {
  m.obj("lv16").setVisible(false);
  dropDirectionButtons(m, "onL22ButtonClick");
}

void setUpLevel49(Main& m) { listenToDirectionButtons(m, "onL49ButtonClick", onL49ButtonClick); }

void tearDownLevel49(Main& m) {
  m.obj("lv17").setVisible(false);
  dropDirectionButtons(m, "onL49ButtonClick");
  for (int i = 1; i <= static_cast<int>(kChain49.size()); ++i) m.obj(symbolName(i)).setVisible(false);
}

// ---- Level 23: remember the balls ----

constexpr int kTiles = 9;
constexpr int kStages = 9;
constexpr int kTileDarkFrame = 2;

// The buttons of each stage, as bits (bit K-1 for button K): what may be pressed, and what must
// all be pressed before the stage is done.
constexpr std::array<int, kStages> kStageButtons = {
    0b001000000,  // 7
    0b100000001,  // 1, 9
    0b010101000,  // 4, 6, 8
    0b101000101,  // 1, 3, 7, 9
    0b101000111,  // 1, 2, 3, 7, 9
    0b101101101,  // 1, 3, 4, 6, 7, 9
    0b111100111,  // 1, 2, 3, 6, 7, 8, 9
    0b111101111,  // all but 5
    0b111111111,  // all nine
};

std::string tileName(int n) { return "blook" + std::to_string(n); }

std::array<bool*, kTiles> pressedFlags(Main& m) {
  return {&m.b1state, &m.b2state, &m.b3state, &m.b4state, &m.b5state,
          &m.b6state, &m.b7state, &m.b8state, &m.b9state};
}

int pressedSet(Main& m) {
  int set = 0;
  const auto flags = pressedFlags(m);
  for (int i = 0; i < kTiles; ++i)
    if (*flags[i]) set |= 1 << i;
  return set;
}

void clearPressed(Main& m) {
  for (bool* flag : pressedFlags(m)) *flag = false;
}

void updatel8state(Main& m, int k) { *pressedFlags(m)[k - 1] = true; }

bool inStage(int stage, int k) { return (kStageButtons[stage - 1] >> (k - 1)) & 1; }

void darkenTiles(Main& m) {
  for (int i = 1; i <= kTiles; ++i) m.clip(tileName(i)).gotoAndStop(kTileDarkFrame);
}

void showPattern(Main& m, int stage) {
  Clip& bollen = m.clip("bollen");
  bollen.gotoAndStop(stage);
  bollen.setVisible(true);
}

// The meter beside the tiles shows the stage reached.
void showStage(Main& m, int stage) { m.clip("stages").gotoAndStop(stage); }

// A press outside the stage's set sends the player back to the first pattern; the meter drains
// from the stage that was reached, so the fall is seen and not only read off the counter.
void backToStageOne(Main& m, int k) {
  if (m.rem1 > 1)
    m.clip("stages").gotoAndPlay("fall" + std::to_string(m.rem1));
  else
    showStage(m, 1);
  showPattern(m, 1);
  darkenTiles(m);
  m.clip(tileName(k)).gotoAndPlay("naardonker");
  clearPressed(m);
  m.rem1 = 1;
}

void completeStage(Main& m, int k) {
  ++m.rem1;
  if (m.rem1 > kStages) {
    m.levelsuccess = true;
    return;
  }
  showPattern(m, m.rem1);
  showStage(m, m.rem1);
  darkenTiles(m);
  m.clip(tileName(k)).gotoAndPlay("naargoed");
  clearPressed(m);
}

void onL23ButtonClick(Main& m, const Event& e) {
  m.playSound("sndBip");
  m.klikbut = Main::numberAfter(e.currentTarget->name(), "button");
  // Once the ninth pattern is done the level only waits for the next frame to close; a press in
  // between must neither read past the last stage nor undo the win.
  if (m.rem1 > kStages) return;
  m.obj("bollen").setVisible(false);
  m.solutioncheck = inStage(m.rem1, m.klikbut);
  if (!m.solutioncheck) {
    backToStageOne(m, m.klikbut);
    return;
  }
  m.clip(tileName(m.klikbut)).gotoAndPlay("naardrav");
  updatel8state(m, m.klikbut);
  m.solutioncheck = pressedSet(m) == kStageButtons[m.rem1 - 1];
  if (m.solutioncheck) completeStage(m, m.klikbut);
}

void setUpLevel23(Main& m) {
  m.rem1 = 1;
  m.klikbut = 0;
  m.solutioncheck = false;
  clearPressed(m);
  showPattern(m, 1);
  showStage(m, 1);
  for (int i = 1; i <= kTiles; ++i) {
    m.clip(tileName(i)).gotoAndStop(1);
    DisplayObject& target = m.obj(buttonName(i));
    target.setVisible(true);
    m.listen(target, Ev::Press, "onL23ButtonClick", [&m](const Event& e) { onL23ButtonClick(m, e); });
  }
}

void tearDownLevel23(Main& m) {
  for (int i = 1; i <= kTiles; ++i) {
    m.unlisten(buttonName(i), Ev::Press, "onL23ButtonClick");
    m.obj(tileName(i)).setVisible(false);
  }
  m.obj("lv8").setVisible(false);
  m.obj("stages").setVisible(false);  // the meter goes with the tiles it stands beside
}

// ---- Registration ----

std::vector<std::string> chainNames(int symbols, const std::string& decoration) {
  std::vector<std::string> names = {decoration, "miss", "chainstart"};
  for (int i = 1; i <= kDirectionButtons; ++i) names.push_back(buttonName(i));
  for (int i = 1; i <= symbols; ++i) names.push_back(symbolName(i));
  return names;
}

std::vector<std::string> memoryNames() {
  std::vector<std::string> names = {"bollen", "stages", "lv8"};
  for (int i = 1; i <= kTiles; ++i) {
    names.push_back(tileName(i));
    names.push_back(buttonName(i));
  }
  return names;
}

const HookRegistration level22(22, {setUpLevel22, nullptr, tearDownLevel22,
                                     chainNames(static_cast<int>(kChain22.size()), "lv16")});
const HookRegistration level23(23, {setUpLevel23, nullptr, tearDownLevel23, memoryNames()});
const HookRegistration level49(49, {setUpLevel49, nullptr, tearDownLevel49,
                                     chainNames(static_cast<int>(kChain49.size()), "lv17")});

}  // namespace

}  // namespace drav
