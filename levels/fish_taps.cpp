// Levels 5, 36 and 44: fish that are tapped or turned. In level 5 a tapped fish swims the way it
// faces until another fish or the edge stops it, and the grid has to be emptied; in level 36 a
// tapped fish is scrolled into the place of the last one until the topmost fish can be tapped and
// escapes; in level 44 four fish are turned until their mouths form a square, which is then turned
// to make it grow.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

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
// The ring and cross over a blocked fish: at rest out of sight, and shaking.
constexpr int kBlockedMarkAtRest = 1;
constexpr int kBlockedMarkShakes = 2;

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

class FreeTheFish : public Level {
 public:
  using Level::Level;

  void setUp() override {
    m.clip("l5blocked").gotoAndStop(kBlockedMarkAtRest);
    m.obj("l5blocked").setTouchable(false);
    buttontel = 0;
    rem1 = 0;
    b1state = false;
    newpos = 0;
    newdist = 0;
    for (int i = 0; i <= kSwimFrames5; ++i) tweenarray[i] = Main::myEaseOut(i, 0, kCellPitch5, kSwimFrames5);
    for (int cell = 1; cell <= kCells5; ++cell) {
      blokArray[cell] = cell;
      // Every fish starts on its own cell, whatever a previous visit left.
      DisplayObject& fish = m.obj(fishName5(cell));
      fish.setX(m.obj(cellName5(cell)).x());
      fish.setY(m.obj(cellName5(cell)).y());
      fish.setVisible(true);
      listen(m.obj(cellName5(cell)), Ev::Press, kFishClick5,
             [this](const Event& e) { onL5FishClick(Main::numberAfter(e.currentTarget->name(), "button")); });
    }
  }

  // Nine frames of swimming, then, on the tenth, the grid takes the move.
  void step() override {
    if (!b1state) return;
    if (rem1 >= kSwimFrames5) {
      completeSwim();
      return;
    }
    if (rem1 == 0) {
      DisplayObject& fish = m.obj(fishName5(blokArray[buttontel]));
      rem2 = static_cast<int>(fish.x());
      rem3 = static_cast<int>(fish.y());
    }
    ++rem1;
    if (newdist == kSwimAway5) newdist = kSwimAwayDrawn5;
    drawSwim(tweenarray[rem1]);
  }

  void tearDown() override {
    m.obj("lv37").setVisible(false);
    m.obj("l5blocked").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("buttontel", buttontel);
    t.add("klikbut", klikbut);
    t.add("rem1", rem1);
    t.add("rem2", rem2);
    t.add("rem3", rem3);
    t.add("b1state", b1state);
    t.add("richting", richting);
    t.add("newpos", newpos);
    t.add("newdist", newdist);
    t.add("blokArray", blokArray);
  }

 private:
  void onL5FishClick(int cell) {
    klikbut = cell;
    if (cell < 1 || cell > kCells5) return;
    // A tap on any fish while another is under way lands that one at once.
    if (rem1 >= 1 && rem1 <= kSwimFrames5 - 1 && blokArray[cell] != 0) {
      drawSwim(kCellPitch5);
      completeSwim();
      rem1 = 0;
    }
    if (buttontel != 0 || blokArray[cell] == 0) return;
    m.playSound("sndBip");
    buttontel = cell;
    if (planSwim(cell)) {
      rem1 = 0;
      b1state = true;
    } else {
      buttontel = 0;
      showBlocked(cell);
    }
  }

  // Decides where the fish in `cell` goes. The cells ahead are walked to the edge: all empty, the
  // fish swims away; empty up to an occupied one, it stops before that one; the cell right ahead
  // occupied, it does not move.
  bool planSwim(int cell) {
    int facing = kFacing5[blokArray[cell]];
    int row = rowOf(cell) + stepY(facing);
    int column = columnOf(cell) + stepX(facing);
    int lastEmpty = 0, cellsMoved = 0;
    for (; row >= 0 && row < kGridSide5 && column >= 0 && column < kGridSide5;
         row += stepY(facing), column += stepX(facing)) {
      int ahead = cellAt(row, column);
      if (blokArray[ahead] != 0) {
        if (cellsMoved == 0) return false;
        newpos = lastEmpty;
        newdist = cellsMoved;
        richting = facing;
        return true;
      }
      lastEmpty = ahead;
      ++cellsMoved;
    }
    newpos = 0;
    newdist = kSwimAway5;
    richting = facing;
    return true;
  }

