// Levels 15, 16, 20 and 35: a path built tap by tap over objects that touch.
// Level 15: thirteen balls; every step onto a neighbour of the path's last ball flips it, and the
// level is solved when all are lit. Level 16: 35 blocks around the screen, to be tapped in the
// order of one path; a wrong tap starts it afresh. Level 20: 25 cells in the shape of "20", one
// path over all of them from the flashing cell. Level 35: 39 pipe pieces turned until they form
// one pipe; then the water runs and rises.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// The turns of a piece to the title word's colour and to dark, which the balls, blocks and cells
// all have.
constexpr const char* kToDrav = "naardrav";
constexpr const char* kToDark = "naardonker";

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// A symmetric neighbour table: entry N lists the neighbours of object N (entry 0 unused).
using Neighbours = std::vector<std::vector<int>>;

bool touches(const Neighbours& table, int from, int to) {
  if (from < 1 || from >= static_cast<int>(table.size())) return false;
  const std::vector<int>& near = table[static_cast<size_t>(from)];
  return std::find(near.begin(), near.end(), to) != near.end();
}

// The mark on the last object of the path, so that the player sees where it ends.
constexpr const char* kPathEnd = "padeinde";

// What the four levels share: a numbered family of objects that each answer a press.
class NeighbourPathLevel : public Level {
 public:
  using Level::Level;

  void describeFields(FieldTable& t) override { t.add("klikbut", klikbut); }

 protected:
  // Each object of a family listens to its press under one handler that learns which was touched.
  void listenToFamily(const char* prefix, int count, const char* key, const std::function<void(int)>& onTap) {
    for (int n = 1; n <= count; ++n) {
      listen(m.obj(numbered(prefix, n)), Ev::Press, key,
             [prefix, onTap](const Event& e) { onTap(Main::numberAfter(e.currentTarget->name(), prefix)); });
    }
  }

  void bip() { m.playSound("sndBip"); }

  int klikbut = 0;  // the object tapped last
};

// Levels 15 and 20: a path over a family of objects that light up, with a mark on its last one.
template <int Count>
class LitPath : public NeighbourPathLevel {
 public:
  LitPath(Main& main, const char* prefix, const char* decoration)
      : NeighbourPathLevel(main), prefix_(prefix), decoration_(decoration) {}

  void tearDown() override {
    for (int n = 1; n <= Count; ++n) m.obj(numbered(prefix_, n)).setVisible(false);
    hidePathEnd();
    m.obj(decoration_).setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    NeighbourPathLevel::describeFields(t);
    t.add("buttontel", buttontel);
    t.add("blokArray", blokArray);
  }

 protected:
  int& lit(int n) { return blokArray[static_cast<size_t>(n)]; }
  bool allLit() const {
    return std::all_of(blokArray.begin() + 1, blokArray.end(), [](int s) { return s == 1; });
  }

  // Hidden until the path has an end; it lets taps through to the object under it.
  void hidePathEnd() {
    m.obj(kPathEnd).setVisible(false);
    m.obj(kPathEnd).setTouchable(false);
  }

  // The mark on the path's last object, or hidden while the path is empty.
  void markPathEnd() {
    DisplayObject& mark = m.obj(kPathEnd);
    mark.setVisible(buttontel != 0);
    if (buttontel == 0) return;
    DisplayObject& end = m.obj(numbered(prefix_, buttontel));
    mark.setX(end.x());
    mark.setY(end.y());
  }

  int buttontel = 0;                       // the path's last object, 0 while the path is empty
  std::array<int, Count + 1> blokArray{};  // 1 for a lit object (entry 0 unused)

 private:
  const char* prefix_;
  const char* decoration_;
};

// ---- Level 15: toggle path of 13 balls ----

constexpr int kBalls = 13;
const char* const kBallHandler = "onL15BallClickEvent";
constexpr const char* kBallDark = "donker";

const Neighbours kBallNeighbours = {{},
                                    {4},
                                    {4, 5},
                                    {5},
                                    {1, 2, 6, 7},
                                    {2, 3, 7, 8},
                                    {4, 9},
                                    {4, 5, 9, 10},
                                    {5, 10},
                                    {6, 7, 11, 12},
                                    {7, 8, 12, 13},
                                    {9},
                                    {9, 10},
                                    {10}};

