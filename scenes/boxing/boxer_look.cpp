#include "scenes/boxing/boxer_look.h"

#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/avatar_looks.h"

namespace pd {

// The party's side colours, so a side reads the same in every game.
MaterialPtr boxerMaterial(int side) { return Material::create(side == 1 ? "boxerBlue" : "boxerRed", sideColour(side)); }

MaterialPtr boxerSkin() { return Material::create("boxerSkin", Color(0.95f, 0.8f, 0.65f)); }

void addBoxerView(Engine& e, GameObject& part, boxer_rig::Shape shape, const Vec3& size, int axis, MaterialPtr m) {
  GameObject* view = e.createObject("View", &part.transform());
  auto* r = view->addComponent<MeshRenderer>();
  Transform& t = view->transform();
  switch (shape) {
    case boxer_rig::Shape::Box:
      r->primitive = PrimitiveKind::Box;
      t.setLocalScale(size);
      break;
    case boxer_rig::Shape::Sphere:
      r->primitive = PrimitiveKind::Sphere;
      t.setLocalScale(Vec3(2 * size.x));
      break;
    case boxer_rig::Shape::Capsule:
      // The unit capsule is 1 across and 2 long, along y.
      r->primitive = PrimitiveKind::Capsule;
      t.setLocalScale(Vec3(2 * size.x, size.y * 0.5f, 2 * size.x));
      if (axis == 2) t.setLocalRotation(angleAxis(90, {1, 0, 0}));
      break;
  }
  r->setSharedMaterial(std::move(m));
}

}  // namespace pd
