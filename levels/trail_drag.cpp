// Levels 4 and 34: a handle dragged over a grid of seven rows by five columns that covers the
// screen; every block the finger passes over turns dark. Level 4 is solved once every block has
// been passed, in any number of drags. Level 34 wants one stroke that never enters a block twice:
// entering a dark block again, or lifting the finger early, starts the grid afresh.

#include <array>
#include <string>

#include "app/main.h"
#include "level/level_registry.h"
#include "levels/control_badges.h"

namespace drav {

namespace {

constexpr int kRows = 7;
constexpr int kColumns = 5;
constexpr int kStride = 7;  // blokArray keeps seven places a row, two of them never used
constexpr int kBlockWidth = 122;
constexpr double kColumnPitch = 120;
constexpr const char* kHandle = "buttonlv4";
// A block's and the handle's looks: untouched, the darkening when passed, and the start block,
// passed from the outset (for the handle, its look at rest).
constexpr int kUntouched = 1;
constexpr const char* kDarkTransition = "naardonker";
constexpr int kStartLook = 16;
// The count of blocks still to paint, on the cue.
constexpr const char* kBlocksLeft = "lv4left";
// Level 34's mark of where a stroke broke off: none, a block entered twice, a finger lifted early.
constexpr const char* kSlip = "slip";
constexpr int kSlipNone = 1;
constexpr const char* kSlipTwice = "twice";
constexpr const char* kSlipLifted = "lifted";

std::string blockName(int k, int l) { return "blok" + std::to_string(k) + std::to_string(l); }

// Each bound belongs to the cell after it; a pointer beyond the outer bounds, off the screen
// included, counts as the edge cell on that side.
int pointerColumn(double x) {
  int column = 1;
  for (int i = 1; i < kColumns; ++i)
    if (x >= (i - kColumns / 2.0) * kColumnPitch) column = i + 1;
  return column;
}

// Row 4 straddles the centre line. The half pitch stays a real number: with an odd pitch an
// integer half would move every row bound half a unit.
int pointerRow(double y, int b) {
  int row = 1;
  for (int i = 1; i < kRows; ++i)
    if (y >= -b / 2.0 + (i - 3) * b) row = i + 1;
  return row;
}

// What both levels share: the grid, the handle, the pointer's cell and the drag's listening.
class TrailDrag : public Level {
 public:
  using Level::Level;

  // The frame step only lays the hint control's plate; the drags run in the handlers.
  void step() override { followHintButton(m); }

  void tearDown() override {
    m.obj("lv4").setVisible(false);
    m.obj(kHandle).setVisible(false);
    hideControlBadges(m);
  }

  void describeFields(FieldTable& t) override {
    t.add("cursork", cursork);
    t.add("cursorl", cursorl);
    t.add("blokArray", blokArray);
  }

 protected:
  int& entry(int k, int l) { return blokArray[(k - 1) * kStride + (l - 1)]; }

  int blocksLeft() {
    int left = 0;
    for (int k = 1; k <= kRows; ++k)
      for (int l = 1; l <= kColumns; ++l)
        if (entry(k, l) != 1) ++left;
    return left;
  }

  bool gridComplete() { return blocksLeft() == 0; }

  void showBlocksLeft() { m.text(kBlocksLeft).setText(std::to_string(blocksLeft())); }

  void takePointerCell() {
    cursork = pointerRow(m.sceneScherm->mouseY(), m.blokhoogte);
    cursorl = pointerColumn(m.sceneScherm->mouseX());
  }

  void measureRows() {
    m.blokhoogte = (2 * m.sceneschermhoogte + 6) / 7;  // the ceiling of 2H/7
    m.blokhoogteb = m.blokhoogte + 2;
  }