  // The moving fish at `progress` units of every cell of its swim, from where it began.
  void drawSwim(double progress) {
    DisplayObject& fish = m.obj(fishName5(blokArray[buttontel]));
    fish.setX(rem2 + stepX(richting) * newdist * progress);
    fish.setY(rem3 + stepY(richting) * newdist * progress);
  }

  bool gridEmpty() const {
    for (int cell = 1; cell <= kCells5; ++cell)
      if (blokArray[cell] != 0) return false;
    return true;
  }

  // The fish that swam is the one in the start cell, whatever its number: that fish goes into its
  // new cell, or is hidden once it has swum away.
  void completeSwim() {
    int fish = blokArray[buttontel];
    blokArray[buttontel] = 0;
    if (newpos != 0)
      blokArray[newpos] = fish;
    else
      m.obj(fishName5(fish)).setVisible(false);
    buttontel = 0;
    b1state = false;
    if (gridEmpty()) m.levelsuccess = true;
  }

  // A fish that cannot swim shakes a ring and a cross over itself: the tap counted, the way is shut.
  void showBlocked(int cell) {
    Clip& mark = m.clip("l5blocked");
    mark.setX(m.obj(cellName5(cell)).x());
    mark.setY(m.obj(cellName5(cell)).y());
    mark.gotoAndPlay(kBlockedMarkShakes);
  }

  int buttontel = 0;  // the cell of the fish under way, 0 when none is
  int klikbut = 0;    // the cell tapped last
  int rem1 = 0;       // frames of the swim drawn so far
  int rem2 = 0;       // where the swimming fish began, x and y
  int rem3 = 0;
  bool b1state = false;  // a fish is swimming
  int richting = 0;      // the way it swims
  // Where the swimming fish stops (0 when it swims away) and how many cells it swims (6 for away,
  // drawn as 8 cells so that it leaves every screen).
  int newpos = 0;
  int newdist = 0;
  std::array<int, kCells5 + 1> blokArray{};  // the fish on each cell, 0 for none; [0] unused
  std::array<double, kSwimFrames5 + 1> tweenarray{};
};

constexpr Names kNames5[] = {{"lv37"}, {"l5blocked"}, {"vis", 1, kCells5}, {"button", 1, kCells5}};
constexpr FrameUse kFrames5[] = {{{"l5blocked"}, nullptr, kBlockedMarkShakes}};
const LevelRegistration level5(5, {makeLevel<FreeTheFish>, {kNames5, kFrames5}, {}});

// ---- Level 36: the topmost fish ----

constexpr int kFish36 = 11;  // v1 at the bottom of the column up to v11 at its top
constexpr int kScrollFrames36 = 20;
constexpr int kEscapeFrames36 = 20;
constexpr int kEscapeSink36 = 50;
// The frames the swimming loops of v1 .. v10 start from, so that no two fish swim in step.
constexpr std::array<int, kFish36 - 1> kSwimFrom36 = {5, 35, 17, 34, 58, 46, 24, 44, 13, 49};
constexpr const char* kTopFishEscapes = "escape";
const char* const kFishClick36 = "onL36FishClick";
// The ring round the fish to tap next, the one just above the fish on the band (the crowned fish
// itself once it stands there); the arrow at the top edge, counting the fish still between the
// band and the crowned one, while that one is above the screen.
constexpr const char* kBandMark36 = "l36mark";
constexpr const char* kTopArrow36 = "l36up";
constexpr const char* kFishToGo36 = "n";
constexpr int kTopArrowDrop36 = 90;  // from the top edge
// A tap on the fish already on the band scrolls nothing: that fish shakes its head instead.
constexpr double kShakeWidth36 = 12;
constexpr double kShakeRate36 = 1.3;  // radians a frame

