#pragma once
// Internal: the Bullet objects behind the physics module.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/math/quat.h"
#include "platform/physics/drive_solver.h"
#include "platform/physics/resting_pairs.h"

namespace pd {

class Collider;
class Rigidbody;
class Transform;
class PhysicsWorld;

inline btVector3 toBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 fromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion toBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat fromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(const Vec3& p, const Quat& q) { return btTransform(toBt(normalize(q)), toBt(p)); }

// One shape with whatever it keeps alive.
struct ShapePart {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;
  btTransform offset = btTransform::getIdentity();  // centre and axis in the collider's frame
  float volume = 0;
};

// Bullet object for a body (compound of its solid colliders), a static
// collider or a trigger collider.
struct PhysicsObject {
  enum class Type { Body, Static, Trigger };
  Type type = Type::Static;
  Rigidbody* body = nullptr;  // the body, or a trigger's owner
  Transform* transform = nullptr;
  std::vector<Collider*> colliders;  // compound children in order, or the one collider
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<btCollisionShape> shape;
  std::vector<ShapePart> parts;
  // Body: centre-of-mass frame in the object's frame. Others: the shape's
  // offset in the collider's frame.
  btTransform frame = btTransform::getIdentity();
  btTransform frameInverse = btTransform::getIdentity();  // kept with frame by setFrame
  Quat frameInverseRotation{1, 0, 0, 0};
  Vec3 inertia{1, 1, 1};
  uint64_t seenPose = ~0ull;
  int layer = 0;
  bool inWorld = false;
  bool dirty = true;
  bool kinematicMove = false;
  btTransform moveFrom = btTransform::getIdentity();
  btTransform moveTo = btTransform::getIdentity();

  btRigidBody* rigid() const {
    return type == Type::Body ? static_cast<btRigidBody*>(object.get()) : nullptr;
  }
  Collider* colliderAt(int index) const {
    if (colliders.size() == 1) return colliders[0];
    return index >= 0 && index < static_cast<int>(colliders.size()) ? colliders[index] : nullptr;
  }
  void setFrame(const btTransform& f) {
    frame = f;
    frameInverse = f.inverse();
    frameInverseRotation = normalize(fromBt(frameInverse.getRotation()));
  }
  // Object pose (unscaled) from the Bullet pose.
  btTransform objectPose() const { return object->getWorldTransform() * frameInverse; }
};

inline PhysicsObject* recordOf(const btCollisionObject* o) {
  return o ? static_cast<PhysicsObject*>(o->getUserPointer()) : nullptr;
}

// Applies drag and the maximum angular velocity after the solver, before
// positions are integrated. Bullet's damping is always off (drag is ours),
// so the step skips it; predictive contacts are only looked for while some
// body asks for continuous collision.
class PhysicsDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
  void createPredictiveContacts(btScalar timeStep) override;
  void integrateTransforms(btScalar timeStep) override;

 private:
  btAlignedObjectArray<btRigidBody*> sweepers_;
};

// Broadphase rules: the layer matrix, no pairs inside one body, and only
// pairs that can ever raise a contact or trigger event or a response.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct BulletScene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  RestingPairs restingPairs{dispatcher, config};
  btDbvtBroadphase broadphase;
  DriveSolver solver;
  PhysicsDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  BulletScene();
};

}  // namespace pd
