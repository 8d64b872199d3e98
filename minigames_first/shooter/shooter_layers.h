#pragma once
// The shooter's collision layers: one for each side's avatar and one for
// each side's shots, so a shot leaves through its own avatar and shots never
// meet each other.
namespace pd {

class Layers;

namespace shooter_layers {

// Names the four layers and sets which of them meet.
void ensure(Layers& layers);
// The layer of side 1's or side 2's avatar or shots; -1 when the scene
// has not named it.
int avatarLayer(const Layers& layers, int side);
int shotLayer(const Layers& layers, int side);

}  // namespace shooter_layers
}  // namespace pd
