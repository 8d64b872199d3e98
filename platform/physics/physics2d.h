#pragma once
// Flat boxes in the x/y plane for the 2D ray cast (PhysicsWorld::raycast2D).
// The box follows its transform: position, z rotation and x/y scale.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class PhysicsWorld;

class BoxCollider2D final : public ComponentOf<BoxCollider2D> {
 public:
  BoxCollider2D() = default;
  BoxCollider2D(const BoxCollider2D& o) : ComponentOf<BoxCollider2D>(o), size(o.size), offset(o.offset) {}
  ~BoxCollider2D() override;

  Vec2 size{1, 1};
  Vec2 offset{0, 0};

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace pd
