#pragma once
// A 13-part jointed test body, 1.70 m and 37 kg: hips (the root, driven
// against the world), torso, head, upper and lower arms and legs, feet.
// Every part is its own body with a configurable joint to its parent part.
#include <array>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"

namespace pd::testing {

struct TestRig {
  enum Part { Root, Body, Head, UpperRightArm, LowerRightArm, UpperLeftArm, LowerLeftArm,
              UpperRightLeg, LowerRightLeg, UpperLeftLeg, LowerLeftLeg, RightFoot, LeftFoot, Count };
  GameObject* container = nullptr;
  std::array<GameObject*, Count> parts{};
  std::array<Rigidbody*, Count> bodies{};
  std::array<ConfigurableJoint*, Count> joints{};

  void setDrives(float rootSpring, float limbSpring) {
    for (int i = 0; i < Count; ++i) {
      JointDrive d{i == Root ? rootSpring : limbSpring, 0, mathf::Infinity};
      joints[i]->setAngularXDrive(d);
      joints[i]->setAngularYZDrive(d);
    }
  }
  GameObject* head() const { return parts[Head]; }
  float maxPartSpin() const {
    float m = 0;
    for (Rigidbody* b : bodies) m = std::max(m, magnitude(b->angularVelocity()));
    return m;
  }
};

namespace rig_detail {
struct PartSpec {
  const char* name;
  int parent;
  float mass;
  char shape;  // b box, s sphere, c capsule
  Vec3 center;  // world, standing at the origin
  Vec3 size;    // box size; sphere/capsule: x radius, y height
  Vec3 joint;   // world joint point
};
inline constexpr PartSpec Specs[TestRig::Count] = {
    {"Root", -1, 5, 'b', {0, 1.0f, 0}, {0.30f, 0.16f, 0.18f}, {0, 1.0f, 0}},
    {"Body", 0, 8, 'b', {0, 1.26f, 0}, {0.34f, 0.36f, 0.20f}, {0, 1.08f, 0}},
    {"Head", 1, 3, 's', {0, 1.58f, 0}, {0.12f, 0, 0}, {0, 1.44f, 0}},
    {"UpperRightArm", 1, 1.5f, 'c', {0.25f, 1.27f, 0}, {0.05f, 0.30f, 0}, {0.25f, 1.42f, 0}},
    {"LowerRightArm", 3, 1.0f, 'c', {0.25f, 0.99f, 0}, {0.045f, 0.26f, 0}, {0.25f, 1.12f, 0}},
    {"UpperLeftArm", 1, 1.5f, 'c', {-0.25f, 1.27f, 0}, {0.05f, 0.30f, 0}, {-0.25f, 1.42f, 0}},
    {"LowerLeftArm", 5, 1.0f, 'c', {-0.25f, 0.99f, 0}, {0.045f, 0.26f, 0}, {-0.25f, 1.12f, 0}},
    {"UpperRightLeg", 0, 3.5f, 'c', {0.1f, 0.71f, 0}, {0.07f, 0.42f, 0}, {0.1f, 0.92f, 0}},
    {"LowerRightLeg", 7, 2.5f, 'c', {0.1f, 0.29f, 0}, {0.06f, 0.42f, 0}, {0.1f, 0.50f, 0}},
    {"UpperLeftLeg", 0, 3.5f, 'c', {-0.1f, 0.71f, 0}, {0.07f, 0.42f, 0}, {-0.1f, 0.92f, 0}},
    {"LowerLeftLeg", 9, 2.5f, 'c', {-0.1f, 0.29f, 0}, {0.06f, 0.42f, 0}, {-0.1f, 0.50f, 0}},
    {"RightFoot", 8, 2, 'b', {0.1f, 0.04f, 0.04f}, {0.12f, 0.08f, 0.24f}, {0.1f, 0.08f, 0}},
    {"LeftFoot", 10, 2, 'b', {-0.1f, 0.04f, 0.04f}, {0.12f, 0.08f, 0.24f}, {-0.1f, 0.08f, 0}},
};
}  // namespace rig_detail

// Standing with its feet at `base`; drives as given (damper 0, no force cap).
inline TestRig buildRig(Engine& e, const Vec3& base, float rootSpring = 5000, float limbSpring = 500) {
  TestRig rig;
  rig.container = e.createObject("Rig");
  rig.container->transform().setPosition(base);
  for (int i = 0; i < TestRig::Count; ++i) {
    const auto& s = rig_detail::Specs[i];
    GameObject* g = e.createObject(s.name, &rig.container->transform());
    g->transform().setPosition(base + s.center);
    if (s.shape == 'b') {
      g->addComponent<BoxCollider>()->setSize(s.size);
    } else if (s.shape == 's') {
      g->addComponent<SphereCollider>()->setRadius(s.size.x);
    } else {
      auto* c = g->addComponent<CapsuleCollider>();
      c->setRadius(s.size.x);
      c->setHeight(s.size.y);
    }
    Rigidbody* rb = g->addComponent<Rigidbody>();
    rb->setMass(s.mass);
    auto* j = g->addComponent<ConfigurableJoint>();
    j->setAnchor(s.joint - s.center);
    if (s.parent >= 0) {
      j->setConnectedBody(rig.bodies[s.parent]);
      j->setXMotion(JointMotion::Locked);
      j->setYMotion(JointMotion::Locked);
      j->setZMotion(JointMotion::Locked);
    }
    rig.parts[i] = g;
    rig.bodies[i] = rb;
    rig.joints[i] = j;
  }
  rig.setDrives(rootSpring, limbSpring);
  return rig;
}

}  // namespace pd::testing
