#pragma once
// A headless engine with a navigation mesh and helpers to lay out floors and
// spawn agents.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/navigation_world.h"
#include "platform/test/headless_runner.h"

namespace pd::test {

struct NavFixture : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  NavMesh& nav = e.module<NavMesh>();

  NavFixture() { log::clearRecorded(); }

  // A slab whose top face is at `top`, spanning `size` in x and z.
  void floor(const Vec3& top, float sizeX, float sizeZ) {
    nav.addWalkableBox(top - Vec3(0, 0.25f, 0), {sizeX / 2, 0.25f, sizeZ / 2});
  }
  NavMeshAgent& spawn(const char* name, const Vec3& at) {
    GameObject* o = e.createObject(name);
    o->transform().setPosition(at);
    return *o->addComponent<NavMeshAgent>();
  }
  static float flat(const Vec3& a, const Vec3& b) { return distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }
};

}  // namespace pd::test
