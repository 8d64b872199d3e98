/*
 * Ties each collider's settings to its place in the physics world. Enabling adds the collider,
 * disabling or destroying removes it, and the shape setters store their value and then report it
 * through shapeChanged(). That report is skipped outside a world, so values set there are simply
 * kept.
 */
#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/world.h"

namespace pd {

// The world pointers keep their in-class defaults, so a copy starts outside the world.
Collider::Collider(const Collider& o) : Component(o), isTrigger_(o.isTrigger_), material_(o.material_) {}

Collider::~Collider() {
  // The derived part is already destroyed here, so removal must not call kind().
  if (world_) world_->removeCollider(*this);
}

void Collider::onEnable() { engine().module<PhysicsWorld>().addCollider(*this); }
void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider::shapeChanged() {
  if (world_) world_->colliderChanged(*this);
}

void Collider::setTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  shapeChanged();
}

void Collider::setMaterial(const PhysicMaterial& m) { material_ = m; }

Rigidbody* Collider::attachedRigidbody() const { return world_ ? owner_ : nullptr; }

Bounds Collider::bounds() const {
  if (!world_) return {};
  // Must run before object_ and child_ are read, so that pending changes count.
  world_->refresh();
  if (!object_ || !object_->object) return {};
  btVector3 lo, hi;
  const btCollisionShape* shape = object_->object->getCollisionShape();
  // A child of a compound reports its own box, not the whole body's.
  if (child_ >= 0 && shape->isCompound()) {
    auto* compound = static_cast<const btCompoundShape*>(shape);
    btTransform t = object_->object->getWorldTransform() * compound->getChildTransform(child_);
    compound->getChildShape(child_)->getAabb(t, lo, hi);
  } else {
    shape->getAabb(object_->object->getWorldTransform(), lo, hi);
  }
  // Centre and half size: corners (0,0,0) and (2,4,6) give (1,2,3) for both.
  return Bounds{fromBt((lo + hi) * 0.5f), fromBt((hi - lo) * 0.5f)};
}

void BoxCollider::setCenter(const Vec3& c) {
  center_ = c;
  shapeChanged();
}
void BoxCollider::setSize(const Vec3& s) {
  size_ = s;
  shapeChanged();
}
void SphereCollider::setCenter(const Vec3& c) {
  center_ = c;
  shapeChanged();
}
void SphereCollider::setRadius(float r) {
  radius_ = r;
  shapeChanged();
}
void CapsuleCollider::setCenter(const Vec3& c) {
  center_ = c;
  shapeChanged();
}
void CapsuleCollider::setRadius(float r) {
  radius_ = r;
  shapeChanged();
}
void CapsuleCollider::setHeight(float h) {
  height_ = h;
  shapeChanged();
}
void CapsuleCollider::setDirection(int axis) {
  direction_ = axis;
  shapeChanged();
}
void MeshCollider::setConvex(bool on) {
  convex_ = on;
  shapeChanged();
}
void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  shapeChanged();
}

}  // namespace pd
