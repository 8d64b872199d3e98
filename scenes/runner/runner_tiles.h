#pragma once
// The runner's floor tiles: each a kinematic slab on "Ground" whose
// animator warns (a red mark over the tile, beeping with the floor's
// warnings), sinks it into the water and raises it again, at the floor's
// speed. Four drop groups, every tile of a group next to a tile outside it.
#include <vector>

#include "platform/core/ref.h"

namespace pd {

class Engine;
class Transform;
class runnerControl;
struct RunnerFieldLayout;

// Builds the tiles under `parent`, fills the floor's tile lists, groups and
// group places, and returns every tile's place (its top centre).
std::vector<Ref<Transform>> buildRunnerTiles(Engine& e, Transform& parent, runnerControl& floor,
                                             const RunnerFieldLayout& layout);

}  // namespace pd
