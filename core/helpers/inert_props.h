#pragma once
// Components carried over by scenes that have no effect on play: an empty
// timer, two projectiles whose damage messages nothing receives, and a
// mouse-look camera no scene uses.
#include <array>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class Rigidbody;

class PEDestoryTimed : public ComponentOf<PEDestoryTimed> {};

// What the two projectiles share: wake on enable, hide after 3 s, sleep on
// disable, one reaction to the first collision.
class InertProjectile : public Component {
 public:
  Ref<Rigidbody> rb;
  Ref<GameObject> projectileParticle;  // template, cloned as a child at start
  std::array<float, 7> Enemy_Damage_info{};
  bool hasHit = false;

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void Hide_Bullet();
  void registerMethods(MethodTable& m) override { m.add("Hide_Bullet", [this] { Hide_Bullet(); }); }
  void onCollisionEnter(const Collision& c) override;

 protected:
  virtual bool playsSound() const = 0;
  virtual bool keepsHitOnDisable() const { return false; }
  virtual void firstHit(const Collision& c) = 0;
  Ref<GameObject> projectileClone_;
};

class Enemy_Bullet_Script : public ComponentOf<Enemy_Bullet_Script, InertProjectile> {
 public:
  bool SOUND = false;

 protected:
  bool playsSound() const override { return SOUND; }
  void firstHit(const Collision& c) override;
};

class Mermi : public ComponentOf<Mermi, InertProjectile> {
 public:
  bool SOUND_is_ON = true;
  bool SniperBullet = false;
  Ref<GameObject> impactParticle;  // template, cloned hidden at start

  void start() override;

 protected:
  bool playsSound() const override { return SOUND_is_ON; }
  bool keepsHitOnDisable() const override { return true; }
  void firstHit(const Collision& c) override;

 private:
  Ref<GameObject> impactClone_;
};

// Mouse-look follow camera around `APRRoot`.
class CameraController : public ComponentOf<CameraController> {
 public:
  Ref<Transform> APRRoot;
  float rotateSpeed = 5;
  float minAngle = -45, maxAngle = -10;
  float distance = 10;
  float smoothness = 0.15f;
  bool isDamped = false;
  bool rotateCamera = true;

  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  Ref<Transform> cam_;
  Vec3 offset_{0};
  Vec3 velocity_{0};
  float yaw_ = 0, pitch_ = 0;
};

}  // namespace pd