std::string fishName36(int fish) { return "v" + std::to_string(fish); }

class TopmostFish : public Level {
 public:
  using Level::Level;

  void setUp() override {
    b1state = false;
    b2state = false;
    buttontel = 0;
    for (int fish = 1; fish < kFish36; ++fish) m.clip(fishName36(fish)).gotoAndPlay(kSwimFrom36[fish - 1]);
    m.obj("vissen").setY(0);
    rem2 = 1;
    rem3 = 0;
    shaking = 0;
    shakeX = 0;
    // Lower under a large top cut-out, as the shared controls are.
    m.obj(kTopArrow36).setY(kTopArrowDrop36 * m.boordfactory - m.sceneschermhoogte);
    m.obj(kTopArrow36).setTouchable(false);
    m.obj(kBandMark36).setTouchable(false);
    markNextFish();
    showTopFishAbove();
    for (int fish = 1; fish <= kFish36; ++fish)
      listen(m.obj(fishName36(fish)), Ev::Press, kFishClick36,
             [this](const Event& e) { onL36FishClick(Main::numberAfter(e.currentTarget->name(), "v")); });
  }

  // A scroll started during the escape counts on the same counter, so both end early; the scroll
  // never reads past its last step.
  void step() override {
    DisplayObject& column = m.obj("vissen");
    if (b1state) {
      column.setY(rem3 + tweenarray[std::min(buttontel, kScrollFrames36 - 1)]);
      ++buttontel;
      if (buttontel >= kScrollFrames36) b1state = false;
      shakeHead();
    }
    if (b2state) {
      if (buttontel == 0) m.clip(fishName36(kFish36)).gotoAndPlay(kTopFishEscapes);
      column.setY(column.y() + kEscapeSink36);
      ++buttontel;
      if (buttontel >= kEscapeFrames36) m.levelsuccess = true;
    }
    showTopFishAbove();
  }

  void tearDown() override {
    m.obj("lv36").setVisible(false);
    m.obj(kTopArrow36).setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    t.add("b1state", b1state);
    t.add("b2state", b2state);
    t.add("buttontel", buttontel);
    t.add("klikbut", klikbut);
    t.add("rem1", rem1);
    t.add("rem2", rem2);
    t.add("rem3", rem3);
    t.add("shaking", shaking);
  }

 private:
  // The tapped fish is scrolled into the place of the current one; the topmost fish, tapped once
  // it is the current one, escapes.
  void onL36FishClick(int fish) {
    if (b1state || fish < 1 || fish > kFish36) return;
    m.playSound("sndBip");
    klikbut = fish;
    if (fish == kFish36 && rem2 == kFish36)
      b2state = true;
    else
      b1state = true;
    buttontel = 0;
    rem1 = static_cast<int>(m.obj(fishName36(rem2)).y() - m.obj(fishName36(fish)).y());
    for (int i = 0; i < kScrollFrames36; ++i)
      tweenarray[i] = Main::myEaseOut(i, 0, rem1, kScrollFrames36 - 1);
    rem3 = static_cast<int>(m.obj("vissen").y());
    if (b1state && rem1 == 0) {
      shaking = fish;
      shakeX = m.obj(fishName36(fish)).x();
    }
    rem2 = fish;
    markNextFish();
    if (b2state) m.obj(kBandMark36).setVisible(false);
  }

  // Tapping the fish on the band again only bips: the ring points one fish up, where a tap climbs.
  void markNextFish() {
    DisplayObject& fish = m.obj(fishName36(std::min(rem2 + 1, kFish36)));
    DisplayObject& mark = m.obj(kBandMark36);
    mark.setX(fish.x());
    mark.setY(fish.y());
  }

