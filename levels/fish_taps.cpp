// Levels 5, 36 and 44: fish that are tapped or turned. In level 5 a tapped fish swims the way it
// faces until another fish or the edge stops it, and the grid has to be emptied; in level 36 a
// tapped fish is scrolled into the place of the last one until the topmost fish can be tapped and
// escapes; in level 44 four fish are turned until their mouths form a square, which is then turned
// to make it grow.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// ---- Level 5: free the fish ----

constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kUp = 4;

constexpr int kCells5 = 16;
constexpr int kGridSide5 = 4;
constexpr int kCellPitch5 = 100;
constexpr int kSwimFrames5 = 9;
constexpr int kSwimAway5 = 6;       // the length a fish that leaves the grid is given
constexpr int kSwimAwayDrawn5 = 8;  // and the cells it is drawn to cover: off every screen
const char* const kFishClick5 = "onL5FishClick";

// Each fish keeps the facing of its starting cell wherever it goes: kFacing5[fish number], one
// line per column of starting cells, top to bottom.
// clang-format off
constexpr std::array<int, kCells5 + 1> kFacing5 = {0,
    kRight, kUp,    kLeft,  kUp,
    kUp,    kRight, kDown,  kLeft,
    kRight, kDown,  kLeft,  kLeft,
    kDown,  kRight, kRight, kDown};
// clang-format on

int stepX(int richting) { return richting == kRight ? 1 : (richting == kLeft ? -1 : 0); }
int stepY(int richting) { return richting == kDown ? 1 : (richting == kUp ? -1 : 0); }

// Cell n = 1 + row + 4 * column.
int cellAt(int row, int column) { return 1 + row + kGridSide5 * column; }
int rowOf(int cell) { return (cell - 1) % kGridSide5; }
int columnOf(int cell) { return (cell - 1) / kGridSide5; }

std::string fishName5(int fish) { return "vis" + std::to_string(fish); }
std::string cellName5(int cell) { return "button" + std::to_string(cell); }

// Decides where the fish in `cell` goes. The cells ahead are walked to the edge: all empty, the fish
// swims away; empty up to an occupied one, it stops before that one; the cell right ahead occupied,
// it does not move.
bool planSwim(Main& m, int cell) {
  int richting = kFacing5[m.blokArray[cell]];
  int row = rowOf(cell) + stepY(richting);
  int column = columnOf(cell) + stepX(richting);
  int lastEmpty = 0, cellsMoved = 0;
  for (; row >= 0 && row < kGridSide5 && column >= 0 && column < kGridSide5;
       row += stepY(richting), column += stepX(richting)) {
    int ahead = cellAt(row, column);
    if (m.blokArray[ahead] != 0) {
      if (cellsMoved == 0) return false;
      m.newpos = lastEmpty;
      m.newdist = cellsMoved;
      m.richting = richting;
      return true;
    }
    lastEmpty = ahead;
    ++cellsMoved;
  }
  m.newpos = 0;
  m.newdist = kSwimAway5;
  m.richting = richting;
  return true;
}

// The moving fish at `progress` units of every cell of its swim, from where it began.
void drawSwim(Main& m, double progress) {
  DisplayObject& fish = m.obj(fishName5(m.blokArray[m.buttontel]));
  fish.setX(m.rem2 + stepX(m.richting) * m.newdist * progress);
  fish.setY(m.rem3 + stepY(m.richting) * m.newdist * progress);
}

bool gridEmpty(const Main& m) {
  for (int cell = 1; cell <= kCells5; ++cell)
    if (m.blokArray[cell] != 0) return false;
  return true;
}

// The fish that swam is the one in the start cell, whatever its number: that fish goes into its new
// cell, or is hidden once it has swum away.
void completeSwim(Main& m) {
  int fish = m.blokArray[m.buttontel];
  m.blokArray[m.buttontel] = 0;
  if (m.newpos != 0)
    m.blokArray[m.newpos] = fish;
  else
    m.obj(fishName5(fish)).setVisible(false);
  m.buttontel = 0;
  m.b1state = false;
  if (gridEmpty(m)) m.levelsuccess = true;
}

// A fish that cannot swim shakes a ring and a cross over itself: the tap counted, the way is shut.
void showBlocked5(Main& m, int cell) {
  Clip& mark = m.clip("l5blocked");
  mark.setX(m.obj(cellName5(cell)).x());
  mark.setY(m.obj(cellName5(cell)).y());
  mark.gotoAndPlay(2);
}