// The lines between neighbours: faint, leading on from the path's end, walked.
constexpr int kLinkFaint = 1;
constexpr int kLinkOnward = 2;
constexpr int kLinkWalked = 3;

class BallPath : public LitPath<kBalls> {
 public:
  explicit BallPath(Main& main) : LitPath(main, "b", "lv7") {}

  void setUp() override {
    buttontel = 0;
    klikbut = 0;
    for (int k = 1; k <= kBalls; ++k) {
      m.clip(numbered("b", k)).gotoAndStop(kBallDark);
      lit(k) = 0;
    }
    layLinks();
    hidePathEnd();
    showProgress();
    listenToFamily("b", kBalls, kBallHandler, [this](int k) { onL15BallClickEvent(k); });
  }
  void tearDown() override {
    LitPath::tearDown();
    for (size_t i = 0; i < links_.size(); ++i) m.obj(link(i)).setVisible(false);
    m.obj("teller").setVisible(false);
  }

 private:
  void onL15BallClickEvent(int k) {
    if (k < 1 || k > kBalls) return;
    bip();
    klikbut = k;
    if (buttontel == 0 || touches(kBallNeighbours, buttontel, k)) {
      lit(k) = lit(k) == 1 ? 0 : 1;
      playBallColour(k);
      walk(buttontel, k);
      buttontel = k;
      markPathEnd();
      showProgress();
    } else {
      // Not a step: the last ball shows itself again, so the player sees where the path ends.
      playBallColour(buttontel);
    }
    if (allLit()) m.levelsuccess = true;
  }

  void playBallColour(int k) { m.clip(numbered("b", k)).gotoAndPlay(lit(k) == 1 ? kToDrav : kToDark); }

  // One line for each pair of neighbours, in the order of the table, laid from ball to ball.
  void layLinks() {
    links_.clear();
    for (int a = 1; a <= kBalls; ++a)
      for (int b : kBallNeighbours[static_cast<size_t>(a)])
        if (a < b) links_.push_back({a, b, false});
    for (size_t i = 0; i < links_.size(); ++i) {
      const DisplayObject& from = m.obj(numbered("b", links_[i].a));
      const DisplayObject& to = m.obj(numbered("b", links_[i].b));
      DisplayObject& line = m.obj(link(i));
      line.setX((from.x() + to.x()) / 2);
      line.setY((from.y() + to.y()) / 2);
      // The line runs down to the right; one that runs down to the left is its mirror image.
      line.setScaleX((to.x() - from.x()) * (to.y() - from.y()) > 0 ? 1 : -1);
      line.setTouchable(false);
    }
  }

  void walk(int from, int to) {
    for (Link& l : links_)
      if ((l.a == from && l.b == to) || (l.a == to && l.b == from)) l.walked = true;
  }

  // The walked lines, the lines on from the path's end, and the count of lit balls.
  void showProgress() {
    for (size_t i = 0; i < links_.size(); ++i) {
      const Link& l = links_[i];
      const bool onward = buttontel != 0 && (l.a == buttontel || l.b == buttontel);
      m.clip(link(i)).gotoAndStop(l.walked ? kLinkWalked : onward ? kLinkOnward : kLinkFaint);
    }
    const auto shown = std::count(blokArray.begin() + 1, blokArray.end(), 1);
    m.text("teller").setText(std::to_string(shown) + " / " + std::to_string(kBalls));
  }

  static std::string link(size_t i) { return numbered("lijn", static_cast<int>(i) + 1); }

  struct Link {
    int a, b;     // its two balls, a < b
    bool walked;  // the path has run along it
  };
  std::vector<Link> links_;
};

// ---- Level 16: the numbered path around the screen ----

