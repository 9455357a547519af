// Levels 6, 7 and 29: something the player steers.
// Level 6: a line grows by itself over a 7 by 5 grid that wraps at its edges, one block every 10
// frames; one button starts it and then turns it clockwise. Every block covered solves it.
// Level 7: a rocket flies on by itself; holding the right or the left half of the screen turns it.
// Catching all ten targets solves it.
// Level 29: a cursor on a track of 28 cells; button 1 steps forward where the track allows it,
// button 2 turns the heading clockwise. Every cell visited solves it.

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// Direction codes of levels 6 and 29; one more is a quarter turn clockwise, 4 followed by 1.
constexpr int kUp = 1;
constexpr int kRight = 2;
constexpr int kDown = 3;
constexpr int kLeft = 4;

int turnedClockwise(int direction) { return direction % 4 + 1; }

// Level 6's block under the line's head and level 29's pressed buttons play the dark transition;
// every block and cell starts untouched on its first frame.
constexpr const char* kDarkTransition = "naardonker";
constexpr int kUntouched = 1;

// ---- Level 6: fill the screen with a turning line ----

constexpr int kRows = 7;
constexpr int kColumns = 5;
constexpr int kStride = 7;  // blokArray keeps seven places a row, two of them never used
constexpr int kBlockWidth = 122;
constexpr int kFramesPerStep = 10;
constexpr int kCentreRow = 4;
constexpr int kCentreColumn = 3;
constexpr int kButtonRow = 6;
constexpr int kTurnButtonPressed = 2;
constexpr const char* kHeading6 = "kop6";
constexpr const char* kCount6 = "tel6";
// A ring on the block the next step goes to, and a cross that shakes on the head when a step lands
// on the line itself.
constexpr const char* kNext6 = "l6next";
constexpr const char* kCrash6 = "l6crash";
constexpr int kNoCrash = 1;
constexpr int kCrashShake = 2;
// The shared controls cover the two top corners: the dots of those blocks sit beside them, at the
// blocks' inner edges, in sight on every screen and under a cut-out too.
constexpr double kCornerDotInward = 50;

// A direction code as a rotation: 0 degrees points up, a code more turns a quarter clockwise.
double headingDegrees(int direction) { return (direction - 1) * 90; }

std::string gridName(const char* prefix, int k, int l) {
  return prefix + std::to_string(k) + std::to_string(l);
}

class TurningLine : public Level {
 public:
  using Level::Level;

  void setUp() override {
    b1state = false;
    rem1 = kUp;
    buttontel = 0;
    m.blokhoogte = (2 * m.sceneschermhoogte + 6) / 7;  // the ceiling of 2H/7
    m.blokhoogteb = m.blokhoogte + 2;
    layOutGrid();
    // The centre block counts as covered from the outset but looks untouched until the line starts.
    cursork = kCentreRow;
    cursorl = kCentreColumn;
    covered(kCentreRow, kCentreColumn) = 1;
    showHeading();
    showCount();
    showCrash(false);
    placeButton();
    listen("button1", Ev::Press, "onL6TurnButtonClick", [this] { onL6TurnButtonClick(); });
  }

  void step() override {
    if (!b1state) return;
    if (++buttontel < kFramesPerStep) return;
    buttontel = 0;
    stepHead();
    showCrash(covered(cursork, cursorl) == 1);
    coverHead();
    showHeading();
    showCount();
    if (gridCovered()) m.levelsuccess = true;
  }

  void tearDown() override {
    m.obj("buttoon1").setVisible(false);
    m.obj("lv28").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("b1state", b1state);
    t.add("rem1", rem1);
    t.add("buttontel", buttontel);
    t.add("cursork", cursork);
    t.add("cursorl", cursorl);
    t.add("blokArray", blokArray);
  }

 private:
  // A turn never touches the frame count: it takes effect on the next step, whenever that is due.
  void onL6TurnButtonClick() {
    m.playSound("sndBip");
    m.clip("buttoon1").gotoAndPlay(kTurnButtonPressed);
    if (!b1state) {
      b1state = true;
      cursork = kCentreRow;
      cursorl = kCentreColumn;
      coverHead();
      showCount();
    } else {
      rem1 = turnedClockwise(rem1);
    }
    showHeading();
  }

  // The button sits inside one block, so the blocks around it stay in sight; the block under it
  // shows round its edge.
  void placeButton() {
    const DisplayObject& block = m.obj(gridName("blok", kButtonRow, kCentreColumn));
    for (const char* name : {"button1", "buttoon1"}) {
      m.obj(name).setX(block.x());
      m.obj(name).setY(block.y());
    }
  }

