/*
 * Registers one avatar layer and one shot layer per side, switches off the pairs that must not
 * meet, and looks the layers up by name.
 */
#include "minigames_first/shooter/shooter_layers.h"

#include "platform/physics/layers.h"

namespace pd::shooter_layers {

namespace {
constexpr const char* kAvatar[2] = {"ShooterBlue", "ShooterRed"};
constexpr const char* kShot[2] = {"ShotBlue", "ShotRed"};
// Any side other than 2 falls back to the first entry, keeping the array index in range.
int sideIndex(int side) { return side == 2 ? 1 : 0; }
}  // namespace

void ensure(Layers& layers) {
  int avatars[2], shots[2];
  for (int i = 0; i < 2; ++i) {
    avatars[i] = layers.add(kAvatar[i]);
    shots[i] = layers.add(kShot[i]);
    // Leaves before any collision rule is set, so a negative layer never reaches setCollides.
    if (avatars[i] < 0 || shots[i] < 0) return;  // all layers taken: the add said so
  }
  for (int i = 0; i < 2; ++i) {
    layers.setCollides(shots[i], avatars[i], false);
    for (int j = 0; j < 2; ++j) layers.setCollides(shots[i], shots[j], false);
  }
}

int avatarLayer(const Layers& layers, int side) { return layers.layerFromName(kAvatar[sideIndex(side)]); }
int shotLayer(const Layers& layers, int side) { return layers.layerFromName(kShot[sideIndex(side)]); }

}  // namespace pd::shooter_layers
