/*
 * Ties joint components to the Bullet constraints that carry them out. Setters only record values,
 * mark the joint dirty where pivots or the collision flag are affected, and wake the bodies. On
 * its next pass updateJoints forms, updates or drops constraints to match, then has joints with an
 * awake body describe their rows. checkBreaks reads the applied loads back and queues overloaded
 * joints, and breakJoints notifies components and destroys those joints. A joint owns its
 * constraint while the world keeps plain pointers, so removal must come before the memory is
 * freed.
 */
#include "platform/physics/joint.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/soft_joint_constraint.h"
#include "platform/physics/world.h"

namespace pd {

// Copies settings only. The copy starts with no world, no constraint and dirty set, and so forms
// its own constraint once it is enabled.
Joint::Joint(const Joint& o)
    : Component(o),
      connectedBody_(o.connectedBody_),
      anchor_(o.anchor_),
      axis_(o.axis_),
      autoConnectedAnchor_(o.autoConnectedAnchor_),
      connectedAnchor_(o.connectedAnchor_),
      breakForce_(o.breakForce_),
      breakTorque_(o.breakTorque_),
      enableCollision_(o.enableCollision_) {}

// Defined here because the header only forward-declares the constraint, and deleting it needs the
// complete type.
void Joint::ConstraintDeleter::operator()(SoftJointConstraint* c) const { delete c; }

Joint::~Joint() {
  if (world_) world_->removeJoint(*this);
}

void Joint::onEnable() { engine().module<PhysicsWorld>().addJoint(*this); }
void Joint::onDisable() {
  if (world_) world_->removeJoint(*this);
}

Rigidbody* Joint::connectedBody() const { return connectedBody_.get(); }
void Joint::setConnectedBody(Rigidbody* b) {
  connectedBody_ = b;
  frameChanged();
}
void Joint::setAnchor(const Vec3& a) {
  anchor_ = a;
  frameChanged();
}
void Joint::setAxis(const Vec3& a) {
  axis_ = a;
  // The axis is not part of the pivots, so the joint stays undirtied; the change arrives through
  // the next describe.
  settingsChanged();
}
void Joint::setAutoConfigureConnectedAnchor(bool on) {
  autoConnectedAnchor_ = on;
  frameChanged();
}
void Joint::setConnectedAnchor(const Vec3& a) {
  connectedAnchor_ = a;
  // Must be switched off, or placePivots would overwrite the given anchor with a derived one.
  autoConnectedAnchor_ = false;
  frameChanged();
}
void Joint::setEnableCollision(bool on) {
  if (enableCollision_ == on) return;
  enableCollision_ = on;
  frameChanged();
}

void Joint::settingsChanged() {
  if (!constraint_) return;
  constraint_->getRigidBodyA().activate(true);
  constraint_->getRigidBodyB().activate(true);
}

void Joint::frameChanged() {
  dirty_ = true;
  settingsChanged();
}

// Builds a right-handed frame with x on the axis. Axis (1,0,0) with secondary (0,1,0) gives c =
// (0,0,1) as z and the cross product (0,1,0) as y. A zero axis falls back to right.
Quat Joint::basisFrom(const Vec3& axis, const Vec3& secondary) {
  Vec3 a = normalized(axis);
  if (a == Vec3(0)) a = vec3::right;
  Vec3 c = cross(a, secondary);
  // A secondary parallel to the axis gives no cross product. A hinge about up with secondary up
  // lands here and uses right instead, since a.y is 1.
  if (sqrMagnitude(c) < 1e-10f) c = cross(a, std::fabs(a.y) < 0.9f ? vec3::up : vec3::right);
  c = normalized(c);
  return lookRotation(c, cross(c, a));
}

Vec3 Joint::angles() const { return constraint_ ? constraint_->anglesFromStart() : Vec3(0); }
Vec3 Joint::relativeAngularVelocity() const {
  return constraint_ ? constraint_->relativeAngularVelocity() : Vec3(0);
}

// --- world side -----------------------------------------------------------

void PhysicsWorld::addJoint(Joint& j) {
  if (j.world_) return;
  j.world_ = this;
  j.dirty_ = true;
  joints_.push_back(&j);
}

void PhysicsWorld::removeJoint(Joint& j) {
  if (j.world_ != this) return;
  // Bullet holds a plain pointer to the constraint, so it is taken out of the Bullet world before
  // the reset frees it.
  if (j.constraint_) bt_->world.removeConstraint(j.constraint_.get());
  j.constraint_.reset();
  joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
  // A joint removed after breaking, but before breakJoints runs, must not stay behind as a
  // dangling entry.
  justBroken_.erase(std::remove(justBroken_.begin(), justBroken_.end(), &j), justBroken_.end());
  j.world_ = nullptr;
}

namespace {

// Anchors into each body's frame, from the current poses.
void placePivots(Joint& j, SoftJointConstraint& c, Rigidbody& own, Rigidbody* other, Vec3& connectedAnchor,
                 bool autoAnchor) {
  const Transform& ta = own.transform();
  Vec3 anchorWorld = ta.transformPoint(j.anchor());
  // Only position and rotation are undone, as Bullet body frames carry no scale; scale applied by
  // transformPoint stays in the pivot.
  c.pivotA = inverse(normalize(ta.rotation())) * (anchorWorld - ta.position());
  // Written through the reference into the joint's own field, so connectedAnchor() reports the
  // derived value afterwards.
  if (autoAnchor) connectedAnchor = other ? other->transform().inverseTransformPoint(anchorWorld) : anchorWorld;
  Vec3 connectedWorld = other ? other->transform().transformPoint(connectedAnchor) : connectedAnchor;
  c.pivotB = other ? inverse(normalize(other->transform().rotation())) * (connectedWorld - other->transform().position())
                   : connectedWorld;
}

}  // namespace

void PhysicsWorld::formJoint(Joint& j, Rigidbody& own, Rigidbody* other) {
  std::unique_ptr<SoftJointConstraint, Joint::ConstraintDeleter> c(
      new SoftJointConstraint(*own.object_, other ? other->object_ : nullptr));
  placePivots(j, *c, own, other, j.connectedAnchor_, j.autoConnectedAnchor_);
  Quat qa = normalize(own.transform().rotation());
  Quat qb = other ? normalize(other->transform().rotation()) : quat::identity;
  // The rotation of the body relative to the other one at forming time is the zero from which
  // joint angles are measured.
  c->start = normalize(inverse(qb) * qa);
  c->collide = j.enableCollision_;
  c->setOverrideNumSolverIterations(jointIterations_);
  // Bullet's second argument disables collisions between the linked bodies, hence the negation.
  bt_->world.addConstraint(c.get(), !c->collide);
  j.constraint_ = std::move(c);
  // Comes after the move, because settingsChanged does nothing while constraint_ is null.
  j.settingsChanged();
}

void PhysicsWorld::updateJoints() {
  for (Joint* j : joints_) {
    // A broken joint waits for breakJoints to destroy it and must not form again meanwhile.
    if (j->broken_) continue;
    SoftJointConstraint* c = j->constraint_.get();
    // A formed joint keeps the body it formed on: that body leaving the world
    // drops the constraint, and later bodies on the object come after it.
    Rigidbody* own = c && !j->dirty_ ? c->objectA()->body : j->gameObject().getComponent<Rigidbody>();
    Rigidbody* other = j->connectedBody_.get();
    bool ownReady = own && own->world_ == this && own->object_ && own->object_->inWorld;
    bool otherReady = !other || (other->world_ == this && other->object_ && other->object_->inWorld);
    // Also true when the connected body was swapped. The old constraint is dropped here, and a new
    // one forms further down in the same pass if both bodies are ready.
    bool stale = c && (!ownReady || !otherReady || c->objectA() != own->object_ ||
                       c->objectB() != (other ? other->object_ : nullptr));
    if (stale) {
      bt_->world.removeConstraint(c);
      j->constraint_.reset();
    } else if (c && j->dirty_) {
      // Same bodies: new anchors or collision flag, the starting pose stays.
      placePivots(*j, *c, *own, other, j->connectedAnchor_, j->autoConnectedAnchor_);
      if (c->collide != j->enableCollision_) {
        // Bullet takes the collision flag only when a constraint is added, so changing it needs a
        // remove and an add.
        bt_->world.removeConstraint(c);
        c->collide = j->enableCollision_;
        bt_->world.addConstraint(c, !c->collide);
      }
    }
    // Tied to the dirty flag, which is cleared below, so the message appears once per change and
    // not on every step.
    if (!own && j->dirty_) log::warning("physics", "joint on '" + j->name() + "' needs a rigid body on its object");
    if (own && own == other) {
      if (j->dirty_) log::error("physics", "joint on '" + j->name() + "' is connected to its own body");
      j->dirty_ = false;
      continue;
    }
    j->dirty_ = false;
    if (!ownReady || !otherReady) continue;
    if (!j->constraint_) formJoint(*j, *own, other);
    // A joint between sleeping bodies keeps its rows: any change to the
    // joint wakes them first.
    SoftJointConstraint& formed = *j->constraint_;
    if (formed.getRigidBodyA().isActive() || (other && formed.getRigidBodyB().isActive())) j->describe(formed.rows);
  }
}

void PhysicsWorld::checkBreaks() {
  for (Joint* j : joints_) {
    SoftJointConstraint* c = j->constraint_.get();
    if (!c) continue;
    btVector3 f = c->feedback.m_appliedForceBodyA;
    // Takes out the moment that the force makes about the body's centre, leaving the torque of the
    // joint itself to compare with breakTorque_.
    btVector3 t = c->feedback.m_appliedTorqueBodyA - c->leverA.cross(f);
    j->currentForce_ = fromBt(f);
    j->currentTorque_ = fromBt(t);
    float force = f.length();
    // A limit of zero or less breaks the joint even without load; the default of infinity is never
    // exceeded.
    if (j->breakForce_ <= 0 || j->breakTorque_ <= 0 || force > j->breakForce_ || t.length() > j->breakTorque_) {
      bt_->world.removeConstraint(c);
      c->getRigidBodyA().activate(true);
      c->getRigidBodyB().activate(true);
      j->constraint_.reset();
      j->broken_ = true;
      j->breakingForce_ = force;
      // joints_ is not altered during this loop. Callbacks and destruction wait for breakJoints.
      justBroken_.push_back(j);
    }
  }
}

void PhysicsWorld::breakJoints() {
  std::vector<Joint*> broken;
  // Works on a separate list, so joints that callbacks add to or remove from justBroken_ do not
  // disturb this loop.
  broken.swap(justBroken_);
  for (Joint* j : broken) {
    GameObject& g = j->gameObject();
    // An inactive or dying object gets no callback, but its joint is destroyed all the same.
    if (!g.pendingDestroy() && g.activeInHierarchy()) {
      auto comps = g.components();
      for (auto& comp : comps)
        if (!comp->pendingDestroy()) comp->onJointBreak(j->breakingForce_);
    }
    engine_.destroy(j);
  }
}

}  // namespace pd