constexpr int kBlocks = 35;
constexpr int kStartNumber = 16;  // the number the first block shows; the others count on from it
constexpr int kBlockWidth = 122;
constexpr int kTopRowFirst = 14;  // once this many are tapped, the next block is in the top row
constexpr int kTopRowDone = 19;
const char* const kBlockHandler = "onL16ButtonClickEvent";
constexpr int kBlockPlain = 1;
constexpr int kTopLeftBlock = 15;
constexpr int kTopRightBlock = 19;
constexpr double kDotMargin = 6;  // room kept around a moved dot
constexpr const char* kWipeCleared = "wis";
constexpr const char* kWipeRefused = "fout";
constexpr double kDotDim = 0.4;  // a stop that cannot come next

// The row of each block, -3 (top) to 3 (bottom); entry 0 unused.
constexpr std::array<int, kBlocks + 1> kBlockRow = {0, -1, 0,  1,  2,  3,  3,  3,  3,  3,  2,  1,
                                                    0, -1, -2, -3, -3, -3, -3, -3, -2, -2, -1, 0,
                                                    1, 2,  2,  2,  1,  0,  -1, -2, -2, -1, 0,  1};

class BlockPath : public NeighbourPathLevel {
 public:
  using NeighbourPathLevel::NeighbourPathLevel;

  void setUp() override {
    kliktel = 0;
    klikbut = 0;
    m.blokhoogte = (2 * m.sceneschermhoogte + 6) / 7;  // the ceiling of 2H/7
    m.blokhoogteb = m.blokhoogte + 2;
    for (int n = 1; n <= kBlocks; ++n) placeBlock(n);
    m.obj("lv15").setY(-m.blokhoogte);
    clearOfControl(kTopLeftBlock, "quit");
    clearOfControl(kTopRightBlock, "buttonhint");
    markStart();
    showWay();
    listenToFamily("button", kBlocks, kBlockHandler, [this](int k) { onL16ButtonClickEvent(k); });
  }

  void tearDown() override {
    m.hintbuttonheld = false;
    m.obj("lv15").setVisible(false);
    m.obj("teller").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    NeighbourPathLevel::describeFields(t);
    t.add("kliktel", kliktel);
  }

 private:
  void placeBlock(int n) {
    for (const char* prefix : {"blok", "button"}) {
      DisplayObject& o = m.obj(numbered(prefix, n));
      o.setHeight(m.blokhoogteb);
      o.setWidth(kBlockWidth);
      o.setY(kBlockRow[static_cast<size_t>(n)] * m.blokhoogte);
    }
    DisplayObject& block = m.obj(numbered("blok", n));
    if (n >= 2) {
      DisplayObject& ball = m.obj(numbered("bal", n));
      ball.setX(block.x());
      ball.setY(block.y());
      ball.setVisible(true);
      if (Text* number = m.objIn(numbered("bal", n), "nr").asText())
        number->setText(std::to_string(kStartNumber + n - 1));
    }
    m.clip(numbered("blok", n)).gotoAndStop(kBlockPlain);
  }

  void onL16ButtonClickEvent(int k) {
    if (k < 1 || k > kBlocks) return;
    bip();
    klikbut = k;
    if (k != kliktel + 1) {
      // Every wrong tap starts the path afresh and brings the controls back, even before the hint
      // button's delay has run out.
      const int cleared = kliktel;
      resetBlocks();
      showTopControls(true);
      showReset(cleared, k);
      markStart();
      showWay();
      return;
    }
    m.clip(numbered("blok", k)).gotoAndPlay(kToDark);
    ++kliktel;
    markStart();
    showWay();
    if (kliktel == kTopRowFirst) showTopControls(false);
    if (kliktel == kTopRowDone) showTopControls(true);
    if (kliktel == kBlocks) m.levelsuccess = true;
  }

