#pragma once
// Small scene pieces of the sniper field: models sharing one material per
// look, flat sprites, static walls and trigger zones.
#include <string>

#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace pd {

class Engine;
class GameObject;
class Transform;
class BoxCollider;

// A model of `size` on `obj` drawn with the shared `look`.
MeshRenderer* shapeView(GameObject& obj, PrimitiveKind kind, const Vec3& size, const MaterialPtr& look);
// A child of `parent` holding only such a model.
GameObject* shapePart(Engine& e, Transform& parent, const std::string& name, PrimitiveKind kind, const Vec3& at,
                      const Vec3& size, const MaterialPtr& look);
// A flat sprite of `size` (x, y) facing the bands.
SpriteRenderer* spriteView(GameObject& obj, Vec2 size, Color colour);
// A static box collider tagged `tag`, centred at `centre` in `parent`.
BoxCollider* wall(Engine& e, Transform& parent, const std::string& name, const char* tag, const Vec3& centre,
                  const Vec3& size, int layer = 0);
// The same as a trigger zone.
BoxCollider* zone(Engine& e, Transform& parent, const std::string& name, const char* tag, const Vec3& centre,
                  const Vec3& size);

}  // namespace pd
