// Levels 18, 24, 32, 39, 45 and 47: six ways to spell the title word DRAV.
// Pipes turned into letters (18), ball halves stacked two to a letter (24),
// four letters cycled by four buttons (32), mirrored letters tapped in order
// (39), a calculator read upside down (45) and an alphabet counter whose second
// button moves on to the next letter place (47).

#include <array>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

const char *const kTapHandler = "onTitleWordClickEvent";

std::string numbered(const std::string &prefix, int n) { return prefix + std::to_string(n); }

// The number after `prefix` in the touched object's name, or 0 when it is not
// one of 1 .. count.
int touchedNumber(const Event &e, const std::string &prefix, int count) {
  int n = Main::numberAfter(e.currentTarget->name(), prefix);
  return n >= 1 && n <= count ? n : 0;
}

// One press handler shared by the `count` objects prefix1 .. prefixN.
void listenToFamily(Main &m, const std::string &prefix, int count, void (*onTap)(Main &, int)) {
  for (int n = 1; n <= count; ++n) {
    m.listen(m.obj(numbered(prefix, n)), Ev::Press, kTapHandler, [&m, prefix, count, onTap](const Event &e) {
      if (int k = touchedNumber(e, prefix, count)) onTap(m, k);
    });
  }
}

void unlistenFamily(Main &m, const std::string &prefix, int count) {
  for (int n = 1; n <= count; ++n) m.unlisten(numbered(prefix, n), Ev::Press, kTapHandler);
}

// rem1 .. rem4 by number: the four places of levels 32, 45 and 47.
int &remField(Main &m, int n) {
  switch (n) {
    case 1:
      return m.rem1;
    case 2:
      return m.rem2;
    case 3:
      return m.rem3;
    default:
      return m.rem4;
  }
}

bool remsAre(Main &m, const std::array<int, 4> &want) {
  for (int n = 1; n <= 4; ++n)
    if (remField(m, n) != want[n - 1]) return false;
  return true;
}

std::vector<std::string> familyNames(const std::string &prefix, int count, std::vector<std::string> more) {
  for (int n = 1; n <= count; ++n) more.push_back(numbered(prefix, n));
  return more;
}

// ---- Level 32: four letters, four buttons ----

const std::array<const char *, 4> kLetters32 = {"d", "r", "a", "v"};
// The frames that show D, R, A and V.
constexpr std::array<int, 4> kWord32 = {3, 3, 2, 2};

void showLetters32(Main &m) {
  for (int n = 1; n <= 4; ++n) m.clip(kLetters32[n - 1]).gotoAndStop(remField(m, n));
}

void onL32ButtonClickEvent(Main &m, int n) {
  m.playSound("sndBip");
  int &look = remField(m, n);
  look = look % 3 + 1;
  showLetters32(m);
  if (remsAre(m, kWord32)) m.levelsuccess = true;
}

void setUpLevel32(Main &m) {
  for (int n = 1; n <= 4; ++n) remField(m, n) = 1;
  m.obj("wit").setVisible(false);
  showLetters32(m);
  listenToFamily(m, "button", 4, onL32ButtonClickEvent);
}

void tearDownLevel32(Main &m) {
  m.obj("wit").setVisible(true);
  unlistenFamily(m, "button", 4);
  m.obj("lv19").setVisible(false);
}

// ---- Level 39: tap the letters in order ----

constexpr int kTiles39 = 15;

// The letter a tile adds to the record: only four tiles are the word's own
// letters.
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

void onL39ButtonClickEvent(Main &m, int k) {
  m.klikbut = k;
  m.playSound("sndBip");
  m.clip(numbered("blook", k)).gotoAndPlay("naardonker");
  m.solstring += tileLetter39(k);
  if (m.solstring.size() == 5) m.solstring.erase(0, 1);
  if (m.solstring == "drav") m.levelsuccess = true;
}

void setUpLevel39(Main &m) {
  m.solstring.clear();
  m.klikbut = 0;
  listenToFamily(m, "buttoon", kTiles39, onL39ButtonClickEvent);
  for (int n = 1; n <= kTiles39; ++n) m.clip(numbered("blook", n)).gotoAndStop(1);
}

void tearDownLevel39(Main &m) {
  unlistenFamily(m, "buttoon", kTiles39);
  for (int n = 1; n <= kTiles39; ++n) {
    m.obj(numbered("buttoon", n)).setVisible(false);
    m.obj(numbered("blook", n)).setVisible(false);
  }
  m.obj("lv5zadiv").setVisible(false);
  m.obj("lv5arrows").setVisible(false);
}

const LevelRegistration level32(32, {setUpLevel32, nullptr, tearDownLevel32,
                                     familyNames("button", 4, {"d", "r", "a", "v", "wit", "lv19"})});
const LevelRegistration level39(39,
                                {setUpLevel39, nullptr, tearDownLevel39,
                                 familyNames("blook", kTiles39,
                                             familyNames("buttoon", kTiles39, {"lv5zadiv", "lv5arrows"}))});
}  // namespace

}  // namespace drav