  // The top corner blocks lie under the quit and hint controls: their dot moves to the larger
  // free part of the block, above or below the control (and below a top cut-out), and shrinks
  // to fit it, so that the block still shows it is a stop of the path.
  void clearOfControl(int n, const char* control) {
    DisplayObject& ball = m.obj(numbered("bal", n));
    DisplayObject& dot = m.objIn(numbered("bal", n), "stip");
    const Rect c = m.obj(control).globalBounds();
    const double top = ball.globalToLocal({c.x, c.y}).y;
    const double bottom = ball.globalToLocal({c.x, c.bottom()}).y;
    const double half = m.blokhoogteb / 2.0;
    const double blockTop = std::max(-half, ball.globalToLocal({0, static_cast<double>(m.topcutout)}).y);
    dot.setY(0);
    dot.setScaleX(1);
    dot.setScaleY(1);
    const double radius = dot.height() / 2;
    if (c.empty || top > radius || bottom < -radius) return;
    const double above = top - blockTop;
    const double below = half - bottom;
    const double room = std::max(above, below);
    dot.setY(above > below ? blockTop + above / 2 : bottom + below / 2);
    const double scale = std::clamp(room / (2 * radius + kDotMargin), 0.0, 1.0);
    dot.setScaleX(scale);
    dot.setScaleY(scale);
  }

  // The blocks of the cleared path fade from dark, and the block tapped out of turn shakes.
  void showReset(int cleared, int tapped) {
    for (int n = 1; n <= cleared; ++n) playWipe(n, kWipeCleared);
    playWipe(tapped, kWipeRefused);
  }
  void playWipe(int n, const char* label) {
    if (Clip* wipe = m.objIn(numbered("blok", n), "wis").asClip()) wipe->gotoAndPlay(label);
  }

  // The dots of the untapped blocks beside the path's last block stay bright, the only places the
  // next stop can be; the rest dim, so an empty path leaves the start alone to call. The count of
  // blocks in the path stands on its last block.
  void showWay() {
    for (int n = 2; n <= kBlocks; ++n) m.obj(numbered("bal", n)).setAlpha(beside(kliktel, n) ? 1 : kDotDim);
    DisplayObject& count = m.obj("teller");
    count.setVisible(kliktel != 0);
    count.setTouchable(false);
    if (kliktel == 0) return;
    const DisplayObject& last = m.obj(numbered("blok", kliktel));
    count.setX(last.x());
    count.setY(last.y() + m.blokhoogte * 0.3);
    m.text("teller").setText(std::to_string(kliktel) + " / " + std::to_string(kBlocks));
  }
  bool beside(int last, int n) {
    if (last == 0 || n <= last) return false;
    const int rows = std::abs(kBlockRow[static_cast<size_t>(last)] - kBlockRow[static_cast<size_t>(n)]);
    const double cols = std::abs(m.obj(numbered("blok", last)).x() - m.obj(numbered("blok", n)).x());
    return rows + std::lround(cols / kBlockWidth) == 1;
  }

  // The start's ring calls for the first tap while the path is empty.
  void markStart() { m.objIn("lv15", "ring").setVisible(kliktel == 0); }

  void resetBlocks() {
    for (int n = 1; n <= kBlocks; ++n) m.clip(numbered("blok", n)).gotoAndStop(kBlockPlain);
    kliktel = 0;
  }

  void showTopControls(bool shown) {
    for (const char* name : {"quit", "quitbutton", "buttonhint", "buttonhintecht"})
      m.obj(name).setVisible(shown);
    // While the top row is being tapped, the hint button must not come back on its own.
    m.hintbuttonheld = !shown;
  }

  int kliktel = 0;  // blocks tapped in order so far
};

// ---- Level 20: one path through all 25 cells, from the flashing cell ----

constexpr int kCells = 25;
const char* const kCellHandler = "onL20CellClickEvent";
constexpr int kCellPlain = 1;
constexpr const char* kStartFlashing = "flikker";
constexpr const char* kStartCalling = "roep";

const Neighbours kCellNeighbours = {{},
                                    {4, 5, 8, 9, 11, 12},
                                    {3, 6},
                                    {2, 7},
                                    {1, 5, 8},
                                    {1, 4, 9},
                                    {2},
                                    {3, 8, 10},
                                    {1, 4, 7, 11},
                                    {1, 5, 12},
                                    {7, 13},
                                    {1, 8, 12, 14, 15},
                                    {1, 9, 11, 15, 16},
                                    {10, 17},
                                    {11, 15, 18},
                                    {11, 12, 14, 16, 18, 19},
                                    {12, 15, 19},
                                    {13, 20, 21},
                                    {14, 15, 19, 23, 24},
                                    {15, 16, 18, 24, 25},
                                    {17, 21},
                                    {17, 20, 22},
                                    {21, 23},
                                    {18, 22, 24},
                                    {18, 19, 23, 25},
                                    {19, 24}};

