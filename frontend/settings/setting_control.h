#pragma once
// The menu scene's sound settings; applying the stored switches comes with
// the sound settings.
#include "platform/core/component.h"

namespace pd {

class settingControl : public ComponentOf<settingControl> {
 public:
  virtual void checkSettings() {}
};

}  // namespace pd
