/*
 * Mirrors transforms, bodies and colliders into a Bullet world, steps it and copies the results
 * back. Structural changes are mostly queued: they set an object's dirty flag or ownersDirty_, and
 * refresh() later settles owners, rebuilds dirty objects and moves the rest. A solid collider
 * under a body shares that body's PhysicsObject, while a trigger or an ownerless collider gets one
 * of its own. Pose versions recorded after a rebuild, a sync or a write-back keep the world from
 * taking its own changes for outside moves. The step relies on its order: structure first, then
 * forces and joints, simulation, write-back and, last, events.
 */
#include "platform/physics/world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shapes.h"
#include "platform/physics/soft_joint_constraint.h"

namespace pd {

namespace {

// A share rather than an absolute value, so it suits light and heavy bodies alike.
constexpr float InertiaFloor = 0.3f;  // of the largest principal moment

// Scale is left out; it goes into the shape through buildShape instead.
btTransform poseOf(const Transform& t) { return toBt(t.position(), t.rotation()); }

// A layer that Layers::valid rejects counts as 0, so insert() never shifts by it or looks up its
// mask.
int layerOf(const PhysicsObject& o) {
  int l = o.transform->gameObject().layer;
  return Layers::valid(l) ? l : 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), bt_(std::make_unique<BulletScene>()), contacts_(std::make_unique<ContactTracker>()) {
  bt_->world.setGravity(toBt(gravity_));
  bt_->world.getSolverInfo().m_numIterations = iterations_;
  // Only layer changes made after this point make refresh() mark every object dirty.
  seenLayers_ = layers_.version();
}

// Components may outlive the world, so their pointers back into it are cleared. Constraints go
// first because they refer to the rigid bodies, and every object leaves Bullet before objects_
// frees it, which happens ahead of bt_ as members die in reverse order of declaration.
PhysicsWorld::~PhysicsWorld() {
  for (Joint* j : joints_) {
    if (j->constraint_) bt_->world.removeConstraint(j->constraint_.get());
    j->constraint_.reset();
    j->world_ = nullptr;
  }
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->object_ = nullptr;
    c->owner_ = nullptr;
  }
  for (Rigidbody* b : bodies_) {
    b->world_ = nullptr;
    b->object_ = nullptr;
  }
  for (BoxCollider2D* b : boxes2D_) b->world_ = nullptr;
  for (auto& o : objects_) extract(*o);
}

// Bodies not yet built pick the value up from gravity_ in rebuildBody(). Those already built get
// it here and are woken, since a sleeping body would not start to move under the new pull.
void PhysicsWorld::setGravity(const Vec3& g) {
  gravity_ = g;
  bt_->world.setGravity(toBt(g));
  for (Rigidbody* b : bodies_)
    if (btRigidBody* r = b->object_ ? b->object_->rigid() : nullptr; r && b->useGravity()) {
      r->setGravity(toBt(g));
      r->activate(true);
    }
}

namespace {

// A pass count a scene asked for, within [1, most].
int passes(int n, int most, const char* what) {
  if (n >= 1 && n <= most) return n;
  // With a most of 64, a request of 0 becomes 1 and one of 100 becomes 64.
  int kept = n < 1 ? 1 : most;
  log::warning("physics", std::string(what) + " " + std::to_string(n) + " out of 1.." + std::to_string(most) +
                              "; using " + std::to_string(kept));
  return kept;
}

}  // namespace

void PhysicsWorld::setSolverIterations(int n) {
  iterations_ = passes(n, MaxPasses, "solver iterations");
  bt_->world.getSolverInfo().m_numIterations = iterations_;
}

// The override is held by each constraint, so the ones already formed must be updated one by one;
// joints without a constraint are passed over.
void PhysicsWorld::setJointIterations(int n) {
  jointIterations_ = passes(n, MaxPasses, "joint iterations");
  for (Joint* j : joints_)
    if (j->constraint_) j->constraint_->setOverrideNumSolverIterations(jointIterations_);
}

// simulate() reads the count once at its start, so a change takes effect with the next step.
void PhysicsWorld::setSubsteps(int n) { substeps_ = passes(n, MaxSubsteps, "sub-steps"); }

// --- registration ---------------------------------------------------------

void PhysicsWorld::addBody(Rigidbody& b) {
  // A body already registered, here or in another world, is left as it is.
  if (b.world_) return;
  b.world_ = this;
  b.transform().countPhysics(+1);
  bodies_.push_back(&b);
  // Only the record is made here; the Bullet body comes with the first rebuildBody(). Records are
  // held by pointer, so b.object_ stays valid while objects_ grows.
  auto o = std::make_unique<PhysicsObject>();
  o->type = PhysicsObject::Type::Body;
  o->body = &b;
  o->transform = &b.transform();
  b.object_ = o.get();
  objects_.push_back(std::move(o));
  // Colliders already in the hierarchy may now belong to this body.
  ownersDirty_ = true;
}

// Undoes everything that points at the body's object before dropObject() frees it: constraints
// first, then colliders, then the component's own link.
void PhysicsWorld::removeBody(Rigidbody& b) {
  if (b.world_ != this) return;
  PhysicsObject* o = b.object_;
  for (Joint* j : joints_)
    if (j->constraint_ && o && o->rigid() && j->constraint_->connects(o->rigid())) {
      bt_->world.removeConstraint(j->constraint_.get());
      j->constraint_.reset();
    }
  if (o && o->rigid()) {
    // Kept on the component so that a body added again starts with this motion; rebuildBody()
    // reads it when it creates the Bullet body.
    b.velocity_ = fromBt(o->rigid()->getLinearVelocity());
    b.angularVelocity_ = fromBt(o->rigid()->getAngularVelocity());
  }
  // Covers the body's triggers too, which have objects of their own. colliderChanged() may erase
  // from objects_ but never from colliders_, so this loop stays valid.
  for (Collider* c : colliders_)
    if (c->owner_ == &b) {
      forget(*c);
      colliderChanged(*c);
      c->owner_ = nullptr;
    }
  b.world_ = nullptr;
  b.object_ = nullptr;
  // The transform of a destroyed component is not touched.
  if (!b.destroyed()) b.transform().countPhysics(-1);
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
  dropObject(o);
  ownersDirty_ = true;
}

// The rebuild waits for refresh(), so several changes in a row cost only one.
void PhysicsWorld::bodyChanged(Rigidbody& b) {
  if (b.object_) b.object_->dirty = true;
}

// With object_ null, resolveOwners() is sure to place the collider at the next refresh.
void PhysicsWorld::addCollider(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  c.object_ = nullptr;
  c.owner_ = nullptr;
  c.transform().countPhysics(+1);
  colliders_.push_back(&c);
  ownersDirty_ = true;
}

// The collider must leave its Bullet object while object_ still points there; only then are its
// links to the world cleared.
void PhysicsWorld::removeCollider(Collider& c) {
  if (c.world_ != this) return;
  forget(c);
  colliderChanged(c);
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
  if (!c.destroyed()) c.transform().countPhysics(-1);
  c.world_ = nullptr;
  c.owner_ = nullptr;
}

// Takes the collider out of its Bullet object; it is placed again on refresh.
void PhysicsWorld::colliderChanged(Collider& c) {
  PhysicsObject* o = c.object_;
  c.object_ = nullptr;
  c.child_ = -1;
  ownersDirty_ = true;
  if (!o) return;
  if (o->type == PhysicsObject::Type::Body) {
    o->dirty = true;
    // The list is trimmed at once, not at the rebuild, so nothing walking it meets a collider that
    // has since gone.
    o->colliders.erase(std::remove(o->colliders.begin(), o->colliders.end(), &c), o->colliders.end());
  } else {
    // A static or trigger object exists for this one collider, so it goes with it.
    dropObject(o);
  }
}

void PhysicsWorld::forget(Collider& c) { contacts_->forget(c); }

// Bullet holds a plain pointer to the object, so it is extracted before the erase frees it. The
// argument dangles afterwards.
void PhysicsWorld::dropObject(PhysicsObject* o) {
  if (!o) return;
  extract(*o);
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == o; });
  if (it != objects_.end()) objects_.erase(it);
}