  // The blocks covered, of all of them; the centre block counts once the line has started.
  void showCount() {
    int n = 0;
    if (b1state)
      for (int k = 1; k <= kRows; ++k)
        for (int l = 1; l <= kColumns; ++l) n += covered(k, l);
    m.text(kCount6).setText(std::to_string(n) + " / " + std::to_string(kRows * kColumns));
  }

  // The arrow on the head points where the next step goes, and the ring sits on that block: before
  // the start too, and a turn shows at once though the line takes it on its next step.
  void showHeading() {
    const DisplayObject& head = m.obj(gridName("blok", cursork, cursorl));
    DisplayObject& arrow = m.obj(kHeading6);
    arrow.setX(head.x());
    arrow.setY(head.y());
    arrow.setRotation(headingDegrees(rem1));
    auto [k, l] = stepped(cursork, cursorl);
    const DisplayObject& next = m.obj(gridName("blok", k, l));
    m.obj(kNext6).setX(next.x());
    m.obj(kNext6).setY(next.y());
  }

  // The cross stays on the head while it runs over the line, and shakes each time it lands there.
  void showCrash(bool crashed) {
    Clip& cross = m.clip(kCrash6);
    if (!crashed) {
      cross.gotoAndStop(kNoCrash);
      return;
    }
    const DisplayObject& head = m.obj(gridName("blok", cursork, cursorl));
    cross.setX(head.x());
    cross.setY(head.y());
    cross.gotoAndPlay(kCrashShake);
  }

  void layOutGrid() {
    for (int k = 1; k <= kRows; ++k) {
      for (int l = 1; l <= kColumns; ++l) {
        Clip& block = m.clip(gridName("blok", k, l));
        block.setHeight(m.blokhoogteb);
        block.setWidth(kBlockWidth);
        block.setY((k - 4) * m.blokhoogte);
        block.gotoAndStop(kUntouched);
        covered(k, l) = 0;
        DisplayObject& dot = m.obj(gridName("bal", k, l));
        dot.setX(block.x());
        dot.setY(block.y());
        dot.setVisible(true);
      }
    }
    for (int l : {1, kColumns}) {
      DisplayObject& dot = m.obj(gridName("bal", 1, l));
      dot.setX(dot.x() + (l == 1 ? kCornerDotInward : -kCornerDotInward));
    }
  }

  int& covered(int k, int l) { return blokArray[(k - 1) * kStride + (l - 1)]; }

  // Only the 35 places of real blocks count; the two spare places of each row stay 0 for ever.
  bool gridCovered() {
    for (int k = 1; k <= kRows; ++k)
      for (int l = 1; l <= kColumns; ++l)
        if (covered(k, l) != 1) return false;
    return true;
  }

  // The head's block turns dark again, also when the line crossed it before: its animation shows
  // where the head is now.
  void coverHead() {
    m.clip(gridName("blok", cursork, cursorl)).gotoAndPlay(kDarkTransition);
    covered(cursork, cursorl) = 1;
  }

  static int wrapped(int value, int last) { return value < 1 ? last : value > last ? 1 : value; }

  // The block one step on from row k, column l in the current heading.
  std::pair<int, int> stepped(int k, int l) const {
    switch (rem1) {
      case kUp:
        return {wrapped(k - 1, kRows), l};
      case kRight:
        return {k, wrapped(l + 1, kColumns)};
      case kDown:
        return {wrapped(k + 1, kRows), l};
      default:
        return {k, wrapped(l - 1, kColumns)};
    }
  }

  void stepHead() { std::tie(cursork, cursorl) = stepped(cursork, cursorl); }

  bool b1state = false;                               // the line has started
  int rem1 = kUp;                                     // the heading
  int buttontel = 0;                                  // frames since the last step
  int cursork = kCentreRow, cursorl = kCentreColumn;  // the head's row and column
  std::array<int, kRows * kStride> blokArray{};       // 1 where the line has covered the block
};

constexpr Names kNames6[] = {{"button1"},
                             {"buttoon1"},
                             {"lv28"},
                             {kHeading6},
                             {kCount6},
                             {kNext6},
                             {kCrash6},
                             {"blok", 1, kRows, kColumns},
                             {"bal", 1, kRows, kColumns}};
constexpr FrameUse kFrames6[] = {{{"buttoon1"}, nullptr, kTurnButtonPressed},
                                 {{kCrash6}, nullptr, kCrashShake},
                                 {{"blok", 1, kRows, kColumns}, nullptr, kUntouched},
                                 {{"blok", 1, kRows, kColumns}, kDarkTransition}};
const LevelRegistration level6(6, {makeLevel<TurningLine>, {kNames6, kFrames6}, {}});

// ---- Level 7: steer the rocket through ten targets ----

