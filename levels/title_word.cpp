// Levels 18, 24, 32, 39, 45 and 47: six ways to spell the title word DRAV. Pipes turned into letters (18),
// ball halves stacked two to a letter (24), four letters cycled by four buttons (32), mirrored letters tapped
// in order (39), a calculator read upside down (45) and an alphabet counter whose second button moves on to
// the next letter place (47).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

const char* const kTapHandler = "onTitleWordClickEvent";

std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }

class TitleWord : public Level {
 public:
  using Level::Level;

 protected:
  // One press handler shared by the `count` objects prefix1 .. prefixN; it hears the touched
  // object's number.
  void listenToFamily(const std::string& prefix, int count, const std::function<void(int)>& onTap) {
    for (int n = 1; n <= count; ++n) {
      listen(m.obj(numbered(prefix, n)), Ev::Press, kTapHandler, [prefix, count, onTap](const Event& e) {
        int k = Main::numberAfter(e.currentTarget->name(), prefix);
        if (k >= 1 && k <= count) onTap(k);
      });
    }
  }
};

// Levels 32, 45 and 47 keep one value for each of four places, rem1 .. rem4.
class FourPlaces : public TitleWord {
 public:
  using TitleWord::TitleWord;

  void describeFields(FieldTable& t) override {
    static constexpr std::array<const char*, 4> kNames = {"rem1", "rem2", "rem3", "rem4"};
    for (int n = 1; n <= 4; ++n) t.add(kNames[n - 1], remAt(n));
  }

 protected:
  int& remAt(int n) { return rem[n - 1]; }
  bool remsAre(const std::array<int, 4>& want) const { return rem == want; }

  std::array<int, 4> rem{};
};

// ---- Level 18: pipes that draw the letters ----

constexpr int kPipeCount18 = 34;
constexpr const char* kPipeAtRest18 = "p1";  // the first state, shown without its animation
const char* const kPipeTurnTo18 = "naarp";   // + the state: the animation into that state
constexpr int kTurningStates18 = 4;
constexpr int kFlippingStates18 = 2;
// A pipe's tap target: plain, or marked while the pipe sits right.
constexpr int kTargetPlain18 = 1;
constexpr int kTargetRight18 = 2;

struct Pipe18 {
  bool turns;    // a turning pipe has four states; the others flip between two
  int solution;  // the state in which it takes its place in the word
};

// D, R, A and V, each two pipes wide, left to right and top to bottom; A's apex and V's point are one turning
// piece each, between the letter's two columns.
// clang-format off
constexpr std::array<Pipe18, kPipeCount18> kPipes18 = {{
    // D
    {true, 3}, {true, 2}, {false, 2}, {false, 1}, {false, 2}, {false, 2}, {true, 4}, {true, 2},
    // R
    {true, 2}, {true, 4}, {true, 3}, {true, 3}, {true, 2}, {true, 3}, {false, 1}, {false, 2},
    // A, its apex first
    {true, 3}, {false, 2}, {false, 2}, {true, 4}, {true, 2}, {false, 2}, {false, 1}, {false, 2}, {false, 2},
    // V, its point last
    {false, 2}, {false, 2}, {false, 2}, {false, 2}, {false, 1}, {false, 2}, {false, 2}, {false, 2}, {true, 2}
}};
// clang-format on

// The first pipe of each letter, and one past the last: D, R, A and V.
constexpr std::array<int, 5> kLetterStart18 = {1, 9, 17, 26, kPipeCount18 + 1};

class PipeWord : public TitleWord {
 public:
  using TitleWord::TitleWord;

  void setUp() override {
    klikbut = 0;
    for (int n = 1; n <= kPipeCount18; ++n) {
      m.clip(numbered("p", n)).gotoAndStop(kPipeAtRest18);
      blokArray[n] = 1;
    }
    showLettersDone();
    listenToFamily("button", kPipeCount18, [this](int k) { onL18ButtonClickEvent(k); });
  }

  void tearDown() override {
    m.obj("zwart").setVisible(false);
    m.obj("lv36").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("klikbut", klikbut);
    t.add("blokArray", blokArray);
  }

