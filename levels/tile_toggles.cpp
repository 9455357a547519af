// Levels 8, 19 and 38: taps switch tiles between two looks.
// Level 8: 75 tiles in five groups of 15; a first tap opens a tile, a further tap pushes it, and
// each group is solved by pushing its one tile with a DRAV centre.
// Level 19: 25 buttons joined by lines into one closed loop; they must be lit one after another
// along the loop, and a button off the loop's next step puts every light out.
// Level 38: a 7 x 5 grid of blocks joined in hidden pairs; a tap marks the tapped block's partner,
// and tapping that partner next completes the pair. Every block marked solves it.

#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// ---- Level 8: push the tiles with a DRAV centre ----

constexpr int kGroups = 5;
constexpr int kTilesPerGroup = 15;
constexpr int kTiles = kGroups * kTilesPerGroup;
constexpr int kTargetTiles[kGroups] = {9, 22, 40, 55, 68};
// A tile's frames: 1 closed, "open" at 2 plays the opening and stops open; "push" dips an open
// tile and stops open again, so that a push never looks like a tile closing or opening anew.
const char* const kOpening = "open";
const char* const kPush = "push";
constexpr int kPlainCentre = 1;
constexpr int kDravCentre = 2;
constexpr int kSolvedCentre = 3;
const char* const kTileHandler = "onL8TileClickEvent";

std::string tileName(int k) { return "b" + std::to_string(k); }

// The centre shows through an open tile; a tile whose art lacks one changes nothing.
void showCentre(Main& m, int k, int frame) {
  if (Clip* centre = m.clip(tileName(k)).findAs<Clip>("bol")) centre->gotoAndStop(frame);
}

// One flag a group, true while the group is solved.
bool Main::*const kGroupSolved[kGroups] = {&Main::b1state, &Main::b2state, &Main::b3state, &Main::b4state,
                                           &Main::b5state};

bool& groupSolved(Main& m, int group) { return m.*kGroupSolved[group - 1]; }

void showGroupCentres(Main& m, int group, int frame) {
  for (int i = 1; i <= kTilesPerGroup; ++i) showCentre(m, (group - 1) * kTilesPerGroup + i, frame);
}

// A push is judged within the tile's own group: its target solves it, any other tile undoes it.
void pushTile(Main& m, int k) {
  const int group = (k - 1) / kTilesPerGroup + 1;
  const int target = kTargetTiles[group - 1];
  m.clip(tileName(k)).gotoAndPlay(kPush);
  groupSolved(m, group) = k == target;
  if (k == target) {
    showGroupCentres(m, group, kSolvedCentre);
  } else {
    showGroupCentres(m, group, kPlainCentre);
    showCentre(m, target, kDravCentre);
  }
  for (int g = 1; g <= kGroups; ++g)
    if (!groupSolved(m, g)) return;
  m.obj("lv42").setVisible(false);
  m.levelsuccess = true;
}

void onL8TileClickEvent(Main& m, const Event& e) {
  m.playSound("sndBip");
  const int k = Main::numberAfter(e.currentTarget->name(), "b");
  if (k < 1 || k > kTiles) return;
  Clip& tile = m.clip(tileName(k));
  // The first tap only opens the tile, a target tile too.
  if (tile.currentFrame() == 1)
    tile.gotoAndPlay(kOpening);
  else
    pushTile(m, k);
}

void setUpLevel8(Main& m) {
  for (int g = 1; g <= kGroups; ++g) groupSolved(m, g) = false;
  for (int k = 1; k <= kTiles; ++k) {
    m.clip(tileName(k)).gotoAndStop(1);
    showCentre(m, k, kPlainCentre);
    m.listen(m.obj(tileName(k)), Ev::Press, kTileHandler, [&m](const Event& e) { onL8TileClickEvent(m, e); });
  }
  for (int target : kTargetTiles) showCentre(m, target, kDravCentre);
}

void tearDownLevel8(Main& m) {
  for (int k = 1; k <= kTiles; ++k) m.unlisten(tileName(k), Ev::Press, kTileHandler);
  m.obj("lv42").setVisible(false);
}

std::vector<std::string> level8Names() {
  std::vector<std::string> names = {"lv42"};
  for (int k = 1; k <= kTiles; ++k) {
    names.push_back(tileName(k));
    names.push_back(tileName(k) + "/bol");
  }
  return names;
}

