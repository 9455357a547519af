// Levels 17 and 43: fish and balls on a grid of 100-unit cells. A tapped fish swims one cell the
// way it faces and pushes the unbroken line of objects in front of it one cell along; nothing ever
// blocks it. The level is solved when both balls have left the field, and it jumps back to its
// start when every fish in play has left it.
//
// A move is drawn over nine frames with an ease-out and completed in the tenth; every object in
// the pushed line starts and ends in the same frames, so the tests at the end see the whole move.
//
// What the player sees besides: the screen's edges marked as the way out, a small ghost of each
// ball at the bottom that fills in once the ball has left, and, while nothing swims, each fish in
// turn leaning forward with the line it would push. When no taps can bring both balls out any
// more, a big restart sign stands behind the board and the fish still on the screen pulse and lean
// together towards their way out: swimming them off brings the start back.

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

// Facing codes of the three fish.
constexpr int kSwimRight = 1;
constexpr int kSwimDown = 2;
constexpr int kSwimUp = 4;
constexpr std::array<int, 3> kFacing = {kSwimRight, kSwimDown, kSwimUp};

constexpr int kDrawnFrames = 9;  // the tenth frame of a move completes it
constexpr int kObjects = 5;      // fish 1, 2 and 3, then ball 1 and 2
constexpr int kFish = 3;
constexpr int kBall1 = 3;
constexpr int kBall2 = 4;

int swimX(int richting) { return richting == kSwimRight ? 1 : 0; }
int swimY(int richting) { return richting == kSwimDown ? 1 : (richting == kSwimUp ? -1 : 0); }

struct Cell {
  int column, row;
  auto operator<=>(const Cell&) const = default;
};
using Cells = std::array<Cell, kObjects>;

// Which objects a tap on that fish sets swimming: the fish and the unbroken line of objects in
// front of it, whatever their places.
std::array<bool, kObjects> lineAhead(const Cells& cells, int fish, int richting) {
  std::array<bool, kObjects> inLine{};
  Cell at = cells[fish];
  for (int next = fish; next >= 0;) {
    inLine[next] = true;
    at = {at.column + swimX(richting), at.row + swimY(richting)};
    next = -1;
    for (int i = 0; i < kObjects; ++i)
      if (!inLine[i] && cells[i] == at) next = i;
  }
  return inLine;
}

constexpr double kGhostBall = 0.25;  // the ghost of a ball still on the field
constexpr int kPulseFrames = 30;     // one beat of a fish that should swim off
constexpr int kLeanWait = 30;        // still frames after a swim before the fish start leaning
constexpr int kLeanFrames = 40;      // one fish's turn: a lean forward and back, then a rest
constexpr int kLeanDrawn = 16;       // the frames of a turn that lean
constexpr double kLean = 18;         // how far a lean reaches
// How far past the field the search for a way out follows a line: objects beyond it are left.
constexpr int kSearchMargin = 2;
constexpr size_t kSearchStates = 60000;  // past this many boards, a way out is taken to exist

struct FishLevel {
  Cells start;
  std::vector<int> fishInPlay;  // indexes of the fish that take part
  const char* decoration;
};

// Level 17 keeps fish 2 out of play, far above the field, where no line reaches it.
const FishLevel kLevel17{{{{-2, 1}, {0, -99}, {0, 2}, {0, 0}, {1, 0}}}, {0, 2}, "lv17"};
const FishLevel kLevel43{{{{-2, 0}, {-1, -3}, {0, 3}, {1, -1}, {2, 1}}}, {0, 1, 2}, "lv43"};

// One fish or ball: its cell (changed when a move starts), its resting display position (the move
// is drawn from it; whole units, taken at the end of each move), its display position at set-up,
// which the reset restores, and its move.
struct Swimmer {
  int x = 0, y = 0, xk = 0, yk = 0, xks = 0, yks = 0;
  bool moving = false;
  int counter = 0;  // frames of the move drawn so far
};

// The names a script reads each swimmer's fields by: vis1x .. vis1yks for fish 1, its move as
// b1state and rem1; b1x .. for ball 1, its move as b4state and rem4.
struct SwimmerNames {
  const char* object;
  const char *x, *y, *xk, *yk, *xks, *yks, *moving, *counter;
};
constexpr std::array<SwimmerNames, kObjects> kSwimmerNames = {{
    {"vis1", "vis1x", "vis1y", "vis1xk", "vis1yk", "vis1xks", "vis1yks", "b1state", "rem1"},
    {"vis2", "vis2x", "vis2y", "vis2xk", "vis2yk", "vis2xks", "vis2yks", "b2state", "rem2"},
    {"vis3", "vis3x", "vis3y", "vis3xk", "vis3yk", "vis3xks", "vis3yks", "b3state", "rem3"},
    {"b1", "b1x", "b1y", "b1xk", "b1yk", "b1xks", "b1yks", "b4state", "rem4"},
    {"b2", "b2x", "b2y", "b2xk", "b2yk", "b2xks", "b2yks", "b5state", "rem5"},
}};
constexpr std::array<const char*, kFish> kFishOutNames = {"v1buiten", "v2buiten", "v3buiten"};

