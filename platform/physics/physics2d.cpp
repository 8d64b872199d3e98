/*
 * Registers flat boxes with the physics world and casts 2D rays against them without Bullet. Boxes
 * join on enable and leave on disable or destruction, since the world holds plain pointers. A cast
 * tests each box on an accepted layer in that box's own frame and keeps the nearest hit.
 */
#include "platform/physics/physics2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/world.h"

namespace pd {

BoxCollider2D::~BoxCollider2D() {
  if (world_) world_->remove2D(*this);
}
void BoxCollider2D::onEnable() { engine().module<PhysicsWorld>().add2D(*this); }
void BoxCollider2D::onDisable() {
  if (world_) world_->remove2D(*this);
}

void PhysicsWorld::add2D(BoxCollider2D& c) {
  if (c.world_) return;
  c.world_ = this;
  boxes2D_.push_back(&c);
}

void PhysicsWorld::remove2D(BoxCollider2D& c) {
  if (c.world_ != this) return;
  boxes2D_.erase(std::remove(boxes2D_.begin(), boxes2D_.end(), &c), boxes2D_.end());
  c.world_ = nullptr;
}

std::optional<RaycastHit2D> PhysicsWorld::raycast2D(const Vec2& origin, const Vec2& direction, float distance,
                                                    int32_t layerMask) {
  Vec2 dir = normalized(direction);
  if (dir == Vec2(0)) {
    log::warning("physics", "2D ray cast with a zero direction");
    return std::nullopt;
  }
  std::optional<RaycastHit2D> best;
  for (BoxCollider2D* box : boxes2D_) {
    int layer = box->gameObject().layer;
    if (!Layers::valid(layer) || !((static_cast<uint32_t>(layerMask) >> layer) & 1u)) continue;
    const Transform& t = box->transform();
    Vec3 s = t.lossyScale();
    // The absolute value keeps the half extents positive under a mirrored scale.
    Vec2 half = glm::abs(box->size * Vec2(s.x, s.y)) * 0.5f;
    Vec3 c3 = t.transformPoint(Vec3(box->offset, 0));
    float angle = t.eulerAngles().z * mathf::Deg2Rad;
    float cs = std::cos(angle), sn = std::sin(angle);
    // Into the box's frame.
    auto local = [&](Vec2 v) { return Vec2(cs * v.x + sn * v.y, -sn * v.x + cs * v.y); };
    Vec2 o = local(origin - Vec2(c3.x, c3.y));
    Vec2 d = local(dir);
    // The ray is inside the box where its spans across both axes overlap. From x = -5 heading +x
    // at a box with half width 1, it enters at 4 and leaves at 6.
    float enter = 0, leave = distance;
    Vec2 n(0);
    bool inside = true;
    for (int i = 0; i < 2; ++i) {
      if (std::fabs(o[i]) > half[i]) inside = false;
      if (std::fabs(d[i]) < 1e-9f) {
        // Parallel to this side pair and outside it: the ray must miss. Later steps only raise
        // enter or lower leave, so the miss holds.
        if (std::fabs(o[i]) > half[i]) enter = leave + 1;
        continue;
      }
      float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
      float side = -1;
      // Moving towards negative, the ray enters through the positive face, so the normal flips.
      if (t0 > t1) std::swap(t0, t1), side = 1;
      if (t0 > enter) {
        enter = t0;
        n = Vec2(0);
        n[i] = side;
      }
      leave = std::min(leave, t1);
    }
    // A ray that starts inside hits at distance 0 with a zero normal.
    if (inside) enter = 0, n = Vec2(0);
    if (enter > leave) continue;
    // On a tie the box registered earlier wins.
    if (best && best->distance <= enter) continue;
    RaycastHit2D h;
    h.distance = enter;
    h.point = origin + dir * enter;
    h.normal = Vec2(cs * n.x - sn * n.y, sn * n.x + cs * n.y);
    h.collider = box;
    best = h;
  }
  return best;
}

}  // namespace pd