// ---- Level 19: light the buttons along the loop ----

constexpr int kLoopButtons = 25;
const char* const kDravTransition = "naardrav";
const char* const kLoopHandler = "onL9ButtonClickEvent";

std::string buttonName(int n) { return "button" + std::to_string(n); }

// Every light out: the loop may be started again from any button.
void resetL9(Main& m) {
  m.buttontel = 0;
  for (int n = 1; n <= kLoopButtons; ++n) {
    m.clip(buttonName(n)).gotoAndStop(1);
    m.blokArray[n] = 0;
  }
}

void lightButton(Main& m, int k) {
  m.clip(buttonName(k)).gotoAndPlay(kDravTransition);
  m.buttontel = k;
  m.blokArray[k] = 1;
}

bool allLit(Main& m) {
  for (int n = 1; n <= kLoopButtons; ++n)
    if (m.blokArray[n] != 1) return false;
  return true;
}

// The lit buttons are one stretch of the loop that grows at the end lit last. Its neighbour
// behind is lit already, so once two buttons are lit only the way onward is left.
void onL9ButtonClickEvent(Main& m, const Event& e) {
  m.playSound("sndBip");
  const int k = Main::numberAfter(e.currentTarget->name(), "button");
  if (k < 1 || k > kLoopButtons || m.blokArray[k] == 1) return;
  if (m.buttontel == 0) {
    lightButton(m, k);
  } else {
    m.rem2 = m.buttontel == kLoopButtons ? 1 : m.buttontel + 1;
    m.rem3 = m.buttontel == 1 ? kLoopButtons : m.buttontel - 1;
    if (k == m.rem2 || k == m.rem3)
      lightButton(m, k);
    else
      resetL9(m);
  }
  if (allLit(m)) m.levelsuccess = true;
}

void setUpLevel19(Main& m) {
  m.rem2 = 0;
  m.rem3 = 0;
  resetL9(m);
  for (int n = 1; n <= kLoopButtons; ++n)
    m.listen(m.obj(buttonName(n)), Ev::Press, kLoopHandler,
             [&m](const Event& e) { onL9ButtonClickEvent(m, e); });
}

void tearDownLevel19(Main& m) {
  for (int n = 1; n <= kLoopButtons; ++n) {
    m.unlisten(buttonName(n), Ev::Press, kLoopHandler);
    m.obj(buttonName(n)).setVisible(false);
  }
  m.obj("lv9zadiv").setVisible(false);
  m.obj("lv9arrows").setVisible(false);
}

std::vector<std::string> level19Names() {
  std::vector<std::string> names = {"lv9zadiv", "lv9arrows"};
  for (int n = 1; n <= kLoopButtons; ++n) names.push_back(buttonName(n));
  return names;
}

// ---- Level 38: paired blocks ----

constexpr int kRows = 7;
constexpr int kColumns = 5;
constexpr int kStride = 7;  // blokArray keeps seven places a row, two of them never used
constexpr int kBlockWidth = 122;
// The marking transition plays the block into its marked look, the game's DRAV colour, and
// stops there.
const char* const kMarking = "naardonker";
constexpr int kMarkedFrame = 12;
constexpr int kLoneBlock = 64;  // marked from the start, with no partner
const char* const kPairHandler = "onL38ButtonClickEvent";

// Each pair once, as two row-and-column numbers.
constexpr int kPairs[][2] = {{11, 52}, {12, 35}, {13, 25}, {14, 71}, {15, 54}, {21, 53},
                             {22, 74}, {23, 62}, {24, 45}, {31, 55}, {32, 73}, {33, 51},
                             {34, 75}, {41, 65}, {42, 44}, {43, 61}, {63, 72}};

// Blocks, their targets and balls are named by prefix, row and column: "blok64", "button64".
std::string cellName(int row, int column) { return std::to_string(row * 10 + column); }

int partner(int rc) {
  for (const auto& pair : kPairs) {
    if (pair[0] == rc) return pair[1];
    if (pair[1] == rc) return pair[0];
  }
  return rc;  // the lone block is its own
}

int& blockState(Main& m, int row, int column) { return m.blokArray[(row - 1) * kStride + (column - 1)]; }

