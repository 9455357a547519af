#pragma once
// The fields of the fish-grid levels (17 and 43) that no other level shares. They become fields of
// the application object, like all of the game's state.

namespace drav {

struct FishGridFields {
  // Per fish and ball: its cell (changed when a move starts), its resting display position (the
  // move is drawn from it; whole units, taken at the end of each move) and its display position at
  // set-up, which the reset restores.
  int vis1x = 0, vis1y = 0, vis1xk = 0, vis1yk = 0, vis1xks = 0, vis1yks = 0;
  int vis2x = 0, vis2y = 0, vis2xk = 0, vis2yk = 0, vis2xks = 0, vis2yks = 0;
  int vis3x = 0, vis3y = 0, vis3xk = 0, vis3yk = 0, vis3xks = 0, vis3yks = 0;
  int b1x = 0, b1y = 0, b1xk = 0, b1yk = 0, b1xks = 0, b1yks = 0;
  int b2x = 0, b2y = 0, b2xk = 0, b2yk = 0, b2xks = 0, b2yks = 0;
  // Work flags of the outside tests: the ball or fish has left the field.
  bool b1buiten = false, b2buiten = false;
  bool v1buiten = false, v2buiten = false, v3buiten = false;
};

}  // namespace drav
