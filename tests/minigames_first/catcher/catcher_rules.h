#pragma once
// Bare catcher objects in a headless engine: a flat baked mesh, chickens as
// the field builds them, a match controller that only keeps the bars, and
// light avatars (a hub with a body root and one tagged collider) to touch
// chickens, zones and doors. The rules are under test, so contacts are
// delivered by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/catcher/chicken_move.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/navigation_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/test/headless_runner.h"
#include "scenes/catcher/catcher_parts.h"

namespace pd::test {

struct LightAvatar {
  PlayerSettings* hub = nullptr;
  Collider* part = nullptr;  // a limb, tagged with the side
  Transform& root() const { return *hub->rootTransform; }
  void moveTo(const Vec3& p) const { root().setPosition(p + Vec3(0, 1, 0)); }
};

class CatcherRules : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameControl* match = nullptr;
  Transform* flock = nullptr;

  void SetUp() override {
    log::setPrintLevel(log::Level::Error);
    // Only the bars, the scoring methods and the mode: it never starts.
    match = e.createObject("GameControl")->addComponent<GameControl>();
    match->setEnabled(false);
    match->inCatcher = true;
    flock = &e.createObject("Chickens")->transform();
  }

  // A walkable square of `half` metres each way around the origin.
  void bakeFloor(float half = 10) {
    NavigationWorld& nav = e.module<NavigationWorld>();
    nav.addWalkableBox(Vec3(0, -0.25f, 0), Vec3(half, 0.25f, half));
    ASSERT_TRUE(nav.bake({.agentRadius = 0.3f, .cellSize = 0.25f}));
  }

  LightAvatar avatar(int side, const Vec3& at) {
    const std::string tag = side == 1 ? "player1" : "player2";
    GameObject* g = e.createObject("Avatar" + std::to_string(side));
    g->tag = tag;
    auto* hub = g->addComponent<PlayerSettings>();
    hub->whatPlayer = side;
    GameObject* root = e.createObject("Root", &g->transform());
    root->tag = tag;
    hub->rootTransform = &root->transform();
    GameObject* hold = e.createObject("ChickenHold", &root->transform());
    hold->transform().setLocalPosition(Vec3(0, 0.2f, 0.5f));
    hub->chickenHoldPos = hub->chickenHoldPosReverse = &hold->transform();
    hub->chickenMainParent = flock;
    GameObject* limb = e.createObject("Limb", &root->transform());
    limb->tag = tag;
    auto* c = limb->addComponent<BoxCollider>();
    c->setSize(Vec3(0.2f));
    c->setEnabled(false);  // touches come by hand only
    LightAvatar a{hub, c};
    a.moveTo(at);
    return a;
  }

  // A chicken as the field builds it, watching the two avatars; it starts
  // wandering on the next frame.
  chickenMove* chicken(const Vec3& at, const LightAvatar* p1 = nullptr, const LightAvatar* p2 = nullptr) {
    chickenMove* c = buildChicken(e, *flock, at, ChickenSounds{{AudioClip::make("cluck", 0.3f)}});
    if (p1) c->player1 = p1->hub->rootTransform;
    if (p2) c->player2 = p2->hub->rootTransform;
    c->gameControl = match;
    return c;
  }

  // What the nearby-players zone hears when `a`'s limb comes in or goes out.
  static void enter(chickenMove& c, const LightAvatar& a) { c.runDetect->onTriggerEnter(*a.part); }
  static void leave(chickenMove& c, const LightAvatar& a) { c.runDetect->onTriggerExit(*a.part); }
  // A bump of `a`'s limb into the chicken's body.
  static void bump(chickenMove& c, const LightAvatar& a) {
    Collision hit;
    hit.collider = a.part;
    hit.gameObject = &a.part->gameObject();
    c.onCollisionEnter(hit);
  }
};

}  // namespace pd::test