 private:
  bool wordDrawn() const {
    for (int n = 1; n <= kPipeCount18; ++n)
      if (blokArray[n] != kPipes18[n - 1].solution) return false;
    return true;
  }

  // A pipe that sits right is marked on its tile, and a letter whose pipes all sit right glows
  // behind them.
  void showLettersDone() {
    for (int letter = 1; letter <= 4; ++letter) {
      bool done = true;
      for (int n = kLetterStart18[letter - 1]; n < kLetterStart18[letter]; ++n) {
        bool right = blokArray[n] == kPipes18[n - 1].solution;
        m.clip(numbered("button", n)).gotoAndStop(right ? kTargetRight18 : kTargetPlain18);
        done = done && right;
      }
      m.obj(numbered("l18done", letter)).setVisible(done);
    }
  }

  void onL18ButtonClickEvent(int k) {
    klikbut = k;
    m.playSound("sndBip");
    int& state = blokArray[k];
    if (kPipes18[k - 1].turns)
      state = state % kTurningStates18 + 1;
    else
      state = state == 1 ? 2 : 1;
    m.clip(numbered("p", k)).gotoAndPlay(numbered(kPipeTurnTo18, state));
    showLettersDone();
    if (wordDrawn()) m.levelsuccess = true;
  }

  int klikbut = 0;                                // the pipe tapped last
  std::array<int, kPipeCount18 + 1> blokArray{};  // entries 1 .. 34: each pipe's state
};

// ---- Level 24: ball shapes stacked two to a letter ----

constexpr int kDisplays24 = 8;
constexpr int kShapes24 = 8;
// Displays 1 to 4 are the upper halves of D, R, A and V, displays 5 to 8 their lower halves.
constexpr std::array<int, kDisplays24> kStart24 = {7, 7, 8, 7, 2, 7, 8, 8};
// The shape that completes each display's half; no two halves look alike, so each display accepts one shape.
constexpr std::array<int, kDisplays24> kAccepted24 = {8, 1, 4, 2, 7, 3, 5, 6};
// A display shows shape n at label "b" + n, and turns to it through "naarb" + n.
const char* const kShapeShown24 = "b";
const char* const kShapeTurnTo24 = "naarb";
constexpr int kKeyAtRest24 = 1;
constexpr int kKeyPressed24 = 2;
constexpr int kFlashPlays24 = 2;

class BallWord : public TitleWord {
 public:
  using TitleWord::TitleWord;

  void setUp() override {
    klikbut = 0;
    buttontel = 0;
    for (int n = 1; n <= kDisplays24; ++n) {
      blokArray[n] = kStart24[n - 1];
      m.clip(numbered("d", n)).gotoAndStop(numbered(kShapeShown24, kStart24[n - 1]));
      m.clip(numbered("b", n)).gotoAndStop(kKeyAtRest24);
      showAccepted(n);
    }
    // The success flash stays out of sight until it plays.
    m.obj("wit").setVisible(false);
    listenToFamily("button", kDisplays24, [this](int k) { onL24ButtonClickEvent(k); });
  }

  void tearDown() override { m.obj("lv5").setVisible(false); }

  void describeFields(FieldTable& t) override {
    t.add("klikbut", klikbut);
    t.add("buttontel", buttontel);
    t.add("blokArray", blokArray);
  }

 private:
  // A ball showing the half it wants lights up.
  void showAccepted(int n) { m.obj(numbered("l24ok", n)).setVisible(blokArray[n] == kAccepted24[n - 1]); }

  bool lettersDrawn() const {
    for (int n = 1; n <= kDisplays24; ++n)
      if (blokArray[n] != kAccepted24[n - 1]) return false;
    return true;
  }

  void onL24ButtonClickEvent(int k) {
    if (m.levelsuccess) return;
    klikbut = k;
    m.playSound("sndBip");
    m.clip(numbered("b", k)).gotoAndPlay(kKeyPressed24);
    buttontel = blokArray[k] % kShapes24 + 1;
    blokArray[k] = buttontel;
    m.clip(numbered("d", k)).gotoAndPlay(numbered(kShapeTurnTo24, buttontel));
    showAccepted(k);
    if (lettersDrawn()) {
      m.levelsuccess = true;
      Clip& flash = m.clip("wit");
      flash.setVisible(true);
      flash.gotoAndPlay(kFlashPlays24);
    }
  }

