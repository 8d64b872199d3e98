#include "platform/physics/bullet_scene.h"

#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {

Collider* colliderOf(const btCollisionObjectWrapper* w, int index) {
  PhysicsObject* r = recordOf(w->getCollisionObject());
  return r ? r->colliderAt(index) : nullptr;
}

// Friction and bounce from the two colliders' materials.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                      const btCollisionObjectWrapper* w1, int, int i1) {
  Collider* a = colliderOf(w0, i0);
  Collider* b = colliderOf(w1, i1);
  if (!a || !b) return false;
  const PhysicMaterial& ma = a->material();
  const PhysicMaterial& mb = b->material();
  cp.m_combinedFriction = combine(ma.dynamicFriction, mb.dynamicFriction, ma.frictionCombine, mb.frictionCombine);
  cp.m_combinedRestitution = combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
  return true;
}

bool dynamicBody(const PhysicsObject& r) { return r.type == PhysicsObject::Type::Body && !r.body->isKinematic(); }

}  // namespace

BulletScene::BulletScene() {
  gContactAddedCallback = &combineMaterials;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Sleeping and static objects keep their boxes; a moved static collider
  // updates its own box.
  world.setForceUpdateAllAabbs(false);
}

// The predicted pose only widens the broad-phase box of a body that sweeps
// for continuous collision; every other body's box is its pose's.
void PhysicsDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* b = m_nonStaticRigidBodies[i];
    if (b->isStaticOrKinematicObject()) continue;
    if (b->getCcdMotionThreshold() > 0)
      b->predictIntegratedTransform(timeStep, b->getInterpolationWorldTransform());
    else
      b->setInterpolationWorldTransform(b->getWorldTransform());
  }
}

// Only sweeping bodies can make a predictive contact, so only they are
// predicted; every other body's hit fraction is reset by the integration.
void PhysicsDynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  releasePredictiveContacts();
  sweepers_.resize(0);
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    if (m_nonStaticRigidBodies[i]->getCcdMotionThreshold() > 0) sweepers_.push_back(m_nonStaticRigidBodies[i]);
  if (sweepers_.size() > 0) createPredictiveContactsInternal(&sweepers_[0], sweepers_.size(), timeStep);
}

void PhysicsDynamicsWorld::integrateTransforms(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* b = m_nonStaticRigidBodies[i];
    PhysicsObject* r = recordOf(b);
    if (!r || !r->body || !b->isActive() || b->isKinematicObject()) continue;
    const Rigidbody& rb = *r->body;
    btVector3 v = b->getLinearVelocity() / (1 + rb.drag() * timeStep);
    btVector3 w = b->getAngularVelocity() / (1 + rb.angularDrag() * timeStep);
    btScalar len = w.length();
    if (len > rb.maxAngularVelocity() && len > 0) w *= rb.maxAngularVelocity() / len;
    b->setLinearVelocity(v);
    b->setAngularVelocity(w);
  }
  btDiscreteDynamicsWorld::integrateTransforms(timeStep);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  PhysicsObject* ra = recordOf(static_cast<btCollisionObject*>(a->m_clientObject));
  PhysicsObject* rb = recordOf(static_cast<btCollisionObject*>(b->m_clientObject));
  if (!ra || !rb) return true;
  if (ra->body && ra->body == rb->body) return false;
  if (ra->type == PhysicsObject::Type::Trigger || rb->type == PhysicsObject::Type::Trigger)
    return ra->body != nullptr || rb->body != nullptr;
  return dynamicBody(*ra) || dynamicBody(*rb);
}

}  // namespace pd
