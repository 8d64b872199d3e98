#pragma once
// A sniper bullet: it flies straight along its forward at its speed, opens
// or scores the box it hits, stops at walls and the bands, and goes back to
// its own gun's list. The bullet woken last is the shared one a gun may
// recycle when its list runs low.
#include "platform/core/component.h"

namespace pd {

class gunPressControl;
class Animation;
class ParticleSystem;
class Rigidbody;
class AudioSource;

class sniperBulletControl : public ComponentOf<sniperBulletControl> {
 public:
  static Ref<sniperBulletControl> intance;

  Ref<Animation> camSniperAnim;  // the camera's shake
  Ref<ParticleSystem> bulletPart, boxPart, decalPart;  // where it stops, on a box, on a wall
  float bulletSpeed = 45;  // m/s
  Ref<Rigidbody> bulletRb;
  int whatPlayer = 1;  // its gun's side
  Ref<pd::gunPressControl> gunPressControl;
  bool inBulletFire = false;
  Ref<AudioSource> bulletSound, spawnBulletSound1, spawnBulletSound2, spawnBulletSound3;

  // Shot by the shotgun, the rifle or the automatic.
  void fireBullet1() { fire(spawnBulletSound1); }
  void fireBullet2() { fire(spawnBulletSound2); }
  void fireBullet3() { fire(spawnBulletSound3); }
  void stopRb();

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& c) override;

 private:
  void fire(const Ref<AudioSource>& sound);
};

}  // namespace pd