  int klikbut = 0;                               // the display tapped last
  int buttontel = 0;                             // the shape it turned to
  std::array<int, kDisplays24 + 1> blokArray{};  // entries 1 .. 8: each display's shape
};

// ---- Level 32: four letters, four buttons ----

constexpr std::array<const char*, 4> kLetters32 = {"d", "r", "a", "v"};
constexpr int kLooks32 = 3;
// The frames that show D, R, A and V.
constexpr std::array<int, 4> kWord32 = {3, 3, 2, 2};

class CycledLetters : public FourPlaces {
 public:
  using FourPlaces::FourPlaces;

  void setUp() override {
    for (int n = 1; n <= 4; ++n) remAt(n) = 1;
    m.obj("wit").setVisible(false);
    showLetters();
    listenToFamily("button", 4, [this](int n) { onL32ButtonClickEvent(n); });
  }

  void tearDown() override {
    m.obj("wit").setVisible(true);
    m.obj("lv19").setVisible(false);
  }

 private:
  void showLetters() {
    for (int n = 1; n <= 4; ++n) m.clip(kLetters32[n - 1]).gotoAndStop(remAt(n));
  }

  void onL32ButtonClickEvent(int n) {
    m.playSound("sndBip");
    int& look = remAt(n);
    look = look % kLooks32 + 1;
    showLetters();
    if (remsAre(kWord32)) m.levelsuccess = true;
  }
};

// ---- Level 39: tap the letters in order ----

constexpr int kTiles39 = 15;
constexpr int kTileAtRest39 = 1;
constexpr const char* kTileTapped39 = "naardonker";

// The letter a tile adds to the record: only four tiles are the word's own letters.
char tileLetter39(int tile) {
  switch (tile) {
    case 13:
      return 'd';
    case 3:
      return 'r';
    case 15:
      return 'a';
    case 12:
      return 'v';
    default:
      return 'x';
  }
}

class MirroredTiles : public TitleWord {
 public:
  using TitleWord::TitleWord;

  void setUp() override {
    solstring.clear();
    taken.clear();
    klikbut = 0;
    showRecord();
    listenToFamily("buttoon", kTiles39, [this](int k) { onL39ButtonClickEvent(k); });
    for (int n = 1; n <= kTiles39; ++n) m.clip(numbered("blook", n)).gotoAndStop(kTileAtRest39);
  }

  void tearDown() override {
    for (int n = 1; n <= kTiles39; ++n) {
      m.obj(numbered("buttoon", n)).setVisible(false);
      m.obj(numbered("blook", n)).setVisible(false);
    }
    m.obj("lv5zadiv").setVisible(false);
    m.obj("lv5arrows").setVisible(false);
    for (int n = 1; n <= 4; ++n) {
      m.obj(numbered("l39slot", n)).setVisible(false);
      m.obj(numbered("l39mark", n)).setVisible(false);
    }
  }

  void describeFields(FieldTable& t) override {
    t.add("klikbut", klikbut);
    t.add("solstring", solstring);
  }

 private:
  // The four slots under the tiles show the record: the word's letters as they are, a decoy as an
  // X, so that every tap shows where it went and a wrong one shows as wrong.
  void showRecord() {
    for (size_t i = 0; i < 4; ++i) {
      std::string shown;
      if (i < solstring.size())
        shown = solstring[i] == 'x' ? "X" : std::string(1, char(solstring[i] - 'a' + 'A'));
      m.text(numbered("l39slot", int(i) + 1)).setText(shown);
    }
    // A ring on each tile of the record, numbered as its slot.
    for (size_t i = 0; i < 4; ++i) {
      DisplayObject& mark = m.obj(numbered("l39mark", int(i) + 1));
      mark.setVisible(i < taken.size());
      if (i >= taken.size()) continue;
      const DisplayObject& tile = m.obj(numbered("blook", taken[i]));
      mark.setX(tile.x());
      mark.setY(tile.y());
    }
  }