class CellPath : public LitPath<kCells> {
 public:
  explicit CellPath(Main& main) : LitPath(main, "button", "lv20") {}

  void setUp() override {
    buttontel = 0;
    klikbut = 0;
    clearCells();
    hidePathEnd();
    for (int n = 1; n <= kCells; ++n) m.obj(numbered("button", n)).setVisible(true);
    listenToFamily("button", kCells, kCellHandler, [this](int k) { onL20CellClickEvent(k); });
    m.clip("button1").gotoAndPlay(kStartFlashing);
    showCount();
  }
  void tearDown() override {
    LitPath::tearDown();
    m.obj("teller").setVisible(false);
  }

 private:
  void onL20CellClickEvent(int k) {
    if (k < 1 || k > kCells) return;
    bip();
    klikbut = k;
    if (lit(1) == 0) {
      if (k == 1) {
        lightCell(1);
      } else {
        m.clip(numbered("button", k)).gotoAndPlay(kToDark);
        buttontel = 0;
        // The path can only begin on the flashing cell: it swells to say so.
        m.clip("button1").gotoAndPlay(kStartCalling);
      }
    } else if (lit(k) == 0) {
      if (touches(kCellNeighbours, buttontel, k)) {
        lightCell(k);
      } else {
        // A jump: the attempt is over; the cell tapped shows the mistake and the start flashes again.
        clearCells();
        m.clip(numbered("button", k)).gotoAndPlay(kToDark);
        m.clip("button1").gotoAndPlay(kStartFlashing);
        buttontel = 0;
        markPathEnd();
      }
    }
    showCount();
    if (allLit()) m.levelsuccess = true;
  }

  void showCount() {
    const auto shown = std::count(blokArray.begin() + 1, blokArray.end(), 1);
    m.text("teller").setText(std::to_string(shown) + " / " + std::to_string(kCells));
  }

  void lightCell(int k) {
    lit(k) = 1;
    m.clip(numbered("button", k)).gotoAndPlay(kToDrav);
    buttontel = k;
    markPathEnd();
  }

  void clearCells() {
    for (int n = 1; n <= kCells; ++n) {
      m.clip(numbered("button", n)).gotoAndStop(kCellPlain);
      lit(n) = 0;
    }
  }
};

// ---- Level 35: turn the pipes into one pipe, then the water rises ----

constexpr int kPipes = 39;
constexpr int kSolvedPause = 10;
const char* const kPipeHandler = "onL35PipeClickEvent";
constexpr const char* kPipeFirstState = "p1";
constexpr int kTwoStates = 2;
constexpr int kFourStates = 4;
// The water jet: still, and from this frame on, running.
constexpr int kJetStill = 1;
constexpr int kJetRunning = 2;

// The turn of a piece to state N.
std::string pipeTurn(int state) { return "naarp" + std::to_string(state); }

// Pieces that turn through four states; every other piece has two.
constexpr std::array<int, 20> kTurningPipes = {1,  4,  5,  6,  8,  9,  11, 12, 13, 14,
                                               17, 19, 21, 24, 25, 28, 30, 33, 35, 39};

// The state of each piece in the one pipe; entry 0 unused.
constexpr std::array<int, kPipes + 1> kPipeSolution = {0, 1, 2, 2, 4, 3, 1, 2, 3, 1, 1, 1, 4, 2,
                                                       4, 1, 1, 2, 2, 3, 1, 2, 2, 2, 4, 2, 2, 2,
                                                       4, 1, 1, 2, 2, 3, 1, 2, 2, 2, 2, 3};

// The end, dry, with water reaching it, and ringed once the pipe is whole.
constexpr int kEndDry = 1;
constexpr int kEndReached = 2;
constexpr const char* kEndFull = "vol";
// The board's pitch: a piece's neighbour stands this far off, and so do the start and the end from
// the pieces they join.
constexpr int kPipeCell = 80;

