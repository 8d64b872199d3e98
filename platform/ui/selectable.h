#pragma once
// Base of the controls a pointer can operate (buttons, sliders, toggles).
#include "platform/core/component.h"

namespace pd {

class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Active, enabled, interactable, and no canvas group above forbids it.
  bool isInteractable() const;

 private:
  bool interactable_ = true;
};

}  // namespace pd