// --- structure ------------------------------------------------------------

Rigidbody* PhysicsWorld::findOwner(const Collider& c) const {
  // Starts at the collider's own game object and climbs, so the nearest registered body wins.
  for (Transform* t = &c.transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject().components())
      if (auto* rb = componentAs<Rigidbody>(comp.get()); rb && rb->world_ == this && rb->object_) return rb;
  return nullptr;
}

// Gives every collider an object. Those that have one and keep their owner are skipped, so a
// repeated call does little.
void PhysicsWorld::resolveOwners() {
  ownersDirty_ = false;
  for (Collider* c : colliders_) {
    Rigidbody* owner = findOwner(*c);
    if (c->object_ && owner == c->owner_) continue;
    if (c->object_) colliderChanged(*c);
    // colliderChanged() has just raised the flag again; left up, it would cause a needless pass at
    // the next refresh.
    ownersDirty_ = false;
    c->owner_ = owner;
    // A solid collider joins its body's object, and rebuildBody() will gather it from colliders_.
    // A trigger keeps its owner but still gets an object of its own, as its contacts must not push
    // the body.
    if (owner && !c->isTrigger()) {
      owner->object_->dirty = true;
      c->object_ = owner->object_;
    } else {
      objects_.push_back(makeSingle(*c));
    }
  }
}