class FishGrid : public Level {
 public:
  FishGrid(Main& main, const FishLevel& level) : Level(main), level_(level) {}

  void setUp() override {
    buttontel = static_cast<int>(std::floor(m.sceneschermhoogte / 100.0));
    for (int i = 0; i < 10; ++i) {
      tweenarray[i] = Main::myEaseOut(i, 0, 100, kDrawnFrames);
      tweenarray2[i] = Main::myEaseOut(i, 0, 500, kDrawnFrames);
    }
    for (int i = 0; i < kObjects; ++i) {
      Swimmer& s = swimmers[i];
      s.moving = false;
      s.counter = 0;
      s.x = level_.start[i].column;
      s.y = level_.start[i].row;
      DisplayObject& shown = shownAs(i);
      s.xk = s.xks = static_cast<int>(shown.x());
      s.yk = s.yks = static_cast<int>(shown.y());
    }
    // The top and bottom edges, where the balls leave, and the ghosts of the balls along the bottom.
    m.obj("uitboven").setY(-m.sceneschermhoogte);
    m.obj("uitonder").setY(m.sceneschermhoogte);
    for (const char* ghost : {"uit1", "uit2"}) m.obj(ghost).setY(m.sceneschermhoogte - 50);
    verloren = false;
    pulsteller = 0;
    rust = 0;
    showProgress();
    listen("vis1", Ev::Press, "onL31Vis1ClickEvent", [this] { onL31Vis1ClickEvent(); });
    listen("vis2", Ev::Press, "onL31Vis2ClickEvent", [this] { onL31Vis2ClickEvent(); });
    listen("vis3", Ev::Press, "onL31Vis3ClickEvent", [this] { onL31Vis3ClickEvent(); });
  }

  // Objects end their moves one after another in a fixed order, so the last of a line to end finds
  // the others at rest and may reset them all.
  void step() override {
    bool ended = false;
    for (int i = 0; i < kObjects; ++i) {
      Swimmer& s = swimmers[i];
      if (!s.moving) continue;
      if (s.counter < kDrawnFrames) {
        drawMove(i);
        continue;
      }
      endMove(i);
      ended = true;
      if (i < kBall1 && ballsOut()) m.levelsuccess = true;
      if (fishInPlayOut()) reset();
    }
    if (ended && !anyMoving()) {
      showProgress();
      rust = 0;
    }
    if (verloren) pulse();
    if (!anyMoving()) lean();
  }

  void tearDown() override {
    for (const char* fish : {"vis1", "vis2", "vis3"}) m.obj(fish).setVisible(false);
    m.obj(level_.decoration).setVisible(false);
  }

  void describeFields(FieldTable& t) override {
    for (int i = 0; i < kObjects; ++i) {
      const SwimmerNames& n = kSwimmerNames[i];
      Swimmer& s = swimmers[i];
      t.add(n.x, s.x);
      t.add(n.y, s.y);
      t.add(n.xk, s.xk);
      t.add(n.yk, s.yk);
      t.add(n.xks, s.xks);
      t.add(n.yks, s.yks);
      t.add(n.moving, s.moving);
      t.add(n.counter, s.counter);
    }
    t.add("b1buiten", b1buiten);
    t.add("b2buiten", b2buiten);
    for (int fish = 0; fish < kFish; ++fish) t.add(kFishOutNames[fish], fishOut[fish]);
    t.add("buttontel", buttontel);
    t.add("richting", richting);
    t.add("verloren", verloren);
    t.add("rust", rust);
  }

 private:
  void onL31Vis1ClickEvent() { swim(0); }
  void onL31Vis2ClickEvent() { swim(1); }
  void onL31Vis3ClickEvent() { swim(2); }

  DisplayObject& shownAs(int i) { return m.obj(kSwimmerNames[i].object); }

  bool outside(const Swimmer& s) const { return outside(Cell{s.x, s.y}); }

