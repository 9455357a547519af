// Levels 22 and 49: a chain of arrows names, one by one, which of four direction buttons to press.
// Level 23: a ball pattern shows which of nine tiles to press; it vanishes at the first press, and
// nine growing patterns must be done in a row.

#include <array>
#include <functional>
#include <span>
#include <string>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

std::string buttonName(int n) { return "button" + std::to_string(n); }

// A pressed button or tile turns dark.
constexpr const char* kToDark = "naardonker";

// ---- Levels 22 and 49: the arrow chain ----

// The button that each arrow of the chain names, in chain order.
constexpr std::array kChain22 = {3, 4, 1, 3, 1, 2, 4, 2, 1, 3, 1, 2, 3};
constexpr std::array kChain49 = {3, 1, 3, 1, 2, 3, 4, 2, 4, 2, 1, 4, 3, 1, 3, 1};
constexpr int kDirectionButtons = 4;
// The slip marks: hidden, and from this frame on, showing the slip.
constexpr int kSlipHidden = 1;
constexpr int kSlipShown = 2;
// Level 49's answered arrow flashes from this frame on.
constexpr int kArrowFlash = 2;
// Level 49's trail shows frame N + 1 with N arrows answered.
constexpr int kTrailDark = 1;

std::string symbolName(int n) { return "s" + std::to_string(n); }

// What levels 22 and 49 share: the direction buttons, the count along the chain and the slip marks.
class ArrowChain : public Level {
 public:
  ArrowChain(Main& main, std::span<const int> chain) : Level(main), chain_(chain) {}

  void describeFields(FieldTable& t) override {
    t.add("buttontel", buttontel);
    t.add("klikbut", klikbut);
  }

 protected:
  int chainLength() const { return static_cast<int>(chain_.size()); }

  void listenToDirectionButtons(const char* key, const std::function<void(const Event&)>& handler) {
    buttontel = 0;
    // The slip marks are pictures only: a press on one goes to the button beneath.
    for (const char* mark : {"miss", "chainstart"}) {
      m.clip(mark).gotoAndStop(kSlipHidden);
      m.obj(mark).setTouchable(false);
    }
    for (int i = 1; i <= kDirectionButtons; ++i) {
      DisplayObject& button = m.obj(buttonName(i));
      button.setVisible(true);
      listen(button, Ev::Press, key, handler);
    }
  }

  void hideDirectionButtons() {
    for (int i = 1; i <= kDirectionButtons; ++i) m.obj(buttonName(i)).setVisible(false);
  }

  void pressArrowButton(const Event& e) {
    const int k = Main::numberAfter(e.currentTarget->name(), "button");
    m.playSound("sndBip");
    klikbut = k;
    m.clip(buttonName(k)).gotoAndPlay(kToDark);
    // Presses that arrive after the last arrow, before the level closes on the next frame, only
    // give the button's feedback: there is no arrow left to answer, and the win must not be undone.
    if (buttontel >= chainLength()) return;
    if (k == chain_[static_cast<size_t>(buttontel)]) {
      ++buttontel;
      answerArrow();
      if (buttontel == chainLength()) m.levelsuccess = true;
    } else {
      buttontel = 0;
      restartChain();
      markSlip(k);
    }
  }

  // How the arrow just answered, `buttontel`, shows it, and how the chain shows a wrong press.
  virtual void answerArrow() = 0;
  virtual void restartChain() = 0;

  int buttontel = 0;  // arrows answered so far
  int klikbut = 0;    // the button pressed last

 private:
  // A wrong press would otherwise look like a right one: its button is marked, and so is the first
  // bead, where the count now goes on from (in level 49 the beads themselves stay as they are).
  void markSlip(int k) {
    Clip& miss = m.clip("miss");
    miss.setX(m.obj(buttonName(k)).x());
    miss.setY(m.obj(buttonName(k)).y());
    miss.gotoAndPlay(kSlipShown);
    m.clip("chainstart").gotoAndPlay(kSlipShown);
  }

  std::span<const int> chain_;
};

// Level 22 hides each answered arrow, so the chain shrinks while it is read; a wrong press brings
// the whole chain back.
class ShrinkingChain : public ArrowChain {
 public:
  explicit ShrinkingChain(Main& main) : ArrowChain(main, kChain22) {}

  void setUp() override {
    listenToDirectionButtons("onL22ButtonClick", [this](const Event& e) { onL22ButtonClick(e); });
  }

  void tearDown() override {
    m.obj("lv16").setVisible(false);
    hideDirectionButtons();
  }

