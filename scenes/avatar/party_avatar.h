#pragma once
// The party avatar every humanoid mini-game uses: a thirteen-part jointed
// body with its hub, foot sensors, costume anchors, effects and tuning.
//
// The body is built facing world +z; it turns by its root joint's target,
// which assumes the root starts unrotated, so a heading is not an option.
#include <string>

#include "platform/math/vec.h"
#include "scenes/avatar/avatar_rig.h"

namespace pd {

class Engine;
class GameObject;
class Transform;
class GameControl;
class Joystick;
class ConfigurableJoint;

struct AvatarOptions {
  int side = 1;          // 1 blue ("player1"), 2 red ("player2")
  bool bot = false;      // the computer opponent (always side 2)
  Vec3 position{0};      // between the feet, on the ground
  int game = 2;          // game number: chooses the mode flags
  std::string name;      // default "Player1", "Player2" or "PlayerBot"
  Transform* parent = nullptr;
  GameControl* gameControl = nullptr;  // default: the scene's match controller
  Joystick* joystick = nullptr;        // default: a joystick of the avatar's own
};

// The avatar's root object; it carries `PlayerSettings` and `APRController`.
GameObject* buildPartyAvatar(Engine& e, const AvatarOptions& options);

// A joint held at the part's place on its parent, turning within the
// part's limits.
void limitLikeThePart(ConfigurableJoint& joint, const avatar_rig::PartLayout& part);

// A flat static floor on layer "Ground", its top face at `top`.
GameObject* buildGroundFloor(Engine& e, const Vec3& top, const Vec3& size, Transform* parent = nullptr);

// The "Ground" layer, added when the scene has none yet.
int ensureGroundLayer(Engine& e);
// The ground layer and the contact passes a standing body needs; every
// avatar build makes sure of both.
void ensureAvatarPhysics(Engine& e);

}  // namespace pd
