// Levels 8, 19 and 38: taps switch tiles between two looks.
// Level 8: 75 tiles in five groups of 15; a first tap opens a tile, a further tap pushes it, and
// each group is solved by pushing its one tile with a DRAV centre.
// Level 19: 25 buttons joined by lines into one closed loop; they must be lit one after another
// along the loop, and a button off the loop's next step puts every light out.
// Level 38: a 7 x 5 grid of blocks joined in hidden pairs; a tap marks the tapped block's partner,
// and tapping that partner next completes the pair. Every block marked solves it.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "app/main.h"
#include "level/level_registry.h"
#include "levels/control_badges.h"

namespace drav {

namespace {

// Every tile, button and block is closed, unlit or clear on its first frame.
constexpr int kClear = 1;

// Where a board of the authored extent top .. bottom goes: unmoved while it clears the corner
// controls, which a phone with a large top cut-out brings down over its top row; else moved down
// below them, and shrunk about the centre only if the screen is too short for that.
struct Fit {
  double scale = 1, shift = 0;
};

Fit fitBelowControls(Main& m, double top, double bottom) {
  constexpr double kMargin = 6;
  DisplayObject& control = m.obj("buttonhintecht");  // the controls' touch areas, level with each other
  const double free = control.y() + control.height() / 2 + kMargin;
  Fit fit;
  if (top < free) {
    fit.scale = std::min(1.0, (m.sceneschermhoogte - kMargin - free) / (bottom - top));
    fit.shift = free - top * fit.scale;
  }
  return fit;
}

void applyFit(DisplayObject& o, const Fit& fit) {
  o.setY(fit.shift);
  o.setScaleX(fit.scale);
  o.setScaleY(fit.scale);
}

// A line authored along x, a hundred units long (levels 19 and 38), turned and stretched to run
// from one object's middle to another's.
constexpr double kLineLength = 100;

void stretchBetween(DisplayObject& line, const DisplayObject& from, const DisplayObject& to) {
  const double dx = to.x() - from.x(), dy = to.y() - from.y();
  line.setX(from.x());
  line.setY(from.y());
  line.setRotation(std::atan2(dy, dx) * 180 / std::numbers::pi);
  line.setScaleX(std::hypot(dx, dy) / kLineLength);
}

// ---- Level 8: push the tiles with a DRAV centre ----

constexpr int kGroups = 5;
constexpr int kTilesPerGroup = 15;
constexpr int kTiles = kGroups * kTilesPerGroup;
constexpr int kTargetTiles[kGroups] = {9, 22, 40, 55, 68};
// A tile's frames: 1 closed, "open" at 2 plays the opening and stops open; "push" dips an open
// tile and stops open again, so that a push never looks like a tile closing or opening anew;
// "miss" is the push of a plain tile, crossed out a moment, and stops open too.
constexpr const char* kOpening = "open";
constexpr const char* kPush = "push";
constexpr const char* kMiss = "miss";
constexpr int kPlainCentre = 1;
constexpr int kDravCentre = 2;
constexpr int kSolvedCentre = 3;
// Each group's top-left tile, as authored; a group is three tiles wide and five high.
constexpr double kGroupOrigin[kGroups][2] = {{-260, -237}, {-56, -237}, {148, -237}, {-158, 83}, {46, 83}};
constexpr double kTilePitch = 56;
// The board's authored extent, group panels and the count below them included.
constexpr double kBoardTop = -272;
constexpr double kBoardBottom = 398;
// The solved flags by name, group 1 .. 5.
constexpr const char* kGroupSolvedNames[kGroups] = {"b1state", "b2state", "b3state", "b4state", "b5state"};

std::string tileName(int k) { return "b" + std::to_string(k); }

class PushTiles : public Level {
 public:
  using Level::Level;

  void setUp() override {
    bstate.fill(false);
    layOutBoard();
    for (int k = 1; k <= kTiles; ++k) {
      m.clip(tileName(k)).gotoAndStop(kClear);
      showCentre(k, kPlainCentre);
      listen(m.obj(tileName(k)), Ev::Press, "onL8TileClickEvent",
             [this](const Event& e) { onL8TileClickEvent(e); });
    }
    for (int target : kTargetTiles) showCentre(target, kDravCentre);
    showSolvedCount();
  }

  void tearDown() override { m.obj("lv42").setVisible(false); }

  void describeFields(FieldTable& t) override {
    for (int g = 1; g <= kGroups; ++g) t.add(kGroupSolvedNames[g - 1], groupSolved(g));
  }