// The body link is null for a static object and may name the owner for a trigger. The Bullet
// object and shape are left to rebuildSingle().
std::unique_ptr<PhysicsObject> PhysicsWorld::makeSingle(Collider& c) {
  auto o = std::make_unique<PhysicsObject>();
  o->type = c.isTrigger() ? PhysicsObject::Type::Trigger : PhysicsObject::Type::Static;
  o->body = c.owner_;
  o->transform = &c.transform();
  o->colliders = {&c};
  c.object_ = o.get();
  c.child_ = -1;
  return o;
}

void PhysicsWorld::insert(PhysicsObject& o) {
  if (o.inWorld || !o.object) return;
  o.layer = layerOf(o);
  // One bit per layer: layer 3 gives 1 << 3, or 8.
  int group = 1 << o.layer;
  int mask = layers_.collisionMask(o.layer);
  if (o.type == PhysicsObject::Type::Body && o.colliders.empty()) group = mask = 0;
  if (btRigidBody* b = o.rigid())
    bt_->world.addRigidBody(b, group, mask);
  else
    bt_->world.addCollisionObject(o.object.get(), group, mask);
  o.inWorld = true;
}

// Does nothing for an object already out, so callers need not check. Rigid bodies must leave by
// the call that matches how they were added.
void PhysicsWorld::extract(PhysicsObject& o) {
  if (!o.inWorld) return;
  if (btRigidBody* b = o.rigid())
    bt_->world.removeRigidBody(b);
  else
    bt_->world.removeCollisionObject(o.object.get());
  o.inWorld = false;
}

// Bullet takes the group and mask when an object is added, so a new layer needs the object taken
// out and put in again.
void PhysicsWorld::applyFilter(PhysicsObject& o) {
  extract(o);
  insert(o);
}

