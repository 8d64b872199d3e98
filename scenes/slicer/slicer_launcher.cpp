// The slicer's launcher: guns, fruit templates and bombs.
#include <cmath>
#include <string>

#include "minigames_first/slicer/bomb_control.h"
#include "minigames_first/slicer/fruit_control.h"
#include "minigames_first/slicer/gun_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/slicer/bomb_stock.h"
#include "scenes/slicer/slicer_field.h"
#include "scenes/slicer/slicer_parts.h"
#include "scenes/slicer/slicer_tuning.h"

namespace pd {

namespace {

using namespace slicer_tuning;

constexpr Color kGunColour{0.3f, 0.32f, 0.36f};
constexpr Color kGunTrim{0.15f, 0.15f, 0.17f};
constexpr Color kShadow{0.1f, 0.12f, 0.1f, 0.5f};
constexpr Color kBombColour{0.15f, 0.15f, 0.18f};
constexpr float kFruitRadius = 0.25f;
constexpr float kFruitHeight = 0.6f;
constexpr float kBombRadius = 0.3f;

struct FruitKind {
  const char* name;
  Color colour;
  float sliceFill;  // points
};
// No kind is red or blue: those are the sides' colours.
constexpr FruitKind kFruits[] = {
    {"Lemon", {1, 0.9f, 0.2f}, 10},
    {"Lime", {0.45f, 0.85f, 0.25f}, 10},
    {"Plum", {0.55f, 0.3f, 0.7f}, 15},
};

// A flat dark disc under the body, kept level by the body's frame step.
Transform* shadow(Engine& e, Transform& body, float radius, float drop) {
  GameObject* g = e.createObject("Shadow", &body);
  g->transform().setLocalPosition(Vec3(0, -drop, 0));
  addView(*g, PrimitiveKind::Cylinder, Vec3(2 * radius, 0.02f, 2 * radius), kShadow);
  return &g->transform();
}

GameObject* trail(Engine& e, Transform& body, const Color& colour) {
  GameObject* g = e.createObject("Trail", &body);
  auto* t = g->addComponent<TrailRenderer>();
  t->time = 0.35f;
  t->startWidth = 0.25f;
  t->startColor = colour;
  t->endColor = Color(colour.r, colour.g, colour.b, 0);
  return g;
}

PhysicMaterial surface(float friction, float bounce) {
  PhysicMaterial m;
  m.dynamicFriction = m.staticFriction = friction;
  m.bounciness = bounce;
  m.bounceCombine = CombineMode::Maximum;
  m.frictionCombine = CombineMode::Maximum;
  return m;
}

// The two halves fly apart and shrink; the clip's end removes them.
GameObject* halves(Engine& e, Transform& fruit, const Color& colour) {
  GameObject* g = e.createObject("Sliced", &fruit);
  g->setActive(false);
  for (const char* half : {"HalfL", "HalfR"}) {
    GameObject* h = e.createObject(half, &g->transform());
    addView(*h, PrimitiveKind::Sphere, Vec3(kFruitRadius * 1.6f, kFruitHeight * 0.8f, kFruitRadius), colour);
  }
  AnimationClip clip{"fruitSliced", 0.6f, WrapMode::Once};
  clip.curves("HalfL").localPosition = {{0, Vec3(-0.1f, 0, 0)}, {0.6f, Vec3(-0.6f, -0.1f, 0)}};
  clip.curves("HalfR").localPosition = {{0, Vec3(0.1f, 0, 0)}, {0.6f, Vec3(0.6f, -0.1f, 0)}};
  for (const char* half : {"HalfL", "HalfR"}) clip.curves(half).localScale = {{0, Vec3(1)}, {0.6f, Vec3(0.2f)}};
  clip.events.push_back({0.6f, "slicedDestroy"});
  auto* anim = g->addComponent<Animation>();
  anim->addClip(clip);
  anim->defaultClip = "fruitSliced";
  anim->playAutomatically = true;
  g->addComponent<slicedControl>();
  return g;
}

// A fruit template: hidden in the field, cloned by the guns.
GameObject* fruitTemplate(Engine& e, Transform& holder, const FruitKind& kind) {
  GameObject* g = e.createObject(kind.name, &holder);
  g->setActive(false);
  g->tag = "Fruit";
  auto* col = g->addComponent<CapsuleCollider>();
  col->setRadius(kFruitRadius);
  col->setHeight(kFruitHeight);
  col->setTrigger(true);
  col->setMaterial(surface(fruitFriction, fruitBounce));
  auto* rb = g->addComponent<Rigidbody>();
  rb->setMass(fruitMass);
  // It slides to rest rather than rolling about for ever.
  rb->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  addView(*g, PrimitiveKind::Sphere, Vec3(2 * kFruitRadius, kFruitHeight, 2 * kFruitRadius), kind.colour);
  auto* f = g->addComponent<fruitControl>();
  f->col = col;
  f->rb = rb;
  f->sliceFill = kind.sliceFill;
  f->gravityNorm = fruitGravityNorm;
  f->gravityHigh = fruitGravityHigh;
  f->minVel = fruitMinVel;
  f->shadTransform = shadow(e, g->transform(), kFruitRadius, kFruitHeight * 0.5f - 0.02f);
  f->jumpSound = soundSource(e, g->transform(), "fruitBounce", 0.2f);
  f->canBeTrailed = true;
  f->trailGame = trail(e, g->transform(), kind.colour);
  f->slicedFruit = halves(e, g->transform(), kind.colour);
  return g;
}

// A pooled bomb, hidden until a gun takes it.
GameObject* bomb(Engine& e, Transform& holder, int index) {
  GameObject* g = e.createObject("SlicerBomb" + std::to_string(index), &holder);
  g->setActive(false);
  g->tag = "Bomb";
  auto* col = g->addComponent<SphereCollider>();
  col->setRadius(kBombRadius);
  col->setTrigger(true);
  col->setMaterial(surface(0.4f, bombBounce));
  auto* rb = g->addComponent<Rigidbody>();
  rb->setMass(bombMass);
  addView(*g, PrimitiveKind::Sphere, Vec3(2 * kBombRadius), kBombColour);
  GameObject* fuse = e.createObject("Fuse", &g->transform());
  fuse->transform().setLocalPosition(Vec3(0, kBombRadius + 0.05f, 0));
  particles(e, fuse->transform(), "fuseSparks", true)->main.playOnAwake = true;
  auto* b = g->addComponent<BombControl>();
  b->col = col;
  b->rb = rb;
  b->bombTime = bombTime;
  b->sliceFill = bombSliceFill;
  b->gravityNorm = bombGravityNorm;
  b->gravityHigh = bombGravityHigh;
  b->minVel = bombMinVel;
  b->shadTransform = shadow(e, g->transform(), kBombRadius, kBombRadius - 0.02f);
  b->jumpSound = soundSource(e, g->transform(), "bombBounce", 0.2f);
  return g;
}

// The charge clip: the gun body draws back and springs forward.
AnimationClip chargeClip() {
  AnimationClip clip{"gunCharge", 0.3f, WrapMode::Once};
  clip.curves("Turret/GunBody").localScale = {{0, Vec3(1)}, {0.2f, Vec3(1.15f, 1.15f, 0.8f)}, {0.3f, Vec3(1)}};
  return clip;
}

// The turret swings slowly from side to side, so the fruit comes down
// along an arc rather than on one spot.
AnimationClip sweepClip(float yaw, float phase) {
  AnimationClip clip{"gunSweep", gunSweepSeconds, WrapMode::PingPong};
  const float from = yaw - phase * gunSweep, to = yaw + phase * gunSweep;
  clip.curves().localRotation = {eulerKey(0, Vec3(0, from, 0)), eulerKey(gunSweepSeconds, Vec3(0, to, 0))};
  return clip;
}

struct GunParts {
  Transform* muzzle;
  Animation* charge;
  GameObject* body;
  ParticleSystem* flash;
};

// A gun behind the far wall. Its muzzle sits inside the wall, so every shot
// passes through it and is counted in once it comes out the other side.
GunParts gun(Engine& e, Transform& root, const char* name, float x, float phase, const SlicerFieldLayout& l) {
  const Vec3 base(x, 0, l.halfDepth + l.wallThickness + 1.2f);
  const Vec3 turretAt = base + Vec3(0, 1.1f, 0);
  const Vec3 muzzleAt(x, turretAt.y, l.halfDepth + 0.6f * l.wallThickness);
  const Vec3 aim = Vec3(-0.4f * x, 0, l.aimZ) - muzzleAt;
  const float yaw = std::atan2(aim.x, aim.z) * mathf::Rad2Deg;

  GameObject* g = e.createObject(name, &root);
  g->transform().setPosition(base);
  GameObject* stand = e.createObject("GunBase", &g->transform());
  stand->transform().setLocalPosition(Vec3(0, 0.4f, 0));
  addView(*stand, PrimitiveKind::Cylinder, Vec3(0.9f, 0.8f, 0.9f), kGunColour);
  GameObject* turret = e.createObject("Turret", &g->transform());
  turret->transform().setPosition(turretAt);
  turret->transform().setLocalRotation(euler(0, yaw, 0));
  auto* sweep = turret->addComponent<Animation>();
  sweep->addClip(sweepClip(yaw, phase));
  sweep->defaultClip = "gunSweep";
  sweep->playAutomatically = true;

  const Quat tilt = euler(-launchPitch, 0, 0);
  GameObject* body = e.createObject("GunBody", &turret->transform());
  body->transform().setLocalPosition(Vec3(0, 0, 0.4f));
  body->transform().setLocalRotation(tilt);
  addView(*body, PrimitiveKind::Box, Vec3(0.45f, 0.45f, 1.4f), kGunColour);
  // Body, trim and the charge light: the light's material is shared with
  // the lamp on top, which is what shows it.
  auto* bodyView = body->getComponent<MeshRenderer>();
  MaterialPtr light = Material::create(std::string(name) + "ChargeLight", Color(0, 0, 0, 1));
  bodyView->setSharedMaterials({bodyView->sharedMaterial(), Material::create("gunTrim", kGunTrim), light});
  GameObject* lamp = e.createObject("ChargeLamp", &body->transform());
  lamp->transform().setLocalPosition(Vec3(0, 0.3f, -0.3f));
  addView(*lamp, PrimitiveKind::Sphere, Vec3(0.2f));
  lamp->getComponent<MeshRenderer>()->setSharedMaterial(light);
  auto* charge = g->addComponent<Animation>();
  charge->playAutomatically = false;
  charge->addClip(chargeClip());
  charge->defaultClip = "gunCharge";

  GameObject* muzzle = e.createObject("Muzzle", &turret->transform());
  muzzle->transform().setLocalPosition(Vec3(0, 0, distance(turretAt, muzzleAt)));
  muzzle->transform().setLocalRotation(tilt);
  ParticleSystem* flash = particles(e, muzzle->transform(), "muzzleFlash", false);
  return {&muzzle->transform(), charge, body, flash};
}

}  // namespace

GunControl* buildLauncher(Engine& e, GameObject& root, const SlicerFieldLayout& l, const SlicerSounds& sounds) {
  Transform& t = root.transform();
  auto* launcher = root.addComponent<GunControl>();
  launcher->mainParent = &t;
  launcher->minWaitTime = minWaitTime;
  launcher->maxWaitTime = maxWaitTime;
  launcher->spawnForce = spawnForce;
  launcher->maxFruitOnField = maxFruitOnField;
  launcher->gunSound = sounds.gunShots;
  // The two turrets swing against each other.
  const GunParts g1 = gun(e, t, "Gun1", -l.gunX, 1, l), g2 = gun(e, t, "Gun2", l.gunX, -1, l);
  launcher->spawnPoint1 = g1.muzzle;
  launcher->gunAnim1 = g1.charge;
  launcher->gunAnim1Mat = g1.body;
  launcher->gunPart1 = g1.flash;
  launcher->spawnPoint2 = g2.muzzle;
  launcher->gunAnim2 = g2.charge;
  launcher->gunAnim2Mat = g2.body;
  launcher->gunPart2 = g2.flash;

  GameObject* fruits = e.createObject("FruitTemplates", &t);
  for (const FruitKind& k : kFruits) launcher->fruits.emplace_back(fruitTemplate(e, fruits->transform(), k));
  // One bomb flies at a time; a second covers the moment the first goes
  // back to the pool.
  GameObject* bombs = e.createObject("SlicerBombs", &t);
  auto* stock = bombs->addComponent<BombStock>();
  for (int i = 0; i < 2; ++i) stock->bombs.emplace_back(bomb(e, bombs->transform(), i));
  return launcher;
}

}  // namespace pd
