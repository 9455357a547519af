// Levels 18, 24, 32, 39, 45 and 47: six ways to spell the title word DRAV. Pipes turned into letters (18),
// ball halves stacked two to a letter (24), four letters cycled by four buttons (32), mirrored letters tapped
// in order (39), a calculator read upside down (45) and an alphabet counter whose second button moves on to
// the next letter place (47).

#include <array>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

const char* const kTapHandler = "onTitleWordClickEvent";

std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }

// The number after `prefix` in the touched object's name, or 0 when it is not one of 1 .. count.
int touchedNumber(const Event& e, const std::string& prefix, int count) {
  int n = Main::numberAfter(e.currentTarget->name(), prefix);
  return n >= 1 && n <= count ? n : 0;
}

// One press handler shared by the `count` objects prefix1 .. prefixN.
void listenToFamily(Main& m, const std::string& prefix, int count, void (*onTap)(Main&, int)) {
  for (int n = 1; n <= count; ++n) {
    m.listen(m.obj(numbered(prefix, n)), Ev::Press, kTapHandler, [&m, prefix, count, onTap](const Event& e) {
      if (int k = touchedNumber(e, prefix, count)) onTap(m, k);
    });
  }
}

void unlistenFamily(Main& m, const std::string& prefix, int count) {
  for (int n = 1; n <= count; ++n) m.unlisten(numbered(prefix, n), Ev::Press, kTapHandler);
}

// rem1 .. rem4 by number: the four places of levels 32, 45 and 47.
int& remField(Main& m, int n) { return m.remAt(n); }

bool remsAre(Main& m, const std::array<int, 4>& want) {
  for (int n = 1; n <= 4; ++n)
    if (remField(m, n) != want[n - 1]) return false;
  return true;
}

std::vector<std::string> familyNames(const std::string& prefix, int count, std::vector<std::string> more) {
  for (int n = 1; n <= count; ++n) more.push_back(numbered(prefix, n));
  return more;
}

// ---- Level 18: pipes that draw the letters ----

constexpr int kPipeCount18 = 34;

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

bool wordDrawn18(Main& m) {
  for (int n = 1; n <= kPipeCount18; ++n)
    if (m.blokArray[n] != kPipes18[n - 1].solution) return false;
  return true;
}

void onL18ButtonClickEvent(Main& m, int k) {
  m.klikbut = k;
  m.playSound("sndBip");
  int& state = m.blokArray[k];
  if (kPipes18[k - 1].turns)
    state = state % 4 + 1;
  else
    state = state == 1 ? 2 : 1;
  m.clip(numbered("p", k)).gotoAndPlay(numbered("naarp", state));
  if (wordDrawn18(m)) m.levelsuccess = true;
}

void setUpLevel18(Main& m) {
  m.klikbut = 0;
  for (int n = 1; n <= kPipeCount18; ++n) {
    m.clip(numbered("p", n)).gotoAndStop("p1");
    m.blokArray[n] = 1;
  }
  listenToFamily(m, "button", kPipeCount18, onL18ButtonClickEvent);
}

void tearDownLevel18(Main& m) {
  unlistenFamily(m, "button", kPipeCount18);
  m.obj("zwart").setVisible(false);
  m.obj("lv36").setVisible(false);
}

// ---- Level 24: ball shapes stacked two to a letter ----

constexpr int kDisplays24 = 8;
constexpr int kShapes24 = 8;
// Displays 1 to 4 are the upper halves of D, R, A and V, displays 5 to 8 their lower halves.
constexpr std::array<int, kDisplays24> kStart24 = {7, 7, 8, 7, 2, 7, 8, 8};
// The shape that completes each display's half; no two halves look alike, so each display accepts one shape.
constexpr std::array<int, kDisplays24> kAccepted24 = {8, 1, 4, 2, 7, 3, 5, 6};

bool lettersDrawn24(Main& m) {
  for (int n = 1; n <= kDisplays24; ++n)
    if (m.blokArray[n] != kAccepted24[n - 1]) return false;
  return true;
}

void onL24ButtonClickEvent(Main& m, int k) {
  if (m.levelsuccess) return;
  m.klikbut = k;
  m.playSound("sndBip");
  m.clip(numbered("b", k)).gotoAndPlay(2);
  m.buttontel = m.blokArray[k] % kShapes24 + 1;
  m.blokArray[k] = m.buttontel;
  m.clip(numbered("d", k)).gotoAndPlay(numbered("naarb", m.buttontel));
  if (lettersDrawn24(m)) {
    m.levelsuccess = true;
    Clip& flash = m.clip("wit");
    flash.setVisible(true);
    flash.gotoAndPlay(2);
  }
}

void setUpLevel24(Main& m) {
  m.klikbut = 0;
  m.buttontel = 0;
  for (int n = 1; n <= kDisplays24; ++n) {
    m.blokArray[n] = kStart24[n - 1];
    m.clip(numbered("d", n)).gotoAndStop(numbered("b", kStart24[n - 1]));
    m.clip(numbered("b", n)).gotoAndStop(1);
  }
  // The success flash stays out of sight until it plays.
  m.obj("wit").setVisible(false);
  listenToFamily(m, "button", kDisplays24, onL24ButtonClickEvent);
}