void invertBlock(Main& m, int row, int column) {
  int& state = blockState(m, row, column);
  Clip& block = m.clip("blok" + cellName(row, column));
  if (state == 0) {
    state = 1;
    block.gotoAndPlay(kMarking);
  } else {
    state = 0;
    block.gotoAndStop(1);
  }
}

void invertBlock2(Main& m, int rc) { invertBlock(m, rc / 10, rc % 10); }

bool allMarked(Main& m) {
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column)
      if (blockState(m, row, column) != 1) return false;
  return true;
}

void showControls(Main& m, const char* picture, const char* area, bool shown) {
  m.obj(picture).setVisible(shown);
  m.obj(area).setVisible(shown);
}

// The partners of 52 and 54 are the top corner blocks, which the quit and hint controls cover:
// those step aside until the next tap, so that the marked corner can be tapped.
void openPair(Main& m, int k) {
  const int p = partner(k);
  invertBlock2(m, p);
  m.voorlaatsteklik = p;
  m.kliktel = 2;
  if (k == 52) showControls(m, "quit", "quitbutton", false);
  if (k == 54) showControls(m, "buttonhint", "buttonhintecht", false);
}

// The pair's partner tapped: the block of the first tap turns with it. Any other block: the first
// tap's mark goes, and this tap opens nothing.
void closePair(Main& m, int k) {
  if (k == m.voorlaatsteklik)
    invertBlock2(m, partner(k));
  else
    invertBlock2(m, m.voorlaatsteklik);
  m.kliktel = 0;
}

void onL38ButtonClickEvent(Main& m, const Event& e) {
  m.playSound("sndBip");
  const int k = Main::numberAfter(e.currentTarget->name(), "button");
  const int row = k / 10, column = k % 10;
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
  if (k == kLoneBlock) {
    m.clip("blok" + std::to_string(k)).gotoAndPlay(kMarking);
  } else {
    ++m.kliktel;
    showControls(m, "quit", "quitbutton", true);
    showControls(m, "buttonhint", "buttonhintecht", true);
    if (m.kliktel == 1)
      openPair(m, k);
    else
      closePair(m, k);
  }
  if (allMarked(m)) m.levelsuccess = true;
}

// Row 4 on the centre line and the seven rows over the screen's height; the block clear, its ball
// on it and its target listened to.
void setUpCell(Main& m, int row, int column) {
  const std::string rc = cellName(row, column);
  Clip& block = m.clip("blok" + rc);
  DisplayObject& target = m.obj("button" + rc);
  for (DisplayObject* o : {static_cast<DisplayObject*>(&block), &target}) {
    o->setHeight(m.blokhoogteb);
    o->setWidth(kBlockWidth);
    o->setY((row - 4) * m.blokhoogte);
  }
  block.gotoAndStop(1);
  DisplayObject& ball = m.obj("bal" + rc);
  ball.setX(block.x());
  ball.setY(block.y());
  ball.setVisible(true);
  blockState(m, row, column) = 0;
  m.listen(target, Ev::Press, kPairHandler, [&m](const Event& e) { onL38ButtonClickEvent(m, e); });
}

void setUpLevel38(Main& m) {
  m.kliktel = 0;
  m.voorlaatsteklik = 0;
  m.blokhoogte = (m.sceneschermhoogte * 2 + 6) / 7;  // the ceiling of 2H/7
  m.blokhoogteb = m.blokhoogte + 2;
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) setUpCell(m, row, column);
  blockState(m, kLoneBlock / 10, kLoneBlock % 10) = 1;
  m.clip("blok" + std::to_string(kLoneBlock)).gotoAndStop(kMarkedFrame);
  m.obj("lv10").setY(2 * m.blokhoogte);
}

void tearDownLevel38(Main& m) {
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column)
      m.unlisten("button" + cellName(row, column), Ev::Press, kPairHandler);
  m.obj("lv10").setVisible(false);
}

std::vector<std::string> level38Names() {
  std::vector<std::string> names = {"lv10"};
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column)
      for (const char* prefix : {"blok", "button", "bal"}) names.push_back(prefix + cellName(row, column));
  return names;
}

const HookRegistration level8(8, {setUpLevel8, nullptr, tearDownLevel8, level8Names()});
const HookRegistration level19(19, {setUpLevel19, nullptr, tearDownLevel19, level19Names()});
const HookRegistration level38(38, {setUpLevel38, nullptr, tearDownLevel38, level38Names()});

}  // namespace

}  // namespace drav
