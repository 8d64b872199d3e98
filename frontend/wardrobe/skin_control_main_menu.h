#pragma once
// The wardrobe's hold on the two menu characters. The shop comes with the
// wardrobe; the main menu already tints each character's body through
// `baseMesh`.
#include "platform/core/component.h"
#include "platform/render/renderer.h"

namespace pd {

class SkinControlMainMenuChangeP1 : public ComponentOf<SkinControlMainMenuChangeP1> {
 public:
  Ref<Renderer> baseMesh;
};

class SkinControlMainMenuChangeP2 : public ComponentOf<SkinControlMainMenuChangeP2> {
 public:
  Ref<Renderer> baseMesh;
};

}  // namespace pd