void tearDownLevel24(Main& m) {
  unlistenFamily(m, "button", kDisplays24);
  m.obj("lv5").setVisible(false);
}

// ---- Level 32: four letters, four buttons ----

const std::array<const char*, 4> kLetters32 = {"d", "r", "a", "v"};
// The frames that show D, R, A and V.
constexpr std::array<int, 4> kWord32 = {3, 3, 2, 2};

void showLetters32(Main& m) {
  for (int n = 1; n <= 4; ++n) m.clip(kLetters32[n - 1]).gotoAndStop(remField(m, n));
}

void onL32ButtonClickEvent(Main& m, int n) {
  m.playSound("sndBip");
  int& look = remField(m, n);
  look = look % 3 + 1;
  showLetters32(m);
  if (remsAre(m, kWord32)) m.levelsuccess = true;
}

void setUpLevel32(Main& m) {
  for (int n = 1; n <= 4; ++n) remField(m, n) = 1;
  m.obj("wit").setVisible(false);
  showLetters32(m);
  listenToFamily(m, "button", 4, onL32ButtonClickEvent);
}

void tearDownLevel32(Main& m) {
  m.obj("wit").setVisible(true);
  unlistenFamily(m, "button", 4);
  m.obj("lv19").setVisible(false);
}

// ---- Level 39: tap the letters in order ----

constexpr int kTiles39 = 15;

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

// The four slots under the tiles show the record: the word's letters as they are, a decoy as an
// X, so that every tap shows where it went and a wrong one shows as wrong.
void showRecord39(Main& m) {
  for (size_t i = 0; i < 4; ++i) {
    std::string shown;
    if (i < m.solstring.size())
      shown = m.solstring[i] == 'x' ? "X" : std::string(1, char(m.solstring[i] - 'a' + 'A'));
    m.text(numbered("l39slot", int(i) + 1)).setText(shown);
  }
}

void onL39ButtonClickEvent(Main& m, int k) {
  m.klikbut = k;
  m.playSound("sndBip");
  m.clip(numbered("blook", k)).gotoAndPlay("naardonker");
  m.solstring += tileLetter39(k);
  if (m.solstring.size() == 5) m.solstring.erase(0, 1);
  showRecord39(m);
  if (m.solstring == "drav") m.levelsuccess = true;
}

void setUpLevel39(Main& m) {
  m.solstring.clear();
  m.klikbut = 0;
  showRecord39(m);
  listenToFamily(m, "buttoon", kTiles39, onL39ButtonClickEvent);
  for (int n = 1; n <= kTiles39; ++n) m.clip(numbered("blook", n)).gotoAndStop(1);
}

void tearDownLevel39(Main& m) {
  unlistenFamily(m, "buttoon", kTiles39);
  for (int n = 1; n <= kTiles39; ++n) {
    m.obj(numbered("buttoon", n)).setVisible(false);
    m.obj(numbered("blook", n)).setVisible(false);
  }
  m.obj("lv5zadiv").setVisible(false);
  m.obj("lv5arrows").setVisible(false);
  for (int n = 1; n <= 4; ++n) m.obj(numbered("l39slot", n)).setVisible(false);
}

// ---- Level 45: the calculator upside down ----

constexpr int kSegmentOff = 1;
constexpr int kSegmentOn = 2;
constexpr int kSegmentFixed = 3;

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
constexpr std::array<int, 3> kButtonDigit45 = {1, 3, 4};
// 3, 7 and 8 held upside down; digit 2 is fixed and not judged.
constexpr int kAnswerDigit1 = 3;
constexpr int kAnswerDigit3 = 7;
constexpr int kAnswerDigit4 = 8;

void setSegment(Main& m, int position, int segment, int frame) {
  if (Clip* bar = m.objIn(numbered("dig", position), numbered("bar", segment)).asClip())
    bar->gotoAndStop(frame);
}

void lightSegments(Main& m, int position, const std::vector<int>& segments, int frame) {
  for (int segment = 1; segment <= 7; ++segment) setSegment(m, position, segment, kSegmentOff);
  for (int segment : segments) setSegment(m, position, segment, frame);
}

void zetdigit7(Main& m, int position, int value) {
  if (position == 2)
    lightSegments(m, position, kFixedGlyph, kSegmentFixed);
  else if (value >= 0 && value <= 9)
    lightSegments(m, position, kDigitSegments[value], kSegmentOn);
  if (m.rem1 == kAnswerDigit1 && m.rem3 == kAnswerDigit3 && m.rem4 == kAnswerDigit4) m.levelsuccess = true;
}

void onL45ButtonClickEvent(Main& m, int n) {
  m.playSound("sndBip");
  m.clip(numbered("button", n)).gotoAndPlay("naardrav");
  int position = kButtonDigit45[n - 1];
  int& value = remField(m, position);
  value = (value + 1) % 10;
  zetdigit7(m, position, value);
}