  void onL39ButtonClickEvent(int k) {
    klikbut = k;
    m.playSound("sndBip");
    m.clip(numbered("blook", k)).gotoAndPlay(kTileTapped39);
    solstring += tileLetter39(k);
    taken.push_back(k);
    if (solstring.size() == 5) {
      solstring.erase(0, 1);
      taken.erase(taken.begin());
    }
    showRecord();
    if (solstring == "drav") m.levelsuccess = true;
  }

  int klikbut = 0;         // the tile tapped last
  std::string solstring;   // the letters of the last four tiles tapped, oldest first ("x" for a decoy)
  std::vector<int> taken;  // those four tiles, oldest first
};

// ---- Level 45: the calculator upside down ----

constexpr int kDigits45 = 4;
constexpr int kSegments45 = 7;
constexpr int kSegmentOff = 1;
constexpr int kSegmentOn = 2;
constexpr int kSegmentDrav = 3;  // the fixed digit, and a digit holding its answer
constexpr int kFixedDigit45 = 2;
constexpr int kKeys45 = 3;
constexpr int kKeyAtRest45 = 2;
constexpr const char* kKeyPressed45 = "naardrav";

// The segments lit for each value: 1 top, 2 upper left, 3 upper right, 4 middle, 5 lower left, 6 lower right,
// 7 bottom.
const std::array<std::vector<int>, 10> kDigitSegments = {{{1, 2, 3, 5, 6, 7},
                                                          {3, 6},
                                                          {1, 3, 4, 5, 7},
                                                          {1, 3, 4, 6, 7},
                                                          {2, 3, 4, 6},
                                                          {1, 2, 4, 6, 7},
                                                          {1, 2, 4, 5, 6, 7},
                                                          {1, 3, 6},
                                                          {1, 2, 3, 4, 5, 6, 7},
                                                          {1, 2, 3, 4, 6, 7}}};
// The second digit's one glyph: with the calculator upside down it reads as an A, every segment but the top
// one.
const std::vector<int> kFixedGlyph = {2, 3, 4, 5, 6, 7};
// Which digit each button steps: button 1 digit 1, button 2 digit 3, button 3 digit 4.
constexpr std::array<int, kKeys45> kButtonDigit45 = {1, 3, 4};
// 3, 7 and 8 held upside down; digit 2 is fixed and not judged.
constexpr int kAnswerDigit1 = 3;
constexpr int kAnswerDigit3 = 7;
constexpr int kAnswerDigit4 = 8;
// Under the display, a lamp for each stepped digit lights once that digit holds its answer, and the digit
// itself turns drav, as the fixed one is.
constexpr int kLampOff45 = 1;
constexpr int kLampLit45 = 2;

class UpsideDownCalculator : public FourPlaces {
 public:
  using FourPlaces::FourPlaces;

  void setUp() override {
    remAt(1) = 0;
    remAt(3) = 0;
    remAt(4) = 0;
    m.obj("wit").setVisible(false);
    for (int n = 1; n <= kKeys45; ++n) m.clip(numbered("button", n)).gotoAndStop(kKeyAtRest45);
    listenToFamily("button", kKeys45, [this](int n) { onL45ButtonClickEvent(n); });
    for (int position = 1; position <= kDigits45; ++position) zetdigit7(position, 0);
  }

  void tearDown() override {
    for (int n = 1; n <= kKeys45; ++n) m.obj(numbered("button", n)).setVisible(false);
    m.obj("wit").setVisible(true);
    m.obj("lv27").setVisible(false);
  }

 private:
  void setSegment(int position, int segment, int frame) {
    if (Clip* bar = m.objIn(numbered("dig", position), numbered("bar", segment)).asClip())
      bar->gotoAndStop(frame);
  }

  void lightSegments(int position, const std::vector<int>& segments, int frame) {
    for (int segment = 1; segment <= kSegments45; ++segment) setSegment(position, segment, kSegmentOff);
    for (int segment : segments) setSegment(position, segment, frame);
  }

