#pragma once
// A simulated body. Settings can be made before the body joins the world;
// they apply when it does. Forces queue until the next physics step.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/math/quat.h"
#include "platform/physics/collision.h"

namespace pd {

class PhysicsWorld;
struct PhysicsObject;

namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 1 << 1;
inline constexpr int FreezePositionY = 1 << 2;
inline constexpr int FreezePositionZ = 1 << 3;
inline constexpr int FreezeRotationX = 1 << 4;
inline constexpr int FreezeRotationY = 1 << 5;
inline constexpr int FreezeRotationZ = 1 << 6;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

class Rigidbody final : public ComponentOf<Rigidbody> {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& o);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  // Zeroes the velocities either way.
  void setKinematic(bool on);
  int constraints() const { return constraints_; }
  void setConstraints(int flags);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float w);
  bool continuousCollision() const { return ccd_; }
  void setContinuousCollision(bool on);
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;  // a flag only

  // Kinematic bodies read zero and ignore writes.
  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // rad/s
  void setAngularVelocity(const Vec3& w);
  float speed() const { return magnitude(velocity()); }

  // Local to the object; from the colliders unless set.
  Vec3 centerOfMass() const;
  void setCenterOfMass(const Vec3& local);
  void resetCenterOfMass();
  Vec3 worldCenterOfMass() const;
  Vec3 inertiaTensor() const;  // principal moments
  Quat inertiaTensorRotation() const { return inertiaRotation_; }
  void setInertiaTensorRotation(const Quat& q) { inertiaRotation_ = q; }  // stored only

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  // Pose: the setters teleport; the moves are for kinematic bodies.
  Vec3 position() const;
  Quat rotation() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void movePosition(const Vec3& p);
  void moveRotation(const Quat& q);

  void addForce(const Vec3& f, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const Vec3& f, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& t, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vec3& t, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
  // Scaled by 1 - d/r with d the distance to the centre of mass (full when
  // r = 0, nothing beyond r), pushed from the centre lowered by upwardsModifier.
  void addExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  void changed();  // mass properties or flags must be rebuilt
  bool inWorld() const { return object_ != nullptr; }
  void queueLinear(const Vec3& v, ForceMode mode);
  void queueAngular(const Vec3& t, ForceMode mode);

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = RigidbodyConstraints::None;
  float maxAngularVelocity_ = 7;
  bool ccd_ = false;
  bool customCenter_ = false;
  Vec3 customCenterOfMass_{0};
  Quat inertiaRotation_{1, 0, 0, 0};
  // Velocities held while not in the world.
  Vec3 velocity_{0};
  Vec3 angularVelocity_{0};
  // Queued per force mode, world space.
  Vec3 linear_[4]{};
  Vec3 angular_[4]{};
  bool queued_ = false;
  // World bookkeeping, never copied.
  PhysicsWorld* world_ = nullptr;
  PhysicsObject* object_ = nullptr;
  Vec3 preStepVelocity_{0};
};

}  // namespace pd
