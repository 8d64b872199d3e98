/*
 * Rebuilds the body mesh's bone list from the layout, one bone per part found, and switches off
 * the part's own view so the body isn't drawn twice. Without a body mesh it does nothing.
 */
#include "scenes/avatar/body_mesh.h"

#include "core/avatar/player_settings.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/avatar_rig.h"

namespace pd {

void dressBodyMesh(PlayerSettings& hub) {
  SkinnedMeshRenderer* skin = hub.baseMesh.get();
  if (!skin) return;
  skin->bones.clear();
  for (int i = 0; i < body_part::Count; ++i) {
    Transform* part = hub.transform().find(body_part::names[i]);
    if (!part) continue;
    if (auto* view = part->gameObject().getComponent<MeshRenderer>()) view->setEnabled(false);
    const avatar_rig::PartLayout& l = avatar_rig::parts[static_cast<size_t>(i)];
    SkinnedMeshRenderer::Bone bone{part, PrimitiveKind::Box, Bounds{Vec3(0), l.size * 0.5f}};
    if (l.shape == avatar_rig::Shape::Sphere) bone = {part, PrimitiveKind::Sphere, Bounds{Vec3(0), Vec3(l.size.x)}};
    // Bounds hold half sizes: an upper arm of radius 0.05 and height 0.30 gives 0.05, 0.15, 0.05.
    if (l.shape == avatar_rig::Shape::Capsule)
      bone = {part, PrimitiveKind::Capsule, Bounds{Vec3(0), Vec3(l.size.x, l.size.y * 0.5f, l.size.x)}};
    skin->bones.push_back(bone);
  }
}

}  // namespace pd