// Builds shape, mass and flags anew but keeps an existing btRigidBody, so its velocity and the
// constraints that refer to it survive. The body stays out of the world until the final insert().
void PhysicsWorld::rebuildBody(PhysicsObject& o) {
  Rigidbody& rb = *o.body;
  extract(o);
  o.colliders.clear();
  for (Collider* c : colliders_)
    if (c->object_ == &o) o.colliders.push_back(c);

  const Transform& t = rb.transform();
  Vec3 bp = t.position();
  Quat bq = normalize(t.rotation());
  Quat inv = inverse(bq);
  std::unique_ptr<btCollisionShape> shape;
  std::vector<ShapePart> parts;
  btTransform principal = btTransform::getIdentity();
  btVector3 inertia(1, 1, 1);
  // Relative to the body's position and rotation only. Scale is not divided out, since the parts
  // are built at their full world scale.
  auto localPose = [&](const Collider& c) {
    return btTransform(toBt(normalize(inv * c.transform().rotation())), toBt(inv * (c.transform().position() - bp)));
  };
  for (size_t i = 0; i < o.colliders.size(); ++i) {
    Collider& c = *o.colliders[i];
    parts.push_back(buildShape(c, c.transform().lossyScale(), true));
    // Recorded so that refresh() does not take the pose and scale built in here for a later
    // change.
    c.seenPose_ = c.transform().poseVersion();
    c.seenScale_ = c.transform().lossyScale();
  }
  if (parts.size() == 1 && !rb.customCenter_) {
    // One collider: its own shape, with the body frame on the shape.
    Collider& c = *o.colliders[0];
    c.child_ = -1;
    principal = localPose(c) * parts[0].offset;
    parts[0].shape->calculateLocalInertia(rb.mass(), inertia);
    shape = std::move(parts[0].shape);
  } else if (!parts.empty()) {
    // A custom centre needs a compound even for one part, because the shape has to sit off the
    // body's origin.
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    btAlignedObjectArray<btScalar> masses;
    float volume = 0;
    for (const ShapePart& p : parts) volume += p.volume;
    for (size_t i = 0; i < parts.size(); ++i) {
      compound->addChildShape(localPose(*o.colliders[i]) * parts[i].offset, parts[i].shape.get());
      o.colliders[i]->child_ = static_cast<int>(i);
      // Mass is shared by volume: 10 over volumes 1 and 3 gives 2.5 and 7.5. With no volume at all
      // the shares are equal.
      masses.push_back(volume > 0 ? rb.mass() * parts[i].volume / volume : rb.mass() / parts.size());
    }
    compound->calculatePrincipalAxisTransform(&masses[0], principal, inertia);
    // Only the origin is replaced; the axes and moments stay those worked out from the parts.
    if (rb.customCenter_) principal.setOrigin(toBt(rb.customCenterOfMass_));
    // Bullet turns a body about its origin, so the children are shifted back until the centre of
    // mass lies there. Bounds are recalculated once, after the last child.
    btTransform shift = principal.inverse();
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      compound->updateChildTransform(i, shift * compound->getChildTransform(i), false);
    compound->recalculateLocalAabb();
    shape = std::move(compound);
  } else {
    // A body without colliders still needs a shape; it never collides.
    shape = std::make_unique<btSphereShape>(0.01f);
    // A tenth of the mass is the moment of a solid ball of radius 0.5: 0.4 * 0.25.
    inertia = btVector3(1, 1, 1) * (0.1f * rb.mass());
    if (rb.customCenter_) principal.setOrigin(toBt(rb.customCenterOfMass_));
  }
  // Thin parts have tiny moments about their long axis, which slows the
  // solver; floor each moment at a share of the largest.
  btScalar top = std::max({inertia.x(), inertia.y(), inertia.z()});
  // Below a millimetre's radius of gyration the body turns like a point.
  if (!(top > 1e-6f * rb.mass()) || !std::isfinite(top)) {
    log::warning("physics", "'" + rb.name() + "' has no rotational inertia; giving it that of a small ball");
    // For a mass of 2 the limit is 0.000002. Moments below it put top at 0.2, and the floor then
    // lifts each to 0.06.
    top = 0.1f * rb.mass();
  }
  // Moments of 1, 0.05 and 1 become 1, 0.3 and 1.
  for (int i = 0; i < 3; ++i) inertia[i] = std::max(inertia[i], InertiaFloor * top);
  o.setFrame(principal);
  o.inertia = fromBt(inertia);

  btRigidBody* b = o.rigid();
  if (!b) {
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, shape.get(), inertia);
    o.object = std::make_unique<btRigidBody>(info);
    b = o.rigid();
    b->setUserPointer(&o);
    b->setLinearVelocity(toBt(rb.velocity_));
    b->setAngularVelocity(toBt(rb.angularVelocity_));
  } else {
    b->setCollisionShape(shape.get());
  }
  // The body already points at the new shape, so the old one can be freed. A compound holds only
  // plain pointers to its children, so parts must live as long as the shape does.
  o.shape = std::move(shape);
  o.parts = std::move(parts);

  int flags = b->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (rb.isKinematic()) {
    b->setMassProps(0, btVector3(0, 0, 0));
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    // A sleeping kinematic body would not carry or wake what it touches.
    b->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b->setMassProps(rb.mass(), inertia);
    flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    // Bullet's activate() cannot leave DISABLE_DEACTIVATION, so a body that was kinematic has to
    // be forced out of it to sleep again.
    if (b->getActivationState() == DISABLE_DEACTIVATION) b->forceActivationState(ACTIVE_TAG);
    b->activate(true);
  }
  // Written after setMassProps(), which changes the static flag itself according to the mass.
  b->setCollisionFlags(flags);
  // No gyroscopic torque, as the engine's bodies have none.
  b->setFlags(b->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  if (rb.useGravity()) {
    b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(toBt(gravity_));
  } else {
    // Without this flag, adding the body to the world in insert() would give it the world's
    // gravity again.
    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(btVector3(0, 0, 0));
  }
  b->setDamping(0, 0);
  b->setSleepingThresholds(0.05f, 0.05f);
  int fz = rb.constraints();
  using namespace RigidbodyConstraints;
  // Freezing only Y gives (1, 0, 1).
  btVector3 lin((fz & FreezePositionX) ? 0 : 1, (fz & FreezePositionY) ? 0 : 1, (fz & FreezePositionZ) ? 0 : 1);
  btVector3 ang((fz & FreezeRotationX) ? 0 : 1, (fz & FreezeRotationY) ? 0 : 1, (fz & FreezeRotationZ) ? 0 : 1);
  b->setLinearFactor(lin);
  b->setAngularFactor(ang);
  // The factors scale later changes in velocity, so speed already present along a frozen axis has
  // to be removed here.
  b->setLinearVelocity(b->getLinearVelocity() * lin);
  b->setAngularVelocity(b->getAngularVelocity() * ang);
  if (rb.continuousCollision()) {
    btVector3 c;
    btScalar radius;
    o.shape->getBoundingSphere(c, radius);
    // With a bounding radius of 1, a step that moves the body more than 0.5 is swept with a ball
    // of 0.4.
    b->setCcdMotionThreshold(radius * 0.5f);
    b->setCcdSweptSphereRadius(radius * 0.4f);
  } else {
    b->setCcdMotionThreshold(0);
  }
  btTransform pose = toBt(bp, bq) * principal;
  b->setWorldTransform(pose);
  // The interpolation pose must match, as syncPoses() takes it for the start of a kinematic move.
  b->setInterpolationWorldTransform(pose);
  b->setInterpolationLinearVelocity(b->getLinearVelocity());
  b->setInterpolationAngularVelocity(b->getAngularVelocity());
  b->updateInertiaTensor();
  o.seenPose = t.poseVersion();
  // The body now stands at its target, so any pending sweep is dropped.
  o.kinematicMove = false;
  o.dirty = false;
  insert(o);
}