  void zetdigit7(int position, int value) {
    if (position == kFixedDigit45)
      lightSegments(position, kFixedGlyph, kSegmentDrav);
    else if (value >= 0 && value <= 9)
      lightSegments(position, kDigitSegments[value], holdsAnswer(position) ? kSegmentDrav : kSegmentOn);
    showLamps();
    if (remAt(1) == kAnswerDigit1 && remAt(3) == kAnswerDigit3 && remAt(4) == kAnswerDigit4)
      m.levelsuccess = true;
  }

  bool holdsAnswer(int position) {
    const std::array<int, kKeys45> answers = {kAnswerDigit1, kAnswerDigit3, kAnswerDigit4};
    for (int k = 0; k < kKeys45; ++k)
      if (kButtonDigit45[k] == position) return remAt(position) == answers[k];
    return false;
  }

  void showLamps() {
    for (int position : kButtonDigit45)
      m.clip(numbered("l45lamp", position)).gotoAndStop(holdsAnswer(position) ? kLampLit45 : kLampOff45);
  }

  void onL45ButtonClickEvent(int n) {
    m.playSound("sndBip");
    m.clip(numbered("button", n)).gotoAndPlay(kKeyPressed45);
    int position = kButtonDigit45[n - 1];
    int& value = remAt(position);
    value = (value + 1) % 10;
    zetdigit7(position, value);
  }
};

// ---- Level 47: an alphabet counter ----

constexpr int kAlphabet = 26;
constexpr std::array<int, 4> kWord47 = {4, 18, 1, 22};  // D R A V
// Two other entries the backdrop answers: DRAW, one letter off, and the word backwards, VARD.
constexpr std::array<int, 4> kNearMiss47 = {4, 18, 1, 23};
constexpr std::array<int, 4> kBackwards47 = {22, 1, 18, 4};
constexpr int kBackdropPlain47 = 1;
constexpr int kBackdropNearMiss47 = 2;
constexpr int kBackdropBackwards47 = 3;
constexpr int kButtonPressed47 = 2;
constexpr int kSkipSlides47 = 2;

class AlphabetCounter : public FourPlaces {
 public:
  using FourPlaces::FourPlaces;

  void setUp() override {
    for (int n = 1; n <= 4; ++n) {
      Clip& place = m.clip(numbered("l", n));
      place.gotoAndStop(1);
      place.setVisible(false);
      remAt(n) = 0;
    }
    buttontel = 0;
    kliktel = 0;
    m.clip("zwart").gotoAndStop(kBackdropPlain47);
    m.obj("zwart").setVisible(true);
    showNextPlace();
    listen("button1", Ev::Press, "onL47Button1ClickEvent", [this] { onL47Button1ClickEvent(); });
    listen("button2", Ev::Press, "onL47Button2ClickEvent", [this] { onL47Button2ClickEvent(); });
  }

  void tearDown() override {
    for (const char* name : {"zwart", "lv35", "button1", "button2"}) m.obj(name).setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    FourPlaces::describeFields(t);
    t.add("buttontel", buttontel);
    t.add("kliktel", kliktel);
  }

 private:
  void onL47Button1ClickEvent() {
    m.playSound("sndTik");
    m.clip("button1").gotoAndPlay(kButtonPressed47);
    kliktel = kliktel % kAlphabet + 1;
    showNextPlace();
  }

  double placeX(int place) { return m.obj(numbered("l", place)).x(); }

  // The tag under the place button 2 writes next shows the letter counted so far, if any.
  void showNextPlace() {
    m.obj("l47next").setX(placeX(buttontel % 4 + 1));
    if (Clip* letter = m.objIn("l47next", "letter").asClip()) {
      letter->setVisible(kliktel != 0);
      if (kliktel != 0) letter->gotoAndStop(kliktel);
    }
  }

  void showEntryOnBackdrop() {
    int frame = remsAre(kNearMiss47)    ? kBackdropNearMiss47
                : remsAre(kBackwards47) ? kBackdropBackwards47
                                        : kBackdropPlain47;
    m.clip("zwart").gotoAndStop(frame);
  }

