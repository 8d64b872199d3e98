#pragma once
// A body drawn by its part views. The body mesh itself stays hidden (it would
// draw only as a box at the feet) but keeps its role: its first material is
// the look the body wears and its colour is the tint the game puts on the
// body (hit flashes, the menu's grey-out). The part views show the look's
// colour, or the side colour when no look was put on, times that tint.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace pd {

class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;

class PartTint : public ComponentOf<PartTint> {
 public:
  Ref<SkinnedMeshRenderer> bodyMesh;
  std::vector<Ref<MeshRenderer>> views;
  Color side = Color::white();
  MaterialPtr look;  // none: the side colour

  void lateUpdate() override;
  // The colour the views show now.
  Color shown() const;
};

// Puts `look` on a body: its mesh's first material becomes the look, and
// the part views follow it. A body without part views is only given the
// material.
void wearLook(Renderer& bodyMesh, const MaterialPtr& look);
// Shows or hides a body's part views (a costume that covers the whole body).
void showBody(Renderer& bodyMesh, bool shown);
// The part tint of a body mesh, if it has one.
PartTint* partTintOf(Renderer& bodyMesh);

}  // namespace pd
