/*
 * Supplies the select room's skins and makes a boxer able to wear them. A skin is put on a hidden
 * body mesh, and PartTint carries it to the visible parts. Skins and hats are both listed from
 * looks::kFirstSkin on, so one index picks a matching pair.
 */
#include "scenes/boxing/boxing_menu_looks.h"

#include "boxing/player_controller.h"
#include "core/avatar/part_tint.h"
#include "frontend/wardrobe/look_index.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/look_materials.h"
#include "scenes/avatar/look_pieces.h"

namespace pd {

namespace {
constexpr float kHatLift = 0.12f;  // m above the head's centre
}  // namespace

std::vector<MaterialPtr> boxingSelectLooks() {
  const std::vector<MaterialPtr> blue = lookMaterials(1), red = lookMaterials(2);
  std::vector<MaterialPtr> out;
  for (int look = looks::kFirstSkin; look < looks::kCount; ++look)
    out.push_back(((look - looks::kFirstSkin) % 2 == 0 ? blue : red)[static_cast<size_t>(look)]);
  return out;
}

DressableBoxer dressableBoxer(Engine& e, playerControllerBoxing& boxer) {
  DressableBoxer d;
  GameObject& root = boxer.gameObject();
  Transform* body = boxer.ragdoll.get();
  const MeshRenderer* bodyView = body ? body->gameObject().getComponentInChildren<MeshRenderer>() : nullptr;
  const MaterialPtr bodyLook = bodyView ? bodyView->sharedMaterial() : nullptr;
  auto* tint = root.addComponent<PartTint>();
  // Body parts are found by sharing the body's very material, not one of equal colour; a part with
  // its own material, such as the head, is left out. Without a body view the list stays empty.
  for (MeshRenderer* v : root.getComponentsInChildren<MeshRenderer>(true))
    if (bodyLook && v->sharedMaterial() == bodyLook) tint->views.emplace_back(v);
  if (bodyLook) tint->side = bodyLook->color;
  d.baseMesh = root.addComponent<SkinnedMeshRenderer>();
  d.baseMesh->setEnabled(false);
  tint->bodyMesh = d.baseMesh;

  if (Rigidbody* head = boxer.headRigid.get()) {
    GameObject* anchor = e.createObject("HatAnchor", &head->transform());
    anchor->transform().setLocalPosition(Vec3(0, kHatLift, 0));
    std::vector<Ref<GameObject>> all = buildHats(e, *anchor);
    // Skips the looks before the first skin, so slot 0 is the hat of skin 0. A boxer without a
    // head body gets an empty list.
    for (size_t look = looks::kFirstSkin; look < all.size(); ++look) d.hats.push_back(all[look]);
  }
  return d;
}

}  // namespace pd
