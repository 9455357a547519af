// The hint button and the hint field shared by every level.

#include "level/hints.h"

#include <string>

#include "app/main.h"

namespace drav {

void Main::hintbuttonClickEvent() {
  playSound("sndTikstil");
  obj("buttonhint").setVisible(false);
  obj("buttonhintecht").setVisible(false);
  obj("hintveld").setVisible(true);
  Text& field = text("hinttxt");
  field.setText("");
  const auto& levelHints = hints()[static_cast<size_t>(std::clamp(lvl, 1, 50) - 1)];
  int n = static_cast<int>(levelHints.size());
  ++hintlvlasked;
  hintindex = hintlvlasked;
  while (hintindex > n) hintindex -= n;  // the k-th request shows hint ((k - 1) mod n) + 1
  field.setText("HINT " + std::to_string(hintindex) + ": " + levelHints[static_cast<size_t>(hintindex - 1)]);
  adteller = adtellerAfterHint;
}

void Main::hintveldClickEvent() {
  playSound("sndTikstil");
  obj("hintveld").setVisible(false);
  adteller = adtellerThreshold - 2;  // the button comes back two frames later
}

}  // namespace drav
