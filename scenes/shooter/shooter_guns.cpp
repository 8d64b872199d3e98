/*
 * Dresses the shooter avatars' arms with guns, flashes and sounds, and builds the stock of shots
 * they fire. Building and hand-over are separate steps: buildShots makes inactive shots and lists
 * them in a ShotStock, whose start() later adds them to the scene's ParticleRepo and gives that
 * pool to the shooters. The stock's shooter list must therefore be filled before start() runs.
 */
#include "scenes/shooter/shooter_guns.h"

#include <string>

#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "minigames_first/shooter/rocket_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"
#include "scenes/avatar/shooter_tuning.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr Color kGunColour{0.18f, 0.18f, 0.2f};
constexpr Color kArmColour{0.85f, 0.78f, 0.68f};

// The gun models sit near the muzzle end of the arm, along its local z.
struct GunModel {
  const char* name;
  Vec3 size;  // metres
  PrimitiveKind kind;
};
// dressGunArm returns the models in this order, so index 0 is the pistol, 1 the rifle and 2 the
// launcher; moving a row changes which gun an index picks.
constexpr GunModel kGuns[] = {
    {"Pistol", {0.14f, 0.22f, 0.38f}, PrimitiveKind::Box},
    {"Rifle", {0.1f, 0.16f, 0.85f}, PrimitiveKind::Box},
    {"Launcher", {0.26f, 0.26f, 0.95f}, PrimitiveKind::Capsule},
};

// The shot kinds: the gun's impulse is the avatar's, so the mass sets the
// speed (shooter_tuning::bulletForce / mass).
struct ShotKind {
  const char* name;
  // Speed is impulse over mass: an impulse of 20 gives 20 m/s at 1 kg and 20 / 0.8 = 25 m/s for
  // Bullet2.
  float mass;  // kg
  float radius;
  bool gravity;
  Color colour;
  bool rocket, bullet2;
};
constexpr ShotKind kBullet{"Bullet", 1, 0.12f, false, Color(1, 0.9f, 0.3f), false, false};    // 20 m/s
constexpr ShotKind kBullet2{"Bullet2", 0.8f, 0.1f, false, Color(1, 0.75f, 0.2f), false, true};  // 25 m/s
constexpr ShotKind kRocket{"Rocket", 1, 0.16f, true, Color(0.4f, 0.44f, 0.32f), true, false};   // 20 m/s, falling

// The keys are full local positions, not offsets, so the rest depth has to be passed in. With
// restZ at 1 the holder moves from 1 to 0.85 in 0.05 s and is back at 1 after 0.18 s, ending where
// it began.
AnimationClip recoilClip(float restZ) {
  AnimationClip clip{"gunRecoil", 0.18f, WrapMode::Once};
  clip.curves().localPosition = {{0, Vec3(0, 0, restZ)}, {0.05f, Vec3(0, 0, restZ - 0.15f)}, {0.18f, Vec3(0, 0, restZ)}};
  return clip;
}

RocketControl* shot(Engine& e, Transform& parent, const ShotKind& k, int i) {
  GameObject* g = e.createObject(std::string(k.name) + " " + std::to_string(i), &parent);
  // Switched off before its parts are added, so a new shot stays idle until something activates
  // it.
  g->setActive(false);
  g->addComponent<SphereCollider>()->setRadius(k.radius);
  auto* rb = g->addComponent<Rigidbody>();
  rb->setMass(k.mass);
  rb->setUseGravity(k.gravity);
  // At 20 m/s and a step of, say, 0.02 s a bullet moves 0.4 m, more than its own 0.24 m width, so
  // checks at the end of each step alone could miss a thin collider.
  rb->setContinuousCollision(true);
  // A bullet is drawn at its collider's diameter. The rocket's capsule is drawn longer than its
  // collider, which stays a sphere.
  const Vec3 size = k.rocket ? Vec3(0.26f, 0.26f, 0.7f) : Vec3(2 * k.radius);
  addView(*g, k.rocket ? PrimitiveKind::Capsule : PrimitiveKind::Sphere, size, k.colour);
  auto* trail = g->addComponent<TrailRenderer>();
  trail->time = k.rocket ? 0.35f : 0.12f;
  trail->startWidth = k.rocket ? 0.18f : 0.08f;
  trail->startColor = k.rocket ? Color(0.85f, 0.85f, 0.85f, 0.8f) : k.colour;
  trail->endColor = Color(1, 1, 1, 0);
  auto* c = g->addComponent<RocketControl>();
  c->rb = rb;
  c->isRocket = k.rocket;
  c->isBullet2 = k.bullet2;
  return c;
}

}  // namespace