void PhysicsWorld::rebuildSingle(PhysicsObject& o) {
  extract(o);
  Collider& c = *o.colliders[0];
  ShapePart part = buildShape(c, c.transform().lossyScale(), false);
  o.setFrame(part.offset);
  if (!o.object) {
    o.object = std::make_unique<btCollisionObject>();
    o.object->setUserPointer(&o);
  }
  // The object is pointed at the new shape before parts.clear() frees the old one.
  o.object->setCollisionShape(part.shape.get());
  o.parts.clear();
  o.parts.push_back(std::move(part));
  if (o.type == PhysicsObject::Type::Trigger) {
    o.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet skips a pair in which neither object is active, so a trigger stays awake to notice
    // sleeping bodies.
    o.object->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    o.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    o.object->forceActivationState(ISLAND_SLEEPING);
  }
  btTransform pose = poseOf(c.transform()) * o.frame;
  o.object->setWorldTransform(pose);
  o.object->setInterpolationWorldTransform(pose);
  o.seenPose = c.transform().poseVersion();
  c.seenPose_ = o.seenPose;
  c.seenScale_ = c.transform().lossyScale();
  o.dirty = false;
  insert(o);
}

// Colliders moved or rescaled from outside, possibly under a new parent.
void PhysicsWorld::refresh() {
  if (layers_.version() != seenLayers_) {
    seenLayers_ = layers_.version();
    // Masks are read in insert(), which each rebuild ends with.
    for (auto& o : objects_) o->dirty = true;
  }
  // Owners change only with the hierarchy (or bodies coming and going,
  // which mark them all); a moving collider need not look for its body.
  const bool reparented = engine_.hierarchyEpoch() != seenHierarchy_;
  seenHierarchy_ = engine_.hierarchyEpoch();
  // Most queries follow only moves of colliderless markers and views.
  const bool moved = reparented || engine_.physicsPoseEpoch() != seenPhysicsPoses_;
  seenPhysicsPoses_ = engine_.physicsPoseEpoch();
  if (moved) {
    for (Collider* c : colliders_) {
      uint64_t v = c->transform().poseVersion();
      // A collider without an object is skipped because resolveOwners() is about to place it.
      if (v == c->seenPose_ || !c->object_) continue;
      c->seenPose_ = v;
      // Scale is built into the shape and a new owner means another object, so either sends the
      // collider to be placed again. A plain move of a static or trigger is left to syncPoses().
      bool rescaled = c->transform().lossyScale() != c->seenScale_;
      if (rescaled || (reparented && findOwner(*c) != c->owner_))
        colliderChanged(*c);
      else if (c->owner_ && !c->isTrigger() && &c->transform() != &c->owner_->transform())
        c->object_->dirty = true;  // a part moved inside its body
    }
  }
  if (ownersDirty_) resolveOwners();
  // Rebuilding may create objects, so index rather than iterate.
  for (size_t i = 0; i < objects_.size(); ++i) {
    PhysicsObject& o = *objects_[i];
    if (!o.dirty) continue;
    if (o.type == PhysicsObject::Type::Body)
      rebuildBody(o);
    else
      rebuildSingle(o);
  }
  // Runs last, so objects just rebuilt already carry the current pose version and are not moved
  // twice.
  syncPoses(moved);
}

