/*
 * Converts points between world, viewport and pixel coordinates, and builds the planes that test
 * boxes for visibility. Conversions pass through view space, where the view's half height and half
 * width at a depth set the scale; the screen functions only add pixel scaling. Enabling a camera
 * registers it with the RenderModule, which is where main() looks for it.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/render/render_module.h"

namespace pd {

namespace {
// Multiplying this by a depth gives the half height there: 60 degrees gives tan(30) = 0.577, so
// 5.77 at depth 10.
float halfHeightAt1(const Camera& c) { return std::tan(c.fieldOfView * 0.5f * mathf::Deg2Rad); }
}  // namespace

float Camera::aspect() const {
  if (aspectOverride > 0) return aspectOverride;
  Vec3 s = screenSize();
  return s.y > 0 ? s.x / s.y : 1.0f;
}

Vec3 Camera::screenSize() const {
  const RenderModule& r = engine().module<RenderModule>();
  return Vec3(static_cast<float>(r.screenWidth()), static_cast<float>(r.screenHeight()), 0);
}

Camera* Camera::main() {
  if (!Engine::hasCurrent()) return nullptr;
  // The list is in creation order and keeps disabled cameras, hence the checks; the earliest
  // created match wins.
  for (Camera* c : Engine::current().module<RenderModule>().cameras())
    if (c->isActiveAndEnabled() && c->compareTag("MainCamera") && !c->pendingDestroy()) return c;
  return nullptr;
}

void Camera::onEnable() { engine().module<RenderModule>().track(*this); }

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  const Transform& t = transform();
  Vec3 d = world - t.position();
  Quat inv = inverse(t.rotation());
  Vec3 v = inv * d;  // view space: x right, y up, z forward
  float hh = orthographic ? orthographicSize : halfHeightAt1(*this) * v.z;
  float hw = hh * aspect();
  // A perspective point level with the camera has zero half height, so this avoids dividing by it.
  // Points behind the camera have negative z and come back mirrored, so callers must check z.
  if (std::fabs(hh) < 1e-12f) return Vec3(0.5f, 0.5f, v.z);
  return Vec3(0.5f + 0.5f * v.x / hw, 0.5f + 0.5f * v.y / hh, v.z);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  Vec3 vp = worldToViewportPoint(world);
  Vec3 s = screenSize();
  return Vec3(vp.x * s.x, vp.y * s.y, vp.z);
}

Vec3 Camera::viewToWorld(const Vec3& view) const { return transform().position() + transform().rotation() * view; }

Vec3 Camera::viewportToWorldPoint(const Vec3& vp) const {
  // At depth 0 a perspective view shrinks to a point, and every viewport position maps to the
  // camera's own position.
  float hh = orthographic ? orthographicSize : halfHeightAt1(*this) * vp.z;
  float hw = hh * aspect();
  return viewToWorld(Vec3((vp.x - 0.5f) * 2 * hw, (vp.y - 0.5f) * 2 * hh, vp.z));
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
  Vec3 s = screenSize();
  return viewportToWorldPoint(Vec3(s.x > 0 ? screen.x / s.x : 0, s.y > 0 ? screen.y / s.y : 0, screen.z));
}

Ray Camera::viewportPointToRay(const Vec3& vp) const {
  if (orthographic) {
    Vec3 o = viewportToWorldPoint(Vec3(vp.x, vp.y, nearClipPlane));
    return Ray{o, transform().forward()};
  }
  // The near distance must not be 0 here, or both points coincide and leave no direction to
  // normalise.
  Vec3 onNear = viewportToWorldPoint(Vec3(vp.x, vp.y, nearClipPlane));
  return Ray{onNear, normalized(onNear - transform().position())};
}

Ray Camera::screenPointToRay(const Vec3& screen) const {
  Vec3 s = screenSize();
  return viewportPointToRay(Vec3(s.x > 0 ? screen.x / s.x : 0, s.y > 0 ? screen.y / s.y : 0, 0));
}

Camera::Frustum Camera::frustum() const {
  const Transform& t = transform();
  Vec3 pos = t.position();
  Vec3 r = t.right(), u = t.up(), f = t.forward();
  float tv = orthographic ? 0 : halfHeightAt1(*this);
  float th = tv * aspect();
  float ov = orthographic ? orthographicSize : 0;
  float oh = ov * aspect();
  // Inward planes n.p + d >= 0, written in view space then carried to world.
  auto plane = [&](const Vec3& viewN, float viewD) {
    Vec3 n = r * viewN.x + u * viewN.y + f * viewN.z;
    // Moves the offset from the camera to the world origin: looking along +z from z = -10 with
    // near 0.3, d = -0.3 + 10 = 9.7, so points pass from z = -9.7 on.
    return Frustum::Plane{n, viewD - dot(n, pos)};
  };
  // Side normals are not unit length, so only the sign of n.p + d is meaningful. Perspective
  // zeroes oh and ov, orthographic zeroes th and tv.
  return Frustum{{
      plane(Vec3(0, 0, 1), -nearClipPlane), plane(Vec3(0, 0, -1), farClipPlane),
      plane(Vec3(1, 0, th), oh),            plane(Vec3(-1, 0, th), oh),
      plane(Vec3(0, 1, tv), ov),            plane(Vec3(0, -1, tv), ov),
  }};
}

bool Camera::Frustum::sees(const Bounds& box) const {
  for (const Plane& p : planes) {
    // The box corner furthest along the plane normal.
    Vec3 far = box.center + Vec3(p.n.x >= 0 ? box.extents.x : -box.extents.x,
                                 p.n.y >= 0 ? box.extents.y : -box.extents.y,
                                 p.n.z >= 0 ? box.extents.z : -box.extents.z);
    // If even this corner is behind one plane, the whole box is. A box just touching a plane still
    // passes.
    if (dot(p.n, far) + p.d < 0) return false;
  }
  return true;
}

}  // namespace pd
