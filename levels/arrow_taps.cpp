// Levels 10 and 26: four rows of five positions, one arrow a row. Tapping a row's arrow moves
// arrows on along their rows; the level is solved when one tap sends all four off their rows.

#include <array>
#include <string>
#include <vector>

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

std::string positionName(int row, int column) { return "s" + std::to_string(row) + std::to_string(column); }
// Past the fifth position: the sixth place, where an arrow that has run off its row is seen waiting.
std::string waitName(int row) { return "wait" + std::to_string(row); }
// Behind the row: lights up for a moment when a tap moves the row.
std::string bandName(int row) { return "band" + std::to_string(row); }

int& rowCounter(Main& m, int row) { return m.tellerAt(row); }

void showRow(Main& m, int row) {
  for (int column = 1; column <= kColumns; ++column) m.clip(positionName(row, column)).gotoAndStop(2);
  int column = rowCounter(m, row);
  if (column != 0) m.clip(positionName(row, column)).gotoAndStop(1);
  m.clip(waitName(row)).gotoAndStop(column == 0 ? 2 : 1);
}

bool allRunOff(Main& m) {
  for (int row = 1; row <= kRows; ++row)
    if (rowCounter(m, row) != 0) return false;
  return true;
}

// Only the arrow a row shows counts: an empty position, and every position of a row whose arrow
// has run off, is dead and silent.
void onArrowClickEvent(Main& m, const Event& e, const Advance& advance) {
  int number = Main::numberAfter(e.currentTarget->name(), "s");
  m.rem1 = number / 10;
  m.rem2 = number % 10;
  if (m.rem1 < 1 || m.rem1 > kRows || m.rem2 < 1 || m.rem2 != rowCounter(m, m.rem1)) return;
  m.playSound("sndBip");
  for (int row = 1; row <= kRows; ++row) {
    int steps = advance[m.rem1 - 1][row - 1];
    int& counter = rowCounter(m, row);
    counter = (counter + steps) % kCycle;
    showRow(m, row);
    if (steps > 0) m.clip(bandName(row)).gotoAndPlay(2);
  }
  if (allRunOff(m)) m.levelsuccess = true;
}

void setUpArrows(Main& m, const Advance& advance) {
  for (int row = 1; row <= kRows; ++row) rowCounter(m, row) = row;
  m.rem1 = 0;
  m.rem2 = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      m.listen(m.obj(positionName(row, column)), Ev::Press, kArrowHandler,
               [&m, &advance](const Event& e) { onArrowClickEvent(m, e, advance); });
    }
    // The arrows start on the diagonal. Bands and sixth places are only pictures: a press on one
    // goes to the arrow beneath, or nowhere.
    showRow(m, row);
    m.clip(bandName(row)).gotoAndStop(1);
    m.obj(bandName(row)).setTouchable(false);
    m.obj(waitName(row)).setTouchable(false);
  }
}

void tearDownArrows(Main& m, const std::string& decoration) {
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column)
      m.unlisten(positionName(row, column), Ev::Press, kArrowHandler);
  m.obj(decoration).setVisible(false);
}

std::vector<std::string> frameNames(const std::string& decoration) {
  std::vector<std::string> names;
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) names.push_back(positionName(row, column));
  for (int row = 1; row <= kRows; ++row) {
    names.push_back(waitName(row));
    names.push_back(bandName(row));
  }
  names.push_back(decoration);
  return names;
}

void setUpLevel10(Main& m) { setUpArrows(m, kAdvance10); }
void tearDownLevel10(Main& m) { tearDownArrows(m, "lv10"); }
void setUpLevel26(Main& m) { setUpArrows(m, kAdvance26); }
void tearDownLevel26(Main& m) { tearDownArrows(m, "lv26"); }

const HookRegistration level10(10, {setUpLevel10, nullptr, tearDownLevel10, frameNames("lv10")});
const HookRegistration level26(26, {setUpLevel26, nullptr, tearDownLevel26, frameNames("lv26")});

}  // namespace

}  // namespace drav
