#pragma once
// What the party avatar asks of its hunter crossbow: fire while the player
// moves, stop when the player stands, stop at once on a knock-down, and show
// the fire effect on the arrows while the fire bonus lasts.
#include "platform/core/component.h"

namespace pd {

class CrossbowLink : public Component {
 public:
  bool fireefect = false;  // arrows fired now show their fire effect
  virtual void startArbalet() = 0;
  virtual void stopArbalet() = 0;
  virtual void stopSuddenArbalet() = 0;
};

}  // namespace pd
