#pragma once
// What a boxer looks like: each part drawn as its own shape in the side's
// colour (blue for player 1, red for player 2 and the computer), the head
// in skin tone. One material per boxer, so a colour change reaches every
// part at once.
#include "platform/render/material.h"
#include "scenes/boxing/boxer_rig.h"

namespace pd {

class Engine;
class GameObject;

MaterialPtr boxerMaterial(int side);
MaterialPtr boxerSkin();
// A drawn child of `part` matching its collider: box (size), sphere (r) or
// capsule (r, height) along `axis` (1 up, 2 forward).
void addBoxerView(Engine& e, GameObject& part, boxer_rig::Shape shape, const Vec3& size, int axis, MaterialPtr m);

}  // namespace pd
