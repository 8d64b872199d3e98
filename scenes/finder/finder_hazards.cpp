// The finder's hazards and pickups: the rocket turret with its parked
// rocket, the sleeping bomb shapes, and the pickups that the finder and the
// hunter fields drop in.
#include <string>

#include "core/avatar/player_settings.h"
#include "minigames_first/finder/bomb_shape_control.h"
#include "minigames_first/finder/finder_control.h"
#include "minigames_first/finder/shape_bonus_control.h"
#include "minigames_first/finder/shape_rocket_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/finder/finder_field.h"
#include "scenes/finder/finder_parts.h"
#include "scenes/finder/finder_tuning.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

using namespace finder_tuning;

constexpr Color kTurretColour{0.35f, 0.35f, 0.4f};
constexpr Color kRocketColour{0.9f, 0.9f, 0.9f};
constexpr Color kBombColour{0.15f, 0.15f, 0.15f};
constexpr float kBombRadius = 0.35f;
constexpr float kRocketHeight = 1;  // m, level with the avatars' chests

// FinderAvatars may leave an avatar unset; its root then stays null instead of being read through
// a null pointer.
Transform* rootOf(PlayerSettings* p) { return p ? p->rootTransform.get() : nullptr; }

// A single pulse that swells to 1.25 at 0.3 s and ends at scale 1, so the head is left at its
// normal size. It does not start by itself; whoever holds the returned animation plays it.
Animation* lockClip(GameObject& g) {
  auto* anim = g.addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip lock{"rocketLock", 0.6f, WrapMode::Once};
  lock.curves().localScale = {{0, Vec3(1)}, {0.3f, Vec3(1.25f)}, {0.6f, Vec3(1)}};
  anim->addClip(std::move(lock));
  anim->defaultClip = "rocketLock";
  return anim;
}

}  // namespace

// Builds a fixed base, a head that can turn on its own and a rocket apart from both, then wires
// them into `control`. The control must already exist, and the avatars should be built, since
// their roots are read here once.
void buildTurret(Engine& e, Transform& root, finderControl& control, const FinderAvatars& a,
                 const FinderFieldLayout& l) {
  GameObject* base = e.createObject("RocketTurret", &root);
  base->transform().setLocalPosition(Vec3(0, 0, l.halfDepth - 0.7f));
  addView(*base, PrimitiveKind::Cylinder, Vec3(1, 0.5f, 1), kTurretColour);
  GameObject* head = e.createObject("TurretHead", &base->transform());
  // The base stands at y 0, so this puts the head at the same height as the parked rocket.
  head->transform().setLocalPosition(Vec3(0, kRocketHeight, 0));
  auto* gun = head->addComponent<MeshRenderer>();
  gun->primitive = PrimitiveKind::Custom;
  gun->mesh = "TurretHead";
  gun->standIn = PrimitiveKind::Box;
  gun->localBounds.extents = Vec3(0.3f, 0.25f, 0.5f);
  // The order is frame, first light, second light. All three start in the turret's colour, so the
  // lights do not stand out until their material is replaced.
  gun->setMaterials({Material::create("gunFrame", kTurretColour), Material::create("gunLight1", kTurretColour),
                     Material::create("gunLight2", kTurretColour)});
  // Despite its name this is the head, while the rocket's own baseTransform below is the fixed
  // base. Swapping the two would turn the wrong part.
  control.baseTransfrom = &head->transform();
  control.gunMesh = gun;
  control.gunBlueMat = Material::create("gunBlue", sideColour(1));
  control.gunRedMat = Material::create("gunRed", sideColour(2));
  control.rocketMecAnim = lockClip(*head);
  control.rotLerp = rotLerp;
  control.root1 = rootOf(a.player1);
  control.root2 = rootOf(a.player2);
  control.rootBot = rootOf(a.bot);
  // The turret's sounds sit on the fixed base, so they stay in place when the rocket leaves.
  control.rocketSound = soundSource(e, base->transform(), "rocketSound", 0.8f);
  control.rocketLockSound = soundSource(e, base->transform(), "rocketLockSound", 0.6f);
  control.RocketShotPlayer = soundSource(e, base->transform(), "RocketShotPlayer", 0.6f);
  control.lastShapeSound = soundSource(e, base->transform(), "lastShapeSound", 0.8f);

  // Parked at the muzzle: kinematic, weightless, a trigger that flies
  // through walls and shapes alike.
  GameObject* rocket = e.createObject("ShapeRocket", &root);
  // A child of the field's root, not of the head, so turning the head does not drag the rocket
  // along. By default it waits at z 4.1, which is 0.7 m in front of the head's centre at 4.8.
  rocket->transform().setLocalPosition(Vec3(0, kRocketHeight, l.halfDepth - 1.4f));
  auto* col = rocket->addComponent<SphereCollider>();
  col->setRadius(0.25f);
  col->setTrigger(true);
  auto* rb = rocket->addComponent<Rigidbody>();
  rb->setKinematic(true);
  rb->setUseGravity(false);
  rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  // The long side lies along z, so the rocket's nose points along its forward axis.
  addView(*rocket, PrimitiveKind::Capsule, Vec3(0.25f, 0.25f, 0.6f), kRocketColour);
  auto* trail = rocket->addComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->startWidth = 0.2f;
  auto* control2 = rocket->addComponent<shapeRocketControl>();
  control2->rb = rb;
  control2->rocketForce = rocketForce;
  control2->baseTransform = &base->transform();
  control.shapeRocket = control2;
}

