#pragma once
// An on/off switch. onValueChanged fires only when isOn changes; setting the
// current value again fires nothing.
#include "platform/ui/action.h"
#include "platform/ui/selectable.h"

namespace pd {

class Toggle : public ComponentOf<Toggle, Selectable> {
 public:
  bool isOn() const { return on_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { on_ = on; }
  // A press flips the value; ignored (false) unless interactable.
  bool click();
  ui::ValueAction<bool> onValueChanged;

 private:
  bool on_ = false;
};

}  // namespace pd
