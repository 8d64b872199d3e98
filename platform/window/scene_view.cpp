/*
 * Flattens the engine's active objects into a plain list of things to draw: solids, sprites,
 * ribbons and particles, with a camera and one directional light. The camera is set first because
 * ribbons are turned towards its eye. Renderers are added during the walk over objects, while
 * particle systems, trails and lines are gathered and handled after it. The collector keeps
 * particles, trail history and the last time between calls, so collecting also advances the
 * simulation.
 */
#include "platform/window/scene_view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"

namespace pd::window {

namespace {
// Only the first material slot counts; an empty list or an empty first slot gives null, which
// callers treat as having no material.
const Material* slot(const Renderer& r) {
  const auto& slots = r.sharedMaterials();
  return !slots.empty() && slots[0] ? slots[0].get() : nullptr;
}

// Multiplies channel by channel, so a base red of 0.5 under a material red of 0.5 gives 0.25.
// Without a material the base is returned unchanged.
Color tint(const Renderer& r, Color base = Color::white()) {
  const Material* m = slot(r);
  if (!m) return base;
  return Color(base.r * m->color.r, base.g * m->color.g, base.b * m->color.b, base.a * m->color.a);
}

// A shape's unit mesh stretched over a box.
glm::mat4 fit(const Bounds& b, MeshShape shape) {
  // Divides by the shape's own unit size, so a side of 4 over a unit side of 2 is scaled by 2.
  // Sides are raised to at least 0.001 because flat bounds would otherwise give a matrix that
  // cannot be inverted.
  return glm::scale(glm::translate(glm::mat4(1), b.center), glm::max(b.size(), Vec3(1e-3f)) / unitSize(shape));
}

Solid solid(const Renderer& r, MeshShape shape, const glm::mat4& model) {
  Solid s;
  s.shape = shape;
  s.model = model;
  s.color = tint(r);
  // A texture offset alone also marks the solid as patterned, so scrolling stays visible on a
  // material that names no texture.
  if (const Material* m = slot(r); m && (!m->texture.empty() || m->mainTextureOffset != Vec2(0))) {
    s.patterned = true;
    s.textureOffset = m->mainTextureOffset;
  }
  return s;
}

void addRenderer(SceneView& v, const Renderer& r) {
  const glm::mat4 world = r.transform().localToWorldMatrix();
  if (auto* m = dynamic_cast<const MeshRenderer*>(&r)) {
    if (m->primitive != PrimitiveKind::Custom) {
      v.solids.push_back(solid(r, shapeOf(m->primitive), world));
    } else if (m->customMesh && !m->customMesh->positions.empty()) {
      v.solids.push_back(solid(r, MeshShape::Box, world));
      // With a mesh set, the Box passed above is just a placeholder shape. The mesh is shared, not
      // copied, and its vertices take the world matrix without any fitting.
      v.solids.back().mesh = m->customMesh;
    } else {
      MeshShape shape = shapeOf(m->standIn);
      v.solids.push_back(solid(r, shape, world * fit(m->localBounds, shape)));
    }
  } else if (auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(&r)) {
    if (skin->bones.empty()) v.solids.push_back(solid(r, MeshShape::Box, world * fit(r.localBounds, MeshShape::Box)));
    for (const SkinnedMeshRenderer::Bone& b : skin->bones) {
      if (!b.transform) continue;
      MeshShape shape = shapeOf(b.shape);
      // Bounds are in the bone's own space, so the bone's matrix replaces the renderer's and the
      // shape follows the animated skeleton.
      v.solids.push_back(solid(r, shape, b.transform->localToWorldMatrix() * fit(b.bounds, shape)));
    }
  } else if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
    Vec3 size = s->localBounds.size();
    glm::mat4 quad = glm::scale(glm::translate(glm::mat4(1), s->localBounds.center), Vec3(size.x, size.y, 1));
    v.sprites.push_back({world * quad, tint(r, s->color)});
  }
}

// Builds a camera-facing ribbon from the line's points, brought to world space first when they are
// local.
void addLine(SceneView& v, const LineRenderer& line) {
  const int n = line.positionCount();
  if (n < 2) return;
  std::vector<Vec3> at(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    Vec3 p = line.getPosition(i);
    at[static_cast<size_t>(i)] = line.useWorldSpace ? p : line.transform().transformPoint(p);
  }
  // Width and colour run from start to end along the line's length.
  std::vector<float> along(at.size(), 0);
  for (size_t i = 1; i < at.size(); ++i) along[i] = along[i - 1] + distance(at[i - 1], at[i]);
  // Points at distances 0, 1 and 4 get t of 0, 0.25 and 1, so uneven spacing does not distort the
  // blend. When the points all coincide, 1 stands in for the length to avoid dividing by zero, and
  // the strip comes back empty.
  const float total = along.back() > 0 ? along.back() : 1;
  std::vector<RibbonPoint> points;
  for (size_t i = 0; i < at.size(); ++i) {
    float t = along[i] / total;
    points.push_back({at[i], mathf::lerp(line.startWidth, line.endWidth, t), lerp(line.startColor, line.endColor, t)});
  }
  auto strip = buildRibbon(points, v.eye);
  if (!strip.empty()) v.ribbons.push_back(std::move(strip));
}

// Blends by age, not by length: with a trail time of 2, a point 0.5 s old has t = 0.25, so the
// start width and colour belong to the newest end. A trail time of zero or less uses the start
// values throughout.
void addTrail(SceneView& v, const TrailRenderer& trail, const TrailHistory& history, double now) {
  const auto& past = history.points(trail);
  if (past.size() < 2) return;
  std::vector<RibbonPoint> points;
  for (const TrailHistory::Point& p : past) {
    float t = trail.time > 0 ? static_cast<float>((now - p.time) / trail.time) : 0;
    points.push_back({p.position, mathf::lerp(trail.startWidth, trail.endWidth, t), lerp(trail.startColor, trail.endColor, t)});
  }
  auto strip = buildRibbon(points, v.eye);
  if (!strip.empty()) v.ribbons.push_back(std::move(strip));
}

// Uses left-handed matrices with a clip depth of -1 to 1, the range OpenGL expects.
void setCamera(SceneView& v, const Camera& cam, float aspect) {
  const Transform& t = cam.transform();
  v.eye = t.position();
  v.view = glm::lookAtLH(v.eye, v.eye + t.forward(), t.up());
  // Clip planes are forced to 0 < near < far, without which the projection breaks down: near 0 and
  // far 0 become 0.01 and 1000.01.
  float nearZ = cam.nearClipPlane > 0 ? cam.nearClipPlane : 0.01f;
  float farZ = cam.farClipPlane > nearZ ? cam.farClipPlane : nearZ + 1000;
  if (cam.orthographic) {
    // The orthographic size is half the view's height, so a size of 5 at aspect 2 spans 20 by 10
    // units.
    float hh = cam.orthographicSize, hw = hh * aspect;
    v.projection = glm::orthoLH_NO(-hw, hw, -hh, hh, nearZ, farZ);
  } else {
    // Clamped because the tangent of half the angle reaches zero at 0 degrees and has no bound at
    // 180.
    float fov = mathf::clamp(cam.fieldOfView, 1.0f, 179.0f) * mathf::Deg2Rad;
    v.projection = glm::perspectiveLH_NO(fov, aspect, nearZ, farZ);
  }
  v.hasCamera = true;
}
}  // namespace

