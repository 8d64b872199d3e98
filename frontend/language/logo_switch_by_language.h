#pragma once
// Shows the title logo of the current language: English, Russian, Turkish
// or Arabic when one of those is current, the English one for the other
// languages, the default logo when the one wanted is missing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class LogoSwitchByLanguage final : public ComponentOf<LogoSwitchByLanguage> {
 public:
  std::vector<Ref<GameObject>> allGameLogos;
  Ref<GameObject> defaultGameLogo, Logo_Russian, Logo_English, Logo_Turkish, Logo_Arabic;

  void lateUpdate() override;

 private:
  void showOnly(const Ref<GameObject>& logo);
};

}  // namespace pd
