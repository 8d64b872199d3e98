#pragma once
// Bare hunter objects in a headless engine: the effect pools, the pinata
// field relaying to a match controller that only keeps the bars, arrows,
// crossbows, pinatas and tagged colliders to touch. The rules are what is
// under test, so contacts are delivered by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "core/match/game_control.h"
#include "minigames_first/hunter/arbalet_control.h"
#include "minigames_first/hunter/arrow_control.h"
#include "minigames_first/hunter/pin_spawn_control.h"
#include "minigames_first/hunter/pinata_control.h"
#include "minigames_first/hunter/pinata_destroy_part.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/test/headless_runner.h"

namespace pd::test {

class HunterRules : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
  ParticleRepo* repo = nullptr;
  PinSpawnControl* field = nullptr;
  GameControl* match = nullptr;

  void SetUp() override {
    log::setPrintLevel(log::Level::Error);
    repo = e.createObject("ParticleRepo")->addComponent<ParticleRepo>();
    // Only the bars and the scoring methods: the controller never starts.
    match = e.createObject("GameControl")->addComponent<GameControl>();
    match->setEnabled(false);
    match->inHunter = true;
    match->sliceFill1 = match->sliceFill2 = 100;
    field = e.createObject("PinSpawn")->addComponent<PinSpawnControl>();
    field->gameControl = match;
    for (int i = 0; i < 2; ++i) {
      GameObject* g = e.createObject("Burst " + std::to_string(i));
      auto* b = g->addComponent<pinataDestroyPart>();
      auto* p = g->addComponent<ParticleSystem>();
      p->main.playOnAwake = false;
      p->main.loop = false;
      p->main.duration = 0.3f;
      p->main.startLifetime = 0.3f;
      b->parts.emplace_back(p);
      b->partRepo = repo;
      repo->pinDestroyParts.add(b);
    }
    runner.frames(1);
  }

  double now() { return e.time().time; }

  // An idle pooled arrow.
  arrowControl* arrow() {
    GameObject* g = e.createObject("Arrow " + std::to_string(repo->arrows.size()));
    auto* c = g->addComponent<BoxCollider>();
    c->setSize(Vec3(0.08f, 0.08f, 0.5f));
    c->setTrigger(true);
    auto* rb = g->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    auto* a = g->addComponent<arrowControl>();
    a->rb = rb;
    a->partRepo = repo;
    a->pinSpawnControl = field;
    g->setActive(false);
    repo->arrows.add(a);
    return a;
  }

  // Takes `a` out of the pool and lets it fly for side `side` from `at`.
  void shoot(arrowControl& a, int side, const Vec3& at = Vec3(0, 0.9f, 0)) {
    ParticleRepo& r = *repo;
    arrowControl* taken = r.getArrow();
    ASSERT_EQ(taken, &a) << "the arrow is first in the pool";
    a.transform().setPositionAndRotation(at, quat::identity);
    a.whatArrow = side;
    a.playArrow();
  }

  // A collider tagged `tag`, under `parent` when given. It stands well off
  // the arrows' line, so only the contacts a test hands over happen.
  Collider* tagged(const std::string& name, const char* tag, GameObject* parent = nullptr, bool body = false) {
    GameObject* g = e.createObject(name, parent ? &parent->transform() : nullptr);
    g->transform().setPosition(Vec3(0, -50 - 3 * static_cast<float>(e.objects().size()), 0));
    g->tag = tag;
    Collider* c = g->addComponent<BoxCollider>();
    if (body) g->addComponent<Rigidbody>()->setKinematic(true);
    return c;
  }

  // An avatar hub with one tagged body collider.
  PlayerSettings* avatar(int side, Collider*& part) {
    GameObject* g = e.createObject(side == 1 ? "Blue" : "Red");
    auto* p = g->addComponent<PlayerSettings>();
    p->whatPlayer = side;
    p->isHunter = true;
    part = tagged("Torso", side == 1 ? "player1" : "player2", g, true);
    return p;
  }

  enum class Kind { Normal, Gold, Bomb };
  pinataControl* pinata(Kind kind, const Vec3& at = Vec3(0, -20, 0)) {
    GameObject* g = e.createObject("Pinata");
    g->tag = kind == Kind::Gold ? "GoldPinata" : kind == Kind::Bomb ? "BombPinata" : "Pinata";
    g->transform().setPosition(at);
    g->addComponent<SphereCollider>();
    auto* rb = g->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    GameObject* hold = e.createObject("Hold", &g->transform());
    auto* p = g->addComponent<pinataControl>();
    p->rb = rb;
    p->fakeRigid = hold->addComponent<Rigidbody>();
    p->fakeRigid->setKinematic(true);
    p->isBombPinata = kind == Kind::Bomb;
    p->pinSpawnControl = field;
    p->partRepo = repo;
    return p;
  }

  bool pooled(const arrowControl& a) const { return repo->arrows.contains(&a); }

  // Scaled seconds until `a` is back in its pool; negative when it was not
  // back within `maxSeconds`.
  double secondsUntilBack(const arrowControl& a, float maxSeconds) {
    const double from = now();
    if (!runner.until([&] { return pooled(a); }, maxSeconds)) return -1;
    return now() - from;
  }

  static Collision touch(GameObject& other, const Vec3& point, const Vec3& normal) {
    Collision c;
    c.gameObject = &other;
    c.collider = other.getComponent<Collider>();
    ContactPoint p;
    p.point = point;
    p.normal = normal;
    c.contacts.push_back(p);
    return c;
  }
};

}  // namespace pd::test