void onL5FishClick(Main& m, int cell) {
  m.klikbut = cell;
  if (cell < 1 || cell > kCells5) return;
  // A tap on any fish while another is under way lands that one at once.
  if (m.rem1 >= 1 && m.rem1 <= kSwimFrames5 - 1 && m.blokArray[cell] != 0) {
    drawSwim(m, kCellPitch5);
    completeSwim(m);
    m.rem1 = 0;
  }
  if (m.buttontel != 0 || m.blokArray[cell] == 0) return;
  m.playSound("sndBip");
  m.buttontel = cell;
  if (planSwim(m, cell)) {
    m.rem1 = 0;
    m.b1state = true;
  } else {
    m.buttontel = 0;
    showBlocked5(m, cell);
  }
}

// Nine frames of swimming, then, on the tenth, the grid takes the move.
void stepLevel5(Main& m) {
  if (!m.b1state) return;
  if (m.rem1 >= kSwimFrames5) {
    completeSwim(m);
    return;
  }
  if (m.rem1 == 0) {
    DisplayObject& fish = m.obj(fishName5(m.blokArray[m.buttontel]));
    m.rem2 = static_cast<int>(fish.x());
    m.rem3 = static_cast<int>(fish.y());
  }
  ++m.rem1;
  if (m.newdist == kSwimAway5) m.newdist = kSwimAwayDrawn5;
  drawSwim(m, m.tweenarray[m.rem1]);
}

void setUpLevel5(Main& m) {
  m.clip("l5blocked").gotoAndStop(1);
  m.obj("l5blocked").setTouchable(false);
  m.buttontel = 0;
  m.rem1 = 0;
  m.b1state = false;
  m.newpos = 0;
  m.newdist = 0;
  if (m.tweenarray.size() < kSwimFrames5 + 1) m.tweenarray.resize(kSwimFrames5 + 1);
  for (int i = 0; i <= kSwimFrames5; ++i) m.tweenarray[i] = Main::myEaseOut(i, 0, kCellPitch5, kSwimFrames5);
  for (int cell = 1; cell <= kCells5; ++cell) {
    m.blokArray[cell] = cell;
    // Every fish starts on its own cell, whatever a previous visit left.
    DisplayObject& fish = m.obj(fishName5(cell));
    fish.setX(m.obj(cellName5(cell)).x());
    fish.setY(m.obj(cellName5(cell)).y());
    fish.setVisible(true);
    m.listen(m.obj(cellName5(cell)), Ev::Press, kFishClick5, [&m](const Event& e) {
      onL5FishClick(m, Main::numberAfter(e.currentTarget->name(), "button"));
    });
  }
}

void tearDownLevel5(Main& m) {
  for (int cell = 1; cell <= kCells5; ++cell) m.unlisten(cellName5(cell), Ev::Press, kFishClick5);
  m.obj("lv37").setVisible(false);
  m.obj("l5blocked").setVisible(false);
}

std::vector<std::string> level5Names() {
  std::vector<std::string> names = {"lv37", "l5blocked"};
  for (int n = 1; n <= kCells5; ++n) {
    names.push_back(fishName5(n));
    names.push_back(cellName5(n));
  }
  return names;
}

// ---- Level 36: the topmost fish ----

constexpr int kFish36 = 11;  // v1 at the bottom of the column up to v11 at its top
constexpr int kScrollFrames36 = 20;
constexpr int kEscapeFrames36 = 20;
constexpr int kEscapeSink36 = 50;
// The frames the swimming loops of v1 .. v10 start from, so that no two fish swim in step.
constexpr std::array<int, kFish36 - 1> kSwimFrom36 = {5, 35, 17, 34, 58, 46, 24, 44, 13, 49};
const char* const kFishClick36 = "onL36FishClick";

std::string fishName36(int fish) { return "v" + std::to_string(fish); }

// The tapped fish is scrolled into the place of the current one; the topmost fish, tapped once it
// is the current one, escapes.
void onL36FishClick(Main& m, int fish) {
  if (m.b1state || fish < 1 || fish > kFish36) return;
  m.playSound("sndBip");
  m.klikbut = fish;
  if (fish == kFish36 && m.rem2 == kFish36)
    m.b2state = true;
  else
    m.b1state = true;
  m.buttontel = 0;
  m.rem1 = static_cast<int>(m.obj(fishName36(m.rem2)).y() - m.obj(fishName36(fish)).y());
  if (m.tweenarray.size() < kScrollFrames36) m.tweenarray.resize(kScrollFrames36);
  for (int i = 0; i < kScrollFrames36; ++i)
    m.tweenarray[i] = Main::myEaseOut(i, 0, m.rem1, kScrollFrames36 - 1);
  m.rem3 = static_cast<int>(m.obj("vissen").y());
  m.rem2 = fish;
}