constexpr int kTargets = 10;
constexpr int kTurnPerFrame = 4;
constexpr double kSpeed = 5;
constexpr double kCatchDistance = 20;
constexpr double kWrapMargin = 27;  // how far the rocket leaves the screen before it comes back
constexpr double kSceneHalfWidth = 300;
// The caught flags by name, target 1 .. 10.
constexpr const char* kCaughtNames[kTargets] = {"b1state", "b2state", "b3state", "b4state", "b5state",
                                                "b6state", "b7state", "b8state", "b9state", "b10state"};

std::string targetName(int i) { return "ster" + std::to_string(i); }

class Rocket : public Level {
 public:
  using Level::Level;

  void setUp() override {
    hoek = 0;
    hoekinc = 0;
    bstate.fill(false);
    // A finger lifted anywhere ends the turn: over the other half, over a shared control, or off
    // the screen. Listening for a release over the half alone would leave the rocket turning.
    listenPressAndLift(
        "buttonr", "onL7RightPress", [this] { onL7RightPress(); }, "onL7RightRelease",
        [this] { onL7RightRelease(); });
    listenPressAndLift(
        "buttonl", "onL7LeftPress", [this] { onL7LeftPress(); }, "onL7LeftRelease",
        [this] { onL7LeftRelease(); });
  }

  // Targets are caught before the rocket wraps round, on the same frame.
  void step() override {
    DisplayObject& rocket = m.obj("rakket");
    turnRocket(rocket);
    flyRocket(rocket);
    catchTargets(rocket);
    wrapRocket(rocket);
    if (allCaught()) m.levelsuccess = true;
  }

  void tearDown() override {
    m.obj("rakket").setVisible(false);
    m.obj("lv7").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("hoek", hoek);
    t.add("hoekinc", hoekinc);
    for (int i = 1; i <= kTargets; ++i) t.add(kCaughtNames[i - 1], caught(i));
  }

 private:
  void onL7RightPress() { hoekinc = kTurnPerFrame; }
  void onL7LeftPress() { hoekinc = -kTurnPerFrame; }
  void onL7RightRelease() { hoekinc = 0; }
  void onL7LeftRelease() { hoekinc = 0; }

  // The heading stays within 0 .. 359: a heading of 360 would floor its tiny negative sine to a
  // drift of one unit a frame to the left while the rocket looks straight up.
  void turnRocket(DisplayObject& rocket) {
    hoek = ((hoek + hoekinc) % 360 + 360) % 360;
    rocket.setRotation(hoek);
  }

  void flyRocket(DisplayObject& rocket) const {
    const double radians = hoek * std::numbers::pi / 180;
    rocket.setX(rocket.x() + std::floor(kSpeed * std::sin(radians)));
    rocket.setY(rocket.y() - std::floor(kSpeed * std::cos(radians)));
  }

  void catchTargets(const DisplayObject& rocket) {
    for (int i = 1; i <= kTargets; ++i) {
      if (caught(i)) continue;
      DisplayObject& target = m.obj(targetName(i));
      if (std::abs(rocket.x() - target.x()) < kCatchDistance &&
          std::abs(rocket.y() - target.y()) < kCatchDistance) {
        caught(i) = true;
        target.setVisible(false);
      }
    }
  }

  void wrapRocket(DisplayObject& rocket) const {
    const double top = m.sceneschermhoogte + kWrapMargin;
    const double side = kSceneHalfWidth + kWrapMargin;
    if (rocket.y() < -top) rocket.setY(rocket.y() + 2 * top);
    if (rocket.y() > top) rocket.setY(rocket.y() - 2 * top);
    if (rocket.x() > side) rocket.setX(rocket.x() - 2 * side);
    if (rocket.x() < -side) rocket.setX(rocket.x() + 2 * side);
  }

  bool allCaught() {
    for (int i = 1; i <= kTargets; ++i)
      if (!caught(i)) return false;
    return true;
  }

  // b1state .. b10state: target 1 .. 10 is caught.
  bool& caught(int i) { return bstate[i - 1]; }

  int hoek = 0;     // the heading in degrees, clockwise from straight up, kept in 0 .. 359
  int hoekinc = 0;  // its change per frame while a half of the screen is held: 4, -4 or 0
  std::array<bool, kTargets> bstate{};
};

constexpr Names kNames7[] = {{"rakket"}, {"buttonr"}, {"buttonl"}, {"lv7"}, {"ster", 1, kTargets}};
const LevelRegistration level7(7, {makeLevel<Rocket>, {kNames7, {}}, {}});

// ---- Level 29: walk the track with forward and clockwise turn ----

constexpr int kCells = 28;
constexpr int kStartCell = 14;
constexpr int kStartCellFrame = 11;  // the start cell's own look, the cursor on it
constexpr int kArrivalFrame = 2;
constexpr const char* kVisitedLabel = "bezocht";
constexpr const char* kPointer29 = "pijl29";
constexpr const char* kBumpLabel = "botsen";

