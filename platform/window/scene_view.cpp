#include "platform/window/scene_view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace pd::window {

namespace {
Color slotColor(const Renderer& r) {
  const auto& slots = r.sharedMaterials();
  return !slots.empty() && slots[0] ? slots[0]->color : Color::white();
}

glm::mat4 boundsBox(const Bounds& b) {
  return glm::scale(glm::translate(glm::mat4(1), b.center), glm::max(b.size(), Vec3(1e-3f)));
}

void addSolid(std::vector<Solid>& out, const Renderer& r) {
  glm::mat4 world = r.transform().localToWorldMatrix();
  if (auto* m = dynamic_cast<const MeshRenderer*>(&r)) {
    glm::mat4 model = m->primitive == PrimitiveKind::Custom ? world * boundsBox(m->localBounds) : world;
    out.push_back({shapeOf(m->primitive), model, slotColor(r)});
  } else if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
    Vec3 size = s->localBounds.size();
    glm::mat4 quad = glm::scale(glm::translate(glm::mat4(1), s->localBounds.center), Vec3(size.x, size.y, 1));
    out.push_back({Shape::Quad, world * quad, s->color});
  } else if (dynamic_cast<const SkinnedMeshRenderer*>(&r)) {
    out.push_back({Shape::Box, world * boundsBox(r.localBounds), slotColor(r)});
  }
}
}  // namespace

SceneView collectScene(Engine& engine, float aspect) {
  SceneView v;
  if (Camera* cam = Camera::main()) {
    const Transform& t = cam->transform();
    Vec3 eye = t.position();
    v.view = glm::lookAtLH(eye, eye + t.forward(), t.up());
    float nearZ = cam->nearClipPlane > 0 ? cam->nearClipPlane : 0.01f;
    float farZ = cam->farClipPlane > nearZ ? cam->farClipPlane : nearZ + 1000;
    if (cam->orthographic) {
      float hh = cam->orthographicSize, hw = hh * aspect;
      v.projection = glm::orthoLH_NO(-hw, hw, -hh, hh, nearZ, farZ);
    } else {
      float fov = mathf::clamp(cam->fieldOfView, 1.0f, 179.0f) * mathf::Deg2Rad;
      v.projection = glm::perspectiveLH_NO(fov, aspect, nearZ, farZ);
    }
    v.hasCamera = true;
  }
  bool lit = false;
  for (const auto& obj : engine.objects()) {
    if (obj->pendingDestroy() || !obj->activeInHierarchy()) continue;
    for (const auto& c : obj->components()) {
      if (!c->enabled() || c->pendingDestroy()) continue;
      if (auto* r = dynamic_cast<const Renderer*>(c.get())) addSolid(v.solids, *r);
      if (auto* l = dynamic_cast<const Light*>(c.get()); l && !lit && l->type == LightType::Directional) {
        v.towardLight = -l->transform().forward();
        float k = mathf::clamp(l->intensity, 0.0f, 2.0f);
        v.lightColor = Color(l->color.r * k, l->color.g * k, l->color.b * k, 1);
        lit = true;
      }
    }
  }
  return v;
}

}  // namespace pd::window
