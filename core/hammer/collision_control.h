#pragma once
// The rules on a hammer head: the first strike on the other avatar wins the
// round, leaving the field through a "WallOff" zone loses it, crates,
// barrels, TNT and chickens react to it, and the power-ups change it.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class PlayerSettings;
class GameControl;
class ParticleRepo;
class Animation;
class ParticleSystem;

class CollisionControl : public ComponentOf<CollisionControl> {
 public:
  int whatPlayer = 1;
  Ref<PlayerSettings> myPlayerSettings;      // found in the parents at start
  Ref<PlayerSettings> targetPlayerSettings;  // found at the first strike when empty
  bool getHit = false;
  bool hitBox = false;
  float boxForce = 10;
  Vec3 collisionPoint{0}, forceVector{0};
  Ref<Animation> hammerAnim;  // clips "Default", "Bigger", "Smaller", "twohammer"
  std::vector<Ref<AudioSource>> hammerMetalSound, hammerHitSound, boxHitSounds, barrelHitSounds;
  int boxSoundCount = 0, barrelSoundCount = 0;
  Ref<AudioSource> chickenPopSound, chickenPopSound2, bonusTakeSound, gunReloadSound, gunFireSound;
  Ref<GameControl> gameControl;
  Ref<ParticleRepo> partRepo;
  bool inBonus = false;
  float bonusTime = 5;
  Ref<ParticleSystem> bonusPart, bonusGetPart;
  Ref<GameObject> inBonusPart;
  Ref<Transform> rootTransform;
  Ref<GameObject> hammerGun;
  Ref<GameObject> bullet;  // template; clones fly from `bulletPos`
  Ref<Transform> bulletPos;
  Ref<ParticleSystem> muzzlePart;
  float gunFireTime = 0.5f;
  bool inHammerGun = false;
  RoutineHandle gunCor;

  void start() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;
  void registerMethods(MethodTable& m) override;

  // Power-ups, called by the pickups on the toucher's hammer.
  void CheckBigger();
  void CheckSmaller();
  void CheckFire();
  void CheckTwoHammer();
  void checkNormal();
  // A bullet of this hammer's gun struck the other avatar.
  void bulletShotWin();
  // A bullet struck this hammer's avatar: 2 for one that hit a "player1"
  // collider, 1 for "player2".
  void bulletShotLose(int whatBullet, const Vec3& point);

 private:
  void strike(const Collision& c);
  void hitProp(GameObject& prop, const Vec3& point);
  void clash(const Vec3& point);
  void killChicken(GameObject& hit);
  void hitText(const Vec3& point);
  void stopGun();
  void resetHitBox() { hitBox = false; }
  bool powerUp(const char* clip, float duration);
  Routine gunRoutine();
  void playRandom(const std::vector<Ref<AudioSource>>& list, int bound = -1);
  template <class Match>
  void copyMatchSounds(Match& gc);
};

// The hammer rules an avatar's hub points to, or none.
CollisionControl* hammerRulesOf(const PlayerSettings& avatar);

}  // namespace pd
