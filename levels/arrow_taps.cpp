// Levels 10 and 26: four rows of five positions, one arrow a row. Tapping a row's arrow moves
// arrows on along their rows; the level is solved when one tap sends all four off their rows.

#include <array>
#include <string>

#include "app/main.h"
#include "level/level_registry.h"

namespace drav {

namespace {

constexpr int kRows = 4;
constexpr int kColumns = 5;
// Columns 1 to 5, then 0 for an arrow that has run off its row, then column 1 again.
constexpr int kCycle = kColumns + 1;

// Steps each row moves, by tapped row: kAdvance[tapped row - 1][row - 1].
using Advance = std::array<std::array<int, kRows>, kRows>;
// Level 10: a tap moves the tapped row and every row below it one step.
constexpr Advance kAdvance10 = {{{1, 1, 1, 1}, {0, 1, 1, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}}};
// Level 26: a tap moves every row one step, and the tapped row R steps in all.
constexpr Advance kAdvance26 = {{{1, 1, 1, 1}, {1, 2, 1, 1}, {1, 1, 3, 1}, {1, 1, 1, 4}}};

const char* const kArrowHandler = "onArrowClickEvent";
// A position with the row's arrow, and an empty one.
constexpr int kArrowShown = 1;
constexpr int kPositionEmpty = 2;
// The sixth place: empty, and holding the arrow that has run off.
constexpr int kWaitEmpty = 1;
constexpr int kWaitHolding = 2;
// A tap on a row whose arrow has run off: the waiting arrow shakes, locked in its place.
constexpr const char* kWaitRefused = "refused";
// A row's band: still, and from this frame on, lighting up.
constexpr int kBandStill = 1;
constexpr int kBandLit = 2;

std::string positionName(int row, int column) { return "s" + std::to_string(row) + std::to_string(column); }
// Past the fifth position: the sixth place, where an arrow that has run off its row is seen waiting.
std::string waitName(int row) { return "wait" + std::to_string(row); }
// Behind the row: lights up for a moment when a tap moves the row.
std::string bandName(int row) { return "band" + std::to_string(row); }
// Level 26: a tick on a lower row's arrow while it stands under the top row's arrow.
std::string tickName(int row) { return "tick" + std::to_string(row); }

// What both levels are: the four rows, each with its arrow's column, and how a tap moves them.
class ArrowRows : public Level {
 public:
  ArrowRows(Main& main, const Advance& advance, const char* decoration, bool ticks = false)
      : Level(main), advance_(advance), decoration_(decoration), ticks_(ticks) {}

  void setUp() override {
    for (int row = 1; row <= kRows; ++row) tellerAt(row) = row;
    rem1 = 0;
    rem2 = 0;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        listen(m.obj(positionName(row, column)), Ev::Press, kArrowHandler,
               [this](const Event& e) { onArrowClickEvent(e); });
      }
      // The arrows start on the diagonal. Bands are only pictures: a press on one goes to the arrow
      // beneath. A sixth place answers a tap on its waiting arrow, and moves nothing.
      showRow(row);
      m.clip(bandName(row)).gotoAndStop(kBandStill);
      m.obj(bandName(row)).setTouchable(false);
      listen(waitName(row), Ev::Press, "onWaitClickEvent", [this, row] { refuseIfRunOff(row); });
    }
    showTicks();
  }

  void tearDown() override { m.obj(decoration_).setVisible(false); }

  void describeFields(FieldTable& t) override {
    static constexpr std::array<const char*, kRows> kTellerNames = {"teller1", "teller2", "teller3",
                                                                    "teller4"};
    for (int row = 1; row <= kRows; ++row) t.add(kTellerNames[static_cast<size_t>(row - 1)], tellerAt(row));
    t.add("rem1", rem1);
    t.add("rem2", rem2);
  }

 private:
  // Only the arrow a row shows counts: an empty position, and every position of a row whose arrow
  // has run off, is dead and silent.
  void onArrowClickEvent(const Event& e) {
    int number = Main::numberAfter(e.currentTarget->name(), "s");
    rem1 = number / 10;
    rem2 = number % 10;
    if (rem1 < 1 || rem1 > kRows || rem2 < 1) return;
    refuseIfRunOff(rem1);
    if (rem2 != tellerAt(rem1)) return;
    m.playSound("sndBip");
    for (int row = 1; row <= kRows; ++row) {
      int steps = advance_[static_cast<size_t>(rem1 - 1)][static_cast<size_t>(row - 1)];
      int& counter = tellerAt(row);
      counter = (counter + steps) % kCycle;
      showRow(row);
      if (steps > 0) m.clip(bandName(row)).gotoAndPlay(kBandLit);
    }
    showTicks();
    if (allRunOff()) m.levelsuccess = true;
  }

  // A row whose arrow has run off takes no tap; its waiting arrow is seen to refuse it, silently.
  void refuseIfRunOff(int row) {
    if (tellerAt(row) == 0) m.clip(waitName(row)).gotoAndPlay(kWaitRefused);
  }

  void showRow(int row) {
    for (int column = 1; column <= kColumns; ++column)
      m.clip(positionName(row, column)).gotoAndStop(kPositionEmpty);
    int column = tellerAt(row);
    if (column != 0) m.clip(positionName(row, column)).gotoAndStop(kArrowShown);
    m.clip(waitName(row)).gotoAndStop(column == 0 ? kWaitHolding : kWaitEmpty);
  }

  // A lower row lined up under the top row's arrow stays so while the top arrow is tapped.
  void showTicks() {
    if (!ticks_) return;
    for (int row = 2; row <= kRows; ++row) {
      DisplayObject& tick = m.obj(tickName(row));
      int column = tellerAt(row);
      tick.setVisible(column != 0 && column == tellerAt(1));
      if (column != 0) tick.setX(m.obj(positionName(row, column)).x());
    }
  }

  bool allRunOff() const {
    for (int counter : teller)
      if (counter != 0) return false;
    return true;
  }

  // The column of row N's arrow (teller1 .. teller4), 0 once it has run off.
  int& tellerAt(int row) { return teller[static_cast<size_t>(row - 1)]; }

  std::array<int, kRows> teller{};
  int rem1 = 0, rem2 = 0;  // the row and column of the position tapped last
  const Advance& advance_;
  const char* decoration_;
  bool ticks_;
};

class RowsBelowMove : public ArrowRows {
 public:
  explicit RowsBelowMove(Main& main) : ArrowRows(main, kAdvance10, "lv10") {}
};

class EveryRowMoves : public ArrowRows {
 public:
  explicit EveryRowMoves(Main& main) : ArrowRows(main, kAdvance26, "lv26", true) {}
};

constexpr Names kNames10[] = {{"s", 1, kRows, kColumns}, {"wait", 1, kRows}, {"band", 1, kRows}, {"lv10"}};
constexpr Names kNames26[] = {
    {"s", 1, kRows, kColumns}, {"wait", 1, kRows}, {"band", 1, kRows}, {"tick", 2, kRows}, {"lv26"}};
constexpr FrameUse kRowFrames[] = {{{"s", 1, kRows, kColumns}, nullptr, kPositionEmpty},
                                   {{"wait", 1, kRows}, nullptr, kWaitHolding},
                                   {{"wait", 1, kRows}, kWaitRefused},
                                   {{"band", 1, kRows}, nullptr, kBandLit}};
const LevelRegistration level10(10, {makeLevel<RowsBelowMove>, {kNames10, kRowFrames}, {}});
const LevelRegistration level26(26, {makeLevel<EveryRowMoves>, {kNames26, kRowFrames}, {}});

}  // namespace

}  // namespace drav