 private:
  void onL8TileClickEvent(const Event& e) {
    m.playSound("sndBip");
    const int k = Main::numberAfter(e.currentTarget->name(), "b");
    if (k < 1 || k > kTiles) return;
    Clip& tile = m.clip(tileName(k));
    // The first tap only opens the tile, a target tile too.
    if (tile.currentFrame() == kClear) {
      tile.gotoAndPlay(kOpening);
      // The ball comes in afresh as its tile opens, with the fingertip that presses it.
      const int group = (k - 1) / kTilesPerGroup + 1;
      if (k == kTargetTiles[group - 1] && !groupSolved(group)) {
        showCentre(k, kPlainCentre);
        showCentre(k, kDravCentre);
      }
    } else
      pushTile(k);
  }

  void layOutBoard() {
    const Fit fit = fitBelowControls(m, kBoardTop, kBoardBottom);
    for (int k = 1; k <= kTiles; ++k) {
      const int group = (k - 1) / kTilesPerGroup, i = (k - 1) % kTilesPerGroup;
      DisplayObject& tile = m.obj(tileName(k));
      applyFit(tile, fit);
      tile.setX((kGroupOrigin[group][0] + kTilePitch * (i % 3)) * fit.scale);
      tile.setY((kGroupOrigin[group][1] + kTilePitch * (i / 3)) * fit.scale + fit.shift);
    }
    applyFit(m.obj("lv42"), fit);
  }

  // A push is judged within the tile's own group: its target solves it, any other tile undoes it.
  void pushTile(int k) {
    const int group = (k - 1) / kTilesPerGroup + 1;
    const int target = kTargetTiles[group - 1];
    m.clip(tileName(k)).gotoAndPlay(k == target ? kPush : kMiss);
    groupSolved(group) = k == target;
    if (k == target) {
      showGroupCentres(group, kSolvedCentre);
    } else {
      showGroupCentres(group, kPlainCentre);
      showCentre(target, kDravCentre);
    }
    showSolvedCount();
    for (int g = 1; g <= kGroups; ++g)
      if (!groupSolved(g)) return;
    m.obj("lv42").setVisible(false);
    m.levelsuccess = true;
  }

  // The centre shows through an open tile; a tile whose art lacks one changes nothing.
  void showCentre(int k, int frame) {
    if (Clip* centre = m.clip(tileName(k)).findAs<Clip>("bol")) centre->gotoAndStop(frame);
  }

  void showSolvedCount() {
    const int solved = static_cast<int>(std::count(bstate.begin(), bstate.end(), true));
    m.text("lv8count").setText(std::to_string(solved) + " / " + std::to_string(kGroups));
    m.clip("lv8slots").gotoAndStop(solved + 1);
  }

  void showGroupCentres(int group, int frame) {
    for (int i = 1; i <= kTilesPerGroup; ++i) showCentre((group - 1) * kTilesPerGroup + i, frame);
  }

  // b1state .. b5state: group 1 .. 5 is solved.
  bool& groupSolved(int group) { return bstate[group - 1]; }

  std::array<bool, kGroups> bstate{};
};

constexpr Names kNames8[] = {
    {"lv42"}, {"lv8count"}, {"lv8slots"}, {"b", 1, kTiles}, {"b", 1, kTiles, 0, "/bol"}};
constexpr FrameUse kFrames8[] = {{{"b", 1, kTiles}, nullptr, kClear},
                                 {{"b", 1, kTiles}, kOpening},
                                 {{"b", 1, kTiles}, kPush},
                                 {{"b", 1, kTiles}, kMiss},
                                 {{"b", 1, kTiles, 0, "/bol"}, nullptr, kSolvedCentre},
                                 {{"lv8slots"}, nullptr, kGroups + 1}};
const LevelRegistration level8(8, {makeLevel<PushTiles>, {kNames8, kFrames8}, {}});

// ---- Level 19: light the buttons along the loop ----

constexpr int kLoopButtons = 25;
constexpr const char* kDravTransition = "naardrav";
constexpr int kLinkDark = 1;
constexpr int kLinkLit = 2;
constexpr const char* kMissCross = "mis";
// The loop's authored extent, its count below it included.
constexpr double kLoopTop = -252;
constexpr double kLoopBottom = 380;

std::string buttonName(int n) { return "button" + std::to_string(n); }
std::string linkName(int n) { return "link" + std::to_string(n); }  // from button n to the next
int nextOnLoop(int n) { return n == kLoopButtons ? 1 : n + 1; }

class LoopButtons : public Level {
 public:
  using Level::Level;