// The cell one step on from each cell, by heading (up, right, down, left); 0 is a wall.
constexpr std::array<std::array<int, 4>, kCells + 1> kTrack = {{
    {0, 0, 0, 0},                                                                     // no cell 0
    {0, 2, 0, 0},    {0, 3, 0, 1},   {0, 0, 4, 2},   {3, 0, 5, 0},   {4, 0, 0, 6},    // 1 .. 5
    {0, 5, 0, 7},    {0, 6, 8, 0},   {7, 0, 9, 0},   {8, 10, 0, 0},  {0, 11, 0, 9},   // 6 .. 10
    {0, 12, 0, 10},  {0, 13, 0, 11}, {0, 14, 0, 12}, {0, 15, 0, 13}, {0, 16, 0, 14},  // 11 .. 15
    {0, 17, 0, 15},  {0, 18, 0, 16}, {0, 19, 0, 17}, {20, 0, 0, 18}, {21, 0, 19, 0},  // 16 .. 20
    {22, 0, 20, 28}, {23, 0, 21, 0}, {0, 0, 22, 24}, {0, 23, 0, 25}, {0, 24, 26, 0},  // 21 .. 25
    {25, 0, 27, 0},  {26, 28, 0, 0}, {0, 21, 0, 27},                                  // 26 .. 28
}};

std::string cellName(int n) { return "b" + std::to_string(n); }

class Track : public Level {
 public:
  using Level::Level;

  void setUp() override {
    rem1 = kStartCell;
    buttontel = kLeft;
    for (int n = 1; n <= kCells; ++n) {
      m.clip(cellName(n)).gotoAndStop(kUntouched);
      blokArray[n] = 0;
    }
    m.clip(cellName(kStartCell)).gotoAndStop(kStartCellFrame);
    blokArray[kStartCell] = 1;  // the start cell counts as visited
    showHeading();
    listen("button1", Ev::Press, "onL29ForwardClick", [this] { onL29ForwardClick(); });
    listen("button2", Ev::Press, "onL29TurnClick", [this] { onL29TurnClick(); });
  }

  void tearDown() override {
    m.obj("button1").setVisible(false);
    m.obj("button2").setVisible(false);
    for (int n = 1; n <= kCells; ++n) m.obj(cellName(n)).setVisible(false);
    m.obj("lv29").setVisible(false);
    m.obj(kPointer29).setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("rem1", rem1);
    t.add("buttontel", buttontel);
    t.add("blokArray", blokArray);
  }

 private:
  void onL29TurnClick() {
    m.playSound("sndBip");
    m.clip("button2").gotoAndPlay(kDarkTransition);
    buttontel = turnedClockwise(buttontel);
    showHeading();
  }

  // The cell the cursor leaves takes the look of a visited one. A step against a wall replays
  // the current cell where it is, and the pointer bumps into the wall.
  void onL29ForwardClick() {
    m.playSound("sndBip");
    m.clip("button1").gotoAndPlay(kDarkTransition);
    if (int next = kTrack[rem1][buttontel - 1]; next != 0) {
      m.clip(cellName(rem1)).gotoAndStop(kVisitedLabel);
      rem1 = next;
    } else {
      m.clip(kPointer29).gotoAndPlay(kBumpLabel);
    }
    showHeading();
    m.clip(cellName(rem1)).gotoAndPlay(kArrivalFrame);
    blokArray[rem1] = 1;
    if (trackVisited()) m.levelsuccess = true;
  }

  // The pointer on the cursor's cell points along the heading.
  void showHeading() {
    const DisplayObject& cell = m.obj(cellName(rem1));
    DisplayObject& pointer = m.obj(kPointer29);
    pointer.setX(cell.x());
    pointer.setY(cell.y());
    pointer.setRotation(headingDegrees(buttontel));
  }

  bool trackVisited() {
    for (int n = 1; n <= kCells; ++n)
      if (blokArray[n] != 1) return false;
    return true;
  }

  int rem1 = kStartCell;                    // the cell the cursor stands on
  int buttontel = kLeft;                    // the heading
  std::array<int, kCells + 1> blokArray{};  // 1 for each cell visited, by cell number
};

constexpr Names kNames29[] = {{"button1"}, {"button2"}, {"lv29"}, {kPointer29}, {"b", 1, kCells}};
constexpr FrameUse kFrames29[] = {{{"button", 1, 2}, kDarkTransition},
                                  {{"b", 1, kCells}, nullptr, kArrivalFrame},
                                  {{"b", kStartCell, kStartCell}, nullptr, kStartCellFrame},
                                  {{"b", 1, kCells}, kVisitedLabel},
                                  {{kPointer29}, kBumpLabel}};
const LevelRegistration level29(29, {makeLevel<Track>, {kNames29, kFrames29}, {}});

}  // namespace

}  // namespace drav
