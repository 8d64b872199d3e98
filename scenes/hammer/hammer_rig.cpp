#include "scenes/hammer/hammer_rig.h"

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/hammer/bullet_control.h"
#include "core/hammer/collision_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "scenes/hammer/hammer_field.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

// The head's reach from the spin axis and the stick that holds it.
constexpr float kHeadReach = 1.45f;
constexpr float kHeadSize = 0.42f;
constexpr float kStickStart = 0.4f;
constexpr float kBulletSpeed = 22;
// Where the second hammer waits, shrunk inside the root, until "twohammer".
constexpr float kParkedScale = 0.02f;

// The four clips scale the hammer and bring out the second one.
void addClips(Animation& anim) {
  auto clip = [&](const char* name, float main, float second) {
    AnimationClip c{name, 0.25f, WrapMode::ClampForever};
    c.curves().localScale = {{0, Vec3(1)}, {0.25f, Vec3(main)}};
    c.curves("Hammer2").localScale = {{0, Vec3(kParkedScale)}, {0.25f, Vec3(second)}};
    anim.addClip(c);
  };
  clip("Default", 1, kParkedScale);
  clip("Bigger", 1.5f, kParkedScale);
  clip("Smaller", 0.7f, kParkedScale);
  clip("twohammer", 1, 1);
  anim.defaultClip = "Default";
  anim.playAutomatically = false;
}

// A stick and head along local +x (or -x), both part of the root's body.
GameObject* hammerArm(Engine& e, Transform& parent, const char* name, float dir, int side,
                      const HammerSounds& sounds) {
  GameObject* arm = e.createObject(name, &parent);
  GameObject* stick = e.createObject("Stick", &arm->transform());
  stick->tag = "HammerStick";
  float stickLength = kHeadReach - kStickStart;
  stick->transform().setLocalPosition(Vec3(dir * (kStickStart + stickLength / 2), 0, 0));
  auto* shaft = stick->addComponent<CapsuleCollider>();
  shaft->setDirection(0);
  shaft->setRadius(0.05f);
  shaft->setHeight(stickLength);
  addView(*stick, PrimitiveKind::Capsule, Vec3(stickLength, 0.1f, 0.1f));
  GameObject* head = e.createObject("Head", &arm->transform());
  head->tag = "Hammer";
  head->transform().setLocalPosition(Vec3(dir * kHeadReach, 0, 0));
  head->addComponent<BoxCollider>()->setSize(Vec3(kHeadSize, kHeadSize, kHeadSize * 1.3f));
  addView(*head, PrimitiveKind::Box, Vec3(kHeadSize));
  auto* rules = head->addComponent<CollisionControl>();
  rules->whatPlayer = side;
  rules->boxForce = 8;
  rules->bonusTime = 5;
  rules->hammerMetalSound = sounds.metal;
  rules->hammerHitSound = sounds.hit;
  rules->boxHitSounds = sounds.box;
  rules->barrelHitSounds = sounds.barrel;
  rules->chickenPopSound = sounds.chickenPop;
  rules->chickenPopSound2 = sounds.chickenPop2;
  rules->bonusTakeSound = sounds.bonusTake;
  rules->gunReloadSound = sounds.gunReload;
  rules->gunFireSound = sounds.gunFire;
  return arm;
}

GameObject* bulletTemplate(Engine& e, Transform& parent, int side) {
  GameObject* b = e.createObject("Bullet", &parent);
  b->setActive(false);
  auto* rb = b->addComponent<Rigidbody>();
  rb->setMass(0.1f);
  rb->setUseGravity(false);
  rb->setContinuousCollision(true);
  auto* col = b->addComponent<SphereCollider>();
  col->setRadius(0.1f);
  col->setEnabled(false);
  auto* bullet = b->addComponent<BulletControl>();
  bullet->whatPlayer = side;
  bullet->bulletVel = kBulletSpeed;
  bullet->rb = rb;
  bullet->bulletCol = col;
  return b;
}

}  // namespace

CollisionControl* buildHammer(Engine& e, PlayerSettings& avatar, const HammerSounds& sounds) {
  APRController* body = avatar.aprController.get();
  GameObject* root = body ? body->Root.get() : nullptr;
  if (!root) return nullptr;
  const int side = avatar.whatPlayer;
  e.beginBuild();
  GameObject* hammer = e.createObject("Hammer", &root->transform());
  // At chest height of the other avatar, clear of the own arms.
  hammer->transform().setLocalPosition(Vec3(0, 0.25f, 0));
  // The two sides are mirror images: each hammer starts pointing at the
  // middle of the field and side 2 spins the other way. Built alike, both
  // heads would point +x and turn together, so side 1's would always sweep
  // the gap between the avatars half a turn before side 2's.
  const float out = side == 2 ? -1.0f : 1.0f;
  body->targetAngulatVelocity *= out;
  GameObject* main = hammerArm(e, hammer->transform(), "Hammer1", out, side, sounds);
  GameObject* second = hammerArm(e, hammer->transform(), "Hammer2", -out, side, sounds);
  second->transform().setLocalScale(Vec3(kParkedScale));
  addClips(*hammer->addComponent<Animation>());

  auto* rules = main->transform().find("Head")->gameObject().getComponent<CollisionControl>();
  rules->hammerAnim = hammer->getComponent<Animation>();
  rules->rootTransform = &root->transform();
  rules->bonusPart = particles(e, hammer->transform(), "bonusPart", true);
  rules->bonusGetPart = particles(e, hammer->transform(), "bonusGetPart", false);
  GameObject* glow = e.createObject("inBonusPart", &hammer->transform());
  glow->setActive(false);
  rules->inBonusPart = glow;
  GameObject* gun = e.createObject("hammerGun", &main->transform());
  gun->transform().setLocalPosition(Vec3(out * kHeadReach, 0.3f, 0));
  gun->setActive(false);
  rules->hammerGun = gun;
  GameObject* muzzle = e.createObject("bulletPos", &gun->transform());
  // The bullet's right axis points along the head's travel.
  muzzle->transform().setLocalPosition(Vec3(0, 0, 0.5f));
  muzzle->transform().setLocalRotation(euler(0, -90, 0));
  rules->bulletPos = &muzzle->transform();
  rules->muzzlePart = particles(e, muzzle->transform(), "muzzlePart", false);
  rules->bullet = bulletTemplate(e, hammer->transform(), side);
  rules->gunFireTime = 0.6f;
  avatar.collisionControl = rules;

  // The hammer must not pull the spinning root off its axis.
  if (Rigidbody* rb = root->getComponent<Rigidbody>()) {
    rb->setCenterOfMass(Vec3(0));
    rb->setContinuousCollision(true);
  }
  e.endBuild();
  return rules;
}

}  // namespace pd
