/*
 * Turns a collider and its world scale into a Bullet shape, a local offset and a volume.
 * buildShape drops the signs of the scale and picks a builder by kind. Each builder bakes the
 * scale into the dimensions, so the result needs no further scaling. A mesh becomes a triangle
 * shape or a hull, depending on its data and on whether a moving body will use it.
 */
#include "platform/physics/shapes.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"

namespace pd {

namespace {

// Floor for half extents, radii and mesh bounds, so a zero size or scale still gives a positive
// volume.
constexpr float MinSize = 1e-4f;

ShapePart box(const BoxCollider& c, const Vec3& s) {
  ShapePart p;
  Vec3 half = glm::max(glm::abs(c.size()) * s * 0.5f, Vec3(MinSize));
  p.shape = std::make_unique<btBoxShape>(toBt(half));
  p.offset.setOrigin(toBt(c.center() * s));
  p.volume = 8 * half.x * half.y * half.z;
  return p;
}

ShapePart sphere(const SphereCollider& c, const Vec3& s) {
  ShapePart p;
  // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, 2, 3) becomes 1.5.
  float r = std::max(std::abs(c.radius()) * std::max({s.x, s.y, s.z}), MinSize);
  p.shape = std::make_unique<btSphereShape>(r);
  p.offset.setOrigin(toBt(c.center() * s));
  p.volume = 4.18879f * r * r * r;
  return p;
}

ShapePart capsule(const CapsuleCollider& c, const Vec3& s) {
  ShapePart p;
  int axis = c.direction();
  if (axis < 0 || axis > 2) {
    log::warning("physics", "capsule direction " + std::to_string(axis) + " on '" + c.name() + "' is not 0..2; using y");
    axis = 1;
  }
  float along = s[axis];
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float r = std::max(std::abs(c.radius()) * across, MinSize);
  // The collider's height includes both caps, while Bullet wants only the distance between the cap
  // centres. Radius 0.5 and height 2 leave mid = 1; a height of 0.6 is raised to 1, leaving mid =
  // 0, a ball.
  float h = std::max(std::abs(c.height()) * along, 2 * r);
  float mid = h - 2 * r;
  if (axis == 0)
    p.shape = std::make_unique<btCapsuleShapeX>(r, mid);
  else if (axis == 2)
    p.shape = std::make_unique<btCapsuleShapeZ>(r, mid);
  else
    p.shape = std::make_unique<btCapsuleShape>(r, mid);
  p.offset.setOrigin(toBt(c.center() * s));
  p.volume = 3.14159265f * r * r * (mid + 4.0f / 3.0f * r);
  return p;
}

ShapePart mesh(const MeshCollider& c, const Vec3& s, bool forBody) {
  ShapePart p;
  const auto& v = c.vertices();
  if (v.empty()) {
    log::warning("physics", "mesh collider on '" + c.name() + "' has no vertices; using a small box");
    p.shape = std::make_unique<btBoxShape>(btVector3(MinSize, MinSize, MinSize));
    return p;
  }
  Vec3 lo(1e30f), hi(-1e30f);
  for (const Vec3& q : v) {
    lo = glm::min(lo, q * s);
    hi = glm::max(hi, q * s);
  }
  Vec3 ext = glm::max(hi - lo, Vec3(MinSize));
  // This is the volume of the scaled bounding box, not of the mesh or its hull.
  p.volume = ext.x * ext.y * ext.z;
  const auto& t = c.triangles();
  bool asMesh = !c.convex() && t.size() >= 3;
  if (asMesh && forBody) {
    log::warning("physics", "a moving body cannot use the triangle mesh of '" + c.name() + "'; using its hull");
    asMesh = false;
  }
  if (asMesh) {
    p.mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
      int a = t[i], b = t[i + 1], d = t[i + 2];
      int n = static_cast<int>(v.size());
      if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) {
        log::warning("physics", "mesh collider on '" + c.name() + "' has a bad triangle index; skipped");
        continue;
      }
      p.mesh->addTriangle(toBt(v[a] * s), toBt(v[b] * s), toBt(v[d] * s));
    }
    if (p.mesh->getNumTriangles() > 0) {
      // Bullet's shape refers to the triangle data without copying it, so the part must keep
      // p.mesh for as long as the shape is used.
      p.shape = std::make_unique<btBvhTriangleMeshShape>(p.mesh.get(), true);
      return p;
    }
    // Every triangle was rejected; fall through to a hull of the vertices.
    p.mesh.reset();
  }
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update, which is then done once after the last point.
  for (const Vec3& q : v) hull->addPoint(toBt(q * s), false);
  hull->recalcLocalAabb();
  p.shape = std::move(hull);
  return p;
}

}  // namespace

ShapePart buildShape(const Collider& c, const Vec3& scale, bool forBody) {
  Vec3 s = glm::abs(scale);
  switch (c.kind()) {
    case Collider::Kind::Box: return box(static_cast<const BoxCollider&>(c), s);
    case Collider::Kind::Sphere: return sphere(static_cast<const SphereCollider&>(c), s);
    case Collider::Kind::Capsule: return capsule(static_cast<const CapsuleCollider&>(c), s);
    case Collider::Kind::Mesh: return mesh(static_cast<const MeshCollider&>(c), s, forBody);
  }
  return {};
}

}  // namespace pd
