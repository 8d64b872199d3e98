#pragma once
// The scene's sound settings; the muting behaviour comes with the sound settings.
#include "platform/core/component.h"

namespace pd {

class settingsSet : public ComponentOf<settingsSet> {
 public:
  void checkSettings() {}
  void waitSounds() {}
};

}  // namespace pd