  void setUp() override {
    rem2 = 0;
    rem3 = 0;
    const Fit fit = fitBelowControls(m, kLoopTop, kLoopBottom);
    applyFit(m.obj("lv9zadiv"), fit);
    applyFit(m.obj("lv9arrows"), fit);
    m.obj("lv9arrows").setY(fit.shift + kCountY * fit.scale);
    for (int n = 1; n <= kLoopButtons; ++n) placeLink(n);
    m.clip("lv9miss").gotoAndStop(kClear);
    // The marks lie over the buttons and let every touch through to them.
    m.obj("lv9miss").setTouchable(false);
    m.obj("lv9end").setTouchable(false);
    resetL9();
    for (int n = 1; n <= kLoopButtons; ++n)
      listen(m.obj(buttonName(n)), Ev::Press, "onL9ButtonClickEvent",
             [this](const Event& e) { onL9ButtonClickEvent(e); });
  }

  void tearDown() override {
    for (int n = 1; n <= kLoopButtons; ++n) m.obj(buttonName(n)).setVisible(false);
    m.obj("lv9zadiv").setVisible(false);
    m.obj("lv9arrows").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("buttontel", buttontel);
    t.add("rem2", rem2);
    t.add("rem3", rem3);
    t.add("blokArray", blokArray);
  }

 private:
  static constexpr double kCountY = 350;

  // The lit buttons are one stretch of the loop that grows at the end lit last. Its neighbour
  // behind is lit already, so once two buttons are lit only the way onward is left.
  void onL9ButtonClickEvent(const Event& e) {
    m.playSound("sndBip");
    const int k = Main::numberAfter(e.currentTarget->name(), "button");
    if (k < 1 || k > kLoopButtons || blokArray[k] == 1) return;
    if (buttontel == 0) {
      lightButton(k);
    } else {
      rem2 = buttontel == kLoopButtons ? 1 : buttontel + 1;
      rem3 = buttontel == 1 ? kLoopButtons : buttontel - 1;
      if (k == rem2 || k == rem3) {
        lightButton(k);
      } else {
        resetL9();
        showMiss(k);
      }
    }
    showProgress();
    if (allLit()) m.levelsuccess = true;
  }

  // Every light out: the loop may be started again from any button.
  void resetL9() {
    buttontel = 0;
    for (int n = 1; n <= kLoopButtons; ++n) {
      m.clip(buttonName(n)).gotoAndStop(kClear);
      blokArray[n] = 0;
    }
    showProgress();
  }

  void lightButton(int k) {
    m.clip(buttonName(k)).gotoAndPlay(kDravTransition);
    buttontel = k;
    blokArray[k] = 1;
  }

  // The line from button n to the next, drawn from one's middle to the other's.
  void placeLink(int n) {
    stretchBetween(m.obj(linkName(n)), m.obj(buttonName(n)), m.obj(buttonName(nextOnLoop(n))));
  }

  // The lines between lit buttons lit, a ring on the end lit last, and the count.
  void showProgress() {
    int lit = 0;
    for (int n = 1; n <= kLoopButtons; ++n) {
      lit += blokArray[n];
      const bool both = blokArray[n] == 1 && blokArray[nextOnLoop(n)] == 1;
      m.clip(linkName(n)).gotoAndStop(both ? kLinkLit : kLinkDark);
    }
    DisplayObject& end = m.obj("lv9end");
    end.setVisible(buttontel != 0 && lit < kLoopButtons);
    if (buttontel != 0) {
      end.setX(m.obj(buttonName(buttontel)).x());
      end.setY(m.obj(buttonName(buttontel)).y());
    }
    m.text("lv9count").setText(std::to_string(lit) + " / " + std::to_string(kLoopButtons));
  }

  // A tap out of turn: a cross on the button tapped, as the lights go out.
  void showMiss(int k) {
    Clip& miss = m.clip("lv9miss");
    miss.setX(m.obj(buttonName(k)).x());
    miss.setY(m.obj(buttonName(k)).y());
    miss.gotoAndPlay(kMissCross);
  }

  bool allLit() {
    for (int n = 1; n <= kLoopButtons; ++n)
      if (blokArray[n] != 1) return false;
    return true;
  }