MeshShape shapeOf(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Sphere: return MeshShape::Sphere;
    case PrimitiveKind::Capsule: return MeshShape::Capsule;
    case PrimitiveKind::Cylinder: return MeshShape::Cylinder;
    case PrimitiveKind::Plane: return MeshShape::Plane;
    case PrimitiveKind::Box:
    case PrimitiveKind::Custom: break;
  }
  return MeshShape::Box;
}

SceneView SceneCollector::collect(Engine& engine, float aspect) {
  SceneView v;
  if (Camera* cam = Camera::main()) setCamera(v, *cam, aspect);
  const double now = engine.time().time;
  // No time passes while lastTime_ is negative or when the clock has gone backwards, so particles
  // never receive a negative step. A second call at the same time also steps by zero.
  const float dt = lastTime_ < 0 || now < lastTime_ ? 0.0f : static_cast<float>(now - lastTime_);
  lastTime_ = now;

  std::vector<ParticleSystem*> systems;
  std::vector<TrailRenderer*> trails;
  std::vector<const LineRenderer*> lines;
  bool lit = false;
  for (const auto& obj : engine.objects()) {
    if (obj->pendingDestroy() || !obj->activeInHierarchy()) continue;
    for (const auto& c : obj->components()) {
      if (!c->enabled() || c->pendingDestroy()) continue;
      Component* comp = c.get();
      if (auto* r = dynamic_cast<const Renderer*>(comp)) addRenderer(v, *r);
      else if (auto* p = dynamic_cast<ParticleSystem*>(comp)) systems.push_back(p);
      else if (auto* t = dynamic_cast<TrailRenderer*>(comp)) trails.push_back(t);
      else if (auto* l = dynamic_cast<const LineRenderer*>(comp)) lines.push_back(l);
      else if (auto* light = dynamic_cast<const Light*>(comp); light && !lit && light->type == LightType::Directional) {
        // The first directional light found wins. The stored vector points against the light's
        // forward, from the surface to the light.
        v.towardLight = -light->transform().forward();
        float k = mathf::clamp(light->intensity, 0.0f, 2.0f);
        v.lightColor = Color(light->color.r * k, light->color.g * k, light->color.b * k, 1);
        lit = true;
      }
    }
  }
  particles_.update(systems, dt);
  // The history must be updated before addTrail reads it below.
  trails_.update(trails, now);
  for (const LineRenderer* l : lines) addLine(v, *l);
  for (const TrailRenderer* t : trails) addTrail(v, *t, trails_, now);
  particles_.forEach([&](const Particle& p) {
    // Halfway through its life a particle has 0.75 of its alpha and 0.8 of its size.
    float age = p.lifetime > 0 ? p.age / p.lifetime : 1;
    Color c = p.color;
    c.a *= 1 - age * age;  // fades out towards the end of its life
    v.particles.push_back({p.position, p.size * (1 - 0.4f * age), c});
  });
  return v;
}

}  // namespace pd::window
