#include "platform/window/primitive_mesh.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace pd::window {

namespace {
void tri(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 na, Vec3 nb, Vec3 nc) {
  m.positions.insert(m.positions.end(), {a, b, c});
  m.normals.insert(m.normals.end(), {na, nb, nc});
}
void quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
  tri(m, a, b, c, n, n, n);
  tri(m, a, c, d, n, n, n);
}

void box(Mesh& m) {
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = side;
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      Vec3 c = n * 0.5f;
      quad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
}

// A surface of revolution about y: rings of (radius, height) with normals,
// from the bottom up.
struct Ring {
  float radius, y;
  Vec2 normal;  // (outward, up)
};
void revolve(Mesh& m, const std::vector<Ring>& rings, int segments) {
  auto at = [](const Ring& r, float a) { return Vec3(r.radius * std::cos(a), r.y, r.radius * std::sin(a)); };
  auto nAt = [](const Ring& r, float a) { return Vec3(r.normal.x * std::cos(a), r.normal.y, r.normal.x * std::sin(a)); };
  for (size_t i = 0; i + 1 < rings.size(); ++i)
    for (int s = 0; s < segments; ++s) {
      float a0 = 2 * mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      float a1 = 2 * mathf::PI * static_cast<float>(s + 1) / static_cast<float>(segments);
      const Ring &lo = rings[i], &hi = rings[i + 1];
      tri(m, at(lo, a0), at(hi, a0), at(hi, a1), nAt(lo, a0), nAt(hi, a0), nAt(hi, a1));
      tri(m, at(lo, a0), at(hi, a1), at(lo, a1), nAt(lo, a0), nAt(hi, a1), nAt(lo, a1));
    }
}

// Half-sphere rings of radius r centred at height cy; `upper` runs from the
// equator to the pole, otherwise from the pole to the equator.
void capRings(std::vector<Ring>& out, float r, float cy, bool upper, int steps) {
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(upper ? i : steps - i) / static_cast<float>(steps);
    float phi = t * mathf::PI * 0.5f;  // 0 at the equator
    float s = upper ? 1.0f : -1.0f;
    out.push_back({r * std::cos(phi), cy + s * r * std::sin(phi), Vec2(std::cos(phi), s * std::sin(phi))});
  }
}

void disc(Mesh& m, float y, float r, bool up, int segments) {
  Vec3 n(0, up ? 1.0f : -1.0f, 0), c(0, y, 0);
  for (int s = 0; s < segments; ++s) {
    float a0 = 2 * mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    float a1 = 2 * mathf::PI * static_cast<float>(s + 1) / static_cast<float>(segments);
    Vec3 p0(r * std::cos(a0), y, r * std::sin(a0)), p1(r * std::cos(a1), y, r * std::sin(a1));
    tri(m, c, p0, p1, n, n, n);
  }
}
}  // namespace

Mesh buildMesh(Shape shape, int segments) {
  Mesh m;
  segments = segments < 4 ? 4 : segments;
  int steps = segments / 4 < 2 ? 2 : segments / 4;
  std::vector<Ring> rings;
  switch (shape) {
    case Shape::Box:
      box(m);
      break;
    case Shape::Sphere:
      capRings(rings, 0.5f, 0, false, steps);
      rings.pop_back();  // the equator is shared
      capRings(rings, 0.5f, 0, true, steps);
      revolve(m, rings, segments);
      break;
    case Shape::Capsule:
      capRings(rings, 0.5f, -0.5f, false, steps);
      capRings(rings, 0.5f, 0.5f, true, steps);
      revolve(m, rings, segments);
      break;
    case Shape::Cylinder:
      rings = {{0.5f, -1, {1, 0}}, {0.5f, 1, {1, 0}}};
      revolve(m, rings, segments);
      disc(m, -1, 0.5f, false, segments);
      disc(m, 1, 0.5f, true, segments);
      break;
    case Shape::Plane:
      quad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
      break;
    case Shape::Quad:
      quad(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
      break;
  }
  return m;
}

Shape shapeOf(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Sphere: return Shape::Sphere;
    case PrimitiveKind::Capsule: return Shape::Capsule;
    case PrimitiveKind::Cylinder: return Shape::Cylinder;
    case PrimitiveKind::Plane: return Shape::Plane;
    case PrimitiveKind::Box:
    case PrimitiveKind::Custom: break;
  }
  return Shape::Box;
}

}  // namespace pd::window
