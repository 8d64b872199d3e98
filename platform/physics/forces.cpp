// Force queues: every mode adds up until the next fixed step, which turns it
// into a velocity change with the engine's meaning of each mode.
#include "platform/core/game_object.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"

namespace pd {

void Rigidbody::queueLinear(const Vec3& v, ForceMode mode) {
  // Forces given to a kinematic body are dropped, not stored, so none of them act later if the
  // body stops being kinematic.
  if (isKinematic_) return;
  // The mode's number is the slot. applyForces reads slot 0 scaled by dt over mass, 1 by dt, 2 by
  // one over mass and 3 unscaled, so the enum order must match.
  linear_[static_cast<int>(mode)] += v;
  queued_ = true;
}

void Rigidbody::queueAngular(const Vec3& t, ForceMode mode) {
  if (isKinematic_) return;
  angular_[static_cast<int>(mode)] += t;
  queued_ = true;
}

void Rigidbody::addForce(const Vec3& f, ForceMode mode) { queueLinear(f, mode); }
void Rigidbody::addRelativeForce(const Vec3& f, ForceMode mode) { queueLinear(transform().rotation() * f, mode); }
void Rigidbody::addTorque(const Vec3& t, ForceMode mode) { queueAngular(t, mode); }
void Rigidbody::addRelativeTorque(const Vec3& t, ForceMode mode) { queueAngular(transform().rotation() * t, mode); }

void Rigidbody::addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode) {
  if (isKinematic_) return;
  queueLinear(f, mode);
  // The same velocity change at the centre, plus the turn of m·dv about it.
  Vec3 r = worldPoint - worldCenterOfMass();
  // The mass-independent modes are multiplied by mass here and queued as Force or Impulse, so that
  // the inertia tensor is applied to their torque in applyForces.
  switch (mode) {
    case ForceMode::Force: queueAngular(cross(r, f), ForceMode::Force); break;
    case ForceMode::Acceleration: queueAngular(cross(r, f * mass_), ForceMode::Force); break;
    case ForceMode::Impulse: queueAngular(cross(r, f), ForceMode::Impulse); break;
    case ForceMode::VelocityChange: queueAngular(cross(r, f * mass_), ForceMode::Impulse); break;
  }
}

void Rigidbody::addExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (isKinematic_) return;
  Vec3 com = worldCenterOfMass();
  float d = distance(com, center);
  if (radius > 0 && d > radius) return;
  // Falls off linearly: at distance 4 with radius 10 the scale is 0.6. A radius of zero or less
  // means full strength at any distance.
  float scale = radius > 0 ? 1 - d / radius : 1;
  // Lowering the centre tilts only the direction; the falloff above still uses the real one.
  Vec3 dir = normalized(com - (center - upwardsModifier * vec3::up));
  queueLinear(dir * (force * scale), mode);
}

void PhysicsWorld::applyForces(float dt) {
  for (Rigidbody* rb : bodies_) {
    if (!rb->queued_) continue;
    btRigidBody* b = rb->object_ ? rb->object_->rigid() : nullptr;
    if (!b) continue;  // waits for the body to join
    const Vec3* lin = rb->linear_;
    const Vec3* ang = rb->angular_;
    float invMass = 1 / rb->mass_;
    // With mass 2 and dt 0.02, a Force of 10 adds 0.1 to the velocity, and an Impulse of 10 adds
    // 5.
    Vec3 dv = lin[0] * (invMass * dt) + lin[1] * dt + lin[2] * invMass + lin[3];
    // The world inverse inertia depends on the current rotation, so it is refreshed before the
    // next line reads it.
    b->updateInertiaTensor();
    Vec3 dw = fromBt(b->getInvInertiaTensorWorld() * toBt(ang[0] * dt + ang[2])) + ang[1] * dt + ang[3];
    b->setLinearVelocity(b->getLinearVelocity() + toBt(dv) * b->getLinearFactor());
    b->setAngularVelocity(b->getAngularVelocity() + toBt(dw) * b->getAngularFactor());
    b->activate(true);
    for (int i = 0; i < 4; ++i) rb->linear_[i] = rb->angular_[i] = Vec3(0);
    rb->queued_ = false;
  }
}

}  // namespace pd