// A scroll started during the escape counts on the same counter, so both end early; the scroll
// never reads past its last step.
void stepLevel36(Main& m) {
  DisplayObject& column = m.obj("vissen");
  if (m.b1state) {
    column.setY(m.rem3 + m.tweenarray[std::min(m.buttontel, kScrollFrames36 - 1)]);
    ++m.buttontel;
    if (m.buttontel >= kScrollFrames36) m.b1state = false;
  }
  if (m.b2state) {
    if (m.buttontel == 0) m.clip(fishName36(kFish36)).gotoAndPlay("escape");
    column.setY(column.y() + kEscapeSink36);
    ++m.buttontel;
    if (m.buttontel >= kEscapeFrames36) m.levelsuccess = true;
  }
}

void setUpLevel36(Main& m) {
  m.b1state = false;
  m.b2state = false;
  m.buttontel = 0;
  for (int fish = 1; fish < kFish36; ++fish) m.clip(fishName36(fish)).gotoAndPlay(kSwimFrom36[fish - 1]);
  m.obj("vissen").setY(0);
  m.rem2 = 1;
  m.rem3 = 0;
  for (int fish = 1; fish <= kFish36; ++fish)
    m.listen(m.obj(fishName36(fish)), Ev::Press, kFishClick36,
             [&m](const Event& e) { onL36FishClick(m, Main::numberAfter(e.currentTarget->name(), "v")); });
}

void tearDownLevel36(Main& m) {
  for (int fish = 1; fish <= kFish36; ++fish) m.unlisten(fishName36(fish), Ev::Press, kFishClick36);
  m.obj("lv36").setVisible(false);
}

std::vector<std::string> level36Names() {
  std::vector<std::string> names = {"vissen", "lv36"};
  for (int fish = 1; fish <= kFish36; ++fish) names.push_back(fishName36(fish));
  return names;
}

// ---- Level 44: a square of fish mouths ----

constexpr int kFish44 = 4;
constexpr int kSquare44 = 5;  // the square's handlers are numbered after the four fish
constexpr std::array<double, kFish44> kStartRotation44 = {-45, 135, -45, 135};
// Each fish faces the middle, its mouth one side of the square.
constexpr std::array<double, kFish44> kSquareRotation44 = {0, -90, 90, 180};
constexpr double kMostTurn44 = 10;  // a larger jump of the pointer between two moves turns nothing
constexpr double kFishStep44 = 15;
constexpr double kSquareStep44 = 5;
constexpr double kSquareQuarter44 = 90;
constexpr double kGrowthPerDegree44 = 0.005;
constexpr double kSolvedScale44 = 2.35;
constexpr double kPi = 3.14159265358979323846;

std::string turnerName44(int k) { return k == kSquare44 ? "vier2" : "klok" + std::to_string(k); }
std::string handlerName44(int k, const char* role) { return "L18" + std::to_string(k) + role; }

double& previousAngle44(Main& m, int k) { return m.rotaAt(k); }

// Into -180 .. 180, as the display keeps rotations.
double wrapAngle(double degrees) {
  if (degrees > 180) return degrees - 360;
  if (degrees < -180) return degrees + 360;
  return degrees;
}

// The pointer's angle around the object's centre, from offsets truncated to whole units.
double pointerAngle(Main& m, const DisplayObject& o) {
  int dx = static_cast<int>(m.sceneScherm->mouseX() - o.x());
  int dy = static_cast<int>(m.sceneScherm->mouseY() - o.y());
  return std::atan2(dy, dx) * 180 / kPi;
}

// `drot` becomes the pointer's turn around the object since the previous move. The previous angle
// is kept within -180 .. 180, so that one wrap of the difference always finds the short way round:
// left to grow over several turns it would read a small turn as one of nearly a whole turn.
void measureTurn(Main& m, int k) {
  double& previous = previousAngle44(m, k);
  m.drot = wrapAngle(pointerAngle(m, m.obj(turnerName44(k))) - previous) * m.rotScale;
  previous = wrapAngle(previous + m.drot);
}

double roundToStep(double degrees, double step) { return step * std::floor(degrees / step + 0.5); }

void onTurnMove44(Main& m, int k) {
  measureTurn(m, k);
  DisplayObject& turner = m.obj(turnerName44(k));
  if (std::fabs(m.drot) < kMostTurn44) turner.setRotation(turner.rotation() + m.drot);
  if (k != kSquare44) {
    turner.setRotation(wrapAngle(turner.rotation()));
    return;
  }
  // The square looks the same every quarter turn; only turning it clockwise makes it grow.
  if (turner.rotation() < 0) turner.setRotation(turner.rotation() + kSquareQuarter44);
  if (turner.rotation() > kSquareQuarter44) turner.setRotation(turner.rotation() - kSquareQuarter44);
  if (m.drot > 0) {
    turner.setScaleX(turner.scaleX() + kGrowthPerDegree44 * m.drot);
    turner.setScaleY(turner.scaleX());
    if (turner.scaleX() > kSolvedScale44) m.levelsuccess = true;
  }
}