  int buttontel = 0;                              // the button lit last, 0 while none is lit
  int rem2 = 0;                                   // the loop's next button onward from it
  int rem3 = 0;                                   // and the one behind it
  std::array<int, kLoopButtons + 1> blokArray{};  // 1 for each lit button, by button number
};

constexpr Names kNames19[] = {{"lv9zadiv"},
                              {"lv9arrows"},
                              {"lv9end"},
                              {"lv9miss"},
                              {"lv9count"},
                              {"button", 1, kLoopButtons},
                              {"link", 1, kLoopButtons}};
constexpr FrameUse kFrames19[] = {{{"button", 1, kLoopButtons}, nullptr, kClear},
                                  {{"button", 1, kLoopButtons}, kDravTransition},
                                  {{"link", 1, kLoopButtons}, nullptr, kLinkLit},
                                  {{"lv9miss"}, kMissCross}};
const LevelRegistration level19(19, {makeLevel<LoopButtons>, {kNames19, kFrames19}, {}});

// ---- Level 38: paired blocks ----

constexpr int kRows = 7;
constexpr int kColumns = 5;
constexpr int kStride = 7;  // blokArray keeps seven places a row, two of them never used
constexpr int kBlockWidth = 122;
// The marking transition plays the block into its marked look, the game's DRAV colour, and
// stops there.
constexpr const char* kMarking = "naardonker";
constexpr int kMarkedFrame = 12;
constexpr int kLoneBlock = 64;      // marked from the start, with no partner
constexpr int kTicked = 2;          // a ball's tick, on a block whose pair is done
constexpr double kDoneAlpha = 0.5;  // a block whose pair is done rests paler than one to tap

// Each pair once, as two row-and-column numbers.
constexpr int kPairs[][2] = {{11, 52}, {12, 35}, {13, 25}, {14, 71}, {15, 54}, {21, 53},
                             {22, 74}, {23, 62}, {24, 45}, {31, 55}, {32, 73}, {33, 51},
                             {34, 75}, {41, 65}, {42, 44}, {43, 61}, {63, 72}};

// Blocks, their targets and balls are named by prefix, row and column: "blok64", "button64".
std::string cellName(int row, int column) { return std::to_string(row * 10 + column); }
std::string blockName(int rc) { return "blok" + std::to_string(rc); }

int partner(int rc) {
  for (const auto& pair : kPairs) {
    if (pair[0] == rc) return pair[1];
    if (pair[1] == rc) return pair[0];
  }
  return rc;  // the lone block is its own
}

class PairedBlocks : public Level {
 public:
  using Level::Level;

  void setUp() override {
    kliktel = 0;
    voorlaatsteklik = 0;
    m.blokhoogte = (m.sceneschermhoogte * 2 + 6) / 7;  // the ceiling of 2H/7
    m.blokhoogteb = m.blokhoogte + 2;
    for (int row = 1; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column) setUpCell(row, column);
    blockState(kLoneBlock / 10, kLoneBlock % 10) = 1;
    m.clip(blockName(kLoneBlock)).gotoAndStop(kMarkedFrame);
    m.obj("lv10").setY(2 * m.blokhoogte);
    for (const char* mark : {"lv38tie", "lv38from", "lv38to"}) m.obj(mark).setTouchable(false);
    placeControlBadges(m);
    showPairs();
  }

  void step() override { followHintButton(m); }

  void tearDown() override {
    m.obj("lv10").setVisible(false);
    hideControlBadges(m);
  }

  void describeFields(FieldTable& t) override {
    t.add("kliktel", kliktel);
    t.add("voorlaatsteklik", voorlaatsteklik);
    t.add("blokArray", blokArray);
  }

 private:
  // Row 4 on the centre line and the seven rows over the screen's height; the block clear, its
  // ball on it and its target listened to.
  void setUpCell(int row, int column) {
    const std::string rc = cellName(row, column);
    Clip& block = m.clip("blok" + rc);
    DisplayObject& target = m.obj("button" + rc);
    for (DisplayObject* o : {static_cast<DisplayObject*>(&block), &target}) {
      o->setHeight(m.blokhoogteb);
      o->setWidth(kBlockWidth);
      o->setY((row - 4) * m.blokhoogte);
    }
    block.gotoAndStop(kClear);
    DisplayObject& ball = m.obj("bal" + rc);
    ball.setX(block.x());
    ball.setY(block.y());
    ball.setVisible(true);
    blockState(row, column) = 0;
    listen(target, Ev::Press, "onL38ButtonClickEvent", [this](const Event& e) { onL38ButtonClickEvent(e); });
  }

  void onL38ButtonClickEvent(const Event& e) {
    m.playSound("sndBip");
    const int k = Main::numberAfter(e.currentTarget->name(), "button");
    const int row = k / 10, column = k % 10;
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
    if (k == kLoneBlock) {
      m.clip(blockName(k)).gotoAndPlay(kMarking);
    } else {
      ++kliktel;
      showControls("quit", "quitbutton", true);
      showControls("buttonhint", "buttonhintecht", true);
      if (kliktel == 1)
        openPair(k);
      else
        closePair(k);
    }
    placeControlBadges(m);
    showPairs();
    if (allMarked()) m.levelsuccess = true;
  }

