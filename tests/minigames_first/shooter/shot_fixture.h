#pragma once
// A roof with the shooter's layers, the party scene's effect pool and a few
// shots of each kind in their pools, run headless; avatars and shots are
// added per test.
#include <string>

#include "core/effects/particle_repo.h"
#include "minigames_first/shooter/rocket_control.h"
#include "minigames_first/shooter/shooter_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/world.h"
#include "scenes/effects/particle_repo_scene.h"
#include "scenes/shooter/shooter_guns.h"
#include "tests/core/shooter/shooter_fixture.h"

namespace pd::test {

enum class ShotKind { Bullet, Bullet2, Rocket };

inline const char* nameOf(ShotKind k) {
  switch (k) {
    case ShotKind::Bullet: return "bullet";
    case ShotKind::Bullet2: return "second bullet";
    case ShotKind::Rocket: return "rocket";
  }
  return "?";
}

struct ShotRoof {
  static constexpr int kShots = 3;
  HeadlessRunner run;
  Engine& e = run.engine();
  ParticleRepo* repo = nullptr;

  ShotRoof() {
    shooter_layers::ensure(e.module<PhysicsWorld>().layers());
    buildRoof(e);
    repo = buildParticleRepo(e)->getComponent<ParticleRepo>();
    buildShots(e, e.createObject("Field")->transform(), kShots);
    run.frames(1);  // the stock hands its shots to the pools
  }

  Shooter avatar(int side, float x, bool bot = false) {
    AvatarOptions o;
    o.side = side;
    o.bot = bot;
    o.position = Vec3(x, 0, 0);
    Shooter s = spawnShooter(e, o);
    s.object->layer = shooter_layers::avatarLayer(e.module<PhysicsWorld>().layers(), side);
    s.hub->partRepos = repo;
    return s;
  }

  ScenePool<ShotLink>& pool(ShotKind k) {
    return k == ShotKind::Rocket ? repo->rockets : k == ShotKind::Bullet2 ? repo->bullets2 : repo->bullets;
  }
  // The effect pool a shot of this kind bursts from.
  int effectsLeft(ShotKind k) const {
    return k == ShotKind::Rocket    ? repo->rocketBombParts.size()
           : k == ShotKind::Bullet2 ? repo->bulletFireParts.size()
                                    : repo->bulletFire0Parts.size();
  }
  int allEffectsLeft() const {
    return repo->rocketBombParts.size() + repo->bulletFireParts.size() + repo->bulletFire0Parts.size();
  }

  // A shot of side `side` taken from its pool as a gun takes it, flying
  // from `from` with `velocity`.
  RocketControl* launch(ShotKind k, int side, const Vec3& from, const Vec3& velocity) {
    Ref<ShotLink> last;
    auto* shot = static_cast<RocketControl*>(pool(k).take(last));
    shot->transform().setPosition(from);
    shot->transform().setRotation(lookRotation(velocity));
    shot->whatPlayer = side;
    shot->gameObject().setActive(true);
    shot->rb->setUseGravity(false);
    shot->rb->setVelocity(velocity);
    return shot;
  }

  GameObject* box(const char* tag, const Vec3& at, const Vec3& size, bool trigger = false) {
    GameObject* g = e.createObject(std::string(tag) + "Box");
    g->tag = tag;
    g->transform().setPosition(at);
    auto* c = g->addComponent<BoxCollider>();
    c->setSize(size);
    c->setTrigger(trigger);
    return g;
  }
};

}  // namespace pd::test