  // A press without counting passes over its place, which keeps what it showed.
  void onL47Button2ClickEvent() {
    m.playSound("sndTik");
    m.clip("button2").gotoAndPlay(kButtonPressed47);
    buttontel = buttontel % 4 + 1;
    if (kliktel != 0) {
      remAt(buttontel) = kliktel;
      Clip& place = m.clip(numbered("l", buttontel));
      place.gotoAndStop(kliktel);
      place.setVisible(true);
    } else {
      Clip& skip = m.clip("l47skip");
      skip.setX(placeX(buttontel));
      skip.gotoAndPlay(kSkipSlides47);
    }
    kliktel = 0;
    showNextPlace();
    showEntryOnBackdrop();
    if (remsAre(kWord47)) m.levelsuccess = true;
  }

  int buttontel = 0;  // the place button 2 wrote last, 1 .. 4
  int kliktel = 0;    // the letter counted so far, 1 .. 26, or 0
};

// Every pipe turns into its first two states; only the turning ones, listed here by their runs, into
// states 3 and 4.
constexpr Names kTurningPipes18[] = {{"p", 1, 2}, {"p", 7, 14}, {"p", 17, 17}, {"p", 20, 21}, {"p", 34, 34}};
constexpr bool turningPipesListed18() {
  for (int n = 1; n <= kPipeCount18; ++n) {
    bool listed = false;
    for (const Names& run : kTurningPipes18) listed = listed || (n >= run.first && n <= run.last);
    if (listed != kPipes18[n - 1].turns) return false;
  }
  return true;
}
static_assert(turningPipesListed18(), "kTurningPipes18 lists the pipes that turn in kPipes18");
constexpr Names kAllPipes18 = {"p", 1, kPipeCount18};
constexpr Names kNames18[] = {
    {"zwart"}, {"lv36"}, {"l18done", 1, 4}, {"button", 1, kPipeCount18}, kAllPipes18};
// The states' animations are kPipeTurnTo18 + the state.
constexpr FrameUse kFrames18[] = {
    {kAllPipes18, kPipeAtRest18},   {kAllPipes18, "naarp1"},
    {kAllPipes18, "naarp2"},        {kTurningPipes18[0], "naarp3"},
    {kTurningPipes18[0], "naarp4"}, {kTurningPipes18[1], "naarp3"},
    {kTurningPipes18[1], "naarp4"}, {kTurningPipes18[2], "naarp3"},
    {kTurningPipes18[2], "naarp4"}, {kTurningPipes18[3], "naarp3"},
    {kTurningPipes18[3], "naarp4"}, {kTurningPipes18[4], "naarp3"},
    {kTurningPipes18[4], "naarp4"}, {{"button", 1, kPipeCount18}, nullptr, kTargetRight18}};
const LevelRegistration level18(18, {makeLevel<PipeWord>, {kNames18, kFrames18}, {}});