void setUpLevel45(Main& m) {
  m.rem1 = 0;
  m.rem3 = 0;
  m.rem4 = 0;
  m.obj("wit").setVisible(false);
  for (int n = 1; n <= 3; ++n) m.clip(numbered("button", n)).gotoAndStop(2);
  listenToFamily(m, "button", 3, onL45ButtonClickEvent);
  zetdigit7(m, 1, 0);
  zetdigit7(m, 2, 0);
  zetdigit7(m, 3, 0);
  zetdigit7(m, 4, 0);
}

void tearDownLevel45(Main& m) {
  unlistenFamily(m, "button", 3);
  for (int n = 1; n <= 3; ++n) m.obj(numbered("button", n)).setVisible(false);
  m.obj("wit").setVisible(true);
  m.obj("lv27").setVisible(false);
}

std::vector<std::string> frameNames45() {
  std::vector<std::string> names = familyNames("button", 3, {"wit", "lv27"});
  for (int digit = 1; digit <= 4; ++digit)
    for (int segment = 1; segment <= 7; ++segment)
      names.push_back(numbered("dig", digit) + "/" + numbered("bar", segment));
  return names;
}

// ---- Level 47: an alphabet counter ----

constexpr int kAlphabet = 26;
constexpr std::array<int, 4> kWord47 = {4, 18, 1, 22};  // D R A V
// Two other entries the backdrop answers: DRAW, one letter off, and the word backwards, VARD.
constexpr std::array<int, 4> kNearMiss47 = {4, 18, 1, 23};
constexpr std::array<int, 4> kBackwards47 = {22, 1, 18, 4};

void onL47Button1ClickEvent(Main& m) {
  m.playSound("sndTik");
  m.clip("button1").gotoAndPlay(2);
  m.kliktel = m.kliktel % kAlphabet + 1;
}

void showEntryOnBackdrop47(Main& m) {
  int frame = remsAre(m, kNearMiss47) ? 2 : remsAre(m, kBackwards47) ? 3 : 1;
  m.clip("zwart").gotoAndStop(frame);
}

// A press without counting passes over its place, which keeps what it showed.
void onL47Button2ClickEvent(Main& m) {
  m.playSound("sndTik");
  m.clip("button2").gotoAndPlay(2);
  m.buttontel = m.buttontel % 4 + 1;
  if (m.kliktel != 0) {
    remField(m, m.buttontel) = m.kliktel;
    Clip& place = m.clip(numbered("l", m.buttontel));
    place.gotoAndStop(m.kliktel);
    place.setVisible(true);
  }
  m.kliktel = 0;
  showEntryOnBackdrop47(m);
  if (remsAre(m, kWord47)) m.levelsuccess = true;
}

void setUpLevel47(Main& m) {
  for (int n = 1; n <= 4; ++n) {
    Clip& place = m.clip(numbered("l", n));
    place.gotoAndStop(1);
    place.setVisible(false);
    remField(m, n) = 0;
  }
  m.buttontel = 0;
  m.kliktel = 0;
  m.clip("zwart").gotoAndStop(1);
  m.obj("zwart").setVisible(true);
  m.listen("button1", Ev::Press, "onL47Button1ClickEvent", [&m] { onL47Button1ClickEvent(m); });
  m.listen("button2", Ev::Press, "onL47Button2ClickEvent", [&m] { onL47Button2ClickEvent(m); });
}

void tearDownLevel47(Main& m) {
  m.unlisten("button1", Ev::Press, "onL47Button1ClickEvent");
  m.unlisten("button2", Ev::Press, "onL47Button2ClickEvent");
  for (const char* name : {"zwart", "lv35", "button1", "button2"}) m.obj(name).setVisible(false);
}

const HookRegistration level18(18, {setUpLevel18, nullptr, tearDownLevel18,
                                     familyNames("p", kPipeCount18,
                                                 familyNames("button", kPipeCount18, {"zwart", "lv36"}))});
const HookRegistration level24(
    24, {setUpLevel24, nullptr, tearDownLevel24,
         familyNames("d", kDisplays24,
                     familyNames("button", kDisplays24, familyNames("b", kDisplays24, {"wit", "lv5"})))});
const HookRegistration level32(32, {setUpLevel32, nullptr, tearDownLevel32,
                                     familyNames("button", 4, {"d", "r", "a", "v", "wit", "lv19"})});
const HookRegistration level39(39, {setUpLevel39, nullptr, tearDownLevel39,
                                     familyNames("blook", kTiles39,
                                                 familyNames("buttoon", kTiles39,
                                                             {"lv5zadiv", "lv5arrows", "l39slot1", "l39slot2",
                                                              "l39slot3", "l39slot4"}))});
const HookRegistration level45(45, {setUpLevel45, nullptr, tearDownLevel45, frameNames45()});
const HookRegistration level47(47, {setUpLevel47, nullptr, tearDownLevel47,
                                     familyNames("l", 4, {"button1", "button2", "zwart", "lv35"})});

}  // namespace

}  // namespace drav
