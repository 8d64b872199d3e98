/*
 * Holds a body's settings and passes them on to the physics world and its Bullet body while the
 * component has them. Setters that affect how the body is built end in changed(), which does
 * nothing outside a world. Velocities are written both to the fields here and to the live Bullet
 * body, and reads prefer the live one.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/world.h"

namespace pd {

// Copies settings alone. Velocities, queued forces and the world pointers start at their defaults,
// so a copy never shares the original's Bullet body.
Rigidbody::Rigidbody(const Rigidbody& o)
    : ComponentOf<Rigidbody>(o),
      interpolation(o.interpolation),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      maxAngularVelocity_(o.maxAngularVelocity_),
      ccd_(o.ccd_),
      customCenter_(o.customCenter_),
      customCenterOfMass_(o.customCenterOfMass_),
      inertiaRotation_(o.inertiaRotation_) {}

// The world works with this component by reference, so it has to let go before the memory does.
Rigidbody::~Rigidbody() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody::onEnable() { engine().module<PhysicsWorld>().addBody(*this); }
void Rigidbody::onDisable() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody::changed() {
  if (world_) world_->bodyChanged(*this);
}

void Rigidbody::setMass(float m) {
  // Written as !(m > 0) so that NaN, which fails every comparison, is refused along with zero and
  // negatives; infinity needs the second test.
  if (!(m > 0) || !std::isfinite(m)) {
    log::warning("physics", "mass must be positive; '" + name() + "' keeps " + std::to_string(mass_));
    return;
  }
  mass_ = m;
  changed();
}

void Rigidbody::setDrag(float d) { drag_ = d < 0 ? 0 : d; }
void Rigidbody::setAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }

void Rigidbody::setUseGravity(bool on) {
  if (useGravity_ == on) return;
  useGravity_ = on;
  changed();
}

void Rigidbody::setKinematic(bool on) {
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  // Motion is cleared in all three places it can live: the stored fields, the Bullet body and the
  // forces still queued. A push queued before the switch would otherwise act after it.
  velocity_ = angularVelocity_ = Vec3(0);
  if (btRigidBody* b = object_ ? object_->rigid() : nullptr) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
  }
  for (auto& v : linear_) v = Vec3(0);
  for (auto& v : angular_) v = Vec3(0);
  queued_ = false;
  changed();
}

void Rigidbody::setConstraints(int flags) {
  // Drops bits outside the six freeze flags: FreezeAll is 126, so 3 is stored as 2.
  constraints_ = flags & RigidbodyConstraints::FreezeAll;
  changed();
}

void Rigidbody::setMaxAngularVelocity(float w) { maxAngularVelocity_ = w < 0 ? 0 : w; }

void Rigidbody::setContinuousCollision(bool on) {
  ccd_ = on;
  changed();
}

Vec3 Rigidbody::velocity() const {
  if (isKinematic_) return Vec3(0);
  if (btRigidBody* b = object_ ? object_->rigid() : nullptr) return fromBt(b->getLinearVelocity());
  return velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
  if (isKinematic_) return;
  velocity_ = v;
  if (btRigidBody* b = object_ ? object_->rigid() : nullptr) {
    // A factor of 0 on an axis removes that component from the live body, while velocity_ keeps
    // the full vector. Bullet does not wake a body when its velocity is set, hence the forced
    // activation.
    b->setLinearVelocity(toBt(v) * b->getLinearFactor());
    b->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (isKinematic_) return Vec3(0);
  if (btRigidBody* b = object_ ? object_->rigid() : nullptr) return fromBt(b->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  if (isKinematic_) return;
  angularVelocity_ = w;
  if (btRigidBody* b = object_ ? object_->rigid() : nullptr) {
    b->setAngularVelocity(toBt(w) * b->getAngularFactor());
    b->activate(true);
  }
}

Vec3 Rigidbody::centerOfMass() const {
  if (customCenter_) return customCenterOfMass_;
  // Without a custom centre the answer comes from the Bullet object, so it reads zero until there
  // is one.
  return object_ ? fromBt(object_->frame.getOrigin()) : Vec3(0);
}

void Rigidbody::setCenterOfMass(const Vec3& local) {
  customCenter_ = true;
  customCenterOfMass_ = local;
  changed();
}

void Rigidbody::resetCenterOfMass() {
  customCenter_ = false;
  changed();
}

// The local centre is rotated and shifted but not scaled.
Vec3 Rigidbody::worldCenterOfMass() const { return transform().position() + transform().rotation() * centerOfMass(); }

Vec3 Rigidbody::inertiaTensor() const { return object_ ? object_->inertia : Vec3(0); }

bool Rigidbody::isSleeping() const {
  btRigidBody* b = object_ ? object_->rigid() : nullptr;
  return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::sleep() {
  btRigidBody* b = object_ ? object_->rigid() : nullptr;
  if (!b || isKinematic_) return;
  // Stopped first, so that waking later does not resume the old motion.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
  if (btRigidBody* b = object_ ? object_->rigid() : nullptr) b->activate(true);
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }

// Unlike movePosition, which changes the transform alone, this also reports the change to the
// world at once.
void Rigidbody::setPosition(const Vec3& p) {
  transform().setPosition(p);
  if (world_) world_->bodyChanged(*this);
}

void Rigidbody::setRotation(const Quat& q) {
  transform().setRotation(q);
  if (world_) world_->bodyChanged(*this);
}

void Rigidbody::movePosition(const Vec3& p) { transform().setPosition(p); }
void Rigidbody::moveRotation(const Quat& q) { transform().setRotation(q); }

}  // namespace pd
