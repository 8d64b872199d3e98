#pragma once
// The advertising consent dialog of the consent scene. The simulated
// network asks nothing of the player, so the dialog only explains and
// leads back to the menu.
#include "platform/core/component.h"

namespace pd {

class ConsentDialog : public ComponentOf<ConsentDialog> {
 public:
  void registerMethods(MethodTable& m) override;
  void BackToMenu();
};

}  // namespace pd
