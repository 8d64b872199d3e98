#pragma once
// The pieces of the finder field: shapes, the two bases, the turret with its
// rocket, the bomb shapes and the pickups. The pickups serve the hunter
// field too.
#include <array>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;
class Transform;
class PlayerSettings;
class ShapeBonusControl;
class bombShapeControl;
class finderControl;
class shapeMove;
struct FinderFieldLayout;

// A shape of `side` and `kind` (1 cube, 2 triangle, 3 star, 4 cylinder)
// standing at `at` under `parent`, kinematic, on its agent, with its trail,
// idle clip and nearby-players zone.
shapeMove* buildShape(Engine& e, Transform& parent, int side, int kind, const Vec3& at);

// Side 1's base on the left wall, side 2's on the right; each slot's zone
// and shape rests, the shared material lists and the counter. Returns, per
// side, the spot in front of each slot (cube, triangle, star, cylinder).
using SlotFronts = std::array<std::array<Transform*, 4>, 2>;
SlotFronts buildBases(Engine& e, Transform& root, finderControl& control, const FinderFieldLayout& layout);

// The three avatars a hazard or pickup tells apart.
struct FinderAvatars {
  PlayerSettings* player1 = nullptr;
  PlayerSettings* player2 = nullptr;
  PlayerSettings* bot = nullptr;
};

// The turret by the far wall and its parked rocket, wired into `control`.
void buildTurret(Engine& e, Transform& root, finderControl& control, const FinderAvatars& avatars,
                 const FinderFieldLayout& layout);

bombShapeControl* buildBombShape(Engine& e, Transform& root, const Vec3& at, const FinderAvatars& avatars);

enum class PickupKind { Freeze, Speed, Guard, FireArrow, Health, SpeedUp };

// A hidden pickup of one kind; its spawner shows it.
ShapeBonusControl* buildPickup(Engine& e, Transform& parent, PickupKind kind, const FinderAvatars& avatars);

}  // namespace pd
