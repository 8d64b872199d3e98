/*
 * Collects the triangles a navigation bake works from, along with flat outlines of obstacle boxes.
 * Boxes become one-sided triangles wound outwards, while supplied meshes are checked and stored as
 * two-sided. That flag and the winding later decide in walkableSlope whether a face counts as
 * ground.
 */
#include "platform/nav/nav_geometry.h"

#include <algorithm>
#include <cmath>

namespace pd::nav {

namespace {

// Positive when o, a, b turn counter-clockwise in (x, y), zero when they are collinear.
float cross2(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain; the footprint of a rotated box is at most a hexagon.
std::vector<Vec2> convexHull(std::vector<Vec2> pts) {
  if (pts.size() < 3) return pts;
  std::sort(pts.begin(), pts.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull(pts.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The return pass builds the other chain; `lower` stops it from popping points of the finished
  // one.
  for (size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && cross2(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The return pass ends on the starting point again, so the duplicate is dropped.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

}  // namespace

void Geometry::addBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation, int area) {
  // A negative extent would swap opposite faces and leave their normals pointing inwards.
  const Vec3 h = glm::abs(halfExtents);
  auto corner = [&](int sx, int sy, int sz) { return centre + rotation * Vec3(sx * h.x, sy * h.y, sz * h.z); };
  // Each face as its outward axis and four corners in order around it.
  struct Face {
    Vec3 axis;
    int c[4][3];
  };
  static constexpr int s = 1;
  const Face faces[6] = {
      {vec3::up, {{-s, s, -s}, {-s, s, s}, {s, s, s}, {s, s, -s}}},
      {vec3::down, {{-s, -s, -s}, {s, -s, -s}, {s, -s, s}, {-s, -s, s}}},
      {vec3::right, {{s, -s, -s}, {s, s, -s}, {s, s, s}, {s, -s, s}}},
      {vec3::left, {{-s, -s, -s}, {-s, -s, s}, {-s, s, s}, {-s, s, -s}}},
      {vec3::forward, {{-s, -s, s}, {s, -s, s}, {s, s, s}, {-s, s, s}}},
      {vec3::back, {{-s, -s, -s}, {-s, s, -s}, {s, s, -s}, {s, -s, -s}}},
  };
  for (const Face& f : faces) {
    Vec3 q[4];
    for (int i = 0; i < 4; ++i) q[i] = corner(f.c[i][0], f.c[i][1], f.c[i][2]);
    // Wind so that the face normal (b - a) x (c - a) points along the axis.
    const Vec3 n = rotation * f.axis;
    Triangle t1{q[0], q[1], q[2], area, false};
    Triangle t2{q[0], q[2], q[3], area, false};
    // Swapping two corners reverses the winding and so flips the normal.
    if (dot(cross(t1.b - t1.a, t1.c - t1.a), n) < 0) std::swap(t1.b, t1.c);
    if (dot(cross(t2.b - t2.a, t2.c - t2.a), n) < 0) std::swap(t2.b, t2.c);
    triangles_.push_back(t1);
    triangles_.push_back(t2);
  }
  // Only obstacles need an outline and height range; other boxes contribute triangles alone.
  if (area != kObstacle) return;
  Footprint fp;
  fp.minY = fp.maxY = corner(-1, -1, -1).y;
  std::vector<Vec2> pts;
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose the signs: i = 5 is +x, -y, +z.
    Vec3 c = corner(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    pts.emplace_back(c.x, c.z);
    fp.minY = std::min(fp.minY, c.y);
    fp.maxY = std::max(fp.maxY, c.y);
  }
  fp.outline = convexHull(pts);
  // A box seen edge-on projects to a line, which encloses nothing, so it leaves no footprint
  // although its triangles stay.
  if (fp.outline.size() >= 3) footprints_.push_back(std::move(fp));
}

bool Geometry::addTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices, int area,
                            std::string& problem) {
  if (indices.size() % 3 != 0) {
    problem = "the index count " + std::to_string(indices.size()) + " is not a multiple of three";
    return false;
  }
  // All indices are checked before anything is stored, so a failed call leaves the geometry
  // unchanged.
  for (int i : indices) {
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      problem = "index " + std::to_string(i) + " is outside the " + std::to_string(vertices.size()) + " vertices";
      return false;
    }
  }
  for (size_t i = 0; i < indices.size(); i += 3)
    triangles_.push_back({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], area, true});
  return true;
}

void Geometry::clear() {
  triangles_.clear();
  footprints_.clear();
}

// With no triangles, min stays at +infinity and max at -infinity, so callers must handle an empty
// geometry.
void Geometry::bounds(Vec3& min, Vec3& max) const {
  min = Vec3(INFINITY);
  max = Vec3(-INFINITY);
  for (const Triangle& t : triangles_)
    for (const Vec3& p : {t.a, t.b, t.c}) {
      min = glm::min(min, p);
      max = glm::max(max, p);
    }
}

bool walkableSlope(const Triangle& t, float maxSlopeDegrees) {
  const Vec3 n = cross(t.b - t.a, t.c - t.a);
  const float len = magnitude(n);
  if (len <= 0) return false;
  const float up = (t.twoSided ? std::fabs(n.y) : n.y) / len;
  // The normal's upward share is the cosine of the slope. With a 45 degree limit the threshold is
  // 0.707: a 30 degree face (0.866) passes and a 60 degree one (0.5) fails. The small tolerance
  // admits faces exactly at the limit.
  return up >= std::cos(glm::radians(std::clamp(maxSlopeDegrees, 0.0f, 90.0f))) - 1e-6f;
}

}  // namespace pd::nav
