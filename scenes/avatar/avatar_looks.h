#pragma once
// What the party avatar looks and sounds like: part views in the side's
// colour, the hidden body mesh that carries the hit tints, dizzy stars,
// countdown, skull, dust and hit sounds. The end room's display figures and
// the games' stand-in avatars wear the same side colours.
#include <vector>

#include "core/avatar/part_tint.h"
#include "platform/math/color.h"
#include "scenes/avatar/avatar_rig.h"

namespace pd {

class Engine;
class GameObject;
class PlayerSettings;
class MeshRenderer;
class SkinnedMeshRenderer;

// Blue for player 1, red for player 2 and the computer.
Color sideColour(int side);

// A view of one body part at its own size: a box of `size`, a sphere of
// radius `size.x` or a capsule of radius `size.x` and height `size.y`.
MeshRenderer* addPartView(GameObject& part, avatar_rig::Shape shape, const Vec3& size);

// Draws `views`, one body's part views, in the colour of `side` through one
// material of their own. With a body mesh the parts also show its colour
// routines (the hit tints) over the side colour; the mesh itself stays
// hidden, since it would draw only as a box at the feet.
void wearSideColour(const std::vector<MeshRenderer*>& views, int side, SkinnedMeshRenderer* bodyMesh = nullptr);
// The same for an avatar: the views on its body parts, its `baseMesh`.
void wearSideColour(PlayerSettings& avatar);

void addAvatarEffects(Engine& e, GameObject& avatar, PlayerSettings& hub, GameObject& head, GameObject& root);

}  // namespace pd