void PhysicsWorld::syncPoses(bool moved) {
  for (auto& po : objects_) {
    PhysicsObject& o = *po;
    if (!o.inWorld) continue;
    // Checked even when nothing moved, since a change of layer need not touch any pose.
    if (o.layer != layerOf(o)) applyFilter(o);
    if (!moved) continue;
    uint64_t v = o.transform->poseVersion();
    if (v == o.seenPose) continue;
    o.seenPose = v;
    btTransform target = poseOf(*o.transform) * o.frame;
    btRigidBody* b = o.rigid();
    if (b && o.body->isKinematic()) {
      // The start is taken only once, so several refreshes before a step still sweep from the last
      // simulated pose to the newest target.
      if (!o.kinematicMove) o.moveFrom = b->getInterpolationWorldTransform();
      o.moveTo = target;
      o.kinematicMove = true;
      b->setWorldTransform(target);
    } else if (b) {
      // A dynamic body is placed at once, with no sweep, and keeps its velocity.
      b->setWorldTransform(target);
      b->setInterpolationWorldTransform(target);
      b->activate(true);
    } else {
      o.object->setWorldTransform(target);
      o.object->setInterpolationWorldTransform(target);
    }
    // Bounds are updated now so that queries made before the next step find the object at its new
    // place.
    bt_->world.updateSingleAabb(o.object.get());
  }
}

