/*
 * Generates the built-in primitives as plain triangle lists. buildMesh picks a shape and feeds
 * quads, discs or a profile of rings to helpers that all end in tri, which appends to the mesh.
 * Round shapes list their rings from the bottom up, and revolve joins each ring to the next.
 */
#include "platform/render/mesh.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace pd {

namespace {
struct Vertex {
  Vec3 p, n;
  Vec2 uv;
};

// Pushes to all three lists together, which keeps them parallel. Vertices are repeated for each
// triangle, as there is no index list.
void tri(Mesh& m, const Vertex& a, const Vertex& b, const Vertex& c) {
  for (const Vertex* v : {&a, &b, &c}) {
    m.positions.push_back(v->p);
    m.normals.push_back(v->n);
    m.uvs.push_back(v->uv);
  }
}
// Corners go round the edge in order, and both triangles share the a-c diagonal.
void quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
  tri(m, {a, n, {0, 0}}, {b, n, {1, 0}}, {c, n, {1, 1}});
  tri(m, {a, n, {0, 0}}, {c, n, {1, 1}}, {d, n, {0, 1}});
}

void box(Mesh& m) {
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = side;
      // The modulo picks the two axes lying in the face: for axis 2 (z), u runs along x and v
      // along y.
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      Vec3 c = n * 0.5f;
      quad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
}

// A surface of revolution about y: rings of (radius, height) with normals,
// from the bottom up. Texture u runs round the axis, v up it from `y0` to `y1`.
struct Ring {
  float radius, y;
  Vec2 normal;  // (outward, up)
};
// Needs y0 and y1 to differ, since their difference divides the texture height.
void revolve(Mesh& m, const std::vector<Ring>& rings, int segments, float y0, float y1) {
  auto at = [&](const Ring& r, int s) {
    float t = static_cast<float>(s) / static_cast<float>(segments), a = 2 * mathf::PI * t;
    return Vertex{Vec3(r.radius * std::cos(a), r.y, r.radius * std::sin(a)),
                  Vec3(r.normal.x * std::cos(a), r.normal.y, r.normal.x * std::sin(a)), Vec2(t, (r.y - y0) / (y1 - y0))};
  };
  // Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping the unsigned size.
  for (size_t i = 0; i + 1 < rings.size(); ++i)
    for (int s = 0; s < segments; ++s) {
      const Ring &lo = rings[i], &hi = rings[i + 1];
      // The last segment uses s + 1 = segments, which gives texture u = 1 rather than 0, so the
      // texture does not run backwards across the seam.
      tri(m, at(lo, s), at(hi, s), at(hi, s + 1));
      tri(m, at(lo, s), at(hi, s + 1), at(lo, s + 1));
    }
}

// Half-sphere rings of radius r centred at height cy; `upper` runs from the
// equator to the pole, otherwise from the pole to the equator.
void capRings(std::vector<Ring>& out, float r, float cy, bool upper, int steps) {
  for (int i = 0; i <= steps; ++i) {
    // With 4 steps the lower half starts at t = 1 (the pole) and ends at t = 0 (the equator), so
    // both halves run upwards.
    float t = static_cast<float>(upper ? i : steps - i) / static_cast<float>(steps);
    float phi = t * mathf::PI * 0.5f;  // 0 at the equator
    float s = upper ? 1.0f : -1.0f;
    out.push_back({r * std::cos(phi), cy + s * r * std::sin(phi), Vec2(std::cos(phi), s * std::sin(phi))});
  }
}

void disc(Mesh& m, float y, float r, bool up, int segments) {
  Vec3 n(0, up ? 1.0f : -1.0f, 0);
  auto at = [&](float a) {
    Vec3 p(r * std::cos(a), y, r * std::sin(a));
    // Covers 0 to 1 only for a radius of 0.5, which both cylinder ends use.
    return Vertex{p, n, Vec2(0.5f + p.x, 0.5f + p.z)};
  };
  for (int s = 0; s < segments; ++s) {
    float a0 = 2 * mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    float a1 = 2 * mathf::PI * static_cast<float>(s + 1) / static_cast<float>(segments);
    tri(m, Vertex{Vec3(0, y, 0), n, Vec2(0.5f)}, at(a0), at(a1));
  }
}
}  // namespace

Mesh buildMesh(MeshShape shape, int segments) {
  Mesh m;
  segments = segments < 4 ? 4 : segments;
  // 16 segments give 4 steps per half-sphere; 4 segments would give 1, so it is raised to 2.
  int steps = segments / 4 < 2 ? 2 : segments / 4;
  std::vector<Ring> rings;
  switch (shape) {
    case MeshShape::Box:
      box(m);
      break;
    case MeshShape::Sphere:
      capRings(rings, 0.5f, 0, false, steps);
      rings.pop_back();  // the equator is shared
      capRings(rings, 0.5f, 0, true, steps);
      revolve(m, rings, segments, -0.5f, 0.5f);
      break;
    case MeshShape::Capsule:
      // Both equators stay, at y = -0.5 and 0.5: the band revolve makes between them is the
      // capsule's straight side.
      capRings(rings, 0.5f, -0.5f, false, steps);
      capRings(rings, 0.5f, 0.5f, true, steps);
      revolve(m, rings, segments, -1, 1);
      break;
    case MeshShape::Cylinder:
      rings = {{0.5f, -1, {1, 0}}, {0.5f, 1, {1, 0}}};
      revolve(m, rings, segments, -1, 1);
      // The ends repeat the rim with vertical normals, so the edge shades sharply against the
      // side.
      disc(m, -1, 0.5f, false, segments);
      disc(m, 1, 0.5f, true, segments);
      break;
    case MeshShape::Plane:
      quad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
      break;
    case MeshShape::Quad:
      quad(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
      break;
  }
  return m;
}

// Must be kept in step with the dimensions written into buildMesh.
Vec3 unitSize(MeshShape shape) {
  switch (shape) {
    case MeshShape::Capsule:
    case MeshShape::Cylinder: return {1, 2, 1};
    case MeshShape::Plane: return {10, 1, 10};  // flat; a height to divide by all the same
    case MeshShape::Quad: return {1, 1, 1};
    case MeshShape::Box:
    case MeshShape::Sphere: break;
  }
  return {1, 1, 1};
}

}  // namespace pd
