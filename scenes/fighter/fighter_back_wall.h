#pragma once
// The fighter field's back wall (box groups, colours, sprites, the ceiling
// material they share) and its flying bonus with the spots it appears at.
#include <memory>

#include "scenes/fighter/fighter_tuning.h"

namespace pd {

class Engine;
class Transform;
class wallColorControl;
class fighterControl;
class Material;

// The back wall's control; `ceiling` takes the colour drawn with the sprites.
wallColorControl* buildFighterBackWall(Engine& e, Transform& root, const FighterFieldLayout& layout,
                                       std::shared_ptr<Material> ceiling);

// The bonus, hidden, and its spots, handed to the referee.
void buildFighterBonus(Engine& e, Transform& root, fighterControl& referee, const FighterFieldLayout& layout,
                       const FighterTuning& tuning, int capsuleLayer);

}  // namespace pd
