#pragma once
// A headless engine with one frame per physics step, and builders for the
// usual test bodies.
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "platform/test/headless_runner.h"

namespace pd::testing {

struct PhysicsTest : ::testing::Test {
  HeadlessRunner runner{0.02f};
  Engine& engine = runner.engine();
  PhysicsWorld& world = engine.module<PhysicsWorld>();

  // A 40 x 1 x 40 box whose top face is at y = 0.
  GameObject* ground(const std::string& name = "Ground") {
    GameObject* g = engine.createObject(name);
    g->transform().setPosition({0, -0.5f, 0});
    g->addComponent<BoxCollider>()->setSize({40, 1, 40});
    return g;
  }
  GameObject* box(const std::string& name, const Vec3& pos, float mass = 1, bool kinematic = false) {
    GameObject* g = engine.createObject(name);
    g->transform().setPosition(pos);
    g->addComponent<BoxCollider>();
    Rigidbody* rb = g->addComponent<Rigidbody>();
    rb->setMass(mass);
    rb->setKinematic(kinematic);
    return g;
  }
  GameObject* sphereTrigger(const std::string& name, const Vec3& pos, float radius) {
    GameObject* g = engine.createObject(name);
    g->transform().setPosition(pos);
    auto* s = g->addComponent<SphereCollider>();
    s->setRadius(radius);
    s->setTrigger(true);
    return g;
  }
  static Rigidbody* body(GameObject* g) { return g->getComponent<Rigidbody>(); }
  void steps(int n) { runner.frames(n); }
};

}  // namespace pd::testing
