#pragma once
// The knife arm of a slicer avatar. Its trigger cuts the fruits that have
// entered the field; its blade knocks crates and barrels about (breaking
// them), pushes and lights TNT, kills released chickens and sparks on the
// field's "Effects" props.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/physics/collision.h"

namespace pd {

class ParticleSystem;
class Animator;
class APRController;
class ParticleRepo;
class fruitControl;
class groundPart;
class chickenPart;
class TntControl;

class slicerControl : public ComponentOf<slicerControl> {
 public:
  int whatPlayer = 1;
  std::vector<AudioClipPtr> sliceClips;  // cut sounds; one of the first two per cut
  Ref<AudioSource> sliceSound, knifeSound;
  Ref<ParticleSystem> slicePart;
  Ref<Animator> armAnim;  // trigger "ArmSlice", swing state "armSliceAnim"
  Ref<ParticleSystem> arcPart;
  Ref<APRController> aprController;
  Ref<ParticleRepo> partRepo;  // found by type when the scene left it empty
  float boxForce = 8;          // velocity change given to a crate or barrel, m/s
  std::vector<Ref<AudioSource>> boxHitSounds;
  Ref<AudioSource> chickenPopSound, chickenPopSound2;
  bool hitBox = false;  // crates and barrels re-arm 0.2 s after a hit
  // What was touched last.
  Ref<fruitControl> fruitcontrol;
  Ref<groundPart> whatDust;
  Ref<TntControl> whatTnt;
  Ref<chickenPart> whatChickenPart;
  Vec3 collisionPoint{0};

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& c) override;
  void registerMethods(MethodTable& m) override;
  void waitBox() { hitBox = false; }

 private:
  void cut(fruitControl& fruit);
  void playCutSound();
  void hitCrateOrBarrel(GameObject& prop, const Vec3& point);
  void hitTnt(GameObject& tnt, const Vec3& point);
  void killChicken(GameObject& hit);
  void playRandomHit();
  bool warnedClips_ = false;
};

}  // namespace pd