// The sides a piece opens to, as bits: up 1, right 2, down 4, left 8 (side d is bit 1 << d).
constexpr int kUp = 0;
constexpr int kDown = 2;
constexpr int kSideX[] = {0, 1, 0, -1};
constexpr int kSideY[] = {-1, 0, 1, 0};
int opposite(int side) { return (side + 2) % 4; }

int statesOf(int k) {
  bool turning = std::find(kTurningPipes.begin(), kTurningPipes.end(), k) != kTurningPipes.end();
  return turning ? kFourStates : kTwoStates;
}

// A corner in state 1 joins up and right and each state turns it a quarter clockwise; a straight
// piece is across in state 1 and up and down in state 2.
int openings(int k, int state) {
  if (statesOf(k) == kTwoStates) return state == 1 ? 0b1010 : 0b0101;
  const int first = (state + 3) % 4;
  return (1 << first) | (1 << ((first + 1) % 4));
}

class PipeTurns : public NeighbourPathLevel {
 public:
  using NeighbourPathLevel::NeighbourPathLevel;

  void setUp() override {
    b1state = b2state = b3state = b4state = false;
    buttontel = 0;
    klikbut = 0;
    placeWater();
    m.clip("waterstraal").gotoAndStop(kJetStill);
    m.obj("waterstraal").setVisible(false);
    for (int k = 1; k <= kPipes; ++k) {
      m.clip(numbered("p", k)).gotoAndStop(kPipeFirstState);
      blokArray[static_cast<size_t>(k)] = 1;
    }
    showWater();
    listenToFamily("button", kPipes, kPipeHandler, [this](int k) { onL35PipeClickEvent(k); });
  }

  // Once the pipe is whole: a pause, then the jet starts, then the water rises to the centre line.
  void step() override {
    DisplayObject& water = m.obj("water");
    if (b1state) {
      b2state = true;
      b1state = false;
      m.clip("waterstraal").gotoAndPlay(kJetRunning);
      m.obj("waterstraal").setVisible(true);
    } else if (b2state) {
      // A screen too flat to have a half height still lets the water rise.
      water.setY(water.y() - std::max(m.sceneschermhoogte, 1) / 60.0);
      if (water.y() <= 0) {
        b2state = false;
        b3state = true;
      }
    } else if (b3state) {
      water.setY(0);
      m.levelsuccess = true;
    } else if (b4state) {
      ++buttontel;
      if (buttontel >= kSolvedPause) {
        b1state = true;
        b4state = false;
      }
    }
  }

  void tearDown() override {
    m.obj("lv35").setVisible(false);
    m.obj("teller").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    NeighbourPathLevel::describeFields(t);
    t.add("buttontel", buttontel);
    t.add("b1state", b1state);
    t.add("b2state", b2state);
    t.add("b3state", b3state);
    t.add("b4state", b4state);
    t.add("blokArray", blokArray);
  }

 private:
  void onL35PipeClickEvent(int k) {
    // Once the pipe is whole, taps change nothing and make no sound.
    if (k < 1 || k > kPipes || waterRunning()) return;
    bip();
    klikbut = k;
    int& state = blokArray[static_cast<size_t>(k)];
    state = state >= 1 && state < statesOf(k) ? state + 1 : 1;
    m.clip(numbered("p", k)).gotoAndPlay(pipeTurn(state));
    showWater();
    if (pipeSolved()) {
      b4state = true;
      m.clip("uitloop").gotoAndPlay(kEndFull);
      m.playSound("sndPop");
    }
  }