 private:
  void onL22ButtonClick(const Event& e) { pressArrowButton(e); }
  void answerArrow() override { m.obj(symbolName(buttontel)).setVisible(false); }
  void restartChain() override {
    for (int i = 1; i <= chainLength(); ++i) m.obj(symbolName(i)).setVisible(true);
  }
};

// Level 49 only flashes each answered arrow and leaves the chain as it is after a wrong press. The
// trail under the beads, apart from them, lights the answered part and goes dark at a slip.
class FlashingChain : public ArrowChain {
 public:
  explicit FlashingChain(Main& main) : ArrowChain(main, kChain49) {}

  void setUp() override {
    listenToDirectionButtons("onL49ButtonClick", [this](const Event& e) { onL49ButtonClick(e); });
    m.obj("next").setTouchable(false);
    showProgress();
  }

  void tearDown() override {
    for (const char* picture : {"lv17", "trail", "next"}) m.obj(picture).setVisible(false);
    hideDirectionButtons();
    for (int i = 1; i <= chainLength(); ++i) m.obj(symbolName(i)).setVisible(false);
  }

 private:
  void onL49ButtonClick(const Event& e) { pressArrowButton(e); }
  void answerArrow() override {
    m.clip(symbolName(buttontel)).gotoAndPlay(kArrowFlash);
    showProgress();
  }
  void restartChain() override { showProgress(); }

  // The chain lit up to the last answered bead, and a ring round the one to answer next.
  void showProgress() {
    m.clip("trail").gotoAndStop(kTrailDark + buttontel);
    DisplayObject& next = m.obj("next");
    next.setVisible(buttontel < chainLength());
    if (!next.visible()) return;
    const DisplayObject& bead = m.obj(symbolName(buttontel + 1));
    next.setX(bead.x());
    next.setY(bead.y());
  }
};

// ---- Level 23: remember the balls ----

constexpr int kTiles = 9;
constexpr int kStages = 9;
// A tile's looks: plain, dark between stages, and the turns it plays when pressed.
constexpr int kTilePlain = 1;
constexpr int kTileDark = 2;
constexpr const char* kTileToDrav = "naardrav";
constexpr const char* kTileToGood = "naargoed";

// The meter's fall from stage N to the first.
std::string stageFall(int stage) { return "fall" + std::to_string(stage); }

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

bool inStage(int stage, int k) { return (kStageButtons[static_cast<size_t>(stage - 1)] >> (k - 1)) & 1; }

class BallMemory : public Level {
 public:
  using Level::Level;

  void setUp() override {
    rem1 = 1;
    klikbut = 0;
    solutioncheck = false;
    clearPressed();
    showPattern(1);
    showStage(1);
    for (int i = 1; i <= kTiles; ++i) {
      m.clip(tileName(i)).gotoAndStop(kTilePlain);
      DisplayObject& target = m.obj(buttonName(i));
      target.setVisible(true);
      listen(target, Ev::Press, "onL23ButtonClick", [this](const Event& e) { onL23ButtonClick(e); });
    }
  }

  void tearDown() override {
    for (int i = 1; i <= kTiles; ++i) m.obj(tileName(i)).setVisible(false);
    m.obj("lv8").setVisible(false);
    m.obj("stages").setVisible(false);  // the meter goes with the tiles it stands beside
  }

  void describeFields(FieldTable& t) override {
    t.add("rem1", rem1);
    t.add("klikbut", klikbut);
    t.add("solutioncheck", solutioncheck);
    static constexpr std::array<const char*, kTiles> kNames = {
        "b1state", "b2state", "b3state", "b4state", "b5state", "b6state", "b7state", "b8state", "b9state"};
    const auto flags = pressedFlags();
    for (int i = 0; i < kTiles; ++i) t.add(kNames[static_cast<size_t>(i)], *flags[static_cast<size_t>(i)]);
  }

 private:
  void onL23ButtonClick(const Event& e) {
    m.playSound("sndBip");
    klikbut = Main::numberAfter(e.currentTarget->name(), "button");
    // Once the ninth pattern is done the level only waits for the next frame to close; a press in
    // between must neither read past the last stage nor undo the win.
    if (rem1 > kStages) return;
    m.obj("bollen").setVisible(false);
    solutioncheck = inStage(rem1, klikbut);
    if (!solutioncheck) {
      backToStageOne(klikbut);
      return;
    }
    m.clip(tileName(klikbut)).gotoAndPlay(kTileToDrav);
    updatel8state(klikbut);
    solutioncheck = pressedSet() == kStageButtons[static_cast<size_t>(rem1 - 1)];
    if (solutioncheck) completeStage(klikbut);
  }

  std::array<bool*, kTiles> pressedFlags() {
    return {&b1state, &b2state, &b3state, &b4state, &b5state, &b6state, &b7state, &b8state, &b9state};
  }