  // The shake dies away over the scroll of length 0 and leaves the fish where it swam.
  void shakeHead() {
    if (shaking == 0) return;
    double left = 1 - static_cast<double>(buttontel) / kScrollFrames36;
    m.obj(fishName36(shaking)).setX(shakeX + kShakeWidth36 * left * std::sin(buttontel * kShakeRate36));
    if (!b1state) shaking = 0;
  }

  // The arrow stands while the crowned fish's middle is above the top edge.
  void showTopFishAbove() {
    double topFishY = m.obj("vissen").y() + m.obj(fishName36(kFish36)).y();
    m.obj(kTopArrow36).setVisible(!b2state && topFishY < -m.sceneschermhoogte);
    if (Text* count = m.objIn(kTopArrow36, kFishToGo36).asText())
      count->setText(std::to_string(kFish36 - rem2));
  }

  bool b1state = false;  // the column is scrolling
  bool b2state = false;  // the topmost fish escapes
  int buttontel = 0;     // frames of the scroll or the escape so far
  int klikbut = 0;       // the fish tapped last
  int rem1 = 0;          // the length of the scroll
  int rem2 = 0;          // the fish on the band
  int rem3 = 0;          // where the column began the scroll
  int shaking = 0;       // the fish shaking its head, 0 for none
  double shakeX = 0;     // and where it swims
  std::array<double, kScrollFrames36> tweenarray{};
};

constexpr Names kNames36[] = {{"vissen"},    {"lv36"},      {"v", 1, kFish36},
                              {kBandMark36}, {kTopArrow36}, {"l36up/n"}};
// Each swimming fish from its own frame; the topmost one escapes.
constexpr FrameUse kFrames36[] = {
    {{"v1"}, nullptr, kSwimFrom36[0]},  {{"v2"}, nullptr, kSwimFrom36[1]}, {{"v3"}, nullptr, kSwimFrom36[2]},
    {{"v4"}, nullptr, kSwimFrom36[3]},  {{"v5"}, nullptr, kSwimFrom36[4]}, {{"v6"}, nullptr, kSwimFrom36[5]},
    {{"v7"}, nullptr, kSwimFrom36[6]},  {{"v8"}, nullptr, kSwimFrom36[7]}, {{"v9"}, nullptr, kSwimFrom36[8]},
    {{"v10"}, nullptr, kSwimFrom36[9]}, {{"v11"}, kTopFishEscapes}};
static_assert(std::size(kFrames36) == kFish36);
const LevelRegistration level36(36, {makeLevel<TopmostFish>, {kNames36, kFrames36}, {}});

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
// Once the square stands: the outline of its full size, turned with it, and the ring of ticks
// that counts its growth in twelfths. A turn too fast to follow throws the shaking ring.
constexpr const char* kGhost44 = "l44ghost";
constexpr const char* kTicks44 = "l44ticks";
constexpr const char* kTooFast44 = "l44fast";
constexpr int kTicksNone44 = 1;
constexpr int kTicksAll44 = 12;
constexpr int kTooFastAtRest44 = 1;
constexpr int kTooFastShakes44 = 2;
constexpr const char* kRotaNames44[kSquare44] = {"rota1", "rota2", "rota3", "rota4", "rota5"};

std::string turnerName44(int k) { return k == kSquare44 ? "vier2" : "klok" + std::to_string(k); }
std::string handlerName44(int k, const char* role) { return "L18" + std::to_string(k) + role; }

// Into -180 .. 180, as the display keeps rotations.
double wrapAngle(double degrees) {
  if (degrees > 180) return degrees - 360;
  if (degrees < -180) return degrees + 360;
  return degrees;
}

double roundToStep(double degrees, double step) { return step * std::floor(degrees / step + 0.5); }

class MouthSquare : public Level {
 public:
  using Level::Level;