  // The water runs from the start down into the piece below it and on through every piece whose
  // openings meet; those pieces show wet, the others stay dark, and the end shows whether the
  // water gets there.
  void showWater() {
    std::array<bool, kPipes + 1> wet{};
    const DisplayObject& start = m.obj("bron");
    const DisplayObject& end = m.obj("uitloop");
    int x = static_cast<int>(std::lround(start.x()));
    int y = static_cast<int>(std::lround(start.y())) + kPipeCell;
    int from = kUp;  // the side the water comes in by
    bool reachesEnd = false;
    for (int k = pieceAt(x, y); k != 0 && !wet[static_cast<size_t>(k)]; k = pieceAt(x, y)) {
      const int open = openings(k, blokArray[static_cast<size_t>(k)]);
      if (!(open & (1 << from))) break;
      wet[static_cast<size_t>(k)] = true;
      const int out = std::countr_zero(static_cast<unsigned>(open & ~(1 << from)));
      x += kSideX[out] * kPipeCell;
      y += kSideY[out] * kPipeCell;
      from = opposite(out);
      reachesEnd = out == kDown && x == std::lround(end.x()) && y == std::lround(end.y());
    }
    for (int k = 1; k <= kPipes; ++k)
      m.objIn(numbered("p", k), "nat").setVisible(wet[static_cast<size_t>(k)]);
    m.clip("uitloop").gotoAndStop(reachesEnd ? kEndReached : kEndDry);
    // Every piece must carry the water: the count says how many do.
    const auto carrying = std::count(wet.begin(), wet.end(), true);
    m.text("teller").setText(std::to_string(carrying) + " / " + std::to_string(kPipes));
  }

  // The piece standing at (x, y), or 0 for none.
  int pieceAt(int x, int y) {
    for (int k = 1; k <= kPipes; ++k) {
      const DisplayObject& piece = m.obj(numbered("p", k));
      if (std::lround(piece.x()) == x && std::lround(piece.y()) == y) return k;
    }
    return 0;
  }

  bool pipeSolved() const {
    for (int k = 1; k <= kPipes; ++k)
      if (blokArray[static_cast<size_t>(k)] != kPipeSolution[static_cast<size_t>(k)]) return false;
    return true;
  }

  bool waterRunning() const { return b1state || b2state || b3state || b4state; }

  // The water is as tall as the screen plus a seam, so that at rest on the centre line it covers
  // every screen, however tall, and takes the same time to rise on each.
  void placeWater() {
    DisplayObject& water = m.obj("water");
    water.setHeight(2 * m.sceneschermhoogte + 4);
    water.setY(m.sceneschermhoogte + water.height() / 2 + 2);
    water.setVisible(true);
  }

  // One flag of the water's course is set at a time: b4state the pause after the pipe is whole,
  // b1state the jet starting, b2state the water rising, b3state the water at rest.
  bool b1state = false, b2state = false, b3state = false, b4state = false;
  int buttontel = 0;                        // frames of the pause so far
  std::array<int, kPipes + 1> blokArray{};  // each piece's state, 1 .. its number of states
};

// ---- Registration ----

constexpr int kLinks = 16;  // the pairs of neighbours in kBallNeighbours
constexpr Names kNames15[] = {{"b", 1, kBalls}, {"lv7"}, {kPathEnd}, {"lijn", 1, kLinks}, {"teller"}};
constexpr FrameUse kFrames15[] = {{{"b", 1, kBalls}, kBallDark},
                                  {{"b", 1, kBalls}, kToDrav},
                                  {{"b", 1, kBalls}, kToDark},
                                  {{"lijn", 1, kLinks}, nullptr, kLinkWalked}};
const LevelRegistration level15(15, {makeLevel<BallPath>, {kNames15, kFrames15}, {}});

constexpr Names kNames16[] = {{"blok", 1, kBlocks},
                              {"blok", 1, kBlocks, 0, "/wis"},
                              {"button", 1, kBlocks},
                              {"bal", 2, kBlocks},
                              {"bal", 2, kBlocks, 0, "/nr"},
                              {"bal", kTopLeftBlock, kTopLeftBlock, 0, "/stip"},
                              {"bal", kTopRightBlock, kTopRightBlock, 0, "/stip"},
                              {"lv15"},
                              {"lv15/ring"},
                              {"teller"}};
constexpr FrameUse kFrames16[] = {{{"blok", 1, kBlocks}, kToDark},
                                  {{"blok", 1, kBlocks}, nullptr, kBlockPlain},
                                  {{"blok", 1, kBlocks, 0, "/wis"}, kWipeCleared},
                                  {{"blok", 1, kBlocks, 0, "/wis"}, kWipeRefused}};
