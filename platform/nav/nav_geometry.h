#pragma once
// Walkable and obstacle geometry a scene declares for the next bake. Boxes
// become triangles here; obstacle boxes also keep their floor footprint so a
// bake can carve it out even when the box is lower than a step.
#include <string>
#include <vector>

#include "platform/math/quat.h"

namespace pd::nav {

struct Triangle {
  Vec3 a, b, c;
  int area;        // walkable area index, or kObstacle
  bool twoSided;   // either winding may face up (scene meshes)
};
inline constexpr int kObstacle = -1;

struct Footprint {
  std::vector<Vec2> outline;  // convex, in the x/z plane
  float minY = 0;
  float maxY = 0;
};

class Geometry {
 public:
  void addBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation, int area);
  // False (nothing added) when an index is out of range or the count is not
  // a multiple of three; `problem` says why.
  bool addTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices, int area,
                    std::string& problem);
  void clear();
  bool empty() const { return triangles_.empty(); }
  const std::vector<Triangle>& triangles() const { return triangles_; }
  const std::vector<Footprint>& footprints() const { return footprints_; }
  void bounds(Vec3& min, Vec3& max) const;

 private:
  std::vector<Triangle> triangles_;
  std::vector<Footprint> footprints_;
};

// Upward-facing enough to walk on, for a slope limit in degrees.
bool walkableSlope(const Triangle& t, float maxSlopeDegrees);

}  // namespace pd::nav
