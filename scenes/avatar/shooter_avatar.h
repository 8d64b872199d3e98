#pragma once
// The roof shooter's avatar: a capsule balanced upright by torque, seen from
// the side (the game plays in the x/y plane), with a swinging gun arm, a
// laser sight and an aim dot.
//
// Side 1 faces +x, side 2 faces -x; a positive tilt leans toward +x on
// both. The builder adds the ground sensor; the shot pools, guns and the
// computer's controller come with the shooter field.
#include "scenes/avatar/party_avatar.h"

namespace pd {

// The capsule object, its foot at `position`; it carries `PlayerSettings`,
// `torqController` and the ground sensor. The options' game and joystick
// do not apply: the shooter plays by keys and buttons.
GameObject* buildShooterAvatar(Engine& e, const AvatarOptions& options);

}  // namespace pd
