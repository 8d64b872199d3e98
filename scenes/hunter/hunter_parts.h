#pragma once
// The pieces of the hunter field, built by scenes/hunter/hunter_field.cpp.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class Transform;
class GameControl;
class PlayerSettings;
class PinSpawnControl;
class HunterPools;
class arbaletControl;

// The collision layer of the pinatas, which the avatars' radars meet.
inline constexpr const char* kPinataLayer = "Pinata";

// The field's shared sounds.
struct HunterSounds {
  std::vector<Ref<AudioSource>> shots, box;
  Ref<AudioSource> chickenPop, chickenPop2, bonusTake, gold;
};

struct HunterAvatars {
  PlayerSettings* p1;
  PlayerSettings* p2;
  PlayerSettings* bot;
};

// A crossbow on the avatar's root part, its arrows leaving level at
// `hunter_tuning::arrowHeight`, straight ahead.
arbaletControl* buildCrossbow(Engine& e, PlayerSettings& avatar, float spawnTime);

// `count` pooled arrows (inactive) and the pinata bursts, listed on `pools`
// for the effect pools.
void buildArrows(Engine& e, Transform& root, int count, const HunterSounds& sounds, const HunterAvatars& avatars,
                 PinSpawnControl& field, HunterPools& pools);
void buildBursts(Engine& e, Transform& root, int count, HunterPools& pools);

// The crate sets (each crate holding one inactive pinata) and the barrel
// sets of the field, listed on `field`. Bomb pinatas chase the avatars'
// roots.
void buildCrateSets(Engine& e, Transform& root, PinSpawnControl& field, const HunterAvatars& avatars);

}  // namespace pd
