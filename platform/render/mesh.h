#pragma once
// Vertex lists: a custom model's own triangles, and the built-in primitives
// sized as the engine's own: box 1 m cube, sphere 1 m across, capsule and
// cylinder 2 m tall and 1 m across (along y), plane 10 m square facing +y,
// quad 1 m square facing -z.
#include <vector>

#include "platform/math/vec.h"

namespace pd {

struct Mesh {
  std::vector<Vec3> positions;  // three per triangle
  std::vector<Vec3> normals;    // one per position
  std::vector<Vec2> uvs;        // one per position, or none
  size_t triangleCount() const { return positions.size() / 3; }
};

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int kMeshShapeCount = 6;

Mesh buildMesh(MeshShape shape, int segments = 16);
// The size of a shape's mesh, for fitting it into a box.
Vec3 unitSize(MeshShape shape);

}  // namespace pd
