/*
 * Helpers that create an object or component, size it and return it for further wiring. Sizes go
 * into render bounds or colliders and leave the transform's scale alone, so children are not
 * stretched.
 */
#include "scenes/sniper/sniper_parts.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace pd {

MeshRenderer* shapeView(GameObject& obj, PrimitiveKind kind, const Vec3& size, const MaterialPtr& look) {
  auto* view = obj.addComponent<MeshRenderer>();
  view->primitive = PrimitiveKind::Custom;
  view->mesh = obj.name;
  view->standIn = kind;
  // Extents are half sizes: a 0.7 m long gun gets 0.35.
  view->localBounds.extents = size * 0.5f;
  view->setSharedMaterial(look);
  return view;
}

GameObject* shapePart(Engine& e, Transform& parent, const std::string& name, PrimitiveKind kind, const Vec3& at,
                      const Vec3& size, const MaterialPtr& look) {
  GameObject* g = e.createObject(name, &parent);
  g->transform().setLocalPosition(at);
  shapeView(*g, kind, size, look);
  return g;
}

SpriteRenderer* spriteView(GameObject& obj, Vec2 size, Color colour) {
  auto* s = obj.addComponent<SpriteRenderer>();
  s->sprite = obj.name;
  s->color = colour;
  // A thin depth keeps the bounds from being flat.
  s->localBounds.extents = Vec3(size.x * 0.5f, size.y * 0.5f, 0.01f);
  return s;
}

BoxCollider* wall(Engine& e, Transform& parent, const std::string& name, const char* tag, const Vec3& centre,
                  const Vec3& size, int layer) {
  GameObject* g = e.createObject(name, &parent);
  g->tag = tag;
  g->layer = layer;
  g->transform().setLocalPosition(centre);
  auto* c = g->addComponent<BoxCollider>();
  c->setSize(size);
  return c;
}

BoxCollider* zone(Engine& e, Transform& parent, const std::string& name, const char* tag, const Vec3& centre,
                  const Vec3& size) {
  // Goes through `wall` without a layer, so zones land on layer 0.
  BoxCollider* c = wall(e, parent, name, tag, centre, size);
  c->setTrigger(true);
  return c;
}

}  // namespace pd
