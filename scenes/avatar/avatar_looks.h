#pragma once
// What the party avatar looks and sounds like: part meshes, the tinted body
// mesh, dizzy stars, countdown, skull, dust and hit sounds.
#include "scenes/avatar/avatar_rig.h"

namespace pd {

class Engine;
class GameObject;
class PlayerSettings;

void addPartView(GameObject& part, avatar_rig::Shape shape);
void addAvatarEffects(Engine& e, GameObject& avatar, PlayerSettings& hub, GameObject& head, GameObject& root);

}  // namespace pd
