/*
 * Makes a round's chicken shells ahead of play and hands them to the effect pools. A count is
 * worked out from the round's length and a tank's reload, then that many inactive shells per
 * colour are built, wired to both tanks and the bomb, and listed on the stock component. When that
 * component wakes it finds the scene's ParticleRepo, gives each listed shell a reference to it and
 * adds the shell to the pool of its colour.
 */
#include "scenes/bomber/bomber_shells.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/effects/particle_repo.h"
#include "minigames_first/bomber/chick_bomb.h"
#include "minigames_first/bomber/roof_bomb.h"
#include "minigames_first/bomber/tank_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

// Must stay below the gap between a tank's zone and its muzzle, 1.35 - 0.8 = 0.55 m, even after a
// shell is scaled up.
constexpr float kShellRadius = 0.2f;
// The tank's launch force is tuned to this mass: 100 for one 0.02 s step on 0.5 kg gives 4 m/s.
constexpr float kShellMass = 0.5f;
constexpr float kWalkSpeed = 1.6f;  // metres per second
constexpr float kCratePush = 3;     // metres per second given to a crate

AnimationClip flapClip() {
  AnimationClip clip{"ChickenFly", 0.2f, WrapMode::Loop};
  clip.curves("Wings").localScale = {{0, Vec3(1)}, {0.1f, Vec3(1, 0.3f, 1)}, {0.2f, Vec3(1)}};
  return clip;
}

AnimationClip walkClip() {
  AnimationClip clip{"ChickenWalk 2", 0.4f, WrapMode::Loop};
  // Only the child is bobbed, so the clip never moves the root that carries the collider and rigid
  // body.
  clip.curves("Body").localPosition = {{0, Vec3(0)}, {0.2f, Vec3(0, 0.05f, 0)}, {0.4f, Vec3(0)}};
  return clip;
}

chickBomb* shell(Engine& e, Transform& holder, int colour, int i) {
  const bool blue = colour == 1;
  GameObject* g = e.createObject(std::string(blue ? "ChickBlue " : "ChickRed ") + std::to_string(i), &holder);
  // Two shells that meet both burst, so none can stand nose to nose with
  // another for the rest of the round.
  g->tag = "Chicken";
  g->addComponent<SphereCollider>()->setRadius(kShellRadius);
  auto* rb = g->addComponent<Rigidbody>();
  rb->setMass(kShellMass);
  // It walks where it faces; only the bounce turns it.
  rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  GameObject* body = e.createObject("Body", &g->transform());
  addView(*body, PrimitiveKind::Sphere, Vec3(2 * kShellRadius),
          blue ? Color(0.35f, 0.55f, 1) : Color(1, 0.4f, 0.35f));
  GameObject* beak = e.createObject("Beak", &body->transform());
  beak->transform().setLocalPosition(Vec3(0, 0.03f, kShellRadius));
  addView(*beak, PrimitiveKind::Box, Vec3(0.08f, 0.06f, 0.12f), Color(1, 0.75f, 0.1f));
  GameObject* wings = e.createObject("Wings", &body->transform());
  addView(*wings, PrimitiveKind::Box, Vec3(0.6f, 0.08f, 0.2f), Color::white());
  auto* c = g->addComponent<chickBomb>();
  c->whatChick = colour;
  c->rb = rb;
  auto* anim = g->addComponent<Animation>();
  anim->playAutomatically = false;
  anim->addClip(flapClip());
  anim->addClip(walkClip());
  c->chickAnim = anim;
  c->flyParticle = particles(e, g->transform(), "FlyParticle", true);
  c->moveForce = kWalkSpeed;
  c->bombForce = kCratePush;
  g->setActive(false);
  return c;
}

}  // namespace

// Six load steps make one reload. With steps of 0.35 and 0.25 s the faster reload takes 1.5 s, so
// a 40 s round needs ceil(26.7) + 1 = 28 shells.
int shellsPerColour(float roundSeconds, const tankControl& tank) {
  const float fastest = 6 * std::min(tank.loadTime, tank.highLoadTime);
  // A zero or negative load time would break the division below, so one shell is returned instead.
  if (fastest <= 0) return 1;
  return static_cast<int>(std::ceil(roundSeconds / fastest)) + 1;
}

void buildShells(Engine& e, Transform& holder, BomberShells& stock, int count, tankControl& tank1,
                 tankControl& tank2, roofBomb& bomb) {
  // One burst and one sound serve all the shells of both colours.
  auto* pickupBurst = particles(e, holder, "BonusGetPart", false);
  AudioSource* takeSound = soundSource(e, holder, "bonusTake");
  for (int colour : {1, 2}) {
    for (int i = 0; i < count; ++i) {
      chickBomb* c = shell(e, holder, colour, i);
      c->tank1 = &tank1;
      c->tank2 = &tank2;
      c->roofBomb = &bomb;
      c->bonusGetPart = pickupBurst;
      c->bonusTakeSound = takeSound;
      (colour == 1 ? stock.blues : stock.reds).emplace_back(c);
    }
  }
}

void BomberShells::awake() {
  ParticleRepo* repo = engine().findObjectOfType<ParticleRepo>();
  if (!repo) {
    // Without the repo the shells stay in the stock lists and reach no pool.
    log::warning("bomber", "the scene has no effect pools; the tanks will not fire");
    return;
  }
  for (const Ref<chickBomb>& c : blues)
    if (c) {
      c->partRepo = repo;
      repo->chickBlues.add(c.get());
    }
  for (const Ref<chickBomb>& c : reds)
    if (c) {
      c->partRepo = repo;
      repo->chickReds.add(c.get());
    }
}

}  // namespace pd