  // Every block back on its row, untouched and unpassed.
  void layOutGrid() {
    for (int k = 1; k <= kRows; ++k) {
      for (int l = 1; l <= kColumns; ++l) {
        Clip& block = m.clip(blockName(k, l));
        block.setHeight(m.blokhoogteb);
        block.setWidth(kBlockWidth);
        block.setY((k - 4) * m.blokhoogte);
        block.gotoAndStop(kUntouched);
        entry(k, l) = 0;
      }
    }
  }

  void placeHandle(double y) {
    Clip& handle = m.clip(kHandle);
    handle.setHeight(m.blokhoogteb);
    handle.setWidth(kBlockWidth);
    handle.setY(y);
    handle.gotoAndStop(kStartLook);
  }

  // The start block shows passed; the pointer's cell starts on it.
  void showStartBlock(int k, int l) {
    m.clip(blockName(k, l)).gotoAndStop(kStartLook);
    cursork = k;
    cursorl = l;
  }

  // The block under the pointer turns dark and the handle jumps onto it.
  void passCursorBlock() {
    Clip& block = m.clip(blockName(cursork, cursorl));
    Clip& handle = m.clip(kHandle);
    block.gotoAndPlay(kDarkTransition);
    handle.gotoAndPlay(kDarkTransition);
    handle.setX(block.x());
    handle.setY(block.y());
    entry(cursork, cursorl) = 1;
    showBlocksLeft();
  }

  int cursork = 0, cursorl = 0;                  // the pointer's row and column
  std::array<int, kRows * kStride> blokArray{};  // 1 where a block has been passed
};

// ---- Level 4: drag the block everywhere ----

class DragEverywhere : public TrailDrag {
 public:
  using TrailDrag::TrailDrag;

  void setUp() override {
    measureRows();
    layOutGrid();
    m.obj("lv4").setY(2 * m.blokhoogte);
    showStartBlock(4, 3);
    entry(4, 3) = 1;
    showBlocksLeft();
    placeHandle(0);
    placeControlBadges(m);
    listenPressAndLift(
        kHandle, "L4startDrag", [this] { L4startDrag(); }, "L4stopDrag", [this] { L4stopDrag(); });
  }

 private:
  void markPointerCell() {
    takePointerCell();
    passCursorBlock();
    if (gridComplete()) m.levelsuccess = true;
  }

  void L4onMouseMove() { markPointerCell(); }

  // The moves are heard on the application object, wherever the finger goes.
  void L4startDrag() {
    listen(m, Ev::Move, "L4onMouseMove", [this](const Event&) { L4onMouseMove(); });
  }

  // The release marks the cell it happens on too, even where no move arrived before it.
  void L4stopDrag() {
    unlisten(m, Ev::Move, "L4onMouseMove");
    markPointerCell();
  }
};

// ---- Level 34: one stroke, no block twice ----

class OneStroke : public TrailDrag {
 public:
  using TrailDrag::TrailDrag;

  void setUp() override {
    forgetLastCell();
    measureRows();
    layOutGrid();
    showStart();
    rem1 = static_cast<int>(m.obj(kHandle).x());
    placeHandle(-m.blokhoogte);
    Clip& slip = m.clip(kSlip);
    slip.setHeight(m.blokhoogteb);
    slip.setWidth(kBlockWidth);
    slip.gotoAndStop(kSlipNone);
    slip.setTouchable(false);
    placeControlBadges(m);
    listenPressAndLift(
        kHandle, "L4bstartDrag", [this] { L4bstartDrag(); }, "L4bstopDrag", [this] { L4bstopDrag(); });
  }

  void tearDown() override {
    TrailDrag::tearDown();
    m.obj("lv34").setVisible(false);  // this level's own line of the decoration
    m.obj(kSlip).setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    TrailDrag::describeFields(t);
    t.add("laatstecursork", laatstecursork);
    t.add("laatstecursorl", laatstecursorl);
    t.add("rem1", rem1);
  }

 private:
  void forgetLastCell() {
    laatstecursork = -1;
    laatstecursorl = -1;
  }

  // The start block counts as unpassed until the finger is seen on it during a stroke.
  void showStart() {
    m.obj("lv4").setY(m.blokhoogte);
    showStartBlock(3, 1);
    forgetLastCell();
    showBlocksLeft();
  }