  bool ballsOut() {
    b1buiten = outside(swimmers[kBall1]);
    b2buiten = outside(swimmers[kBall2]);
    return b1buiten && b2buiten;
  }

  bool fishInPlayOut() {
    bool allOut = true;
    for (int fish : level_.fishInPlay) {
      fishOut[fish] = outside(swimmers[fish]);
      allOut = allOut && fishOut[fish];
    }
    return allOut;
  }

  // A tap on a fish: it and the unbroken line in front of it start one move. A tap while a fish is
  // still swimming only bips.
  void swim(int fish) {
    m.playSound("sndBip");
    for (int other = 0; other < kFish; ++other)
      if (swimmers[other].moving) return;
    rest();
    richting = kFacing[fish];
    std::array<bool, kObjects> inLine = lineAhead(cells(), fish, richting);
    for (int i = 0; i < kObjects; ++i) {
      if (!inLine[i]) continue;
      swimmers[i].moving = true;
      swimmers[i].counter = 0;
    }
  }

  Cells cells() const {
    Cells all{};
    for (int i = 0; i < kObjects; ++i) all[i] = {swimmers[i].x, swimmers[i].y};
    return all;
  }

  bool anyMoving() const {
    for (const Swimmer& s : swimmers)
      if (s.moving) return true;
    return false;
  }

  bool outside(const Cell& c) const {
    return c.column < -2 || c.column > 3 || c.row >= buttontel || c.row <= -buttontel;
  }

  // Whether some taps from here bring both balls out before every fish has left (which would
  // only bring the start back). Boards that carry an object far past the field are not followed.
  bool winnable() const {
    std::set<Cells> seen{cells()};
    std::vector<Cells> todo{cells()};
    auto far = [this](const Cell& c) {
      return c.column > 3 + kSearchMargin || c.row >= buttontel + kSearchMargin ||
             c.row <= -buttontel - kSearchMargin;
    };
    while (!todo.empty()) {
      Cells board = todo.back();
      todo.pop_back();
      for (int fish : level_.fishInPlay) {
        int way = kFacing[fish];
        std::array<bool, kObjects> inLine = lineAhead(board, fish, way);
        Cells next = board;
        bool tooFar = false;
        for (int i = 0; i < kObjects; ++i) {
          if (!inLine[i]) continue;
          next[i] = {next[i].column + swimX(way), next[i].row + swimY(way)};
          tooFar = tooFar || far(next[i]);
        }
        if (outside(next[kBall1]) && outside(next[kBall2])) return true;
        bool fishOnField = false;
        for (int f : level_.fishInPlay) fishOnField = fishOnField || !outside(next[f]);
        if (!fishOnField || tooFar || !seen.insert(next).second) continue;
        if (seen.size() > kSearchStates) return true;
        todo.push_back(next);
      }
    }
    return false;
  }

  // After every tap: the ghost of each ball that has left fills in; a board that can no longer
  // be won says so once, shows the restart sign and sets the fish still on it pulsing.
  void showProgress() {
    const std::array<const char*, 2> ghosts = {"uit1", "uit2"};
    for (int ball = 0; ball < 2; ++ball) {
      bool out = outside(swimmers[kBall1 + ball]);
      m.obj(ghosts[ball]).setAlpha(out ? 1 : kGhostBall);
    }
    bool lost = !winnable();
    if (lost && !verloren) m.playSound("sndOehoe");
    verloren = lost;
    m.obj("opnieuw").setVisible(lost);
    if (!lost) {
      for (int fish = 0; fish < kFish; ++fish) {
        shownAs(fish).setScaleX(1);
        shownAs(fish).setScaleY(1);
      }
    }
  }

  void pulse() {
    pulsteller = (pulsteller + 1) % kPulseFrames;
    double scale = 1 + 0.1 * std::sin(2 * std::numbers::pi * pulsteller / kPulseFrames);
    for (int fish : level_.fishInPlay) {
      bool on = !outside(swimmers[fish]);
      shownAs(fish).setScaleX(on ? scale : 1);
      shownAs(fish).setScaleY(on ? scale : 1);
    }
  }

  // Every object drawn at its resting place, with no lean.
  void rest() {
    for (int i = 0; i < kObjects; ++i) {
      shownAs(i).setX(swimmers[i].xk);
      shownAs(i).setY(swimmers[i].yk);
    }
  }

