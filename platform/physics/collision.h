#pragma once
// What contact callbacks and queries hand to game code. Pointers are valid
// for the duration of the callback; keep a Ref to hold on to anything.
#include <vector>

#include "platform/math/vec.h"

namespace pd {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

struct ContactPoint {
  Vec3 point{0};
  Vec3 normal{0};  // out of the other collider, towards this one
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  // The other side.
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;
  std::vector<ContactPoint> contacts;
  // The other body's velocity minus this body's, before the solver ran.
  Vec3 relativeVelocity{0};
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;
};

}  // namespace pd