  void setUp() override {
    rotScale = 1;
    drot = 0;
    rota.fill(0);
    for (int k = 1; k <= kFish44; ++k) {
      m.obj(turnerName44(k)).setRotation(kStartRotation44[k - 1]);
      listenToTurner(k, &MouthSquare::onFishRelease44);
    }
    m.obj("vier2").setVisible(false);
    for (const char* mark : {kGhost44, kTicks44, kTooFast44}) m.obj(mark).setTouchable(false);
    m.obj(kGhost44).setVisible(false);
    m.obj(kTicks44).setVisible(false);
    m.clip(kTicks44).gotoAndStop(kTicksNone44);
    m.clip(kTooFast44).gotoAndStop(kTooFastAtRest44);
  }

  void tearDown() override {
    for (int k = 1; k <= kFish44; ++k) m.obj(turnerName44(k)).setVisible(false);
    for (const char* mark : {kGhost44, kTicks44, kTooFast44}) m.obj(mark).setVisible(false);
    m.obj("lv18").setVisible(false);
    m.obj("lv44hint").setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    for (int k = 1; k <= kSquare44; ++k) t.add(kRotaNames44[k - 1], rotaAt(k));
    t.add("drot", drot);
    t.add("rotScale", rotScale);
  }

 private:
  using Release = void (MouthSquare::*)(int);

  // The pointer's angle at the previous move of a drag on fish 1 .. 4 or on the square (5).
  double& rotaAt(int k) { return rota[k - 1]; }

  // The pointer's angle around the object's centre, from offsets truncated to whole units.
  double pointerAngle(const DisplayObject& o) {
    int dx = static_cast<int>(m.sceneScherm->mouseX() - o.x());
    int dy = static_cast<int>(m.sceneScherm->mouseY() - o.y());
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
  }

  // `drot` becomes the pointer's turn around the object since the previous move. The previous
  // angle is kept within -180 .. 180, so that one wrap of the difference always finds the short
  // way round: left to grow over several turns it would read a small turn as one of nearly a
  // whole turn.
  void measureTurn(int k) {
    double& previous = rotaAt(k);
    drot = wrapAngle(pointerAngle(m.obj(turnerName44(k))) - previous) * rotScale;
    previous = wrapAngle(previous + drot);
  }

  void onTurnMove44(int k) {
    measureTurn(k);
    DisplayObject& turner = m.obj(turnerName44(k));
    if (std::fabs(drot) < kMostTurn44)
      turner.setRotation(turner.rotation() + drot);
    else
      showTooFast(turner);
    if (k != kSquare44) {
      turner.setRotation(wrapAngle(turner.rotation()));
      return;
    }
    // The square looks the same every quarter turn; only turning it clockwise makes it grow.
    if (turner.rotation() < 0) turner.setRotation(turner.rotation() + kSquareQuarter44);
    if (turner.rotation() > kSquareQuarter44) turner.setRotation(turner.rotation() - kSquareQuarter44);
    if (drot > 0) {
      turner.setScaleX(turner.scaleX() + kGrowthPerDegree44 * drot);
      turner.setScaleY(turner.scaleX());
      if (turner.scaleX() > kSolvedScale44) m.levelsuccess = true;
    }
    showSquareProgress();
  }

  // The ring shakes round the object that did not turn; a shake already running plays out.
  void showTooFast(const DisplayObject& turner) {
    Clip& mark = m.clip(kTooFast44);
    if (mark.currentFrame() != kTooFastAtRest44) return;
    mark.setX(turner.x());
    mark.setY(turner.y());
    mark.setScaleX(turner.scaleX());
    mark.setScaleY(turner.scaleX());
    mark.gotoAndPlay(kTooFastShakes44);
  }

  void showSquareProgress() {
    const DisplayObject& square = m.obj("vier2");
    m.obj(kGhost44).setRotation(square.rotation());
    double grown = (square.scaleX() - 1) / (kSolvedScale44 - 1);
    int ticks = std::clamp(static_cast<int>(grown * kTicksAll44), 0, kTicksAll44);
    m.clip(kTicks44).gotoAndStop(kTicksNone44 + ticks);
  }

