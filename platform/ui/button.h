#pragma once
#include "platform/ui/action.h"
#include "platform/ui/selectable.h"

namespace pd {

class Button : public ComponentOf<Button, Selectable> {
 public:
  ui::Action onClick;
  // A press from the window or a test; ignored (false) unless interactable.
  bool click();
};

}  // namespace pd
