#pragma once
// A bomber tank: it rolls along its track under its animator, fires chicken
// shells from its muzzle when loaded, reloads lamp by lamp, and takes the
// pickups its shells bring back. Side 2's tank is also the computer's: then
// it fires on its own whenever the bomb lies close enough to its muzzle line.
#include <string>
#include <vector>

#include "core/links/tank_link.h"
#include "platform/core/component.h"
#include "platform/input/key_code.h"
#include "platform/math/vec.h"

namespace pd {

class Animation;
class Animator;
class AudioSource;
class ParticleRepo;
class ParticleSystem;
class chickBomb;
class smokePart;

class tankControl : public ComponentOf<tankControl, TankLink> {
 public:
  int whatTankPlayer = 1;  // 1 blue (side 1), 2 red (side 2)
  Ref<ParticleRepo> partRepos;  // the scene's when unset
  KeyCode bombKey = KeyCode::None;
  KeyCode bombKeyFor1p = KeyCode::None;
  Ref<Transform> bombDirect;  // the muzzle
  Ref<Animation> gunAnim;
  std::vector<Ref<GameObject>> capacities;  // the five load lamps
  RoutineHandle capacityCor;
  float loadTime = 0.4f;
  bool inFull = true;
  Ref<GameObject> chickInFuel;
  Ref<chickBomb> whatChickBomb;
  float chickBombForce = 250;
  Ref<smokePart> whatSmokePart;
  bool isStarted = false;
  bool isFinished = false;

  // The computer's aim.
  RoutineHandle botCor;
  float gunTime = 0.5f;
  int smartness = 1;
  float currentAngle = 0, fireAngle = 0, angleMultiplier = 8;
  bool inDirection = false;
  Ref<Animation> gunAnimBot;
  Ref<Transform> bombDirectBot;
  std::vector<Ref<GameObject>> capacitiesBot;
  Ref<Transform> bombTransform;
  Ref<Transform> mainParent;
  Vec3 bombVector{0};

  // Pickups.
  Ref<Animator> tankAnimator;
  Ref<Animation> playerAnim;
  float freezeSlower = 0.3f, freezeTime = 4;
  float highLoadTime = 0.25f, fireTime = 6;
  float resetLoadTime = 0.4f;
  float speeder = 2, speedTime = 4;
  float biggerScaler = 1.8f, gunBigTime = 6;
  bool inBigger = false;
  float smallerScaler = 0.6f, gunSmallTime = 6;
  bool inSmaller = false;
  Ref<Animation> gunScaleAnim, gunScaleAnimBot;
  std::vector<Ref<AudioSource>> gunSound;
  Ref<AudioSource> tankLoadSound;
  Ref<ParticleSystem> fireParticle, speederParticle, biggerParticle, smallerParticle;
  Ref<ParticleSystem> fireParticleBot, speederParticleBot, biggerParticleBot, smallerParticleBot;

  void startTank() override;
  void stopTank() { isStarted = false; }
  void startBot();
  void gunFire();
  void GunFireButton();

  void FreezeBonus();
  void FireBonus();
  void SpeedBonus();
  void GunBiggerBonus();
  void GunSmallerBonus();

  void update() override;
  void fixedUpdate() override;
  void registerMethods(MethodTable& m) override;

 private:
  Routine capacityCorot();
  Routine botFireLoop();
  ParticleRepo* repo();
  chickBomb* takeShell(ParticleRepo& pool);
  void launch(chickBomb& shell);
  void setLamps(const std::vector<Ref<GameObject>>& lamps, int lit);
  // The pickup's look on the player's or, for the computer, its own systems.
  ParticleSystem* effect(const Ref<ParticleSystem>& mine, const Ref<ParticleSystem>& bots) const;
  Animation* gunScale() const;
  void setAnimatorSpeed(float speed);
  void freezeEnd();
  void fireEnd();
  void speedEnd();
  void gunBiggerEnd();
  void gunSmallerEnd();
};

}  // namespace pd