const LevelRegistration level16(16, {makeLevel<BlockPath>, {kNames16, kFrames16}, {}});

constexpr Names kNames20[] = {{"button", 1, kCells}, {"lv20"}, {kPathEnd}, {"teller"}};
constexpr FrameUse kFrames20[] = {{{"button1"}, kStartFlashing},
                                  {{"button1"}, kStartCalling},
                                  {{"button", 1, kCells}, kToDrav},
                                  {{"button", 1, kCells}, kToDark},
                                  {{"button", 1, kCells}, nullptr, kCellPlain}};
const LevelRegistration level20(20, {makeLevel<CellPath>, {kNames20, kFrames20}, {}});

constexpr Names kNames35[] = {{"button", 1, kPipes},
                              {"p", 1, kPipes},
                              {"p", 1, kPipes, 0, "/nat"},
                              {"bron"},
                              {"uitloop"},
                              {"water"},
                              {"waterstraal"},
                              {"lv35"},
                              {"teller"}};
// Every piece turns to its first two states (pipeTurn); the four-state pieces of kTurningPipes, as
// runs, also to the other two.
constexpr FrameUse kFrames35[] = {{{"waterstraal"}, nullptr, kJetRunning},
                                  {{"uitloop"}, nullptr, kEndReached},
                                  {{"uitloop"}, kEndFull},
                                  {{"p", 1, kPipes}, kPipeFirstState},
                                  {{"p", 1, kPipes}, "naarp1"},
                                  {{"p", 1, kPipes}, "naarp2"},
                                  {{"p", 1, 1}, "naarp3"},
                                  {{"p", 1, 1}, "naarp4"},
                                  {{"p", 4, 6}, "naarp3"},
                                  {{"p", 4, 6}, "naarp4"},
                                  {{"p", 8, 9}, "naarp3"},
                                  {{"p", 8, 9}, "naarp4"},
                                  {{"p", 11, 14}, "naarp3"},
                                  {{"p", 11, 14}, "naarp4"},
                                  {{"p", 17, 17}, "naarp3"},
                                  {{"p", 17, 17}, "naarp4"},
                                  {{"p", 19, 19}, "naarp3"},
                                  {{"p", 19, 19}, "naarp4"},
                                  {{"p", 21, 21}, "naarp3"},
                                  {{"p", 21, 21}, "naarp4"},
                                  {{"p", 24, 25}, "naarp3"},
                                  {{"p", 24, 25}, "naarp4"},
                                  {{"p", 28, 28}, "naarp3"},
                                  {{"p", 28, 28}, "naarp4"},
                                  {{"p", 30, 30}, "naarp3"},
                                  {{"p", 30, 30}, "naarp4"},
                                  {{"p", 33, 33}, "naarp3"},
                                  {{"p", 33, 33}, "naarp4"},
                                  {{"p", 35, 35}, "naarp3"},
                                  {{"p", 35, 35}, "naarp4"},
                                  {{"p", 39, 39}, "naarp3"},
                                  {{"p", 39, 39}, "naarp4"}};

// The runs above name exactly the pieces of kTurningPipes, each with both of its last two turns.
constexpr bool turnsListedFor(int k, std::string_view turn) {
  for (const FrameUse& use : kFrames35)
    if (use.label && turn == use.label && std::string_view(use.clip.name) == "p" && use.clip.first <= k &&
        k <= use.clip.last)
      return true;
  return false;
}
constexpr bool turningRunsMatch() {
  for (int k = 1; k <= kPipes; ++k) {
    const bool turning = std::find(kTurningPipes.begin(), kTurningPipes.end(), k) != kTurningPipes.end();
    if (turnsListedFor(k, "naarp3") != turning || turnsListedFor(k, "naarp4") != turning) return false;
  }
  return true;
}
static_assert(turningRunsMatch());
const LevelRegistration level35(35, {makeLevel<PipeTurns>, {kNames35, kFrames35}, {}});

}  // namespace

}  // namespace drav
