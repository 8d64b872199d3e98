/*
 * Computes one colour from the worn look and the body mesh's tint, then writes it with the look's
 * texture into the part views' materials each late update. A new look goes onto the mesh and the
 * tint together, so shown can tell the plain look from a tinted copy.
 */
#include "core/avatar/part_tint.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

namespace pd {

namespace {
Color times(const Color& a, const Color& b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }
}  // namespace

Color PartTint::shown() const {
  const Color base = look ? look->color : side;
  SkinnedMeshRenderer* mesh = bodyMesh.get();
  MaterialPtr m = mesh ? mesh->sharedMaterial() : nullptr;
  // The look itself on the mesh is no tint; the mesh's own copy of it is.
  if (!m || m == look) return base;
  return times(base, m->color);
}

void PartTint::lateUpdate() {
  const Color c = shown();
  static const std::string kPlain;
  const std::string& pattern = look ? look->texture : kPlain;
  for (const auto& v : views)
    if (MaterialPtr own = v ? v->sharedMaterial() : nullptr) {
      // Written straight into the view's shared material, so views sharing one material show the
      // same colour.
      own->color = c;
      if (own->texture != pattern) own->texture = pattern;
    }
}

PartTint* partTintOf(Renderer& bodyMesh) { return bodyMesh.gameObject().getComponent<PartTint>(); }

void wearLook(Renderer& bodyMesh, const MaterialPtr& look) {
  bodyMesh.setMaterial(look);
  if (PartTint* tint = partTintOf(bodyMesh)) {
    tint->look = look;
    // Applied at once, so the views change without waiting for the next late update.
    tint->lateUpdate();
  }
}

void showBody(Renderer& bodyMesh, bool shown) {
  if (PartTint* tint = partTintOf(bodyMesh))
    for (const auto& v : tint->views)
      if (v) v->setEnabled(shown);
}

}  // namespace pd
