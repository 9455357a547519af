#pragma once
// The field of level 50 that no other level shares. It becomes a field of the application
// object, like all of the game's state.

namespace drav {

struct TapFlipFields {
  // Set from the moment level 50's closing phase stops the main song until the finale (or a
  // quit) ends the level: coming back to the app in that time must not start the song again.
  bool mainSongHeld = false;
};

}  // namespace drav
