#pragma once
// Triangle lists for the built-in primitives, sized as the engine's own:
// box 1 m cube, sphere 1 m across, capsule and cylinder 2 m tall and 1 m
// across (along y), plane 10 m square facing +y, quad 1 m square facing -z.
#include <vector>

#include "platform/math/vec.h"
#include "platform/render/renderer.h"

namespace pd::window {

struct Mesh {
  std::vector<Vec3> positions;  // three per triangle
  std::vector<Vec3> normals;    // one per position
  size_t triangleCount() const { return positions.size() / 3; }
};

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int kShapeCount = 6;

Mesh buildMesh(Shape shape, int segments = 16);
// Custom meshes have no model here; they draw as a box of their bounds.
Shape shapeOf(PrimitiveKind kind);

}  // namespace pd::window