// `at` is a point on the floor. The bomb is raised by its radius plus 0.02, so its centre is at
// 0.37 m and it starts just clear of the floor instead of overlapping it.
bombShapeControl* buildBombShape(Engine& e, Transform& root, const Vec3& at, const FinderAvatars& a) {
  GameObject* g = e.createObject("BombShape", &root);
  g->transform().setLocalPosition(at + Vec3(0, kBombRadius + 0.02f, 0));
  auto* col = g->addComponent<SphereCollider>();
  col->setRadius(kBombRadius);
  // Unlike the rocket, this body is not made kinematic, so pushes and collisions move it. The drag
  // of 2 slows its slide, and the frozen rotation keeps it from rolling, which would carry the eye
  // round with it.
  auto* rb = g->addComponent<Rigidbody>();
  rb->setMass(0.5f);
  rb->setDrag(2);
  rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  addView(*g, PrimitiveKind::Sphere, Vec3(2 * kBombRadius), kBombColour);
  auto* bomb = g->addComponent<bombShapeControl>();
  bomb->rb = rb;
  // The right-hand names are the constants of finder_tuning, not the bomb's own fields of the same
  // name.
  bomb->topCounter = topCounter;
  bomb->collisionForce = collisionForce;
  bomb->bombVel = bombVel;
  bomb->findTime = findTime;
  bomb->bDist1 = bDist1;
  bomb->bDist2 = bDist2;
  bomb->bDist3 = bDist3;
  bomb->bPitch1 = bPitch1;
  bomb->bPitch2 = bPitch2;
  bomb->bPitch3 = bPitch3;
  // The bomb gets both the avatars and their roots; either may be null for an avatar that is not
  // set.
  bomb->player1 = a.player1;
  bomb->player2 = a.player2;
  bomb->botPlayer = a.bot;
  bomb->root1 = rootOf(a.player1);
  bomb->root2 = rootOf(a.player2);
  bomb->rootBot = rootOf(a.bot);
  bomb->collisionSound = soundSource(e, g->transform(), "bombCollision", 0.3f);
  bomb->awakeSound = soundSource(e, g->transform(), "bombAwake", 0.5f);
  bomb->bombTimeSound = soundSource(e, g->transform(), "bombTime", 1);
  bomb->bombTimeSound->loop = true;
  bomb->sleepPart = particles(e, g->transform(), "sleepPart", true);
  bomb->smokePart = particles(e, g->transform(), "smokePart", true);
  // Only the sleep effect is started here, as the bomb begins asleep; the smoke is left for later.
  bomb->sleepPart->play();
  // The blast stays in the field when the bomb goes.
  GameObject* blast = e.createObject("ExplodePart", &g->transform());
  bomb->explodePart = &blast->transform();
  bomb->explodepart = particles(e, blast->transform(), "explodepart", false);
  // This sound sits on the blast object, not on the bomb like the three above, so it can go on
  // playing once the blast is separated from the bomb.
  bomb->explodeSound = soundSource(e, blast->transform(), "explodeSound", 0.8f);
  GameObject* decal = e.createObject("ExplodeDecal", &g->transform());
  bomb->explodeDecal = &decal->transform();
  bomb->explodedecalPart = particles(e, decal->transform(), "explodedecalPart", false);
  GameObject* eye = e.createObject("Eye", &g->transform());
  // Sets the eye on the ball's surface: 0.12 up and 0.33 forward is about 0.35 from the centre,
  // the bomb's radius, so half of the eye shows.
  eye->transform().setLocalPosition(Vec3(0, 0.12f, kBombRadius - 0.02f));
  addView(*eye, PrimitiveKind::Sphere, Vec3(0.12f), Color(1, 1, 1));
  auto* blink = eye->addComponent<Animation>();
  blink->playAutomatically = false;
  AnimationClip b{"eyeBlink", 0.3f, WrapMode::Once};
  // Only y shrinks, to a tenth at 0.15 s, so the eye closes like a lid and is fully open again at
  // the end.
  b.curves().localScale = {{0, Vec3(1)}, {0.15f, Vec3(1, 0.1f, 1)}, {0.3f, Vec3(1)}};
  blink->addClip(std::move(b));
  blink->defaultClip = "eyeBlink";
  bomb->eyeAnim = blink;
  return bomb;
}