// A display's look of shape n is kShapeShown24 + n; each starts on its own and turns into every shape.
constexpr const char* kShapeLabels24[kShapes24] = {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"};
constexpr Names kDisplayNames24 = {"d", 1, kDisplays24};
constexpr Names kNames24[] = {{"wit"},
                              {"lv5"},
                              {"b", 1, kDisplays24},
                              {"button", 1, kDisplays24},
                              kDisplayNames24,
                              {"l24ok", 1, kDisplays24}};
constexpr FrameUse kFrames24[] = {{{"wit"}, nullptr, kFlashPlays24},
                                  {{"b", 1, kDisplays24}, nullptr, kKeyPressed24},
                                  {{"d", 1, 1}, kShapeLabels24[kStart24[0] - 1]},
                                  {{"d", 2, 2}, kShapeLabels24[kStart24[1] - 1]},
                                  {{"d", 3, 3}, kShapeLabels24[kStart24[2] - 1]},
                                  {{"d", 4, 4}, kShapeLabels24[kStart24[3] - 1]},
                                  {{"d", 5, 5}, kShapeLabels24[kStart24[4] - 1]},
                                  {{"d", 6, 6}, kShapeLabels24[kStart24[5] - 1]},
                                  {{"d", 7, 7}, kShapeLabels24[kStart24[6] - 1]},
                                  {{"d", 8, 8}, kShapeLabels24[kStart24[7] - 1]},
                                  {kDisplayNames24, "naarb1"},
                                  {kDisplayNames24, "naarb2"},
                                  {kDisplayNames24, "naarb3"},
                                  {kDisplayNames24, "naarb4"},
                                  {kDisplayNames24, "naarb5"},
                                  {kDisplayNames24, "naarb6"},
                                  {kDisplayNames24, "naarb7"},
                                  {kDisplayNames24, "naarb8"}};
const LevelRegistration level24(24, {makeLevel<BallWord>, {kNames24, kFrames24}, {}});

constexpr Names kNames32[] = {{kLetters32[0]}, {kLetters32[1]}, {kLetters32[2]}, {kLetters32[3]},
                              {"wit"},         {"lv19"},        {"button", 1, 4}};
constexpr FrameUse kFrames32[] = {{{kLetters32[0]}, nullptr, kLooks32},
                                  {{kLetters32[1]}, nullptr, kLooks32},
                                  {{kLetters32[2]}, nullptr, kLooks32},
                                  {{kLetters32[3]}, nullptr, kLooks32}};
const LevelRegistration level32(32, {makeLevel<CycledLetters>, {kNames32, kFrames32}, {}});

constexpr Names kNames39[] = {{"blook", 1, kTiles39}, {"buttoon", 1, kTiles39}, {"lv5zadiv"},
                              {"lv5arrows"},          {"l39slot", 1, 4},        {"l39mark", 1, 4}};
constexpr FrameUse kFrames39[] = {{{"blook", 1, kTiles39}, kTileTapped39}};
const LevelRegistration level39(39, {makeLevel<MirroredTiles>, {kNames39, kFrames39}, {}});

// Segment s of digit d is dig<d>/bar<s>; the fixed digit's segments show their fixed look.
static_assert(kDigits45 == 4 && kFixedDigit45 == 2);
constexpr Names kNames45[] = {{"button", 1, kKeys45},
                              {"wit"},
                              {"lv27"},
                              {"dig1/bar", 1, kSegments45},
                              {"dig2/bar", 1, kSegments45},
                              {"dig3/bar", 1, kSegments45},
                              {"dig4/bar", 1, kSegments45},
                              {"l45lamp1"},
                              {"l45lamp", 3, 4}};
constexpr FrameUse kFrames45[] = {{{"l45lamp1"}, nullptr, kLampLit45},
                                  {{"l45lamp", 3, 4}, nullptr, kLampLit45},
                                  {{"button", 1, kKeys45}, nullptr, kKeyAtRest45},
                                  {{"button", 1, kKeys45}, kKeyPressed45},
                                  {{"dig1/bar", 1, kSegments45}, nullptr, kSegmentDrav},
                                  {{"dig2/bar", 1, kSegments45}, nullptr, kSegmentDrav},
                                  {{"dig3/bar", 1, kSegments45}, nullptr, kSegmentDrav},
                                  {{"dig4/bar", 1, kSegments45}, nullptr, kSegmentDrav}};
const LevelRegistration level45(45, {makeLevel<UpsideDownCalculator>, {kNames45, kFrames45}, {}});

constexpr Names kNames47[] = {{"l", 1, 4}, {"button", 1, 2},   {"zwart"},  {"lv35"},
                              {"l47next"}, {"l47next/letter"}, {"l47skip"}};
constexpr FrameUse kFrames47[] = {{{"l47next/letter"}, nullptr, kAlphabet},
                                  {{"l47skip"}, nullptr, kSkipSlides47},
                                  {{"button", 1, 2}, nullptr, kButtonPressed47},
                                  {{"zwart"}, nullptr, kBackdropBackwards47},
                                  {{"l", 1, 4}, nullptr, kAlphabet}};
const LevelRegistration level47(47, {makeLevel<AlphabetCounter>, {kNames47, kFrames47}, {}});

}  // namespace

}  // namespace drav
