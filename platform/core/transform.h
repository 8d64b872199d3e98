#pragma once
// Position, rotation and scale in a parent chain. World values are computed
// through the parents' full transforms, so scaled parents behave as expected.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/quat.h"

namespace pd {

enum class Space { Self, World };

class Transform final : public ComponentOf<Transform> {
 public:
  Transform() = default;
  Transform(const Transform& o);

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(const Vec3& s);
  Vec3 localEulerAngles() const { return pd::eulerAngles(localRotation_); }
  void setLocalEulerAngles(const Vec3& e) { setLocalRotation(euler(e)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void setPositionAndRotation(const Vec3& p, const Quat& q);
  Vec3 eulerAngles() const { return pd::eulerAngles(rotation()); }
  void setEulerAngles(const Vec3& e) { setRotation(euler(e)); }

  Vec3 right() const { return rotation() * vec3::right; }
  Vec3 up() const { return rotation() * vec3::up; }
  Vec3 forward() const { return rotation() * vec3::forward; }
  void setForward(const Vec3& f) { setRotation(lookRotation(f)); }
  void setUp(const Vec3& u) { setRotation(fromToRotation(vec3::up, u)); }

  Transform* parent() const { return parent_; }
  void setParent(Transform* p, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* getChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  Transform* find(const std::string& childName) const;
  int siblingIndex() const;
  void setSiblingIndex(int i);
  bool isChildOf(const Transform* p) const;

  void translate(const Vec3& d, Space space = Space::Self);
  void rotate(const Vec3& eulerDeg, Space space = Space::Self);
  void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
  // Unchanged when the target is at our own position.
  void lookAt(const Vec3& target, const Vec3& worldUp = vec3::up);
  void lookAt(const Transform& target, const Vec3& worldUp = vec3::up) { lookAt(target.position(), worldUp); }

  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(const Vec3& d) const { return inverse(rotation()) * d; }
  Vec3 transformVector(const Vec3& v) const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;

  // Bumped on every pose change of this transform or any ancestor.
  uint64_t poseVersion() const;

  // The physics world counts its colliders and bodies here and on every
  // ancestor. Only a pose change that carries one of them moves the
  // engine's physics pose epoch, so a query need not look for moved
  // colliders after an avatar writes its markers.
  int physicsBelow() const { return physicsBelow_; }
  void countPhysics(int delta);

 private:
  friend class GameObject;
  friend class Engine;
  void touched() {
    ++version_;
    if (physicsBelow_) physicsMoved();
  }
  void physicsMoved();
  void carryPhysics(int sign);  // this subtree's count onto the ancestors
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 0;
  int physicsBelow_ = 0;  // not copied: a clone counts its own as they register
  // World values kept until poseVersion() moves on; never copied.
  mutable uint64_t matrixSeen_ = ~0ull;
  mutable uint64_t inverseSeen_ = ~0ull;
  mutable uint64_t rotationSeen_ = ~0ull;
  mutable glm::mat4 matrix_{1};
  mutable glm::mat4 inverse_{1};
  mutable Quat rotation_{1, 0, 0, 0};
};

}  // namespace pd