std::vector<Ref<GameObject>> dressGunArm(Engine& e, PlayerSettings& hub) {
  using shooter_tuning::armLength;
  GameObject* arm = hub.armJointObje.get();
  Transform* muzzle = hub.laserOrigin.get();
  // Checked before anything is created, so a hub without an arm or muzzle is left as it was and
  // gets an empty list.
  if (!arm || !muzzle) {
    log::warning("shooter", hub.name() + " has no gun arm to dress");
    return {};
  }
  Transform& a = arm->transform();
  GameObject* limb = e.createObject("ArmView", &a);
  // Centred at 0.4 and 0.8 long, the limb covers the arm from its joint to 80% of its length, just
  // past the gun holder's origin at 75%.
  limb->transform().setLocalPosition(Vec3(0, 0, armLength * 0.4f));
  addView(*limb, PrimitiveKind::Box, Vec3(0.14f, 0.14f, armLength * 0.8f), kArmColour);

  // Used for both the holder's place and the recoil clip; if the two differed, the gun would jump
  // when the clip plays.
  const float gunZ = armLength * 0.75f;
  GameObject* holder = e.createObject("GunHolder", &a);
  holder->transform().setLocalPosition(Vec3(0, 0, gunZ));
  auto* recoil = holder->addComponent<Animation>();
  recoil->playAutomatically = false;
  recoil->addClip(recoilClip(gunZ));
  recoil->defaultClip = "gunRecoil";
  hub.armAnim = recoil;
  std::vector<Ref<GameObject>> models;
  for (const GunModel& m : kGuns) {
    // The models hang on the holder, so one recoil clip moves whichever gun is shown.
    GameObject* g = e.createObject(m.name, &holder->transform());
    addView(*g, m.kind, m.size, kGunColour);
    g->setActive(false);
    models.emplace_back(g);
  }

  // The flashes sit on the muzzle, not on the holder, so the recoil does not move them.
  hub.muzzleGunPart0 = particles(e, *muzzle, "MuzzleFlash0", false);
  hub.muzzleGunPart = particles(e, *muzzle, "MuzzleFlash", false);
  ParticleSystem* blast = particles(e, *muzzle, "MuzzleRocket", false);
  blast->main.startSize = 0.45f;
  blast->main.startColor = Color(0.85f, 0.85f, 0.8f);
  hub.muzzleRocketPart = blast;
  hub.gun0Sound = soundSource(e, a, "pistolShot", 0.3f);
  hub.gunSound = soundSource(e, a, "rifleShot", 0.35f);
  hub.rocketSound = soundSource(e, a, "rocketLaunch", 0.6f);
  return models;
}

ShotStock* buildShots(Engine& e, Transform& root, int perKind) {
  GameObject* holder = e.createObject("Shots", &root);
  auto* stock = holder->addComponent<ShotStock>();
  // Each pass adds one shot of each kind, so a perKind of 30 makes 90 objects.
  for (int i = 0; i < perKind; ++i) {
    stock->bullets.emplace_back(shot(e, holder->transform(), kBullet, i));
    stock->bullets2.emplace_back(shot(e, holder->transform(), kBullet2, i));
    stock->rockets.emplace_back(shot(e, holder->transform(), kRocket, i));
  }
  return stock;
}

void ShotStock::start() {
  auto* repo = engine().findObjectOfType<ParticleRepo>();
  if (!repo) {
    log::warning("shooter", "the scene has no effect pool; nobody can fire");
    return;
  }
  auto fill = [repo](ScenePool<ShotLink>& pool, const std::vector<Ref<RocketControl>>& shots) {
    for (const Ref<RocketControl>& s : shots) {
      if (!s) continue;
      // Set before the shot joins the pool, so no shot can be taken from there without its link
      // back.
      s->partRepo = repo;
      pool.add(s.get());
    }
  };
  fill(repo->bullets, bullets);
  fill(repo->bullets2, bullets2);
  fill(repo->rockets, rockets);
  // The avatars come last, when the three pools are already filled.
  for (const Ref<PlayerSettings>& p : shooters)
    if (p) p->partRepos = repo;
}

}  // namespace pd
