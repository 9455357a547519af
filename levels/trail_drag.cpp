// Levels 4 and 34: a handle dragged over a grid of seven rows by five columns that covers the
// screen; every block the finger passes over turns dark. Level 4 is solved once every block has
// been passed, in any number of drags. Level 34 wants one stroke that never enters a block twice:
// entering a dark block again, or lifting the finger early, starts the grid afresh.

#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"
#include "levels/control_badges.h"

namespace drav {

namespace {

constexpr int kRows = 7;
constexpr int kColumns = 5;
constexpr int kStride = 7;  // blokArray keeps seven places a row, two of them never used
constexpr int kBlockWidth = 122;
constexpr int kStartFrame = 16;
constexpr double kColumnPitch = 120;
const char* const kDarkTransition = "naardonker";
const char* const kHandle = "buttonlv4";

std::string blockName(int k, int l) { return "blok" + std::to_string(k) + std::to_string(l); }

int& entry(Main& m, int k, int l) { return m.blokArray[(k - 1) * kStride + (l - 1)]; }

bool gridComplete(Main& m) {
  for (int k = 1; k <= kRows; ++k)
    for (int l = 1; l <= kColumns; ++l)
      if (entry(m, k, l) != 1) return false;
  return true;
}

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

void takePointerCell(Main& m) {
  m.cursork = pointerRow(m.sceneScherm->mouseY(), m.blokhoogte);
  m.cursorl = pointerColumn(m.sceneScherm->mouseX());
}

void measureRows(Main& m) {
  m.blokhoogte = (2 * m.sceneschermhoogte + 6) / 7;  // the ceiling of 2H/7
  m.blokhoogteb = m.blokhoogte + 2;
}

// Every block back on its row, untouched and unpassed.
void layOutGrid(Main& m) {
  for (int k = 1; k <= kRows; ++k) {
    for (int l = 1; l <= kColumns; ++l) {
      Clip& block = m.clip(blockName(k, l));
      block.setHeight(m.blokhoogteb);
      block.setWidth(kBlockWidth);
      block.setY((k - 4) * m.blokhoogte);
      block.gotoAndStop(1);
      entry(m, k, l) = 0;
    }
  }
}

void placeHandle(Main& m, double y) {
  Clip& handle = m.clip(kHandle);
  handle.setHeight(m.blokhoogteb);
  handle.setWidth(kBlockWidth);
  handle.setY(y);
  handle.gotoAndStop(kStartFrame);
}

// The block under the pointer turns dark and the handle jumps onto it.
void passCursorBlock(Main& m) {
  Clip& block = m.clip(blockName(m.cursork, m.cursorl));
  Clip& handle = m.clip(kHandle);
  block.gotoAndPlay(kDarkTransition);
  handle.gotoAndPlay(kDarkTransition);
  handle.setX(block.x());
  handle.setY(block.y());
  entry(m, m.cursork, m.cursorl) = 1;
}

void listenToHandle(Main& m, const char* press, const char* release, void (*onPress)(Main&),
                    void (*onRelease)(Main&)) {
  m.listenPressAndLift(
      kHandle, press, [&m, onPress] { onPress(m); }, release, [&m, onRelease] { onRelease(m); });
}

void unlistenHandle(Main& m, const char* press, const char* release, const char* move) {
  m.unlistenPressAndLift(kHandle, press, release);
  m.removeEventListener(Ev::Move, move);
  m.obj("lv4").setVisible(false);
  m.obj(kHandle).setVisible(false);
  hideControlBadges(m);
}

// ---- Level 4: drag the block everywhere ----

void markPointerCell(Main& m) {
  takePointerCell(m);
  passCursorBlock(m);
  if (gridComplete(m)) m.levelsuccess = true;
}

void L4onMouseMove(Main& m) { markPointerCell(m); }

void L4startDrag(Main& m) {
  m.listen(m, Ev::Move, "L4onMouseMove", [&m](const Event&) { L4onMouseMove(m); });
}

// The release marks the cell it happens on too, even where no move arrived before it.
void L4stopDrag(Main& m) {
  m.removeEventListener(Ev::Move, "L4onMouseMove");
  markPointerCell(m);
}

void setUpLevel4(Main& m) {
  measureRows(m);
  layOutGrid(m);
  m.obj("lv4").setY(2 * m.blokhoogte);
  m.clip("blok43").gotoAndStop(kStartFrame);
  m.cursork = 4;
  m.cursorl = 3;
  entry(m, 4, 3) = 1;
  placeHandle(m, 0);
  placeControlBadges(m);
  listenToHandle(m, "L4startDrag", "L4stopDrag", L4startDrag, L4stopDrag);
}

void tearDownLevel4(Main& m) { unlistenHandle(m, "L4startDrag", "L4stopDrag", "L4onMouseMove"); }

// ---- Level 34: one stroke, no block twice ----

void forgetLastCell(Main& m) {
  m.laatstecursork = -1;
  m.laatstecursorl = -1;
}

// The start block counts as unpassed until the finger is seen on it during a stroke.
void showStart(Main& m) {
  m.obj("lv4").setY(m.blokhoogte);
  m.clip("blok31").gotoAndStop(kStartFrame);
  m.cursork = 3;
  m.cursorl = 1;
  forgetLastCell(m);
}

// The handle keeps the look it has; only its place goes back to the start.
void resetGrid(Main& m) {
  layOutGrid(m);
  showStart(m);
  m.obj(kHandle).setX(m.rem1);
  m.obj(kHandle).setY(-m.blokhoogte);
}

void L4bonMouseMove(Main& m) {
  // A stroke that has covered the grid is over: a stray move before the next frame must not
  // wipe the finished picture.
  if (gridComplete(m)) return;
  takePointerCell(m);
  if (m.cursork != m.laatstecursork || m.cursorl != m.laatstecursorl) {
    m.laatstecursork = m.cursork;
    m.laatstecursorl = m.cursorl;
    if (entry(m, m.cursork, m.cursorl) != 1) {
      passCursorBlock(m);
    } else {
      resetGrid(m);
      m.removeEventListener(Ev::Move, "L4bonMouseMove");
    }
  }
  if (gridComplete(m)) m.levelsuccess = true;
}

void L4bstartDrag(Main& m) {
  m.listen(m, Ev::Move, "L4bonMouseMove", [&m](const Event&) { L4bonMouseMove(m); });
}

void L4bstopDrag(Main& m) {
  m.removeEventListener(Ev::Move, "L4bonMouseMove");
  if (gridComplete(m))
    m.levelsuccess = true;
  else
    resetGrid(m);
}

void setUpLevel34(Main& m) {
  forgetLastCell(m);
  measureRows(m);
  layOutGrid(m);
  showStart(m);
  m.rem1 = static_cast<int>(m.obj(kHandle).x());
  placeHandle(m, -m.blokhoogte);
  placeControlBadges(m);
  listenToHandle(m, "L4bstartDrag", "L4bstopDrag", L4bstartDrag, L4bstopDrag);
}

void tearDownLevel34(Main& m) {
  unlistenHandle(m, "L4bstartDrag", "L4bstopDrag", "L4bonMouseMove");
  m.obj("lv34").setVisible(false);  // this level's own line of the decoration
}

std::vector<std::string> objectNames(std::vector<std::string> names) {
  names.insert(names.end(), {kHandle, "lv4", kQuitBadge, kHintBadge});
  for (int k = 1; k <= kRows; ++k)
    for (int l = 1; l <= kColumns; ++l) names.push_back(blockName(k, l));
  return names;
}

// The frame step only lays the hint control's plate; the drags run in the handlers.
const HookRegistration level4(4, {setUpLevel4, followHintButton, tearDownLevel4, objectNames({})});
const HookRegistration level34(34, {setUpLevel34, followHintButton, tearDownLevel34, objectNames({"lv34"})});

}  // namespace

}  // namespace drav
