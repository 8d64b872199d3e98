#pragma once
// The pieces of the catcher field: the two doors with their zones and cages,
// and the chickens.
#include <array>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;
class Transform;
class AudioSource;
class chickenMove;
class chickenCatchControl;
struct CatcherFieldLayout;

// Side 1's pen at index 0, side 2's at index 1.
struct CatcherPens {
  std::array<GameObject*, 2> doors{};     // the blinking door panels in the fence
  std::array<Transform*, 2> cages{};      // where a throw aims
  std::array<Transform*, 2> doorFronts{}; // in front of each door, at the fence
  chickenCatchControl* catchControl = nullptr;
};

// Doors, zones and cages on both side fences; the fence pieces between are
// the field's. Each cage floor is declared walkable for the next bake.
CatcherPens buildPens(Engine& e, Transform& root, GameControl& gc, const CatcherFieldLayout& layout);

struct ChickenSounds {
  std::vector<AudioClipPtr> clucks;
};

// A chicken standing at `at` under `parent`, kinematic, on its agent, with
// its clips and its nearby-players zone.
chickenMove* buildChicken(Engine& e, Transform& parent, const Vec3& at, const ChickenSounds& sounds);

}  // namespace pd
