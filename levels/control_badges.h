#pragma once
// Plates under the close and hint controls, for the levels whose board reaches into the top
// corners. The controls stand where the lifecycle puts them; each plate (a white disc on a soft
// shadow, authored on the level's frame as "quitbadge" and "hintbadge") lies between the board and
// its control, so that the control reads as a badge over a corner cell that is drawn and played
// like every other cell.

#include <utility>

#include "app/main.h"

namespace drav {

inline constexpr const char* kQuitBadge = "quitbadge";
inline constexpr const char* kHintBadge = "hintbadge";

// Set-up, after the lifecycle has placed the controls. The plates take no touches: a press on
// one goes to the control's own area or to the cell beneath.
inline void placeControlBadges(Main& m) {
  const std::pair<const char*, const char*> badges[] = {{kQuitBadge, "quit"}, {kHintBadge, "buttonhint"}};
  for (const auto& [badge, control] : badges) {
    DisplayObject& plate = m.obj(badge);
    plate.setX(m.obj(control).x());
    plate.setY(m.obj(control).y());
    plate.setVisible(m.obj(control).visible());
    plate.setTouchable(false);
  }
}

// Frame step: the hint button appears after a while; its plate appears with it.
inline void followHintButton(Main& m) { m.obj(kHintBadge).setVisible(m.obj("buttonhint").visible()); }

// Teardown: the controls go with the level, and so do their plates, before the pause.
inline void hideControlBadges(Main& m) {
  m.obj(kQuitBadge).setVisible(false);
  m.obj(kHintBadge).setVisible(false);
}

}  // namespace drav
