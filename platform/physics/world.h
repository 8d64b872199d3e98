#pragma once
// The physics module: a Bullet world stepped at the fixed step. Each step it
// syncs moved transforms into bodies, applies queued forces, simulates,
// writes poses back (parents first), breaks joints and then reports trigger
// and collision events.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/module.h"
#include "platform/math/mathf.h"
#include "platform/physics/collision.h"
#include "platform/physics/layers.h"

namespace pd {

class Engine;
class Rigidbody;
class Collider;
class Joint;
class BoxCollider2D;
struct PhysicsObject;
struct BulletScene;
struct ContactTracker;

struct RaycastHit2D {
  Vec2 point{0};
  Vec2 normal{0};
  float distance = 0;
  BoxCollider2D* collider = nullptr;
};

class PhysicsWorld final : public EngineModule {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Engine& engine() const { return engine_; }
  Layers& layers() { return layers_; }
  const Layers& layers() const { return layers_; }
  Vec3 gravity() const { return gravity_; }
  void setGravity(const Vec3& g);
  // A scene asking for more is held to these, with a warning.
  static constexpr int MaxPasses = 64;
  static constexpr int MaxSubsteps = 8;
  // Solver passes for contacts, and for joint rows; each kind ends its
  // passes with the other, contacts last.
  int solverIterations() const { return iterations_; }
  void setSolverIterations(int n);
  int jointIterations() const { return jointIterations_; }
  void setJointIterations(int n);
  // Equal sub-steps per fixed step.
  int substeps() const { return substeps_; }
  void setSubsteps(int n);

  // Queries see the world as of the last step plus any transform moves.
  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance = mathf::Infinity,
                                    int32_t layerMask = Layers::DefaultRaycastLayers, bool hitTriggers = true);
  // Nearest first.
  std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = mathf::Infinity,
                                     int32_t layerMask = Layers::DefaultRaycastLayers, bool hitTriggers = true);
  // In creation order.
  std::vector<Collider*> overlapSphere(const Vec3& center, float radius, int32_t layerMask = Layers::AllLayers,
                                       bool hitTriggers = true);
  // Over 2D boxes in the x/y plane; a ray starting inside a box hits it at 0.
  std::optional<RaycastHit2D> raycast2D(const Vec2& origin, const Vec2& direction,
                                        float distance = mathf::Infinity, int32_t layerMask = Layers::AllLayers);

  void onPhysicsStep(float dt) override;

  // Used by the physics components.
  void addBody(Rigidbody& b);
  void removeBody(Rigidbody& b);
  void bodyChanged(Rigidbody& b);
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void colliderChanged(Collider& c);
  void addJoint(Joint& j);
  void removeJoint(Joint& j);
  void add2D(BoxCollider2D& c);
  void remove2D(BoxCollider2D& c);
  // Applies pending structure changes and transform moves.
  void refresh();
  BulletScene& bullet() { return *bt_; }

 private:
  Rigidbody* findOwner(const Collider& c) const;
  void resolveOwners();
  void rebuildBody(PhysicsObject& o);
  void rebuildSingle(PhysicsObject& o);
  std::unique_ptr<PhysicsObject> makeSingle(Collider& c);
  void insert(PhysicsObject& o);
  void extract(PhysicsObject& o);
  void applyFilter(PhysicsObject& o);
  void syncPoses(bool moved);  // poses only when something that carries physics moved
  void applyForces(float dt);
  void simulate(float dt);
  void writeBack();
  void updateJoints();
  void checkBreaks();
  void breakJoints();
  void formJoint(Joint& j, Rigidbody& own, Rigidbody* other);
  void dispatchContacts();
  void dropObject(PhysicsObject* o);
  void forget(Collider& c);

  Engine& engine_;
  Layers layers_;
  uint64_t seenLayers_ = 0;
  uint64_t seenHierarchy_ = 0;  // the engine's hierarchy epoch at the last refresh
  uint64_t seenPhysicsPoses_ = 0;  // and its physics pose epoch
  Vec3 gravity_{0, -9.81f, 0};
  int iterations_ = 10;
  int jointIterations_ = 10;
  int substeps_ = 1;
  std::unique_ptr<BulletScene> bt_;
  std::vector<std::unique_ptr<PhysicsObject>> objects_;  // creation order
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
  std::vector<BoxCollider2D*> boxes2D_;
  std::vector<Joint*> justBroken_;
  std::vector<std::pair<int, PhysicsObject*>> writeOrder_;  // scratch for writeBack
  std::unique_ptr<ContactTracker> contacts_;
  bool ownersDirty_ = false;
  bool stepping_ = false;
};

}  // namespace pd