  // The first move of a drag counts from where the press was, not from 0 degrees: pressing again
  // and again would otherwise turn or grow by the press's angle each time.
  void onTurnPress44(int k) {
    rotaAt(k) = pointerAngle(m.obj(turnerName44(k)));
    listen(m, Ev::Move, handlerName44(k, "onMouseMove"), [this, k](const Event&) { onTurnMove44(k); });
  }

  void listenToTurner(int k, Release onRelease) {
    DisplayObject& turner = m.obj(turnerName44(k));
    listen(turner, Ev::Press, handlerName44(k, "startRotate"), [this, k](const Event&) { onTurnPress44(k); });
    for (Ev ev : {Ev::Release, Ev::ReleaseOutside})
      listen(turner, ev, handlerName44(k, "stopRotate"),
             [this, k, onRelease](const Event&) { (this->*onRelease)(k); });
  }

  void unlistenTurner(int k) {
    DisplayObject& turner = m.obj(turnerName44(k));
    unlisten(turner, Ev::Press, handlerName44(k, "startRotate"));
    unlisten(turner, Ev::Release, handlerName44(k, "stopRotate"));
    unlisten(turner, Ev::ReleaseOutside, handlerName44(k, "stopRotate"));
    unlisten(m, Ev::Move, handlerName44(k, "onMouseMove"));
  }

  void stopFollowing(int k) {
    unlisten(m, Ev::Move, handlerName44(k, "onMouseMove"));
    rotaAt(k) = 0;
  }

  void onSquareRelease44(int k) {
    stopFollowing(k);
    DisplayObject& square = m.obj(turnerName44(k));
    square.setRotation(roundToStep(square.rotation(), kSquareStep44));
    showSquareProgress();
  }

  bool mouthsFormSquare() {
    for (int k = 1; k <= kFish44; ++k) {
      double rotation = roundToStep(m.obj(turnerName44(k)).rotation(), kFishStep44);
      double wanted = kSquareRotation44[k - 1];
      if (rotation != wanted && !(std::fabs(wanted) == 180 && std::fabs(rotation) == 180)) return false;
    }
    return true;
  }

  // The fish are fixed for good, their mouths drawn in full, and the square takes over.
  void formSquare() {
    for (int k = 1; k <= kFish44; ++k) {
      unlistenTurner(k);
      m.objIn(turnerName44(k), "bek").setAlpha(1);
    }
    // The rings that said the fish turn, and the outline their mouths had to meet, have done
    // their work.
    m.obj("lv18").setVisible(false);
    m.obj("lv44hint").setVisible(false);
    m.obj("vier2").setVisible(true);
    m.obj(kGhost44).setVisible(true);
    m.obj(kTicks44).setVisible(true);
    showSquareProgress();
    rotaAt(kSquare44) = 0;
    listenToTurner(kSquare44, &MouthSquare::onSquareRelease44);
  }

  void onFishRelease44(int k) {
    stopFollowing(k);
    DisplayObject& fish = m.obj(turnerName44(k));
    fish.setRotation(roundToStep(fish.rotation(), kFishStep44));
    if (mouthsFormSquare()) formSquare();
  }

  std::array<double, kSquare44> rota{};  // rota1 .. rota5, by rotaAt
  // In degrees, clockwise positive: the change of the pointer's angle at the current move, and the
  // factor on every change.
  double drot = 0;
  double rotScale = 1;
};

constexpr Names kNames44[] = {
    {"vier2"},  {"lv18"},   {"lv44hint"}, {"klok", 1, kFish44}, {"klok", 1, kFish44, 0, "/bek"},
    {kGhost44}, {kTicks44}, {kTooFast44}};
constexpr FrameUse kFrames44[] = {{{kTicks44}, nullptr, kTicksNone44 + kTicksAll44},
                                  {{kTooFast44}, nullptr, kTooFastShakes44}};
const LevelRegistration level44(44, {makeLevel<MouthSquare>, {kNames44, kFrames44}, {}});

}  // namespace

}  // namespace drav
