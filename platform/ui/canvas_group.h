#pragma once
// Fades and gates a UI subtree.
#include "platform/core/component.h"
#include "platform/math/mathf.h"

namespace pd {

class GameObject;

class CanvasGroup : public ComponentOf<CanvasGroup> {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = mathf::clamp01(a); }
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

 private:
  float alpha_ = 1;
};

namespace ui {
// False when an enabled canvas group on the object or above it turns
// interaction (or, for `raycasts`, pointer hits) off.
bool groupsAllow(const GameObject& obj, bool raycasts = false);
}  // namespace ui

}  // namespace pd
