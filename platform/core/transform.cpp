/*
 * Stores each pose relative to its parent and derives world values by climbing the parent chain.
 * Setters that take world values convert them to local ones first, then call touched(), which
 * raises the version that the cached matrices and rotation are checked against. Reparenting has to
 * keep the child lists, physics counts, pose versions and active state in step, so the order of
 * its steps matters.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/diag/log.h"

namespace pd {

// Takes the local pose alone. The copy starts with no parent or children, and with empty caches.
Transform::Transform(const Transform& o)
    : ComponentOf<Transform>(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_),
      localScale_(o.localScale_) {}

void Transform::setLocalPosition(const Vec3& p) {
  localPosition_ = p;
  touched();
}
void Transform::setLocalRotation(const Quat& q) {
  localRotation_ = normalize(q);
  touched();
}
void Transform::setLocalScale(const Vec3& s) {
  localScale_ = s;
  touched();
}

// Poses are read far more often than they change (every body each step
// under a parent), so world values are cached against the pose version.
glm::mat4 Transform::localToWorldMatrix() const {
  uint64_t v = poseVersion();
  if (v != matrixSeen_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    // The parent goes on the left, so a point is scaled, rotated and moved locally before the
    // parent's transform applies.
    matrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    matrixSeen_ = v;
  }
  return matrix_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  uint64_t v = poseVersion();
  if (v != inverseSeen_) {
    inverse_ = glm::inverse(localToWorldMatrix());
    inverseSeen_ = v;
  }
  return inverse_;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}
Quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  uint64_t v = poseVersion();
  if (v != rotationSeen_) {
    // Built from rotations alone, so a parent's scale cannot skew it; normalizing stops rounding
    // error from building up down the chain.
    rotation_ = normalize(parent_->rotation() * localRotation_);
    rotationSeen_ = v;
  }
  return rotation_;
}
// Multiplies axis by axis and ignores rotation, so it is inexact for a rotated child under an
// unevenly scaled parent.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  touched();
}
void Transform::setRotation(const Quat& q) {
  localRotation_ = parent_ ? normalize(inverse(parent_->rotation()) * normalize(q)) : normalize(q);
  touched();
}
void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
  setPosition(p);
  setRotation(q);
}

Vec3 Transform::transformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
Vec3 Transform::inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }
// The w of 0 drops the translation but keeps rotation and scale; points use 1.
Vec3 Transform::transformVector(const Vec3& v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0)); }

void Transform::countPhysics(int delta) {
  for (Transform* t = this; t; t = t->parent_) t->physicsBelow_ += delta;
}

void Transform::carryPhysics(int sign) {
  // Acts on whichever parent is current, so setParent calls it once before and once after
  // switching parent_.
  if (physicsBelow_ && parent_) parent_->countPhysics(sign * physicsBelow_);
}

void Transform::physicsMoved() { gameObject().engine().physicsPosesMoved(); }

// Versions grow, so a change anywhere up the chain changes the sum: 3 under a parent at 5 reads 8,
// and moving the parent makes it 9.
uint64_t Transform::poseVersion() const { return version_ + (parent_ ? parent_->poseVersion() : 0); }

void Transform::setParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  // Starts at p itself, so parenting a transform to itself is refused too.
  for (Transform* a = p; a; a = a->parent_)
    if (a == this) {
      log::error("transform", "cannot parent '" + gameObject().name + "' under its own descendant");
      return;
    }
  // World values and active state are read through parent_, so they are saved before the links
  // change.
  bool wasActive = gameObject().activeInHierarchy();
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  // Taken on the old chain. With own version 2 under a parent at 10 this is 12; moving to the root
  // without keeping the world pose gives 2 + 13 = 15, so no cache key from the old chain can match
  // again.
  uint64_t before = poseVersion();
  carryPhysics(-1);
  parent_ = p;
  carryPhysics(+1);
  if (physicsBelow_) physicsMoved();
  if (p) p->children_.push_back(this);
  engine().hierarchyChanged();
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    // Dividing by the new parent's scale keeps the world scale: 6 under a parent of 2 becomes 3.
    // An axis where the parent is 0 takes the world value undivided.
    Vec3 ps = p ? p->lossyScale() : Vec3(1);
    localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
  }
  // Keep the combined version growing across the change of chain.
  version_ += before + 1;
  bool nowActive = gameObject().activeInHierarchy();
  if (wasActive != nowActive) {
    if (nowActive)
      engine().activate(gameObject());
    else
      engine().deactivate(gameObject());
  }
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::getChild(int i) const {
  if (i < 0 || i >= childCount()) {
    log::error("transform", "child index " + std::to_string(i) + " out of range on '" + gameObject().name + "'");
    return nullptr;
  }
  return children_[static_cast<size_t>(i)];
}

Transform* Transform::find(const std::string& childName) const {
  // Accepts a path "a/b/c".
  auto slash = childName.find('/');
  // For "a/b/c" the head is "a" and the search recurses with "b/c"; without a slash the head is
  // the whole name.
  std::string head = childName.substr(0, slash);
  for (Transform* c : children_)
    if (c->gameObject().name == head) {
      if (slash == std::string::npos) return c;
      // When the rest of the path is not found here, the loop goes on to later children with the
      // same name.
      if (Transform* deeper = c->find(childName.substr(slash + 1))) return deeper;
    }
  return nullptr;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int i) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the size is a valid end position: with four siblings, index 9
  // becomes 3, the last place.
  i = std::clamp(i, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + i, this);
}

bool Transform::isChildOf(const Transform* p) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == p) return true;
  return false;
}

void Transform::translate(const Vec3& d, Space space) {
  // Self turns d by the rotation but not the scale, so distances stay in world units.
  setPosition(position() + (space == Space::Self ? rotation() * d : d));
}

void Transform::rotate(const Vec3& e, Space space) {
  Quat q = euler(e);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
  Quat q = angleAxis(degrees, space == Space::Self ? transformDirection(axis) : axis);
  setRotation(q * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat q = angleAxis(degrees, axis);
  // Swings the offset from the point, then turns the transform by the same amount so it keeps its
  // facing relative to the point.
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  Vec3 d = target - position();
  // Closer than about 1e-6 units there is no usable direction.
  if (sqrMagnitude(d) < 1e-12f) return;
  setRotation(lookRotation(d, worldUp));
}

}  // namespace pd
