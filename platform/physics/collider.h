#pragma once
// Colliders: the shapes bodies collide with. Colliders on a body's object, or
// on its children without a body of their own, make up that body; the rest
// are static. Copies for instantiate carry the configuration only.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/bounds.h"
#include "platform/math/vec.h"
#include "platform/physics/material.h"

namespace pd {

class PhysicsWorld;
class Rigidbody;
struct PhysicsObject;

class Collider : public Component {
 public:
  enum class Kind { Box, Sphere, Capsule, Mesh };

  Collider() = default;
  Collider(const Collider& o);
  ~Collider() override;
  virtual Kind kind() const = 0;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);
  const PhysicMaterial& material() const { return material_; }
  void setMaterial(const PhysicMaterial& m);
  // The body this collider belongs to, if any (as of the last step or query).
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape; empty while not in the world.
  Bounds bounds() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  // The shape must be rebuilt before the next step or query.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  PhysicMaterial material_;
  // World bookkeeping, never copied.
  PhysicsWorld* world_ = nullptr;
  PhysicsObject* object_ = nullptr;  // the Bullet object holding the shape
  int child_ = -1;                   // index in the body's compound, or -1
  Rigidbody* owner_ = nullptr;
  uint64_t seenPose_ = ~0ull;
  Vec3 seenScale_{0};
  int seenLayer_ = -1;
};

class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
 public:
  Kind kind() const override { return Kind::Box; }
  Vec3 center() const { return center_; }
  Vec3 size() const { return size_; }
  void setCenter(const Vec3& c);
  void setSize(const Vec3& s);

 private:
  Vec3 center_{0};
  Vec3 size_{1, 1, 1};
};

class SphereCollider final : public ComponentOf<SphereCollider, Collider> {
 public:
  Kind kind() const override { return Kind::Sphere; }
  Vec3 center() const { return center_; }
  float radius() const { return radius_; }
  void setCenter(const Vec3& c);
  void setRadius(float r);

 private:
  Vec3 center_{0};
  float radius_ = 0.5f;
};

class CapsuleCollider final : public ComponentOf<CapsuleCollider, Collider> {
 public:
  Kind kind() const override { return Kind::Capsule; }
  Vec3 center() const { return center_; }
  float radius() const { return radius_; }
  // End to end, caps included.
  float height() const { return height_; }
  // 0 = x, 1 = y, 2 = z.
  int direction() const { return direction_; }
  void setCenter(const Vec3& c);
  void setRadius(float r);
  void setHeight(float h);
  void setDirection(int axis);

 private:
  Vec3 center_{0};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

// Convex hull of the points, or a triangle mesh for static colliders.
class MeshCollider final : public ComponentOf<MeshCollider, Collider> {
 public:
  Kind kind() const override { return Kind::Mesh; }
  bool convex() const { return convex_; }
  void setConvex(bool on);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  void setMesh(std::vector<Vec3> vertices, std::vector<int> triangles);

 private:
  bool convex_ = false;
  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace pd
