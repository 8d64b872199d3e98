#pragma once
// The scene's sound settings; the muting behaviour comes with the sound settings.
#include "core/links/front_end_links.h"
#include "platform/core/component.h"

namespace pd {

class settingsSet : public ComponentOf<settingsSet, SoundSettingsLink> {
 public:
  void checkSettings() override {}
  void waitSounds() override {}
};

}  // namespace pd