// Builds all six kinds with the same body and behaviour; only the name, the colour and one flag
// differ. Unset avatars are passed on as null.
ShapeBonusControl* buildPickup(Engine& e, Transform& parent, PickupKind kind, const FinderAvatars& a) {
  struct Look {
    const char* name;
    Color colour;
  };
  const Look looks[] = {{"FreezeBonus", {0.55f, 0.85f, 1}},   {"SpeedBonus", {1, 0.8f, 0.1f}},
                        {"GuardBonus", {0.4f, 1, 0.5f}},      {"FireArrowBonus", {1, 0.4f, 0.1f}},
                        {"HealthBonus", {1, 0.3f, 0.5f}},     {"SpeedUpBonus", {0.9f, 0.9f, 0.2f}}};
  // The kind's number picks the row, so the table must keep the order of PickupKind: Guard is 2
  // and gives "GuardBonus". A new kind needs its row at the same place, or this reads the wrong
  // look or past the end.
  const Look& look = looks[static_cast<int>(kind)];
  // The sound sits beside the pickup: taking it hides the pickup.
  AudioSource* hit = soundSource(e, parent, std::string(look.name) + "Sound", 0.4f);
  GameObject* g = e.createObject(look.name, &parent);
  g->tag = "Bonus";
  auto* col = g->addComponent<BoxCollider>();
  // Centred at 0.6 with a height of 1.2, the trigger reaches from the pickup's origin upwards, so
  // a pickup placed at floor level stands on the floor.
  col->setSize(Vec3(0.7f, 1.2f, 0.7f));
  col->setCenter(Vec3(0, 0.6f, 0));
  col->setTrigger(true);
  // The view is a child of its own so that the spin turns only the picture and leaves the trigger
  // box still.
  GameObject* view = e.createObject("View", &g->transform());
  view->transform().setLocalPosition(Vec3(0, 0.5f, 0));
  addView(*view, PrimitiveKind::Sphere, Vec3(0.5f), look.colour);
  auto* spin = view->addComponent<Animation>();
  AnimationClip turn{"bonusSpin", 2, WrapMode::Loop};
  // The last key is 359 degrees, not 360: from 180 the shorter way is then 179 degrees onwards,
  // which keeps the turn in one direction. The loop closes with a step of 1 degree.
  turn.curves().localRotation = {eulerKey(0, Vec3(0)), eulerKey(1, Vec3(0, 180, 0)), eulerKey(2, Vec3(0, 359, 0))};
  spin->addClip(std::move(turn));
  spin->defaultClip = "bonusSpin";
  auto* bonus = g->addComponent<ShapeBonusControl>();
  bonus->player1 = a.player1;
  bonus->player2 = a.player2;
  bonus->playerBot = a.bot;
  bonus->hitSound = hit;
  // Exactly one of these six flags comes out true, because each compares the same `kind` with a
  // different value.
  bonus->freezeBonus = kind == PickupKind::Freeze;
  bonus->speedBonus = kind == PickupKind::Speed;
  bonus->guardBonus = kind == PickupKind::Guard;
  bonus->FireArrowBonus = kind == PickupKind::FireArrow;
  bonus->HealthBonus = kind == PickupKind::Health;
  bonus->SpeedUpBonus = kind == PickupKind::SpeedUp;
  // Hides the pickup but not its sound, which hangs on `parent`.
  g->setActive(false);
  return bonus;
}

}  // namespace pd