  int pressedSet() {
    int set = 0;
    const auto flags = pressedFlags();
    for (int i = 0; i < kTiles; ++i)
      if (*flags[static_cast<size_t>(i)]) set |= 1 << i;
    return set;
  }

  void clearPressed() {
    for (bool* flag : pressedFlags()) *flag = false;
  }

  void updatel8state(int k) { *pressedFlags()[static_cast<size_t>(k - 1)] = true; }

  void darkenTiles() {
    for (int i = 1; i <= kTiles; ++i) m.clip(tileName(i)).gotoAndStop(kTileDark);
  }

  void showPattern(int stage) {
    Clip& bollen = m.clip("bollen");
    bollen.gotoAndStop(stage);
    bollen.setVisible(true);
  }

  // The meter beside the tiles shows the stage reached.
  void showStage(int stage) { m.clip("stages").gotoAndStop(stage); }

  // A press outside the stage's set sends the player back to the first pattern; the meter drains
  // from the stage that was reached, so the fall is seen and not only read off the counter.
  void backToStageOne(int k) {
    if (rem1 > 1)
      m.clip("stages").gotoAndPlay(stageFall(rem1));
    else
      showStage(1);
    showPattern(1);
    darkenTiles();
    m.clip(tileName(k)).gotoAndPlay(kToDark);
    clearPressed();
    rem1 = 1;
  }

  void completeStage(int k) {
    ++rem1;
    if (rem1 > kStages) {
      m.levelsuccess = true;
      return;
    }
    showPattern(rem1);
    showStage(rem1);
    darkenTiles();
    m.clip(tileName(k)).gotoAndPlay(kTileToGood);
    clearPressed();
  }

  int rem1 = 0;     // the stage being played, 1 .. 9; past 9 once all are done
  int klikbut = 0;  // the button pressed last
  bool solutioncheck = false;
  // Tile K pressed in this stage.
  bool b1state = false, b2state = false, b3state = false, b4state = false, b5state = false;
  bool b6state = false, b7state = false, b8state = false, b9state = false;
};

// ---- Registration ----

constexpr int kArrows22 = static_cast<int>(kChain22.size());
constexpr int kArrows49 = static_cast<int>(kChain49.size());

constexpr Names kNames22[] = {
    {"lv16"}, {"miss"}, {"chainstart"}, {"button", 1, kDirectionButtons}, {"s", 1, kArrows22}};
constexpr FrameUse kFrames22[] = {{{"miss"}, nullptr, kSlipShown},
                                  {{"chainstart"}, nullptr, kSlipShown},
                                  {{"button", 1, kDirectionButtons}, kToDark}};
const LevelRegistration level22(22, {makeLevel<ShrinkingChain>, {kNames22, kFrames22}, {}});

constexpr Names kNames23[] = {{"bollen"}, {"stages"}, {"lv8"}, {"blook", 1, kTiles}, {"button", 1, kTiles}};
// The meter falls from every stage past the first (stageFall).
constexpr FrameUse kFrames23[] = {{{"bollen"}, nullptr, kStages},
                                  {{"stages"}, nullptr, kStages},
                                  {{"stages"}, "fall2"},
                                  {{"stages"}, "fall3"},
                                  {{"stages"}, "fall4"},
                                  {{"stages"}, "fall5"},
                                  {{"stages"}, "fall6"},
                                  {{"stages"}, "fall7"},
                                  {{"stages"}, "fall8"},
                                  {{"stages"}, "fall9"},
                                  {{"blook", 1, kTiles}, nullptr, kTileDark},
                                  {{"blook", 1, kTiles}, kTileToDrav},
                                  {{"blook", 1, kTiles}, kTileToGood},
                                  {{"blook", 1, kTiles}, kToDark}};
static_assert(kStages == 9, "the meter's falls above run from the second stage to the last");
const LevelRegistration level23(23, {makeLevel<BallMemory>, {kNames23, kFrames23}, {}});

constexpr Names kNames49[] = {{"lv17"},           {"trail"},      {"next"},
                              {"miss"},           {"chainstart"}, {"button", 1, kDirectionButtons},
                              {"s", 1, kArrows49}};
constexpr FrameUse kFrames49[] = {{{"trail"}, nullptr, kTrailDark + kArrows49},
                                  {{"miss"}, nullptr, kSlipShown},
                                  {{"chainstart"}, nullptr, kSlipShown},
                                  {{"button", 1, kDirectionButtons}, kToDark},
                                  {{"s", 1, kArrows49}, nullptr, kArrowFlash}};
const LevelRegistration level49(49, {makeLevel<FlashingChain>, {kNames49, kFrames49}, {}});

}  // namespace

}  // namespace drav