  // A block whose pair is done is ticked and paler, the lone block too, and the count says how
  // many pairs are done. While a pair is open, the block tapped first is ringed, its partner beats
  // at full colour, and a line ties the two.
  void showPairs() {
    const bool open = kliktel == 2;
    int done = 0;
    for (int row = 1; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column) {
        const int rc = row * 10 + column;
        const bool ticked = blockState(row, column) == 1 && !(open && rc == voorlaatsteklik);
        done += ticked && rc != kLoneBlock;
        m.clip("bal" + cellName(row, column)).gotoAndStop(ticked ? kTicked : kClear);
        m.obj(blockName(rc)).setAlpha(ticked ? kDoneAlpha : 1);
      }
    m.text("lv38count").setText(std::to_string(done / 2) + " / " + std::to_string(std::size(kPairs)));
    for (const char* mark : {"lv38tie", "lv38from", "lv38to"}) m.obj(mark).setVisible(open);
    if (!open) return;
    const DisplayObject& from = m.obj(blockName(partner(voorlaatsteklik)));
    const DisplayObject& to = m.obj(blockName(voorlaatsteklik));
    ringBlock(m.obj("lv38from"), from);
    ringBlock(m.obj("lv38to"), to);
    stretchBetween(m.obj("lv38tie"), from, to);
  }

  static void ringBlock(DisplayObject& ring, const DisplayObject& block) {
    ring.setX(block.x());
    ring.setY(block.y());
    ring.setScaleY(block.scaleY());
  }

  // The partners of 52 and 54 are the top corner blocks, which the quit and hint controls cover:
  // those step aside until the next tap, so that the marked corner can be tapped.
  void openPair(int k) {
    const int p = partner(k);
    invertBlock2(p);
    voorlaatsteklik = p;
    kliktel = 2;
    if (k == 52) showControls("quit", "quitbutton", false);
    if (k == 54) showControls("buttonhint", "buttonhintecht", false);
  }

  // The pair's partner tapped: the block of the first tap turns with it. Any other block: the
  // first tap's mark goes, and this tap opens nothing.
  void closePair(int k) {
    if (k == voorlaatsteklik)
      invertBlock2(partner(k));
    else
      invertBlock2(voorlaatsteklik);
    kliktel = 0;
  }

  void showControls(const char* picture, const char* area, bool shown) {
    m.obj(picture).setVisible(shown);
    m.obj(area).setVisible(shown);
  }

  void invertBlock(int row, int column) {
    int& state = blockState(row, column);
    Clip& block = m.clip("blok" + cellName(row, column));
    if (state == 0) {
      state = 1;
      block.gotoAndPlay(kMarking);
    } else {
      state = 0;
      block.gotoAndStop(kClear);
    }
  }

  void invertBlock2(int rc) { invertBlock(rc / 10, rc % 10); }

  bool allMarked() {
    for (int row = 1; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column)
        if (blockState(row, column) != 1) return false;
    return true;
  }

  int& blockState(int row, int column) { return blokArray[(row - 1) * kStride + (column - 1)]; }

  int kliktel = 0;          // taps into the current pair: 2 while a pair is open, else 0
  int voorlaatsteklik = 0;  // the block the first tap of a pair marked, as row and column (11 .. 75)
  std::array<int, kRows * kStride> blokArray{};  // 1 for each marked block
};

constexpr Names kNames38[] = {{"lv10"},
                              {"lv38count"},
                              {"lv38tie"},
                              {"lv38from"},
                              {"lv38to"},
                              {kQuitBadge},
                              {kHintBadge},
                              {"blok", 1, kRows, kColumns},
                              {"button", 1, kRows, kColumns},
                              {"bal", 1, kRows, kColumns}};
constexpr FrameUse kFrames38[] = {{{"bal", 1, kRows, kColumns}, nullptr, kTicked},
                                  {{"blok", 1, kRows, kColumns}, nullptr, kClear},
                                  {{"blok", kLoneBlock, kLoneBlock}, nullptr, kMarkedFrame},
                                  {{"blok", 1, kRows, kColumns}, kMarking}};
const LevelRegistration level38(38, {makeLevel<PairedBlocks>, {kNames38, kFrames38}, {}});

}  // namespace

}  // namespace drav
