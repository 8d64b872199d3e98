#pragma once
// The restaurant field of "2_GameScene-2": a counter-ringed floor, a belt
// loop outside it that carries customers past four order areas, two drink
// automats, the trash, the wandering burger stick, the fire and ice bonus,
// the speed pads, and the restaurant triplet of avatars with the computer
// opponent. The root starts hidden; the match controller shows it for
// game 12.
#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;
class Joystick;

struct RestaurantLayout {
  float floorTop = -6.8f;   // the stick ride height -5.8 is the standing root
  float rootHeight = 1.0f;  // of a standing avatar above the floor
  Vec2 inner{6.5f, 4.5f};   // half sizes of the players' floor inside the counters
  Vec2 belt{8, 6};          // the belt loop's centre lines (x of the side belts, z of the front and back)
  float beltWidth = 2;
  float burgerPoint = 34;   // three hits win a round
  int customerCountMin = 3, customerCountMax = 5;
  int itemsPerKind = 8;
  float orderFillTime = 1.2f, trashFillTime = 0.6f;
  // The pool every round needs: 2 ceil(100 / burgerPoint) - 1 + customerCountMax.
  int customerPool() const;
  Vec3 startOf(int side) const;
  Vec3 onFloor(float x, float z, float up = 0) const { return Vec3(x, floorTop + up, z); }
};

// Builds the field under a new hidden root "burgerGame" and wires the match
// controller's restaurant references: the root, the triplet,
// `burgerControl`, `burgerBotController` and the four `areaControls`.
GameObject* buildRestaurantField(Engine& e, GameControl& gc, Joystick* stick1 = nullptr, Joystick* stick2 = nullptr,
                                 const RestaurantLayout& layout = {});

}  // namespace pd