  // A fish leans with the line it would push: in turns while the board can be won, all the fish
  // still on it at once when it is lost.
  void lean() {
    ++rust;
    int frame = rust - kLeanWait;
    if (frame < 0) return;
    int turn = static_cast<int>(frame / kLeanFrames % level_.fishInPlay.size());
    int t = frame % kLeanFrames;
    double reach = t < kLeanDrawn ? kLean * std::sin(std::numbers::pi * t / kLeanDrawn) : 0;
    rest();
    for (size_t k = 0; k < level_.fishInPlay.size(); ++k) {
      int fish = level_.fishInPlay[k];
      if (verloren ? outside(swimmers[fish]) : static_cast<int>(k) != turn) continue;
      int way = kFacing[fish];
      std::array<bool, kObjects> inLine = lineAhead(cells(), fish, way);
      for (int i = 0; i < kObjects; ++i) {
        if (!inLine[i]) continue;
        shownAs(i).setX(swimmers[i].xk + reach * swimX(way));
        shownAs(i).setY(swimmers[i].yk + reach * swimY(way));
      }
    }
  }

  // A vertical move that ends outside the field swims five cells' length, off the screen.
  double offset(const Swimmer& s) const {
    bool leaves = (richting == kSwimDown && s.y >= buttontel) || (richting == kSwimUp && s.y <= -buttontel);
    return leaves ? tweenarray2[s.counter] : tweenarray[s.counter];
  }

  void drawMove(int i) {
    Swimmer& s = swimmers[i];
    if (s.counter == 0) {
      s.x += swimX(richting);
      s.y += swimY(richting);
    }
    ++s.counter;
    DisplayObject& shown = shownAs(i);
    if (richting == kSwimRight) shown.setX(s.xk + offset(s));
    if (richting == kSwimDown) shown.setY(s.yk + offset(s));
    if (richting == kSwimUp) shown.setY(s.yk - offset(s));
  }

  void endMove(int i) {
    Swimmer& s = swimmers[i];
    DisplayObject& shown = shownAs(i);
    s.xk = static_cast<int>(shown.x());
    s.yk = static_cast<int>(shown.y());
    s.moving = false;
  }

  // Every object back on its starting cell, once none is moving any more.
  void reset() {
    if (anyMoving()) return;
    for (int i = 0; i < kObjects; ++i) {
      Swimmer& s = swimmers[i];
      s.x = level_.start[i].column;
      s.y = level_.start[i].row;
      s.xk = s.xks;
      s.yk = s.yks;
      shownAs(i).setX(s.xks);
      shownAs(i).setY(s.yks);
    }
  }

  const FishLevel& level_;
  std::array<Swimmer, kObjects> swimmers{};
  // Work flags of the outside tests: the ball or fish has left the field.
  bool b1buiten = false, b2buiten = false;
  std::array<bool, kFish> fishOut{};     // v1buiten .. v3buiten
  int buttontel = 0;                     // the rows each side of the middle one, the middle one too
  int richting = 0;                      // the way the line under way swims
  bool verloren = false;                 // no taps can bring both balls out from here
  int pulsteller = 0;                    // the beat of the fish that should swim off
  int rust = 0;                          // frames since the last swim ended, for the leaning
  std::array<double, 10> tweenarray{};   // a move's eased offsets, one cell long
  std::array<double, 10> tweenarray2{};  // and five cells long, off the screen
};

// ---- Level 17: two fish, the 1-ball and the 7-ball ----

class TwoFishGrid : public FishGrid {
 public:
  explicit TwoFishGrid(Main& main) : FishGrid(main, kLevel17) {}

  void setUp() override {
    m.obj("vis2").setX(-600);
    FishGrid::setUp();
  }
};

// ---- Level 43: three fish, the 4 and the 3 ----

class ThreeFishGrid : public FishGrid {
 public:
  explicit ThreeFishGrid(Main& main) : FishGrid(main, kLevel43) {}

  void setUp() override {
    for (const char* fish : {"vis1", "vis2", "vis3"}) m.obj(fish).setVisible(true);
    FishGrid::setUp();
  }
};

constexpr Names kNames17[] = {{"vis", 1, kFish}, {"b", 1, 2},   {"lv17"},   {"uitboven"},
                              {"uitonder"},      {"uit", 1, 2}, {"opnieuw"}};
constexpr Names kNames43[] = {{"vis", 1, kFish}, {"b", 1, 2},   {"lv43"},   {"uitboven"},
                              {"uitonder"},      {"uit", 1, 2}, {"opnieuw"}};
const LevelRegistration level17(17, {makeLevel<TwoFishGrid>, {kNames17, {}}, {}});
const LevelRegistration level43(43, {makeLevel<ThreeFishGrid>, {kNames43, {}}, {}});

}  // namespace

}  // namespace drav