// The first move of a drag counts from where the press was, not from 0 degrees: pressing again
// and again would otherwise turn or grow by the press's angle each time.
void onTurnPress44(Main& m, int k) {
  previousAngle44(m, k) = pointerAngle(m, m.obj(turnerName44(k)));
  m.listen(m, Ev::Move, handlerName44(k, "onMouseMove"), [&m, k](const Event&) { onTurnMove44(m, k); });
}

void listenToTurner44(Main& m, int k, void (*onRelease)(Main&, int)) {
  DisplayObject& turner = m.obj(turnerName44(k));
  m.listen(turner, Ev::Press, handlerName44(k, "startRotate"),
           [&m, k](const Event&) { onTurnPress44(m, k); });
  for (Ev ev : {Ev::Release, Ev::ReleaseOutside})
    m.listen(turner, ev, handlerName44(k, "stopRotate"),
             [&m, k, onRelease](const Event&) { onRelease(m, k); });
}

void unlistenTurner44(Main& m, int k) {
  m.unlisten(turnerName44(k), Ev::Press, handlerName44(k, "startRotate"));
  m.unlisten(turnerName44(k), Ev::Release, handlerName44(k, "stopRotate"));
  m.unlisten(turnerName44(k), Ev::ReleaseOutside, handlerName44(k, "stopRotate"));
  m.removeEventListener(Ev::Move, handlerName44(k, "onMouseMove"));
}

void onSquareRelease44(Main& m, int k) {
  m.removeEventListener(Ev::Move, handlerName44(k, "onMouseMove"));
  previousAngle44(m, k) = 0;
  DisplayObject& square = m.obj(turnerName44(k));
  square.setRotation(roundToStep(square.rotation(), kSquareStep44));
}

bool mouthsFormSquare(Main& m) {
  for (int k = 1; k <= kFish44; ++k) {
    double rotation = roundToStep(m.obj(turnerName44(k)).rotation(), kFishStep44);
    double wanted = kSquareRotation44[k - 1];
    if (rotation != wanted && !(std::fabs(wanted) == 180 && std::fabs(rotation) == 180)) return false;
  }
  return true;
}

// The fish are fixed for good, their mouths drawn in full, and the square takes over.
void formSquare(Main& m) {
  for (int k = 1; k <= kFish44; ++k) {
    unlistenTurner44(m, k);
    m.objIn(turnerName44(k), "bek").setAlpha(1);
  }
  m.obj("vier2").setVisible(true);
  m.rota5 = 0;
  listenToTurner44(m, kSquare44, onSquareRelease44);
}

void onFishRelease44(Main& m, int k) {
  m.removeEventListener(Ev::Move, handlerName44(k, "onMouseMove"));
  previousAngle44(m, k) = 0;
  DisplayObject& fish = m.obj(turnerName44(k));
  fish.setRotation(roundToStep(fish.rotation(), kFishStep44));
  if (mouthsFormSquare(m)) formSquare(m);
}

void setUpLevel44(Main& m) {
  m.rotScale = 1;
  m.drot = 0;
  for (int k = 1; k <= kSquare44; ++k) previousAngle44(m, k) = 0;
  for (int k = 1; k <= kFish44; ++k) {
    m.obj(turnerName44(k)).setRotation(kStartRotation44[k - 1]);
    listenToTurner44(m, k, onFishRelease44);
  }
  m.obj("vier2").setVisible(false);
}

void tearDownLevel44(Main& m) {
  for (int k = 1; k <= kSquare44; ++k) unlistenTurner44(m, k);
  for (int k = 1; k <= kFish44; ++k) m.obj(turnerName44(k)).setVisible(false);
  m.obj("lv18").setVisible(false);
  m.obj("lv44hint").setVisible(false);
}

std::vector<std::string> level44Names() {
  std::vector<std::string> names = {"vier2", "lv18", "lv44hint"};
  for (int k = 1; k <= kFish44; ++k) {
    names.push_back(turnerName44(k));
    names.push_back(turnerName44(k) + "/bek");
  }
  return names;
}

const HookRegistration level5(5, {setUpLevel5, stepLevel5, tearDownLevel5, level5Names()});
const HookRegistration level36(36, {setUpLevel36, stepLevel36, tearDownLevel36, level36Names()});
const HookRegistration level44(44, {setUpLevel44, nullptr, tearDownLevel44, level44Names()});

}  // namespace

}  // namespace drav