  // The grid starts afresh with nothing to say why; the mark stays on the block where the stroke
  // broke off until the next stroke begins.
  void markSlip(const DisplayObject& at, const char* how) {
    Clip& slip = m.clip(kSlip);
    slip.setX(at.x());
    slip.setY(at.y());
    slip.gotoAndPlay(how);
  }

  // The handle keeps the look it has; only its place goes back to the start.
  void resetGrid() {
    layOutGrid();
    showStart();
    m.obj(kHandle).setX(rem1);
    m.obj(kHandle).setY(-m.blokhoogte);
  }

  void L4bonMouseMove() {
    // A stroke that has covered the grid is over: a stray move before the next frame must not
    // wipe the finished picture.
    if (gridComplete()) return;
    takePointerCell();
    if (cursork != laatstecursork || cursorl != laatstecursorl) {
      laatstecursork = cursork;
      laatstecursorl = cursorl;
      if (entry(cursork, cursorl) != 1) {
        passCursorBlock();
      } else {
        markSlip(m.obj(blockName(cursork, cursorl)), kSlipTwice);
        resetGrid();
        unlisten(m, Ev::Move, "L4bonMouseMove");
      }
    }
    if (gridComplete()) m.levelsuccess = true;
  }

  void L4bstartDrag() {
    m.clip(kSlip).gotoAndStop(kSlipNone);
    listen(m, Ev::Move, "L4bonMouseMove", [this](const Event&) { L4bonMouseMove(); });
  }

  void L4bstopDrag() {
    unlisten(m, Ev::Move, "L4bonMouseMove");
    if (gridComplete()) {
      m.levelsuccess = true;
      return;
    }
    // A stroke already ended by a block entered twice has left the grid fresh and keeps its mark.
    if (blocksLeft() < kRows * kColumns) markSlip(m.obj(kHandle), kSlipLifted);
    resetGrid();
  }

  // The pointer cell handled last, so that a finger resting inside one block acts once; -1 while
  // the stroke has handled no cell yet.
  int laatstecursork = -1;
  int laatstecursorl = -1;
  int rem1 = 0;  // the handle's x as the frame has it, on the start block's column: a reset puts it back
};

// The objects on the frame: the handle, the decoration, the plates and the 35 blocks. The code asks
// of the blocks and the handle their looks; the start block is asked for its own.
constexpr Names kBlocks{"blok", 1, kRows, kColumns};

constexpr Names kNames4[] = {{kHandle}, {"lv4"}, {kBlocksLeft}, {kQuitBadge}, {kHintBadge}, kBlocks};
constexpr FrameUse kFrames4[] = {{{kHandle}, nullptr, kStartLook},
                                 {{kHandle}, kDarkTransition},
                                 {kBlocks, nullptr, kUntouched},
                                 {kBlocks, kDarkTransition},
                                 {{"blok43"}, nullptr, kStartLook}};
const LevelRegistration level4(4, {makeLevel<DragEverywhere>, {kNames4, kFrames4}, {}});

constexpr Names kNames34[] = {{"lv34"}, {kHandle},    {"lv4"},      {kBlocksLeft},
                              {kSlip},  {kQuitBadge}, {kHintBadge}, kBlocks};
constexpr FrameUse kFrames34[] = {{{kHandle}, nullptr, kStartLook},
                                  {{kHandle}, kDarkTransition},
                                  {kBlocks, nullptr, kUntouched},
                                  {kBlocks, kDarkTransition},
                                  {{"blok31"}, nullptr, kStartLook},
                                  {{kSlip}, nullptr, kSlipNone},
                                  {{kSlip}, kSlipTwice},
                                  {{kSlip}, kSlipLifted}};
const LevelRegistration level34(34, {makeLevel<OneStroke>, {kNames34, kFrames34}, {}});

}  // namespace

}  // namespace drav