// --- the step -------------------------------------------------------------

void PhysicsWorld::onPhysicsStep(float dt) {
  // A zero or negative step changes nothing, not even pending structure.
  if (dt <= 0) return;
  refresh();
  applyForces(dt);
  updateJoints();
  simulate(dt);
  writeBack();
  breakJoints();
  dispatchContacts();
}

void PhysicsWorld::simulate(float dt) {
  for (Rigidbody* rb : bodies_) rb->preStepVelocity_ = rb->velocity();
  int n = substeps_;
  // A dt of 0.02 in 4 sub-steps gives 0.005.
  btScalar h = dt / n;
  stepping_ = true;
  for (int i = 0; i < n; ++i) {
    for (auto& o : objects_)
      if (o->kinematicMove && o->rigid()) {
        btTransform t;
        // With 4 sub-steps the body stands at 1/4, 2/4, 3/4 and then all of its way. Bullet
        // derives a kinematic body's velocity from the change of pose, so even shares give
        // contacts a steady speed instead of one jump.
        t.setOrigin(o->moveFrom.getOrigin().lerp(o->moveTo.getOrigin(), btScalar(i + 1) / n));
        t.setRotation(o->moveFrom.getRotation().slerp(o->moveTo.getRotation(), btScalar(i + 1) / n));
        o->rigid()->setWorldTransform(t);
      }
    for (Joint* j : joints_)
      if (j->constraint_) j->constraint_->step = h;
    // With no sub-steps of its own allowed, Bullet advances by exactly h and carries no time over.
    bt_->world.stepSimulation(h, 0, h);
    checkBreaks();
  }
  stepping_ = false;
  for (auto& o : objects_) o->kinematicMove = false;
}

void PhysicsWorld::writeBack() {
  // Parents first, so a child body's world pose is the last word: bodies by
  // depth in the hierarchy, in creation order within a depth.
  auto& order = writeOrder_;
  order.clear();
  int deepest = 0;
  for (Rigidbody* rb : bodies_) {
    PhysicsObject* o = rb->object_;
    btRigidBody* b = o ? o->rigid() : nullptr;
    // Sleeping bodies have not moved, and kinematic ones follow their transforms rather than lead
    // them.
    if (!b || !o->inWorld || rb->isKinematic() || !b->isActive()) continue;
    int depth = 0;
    for (Transform* p = o->transform->parent(); p; p = p->parent()) ++depth;
    deepest = std::max(deepest, depth);
    order.emplace_back(depth, o);
  }
  const size_t count = order.size();
  // The sorted entries are appended behind the unsorted ones, which are then cut off. Depths 1, 0,
  // 1 become 0, 1, 1, the two at depth 1 keeping their order. If all are at depth 0 the list is
  // already right.
  if (deepest > 0) {
    for (int d = 0; d <= deepest; ++d)
      for (size_t i = 0; i < count; ++i)
        if (order[i].first == d) order.push_back(order[i]);
    order.erase(order.begin(), order.begin() + static_cast<long>(count));
  }
  for (auto& [depth, o] : order) {
    btTransform pose = o->objectPose();
    o->transform->setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
  }
  // A separate pass, because writing one transform can move others below it; versions are final
  // only once every pose is written. Without them the next refresh() would treat these writes as
  // outside moves.
  for (auto& [depth, o] : order) {
    o->seenPose = o->transform->poseVersion();
    for (Collider* c : o->colliders) c->seenPose_ = c->transform().poseVersion();
  }
}

}  // namespace pd
