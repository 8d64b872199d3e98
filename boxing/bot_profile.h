#pragma once
// The computer boxer's difficulty: level `whatint` (1 to 3) hands its punch
// hold to the boxer and its punch and push pauses to the brain when the
// profile starts; level 1 also sets the push length. The guard's quicker
// punch pause and the level-1 pause the brain returns to come from here.
#include "platform/core/component.h"

namespace pd {

class playerControllerBoxing;
class BotControllerBoxing;

class BotProfileBoxing : public ComponentOf<BotProfileBoxing> {
 public:
  Ref<playerControllerBoxing> playerController;
  Ref<BotControllerBoxing> botController;
  int whatint = 2;
  // Per level: punch hold, pause between punches, pause before a push (s).
  float punchHoldMin1 = 0, punchHoldMax1 = 0, punchTimeMin1 = 0, punchTimeMax1 = 0, torqTimeMin1 = 0,
        torqTimeMax1 = 0;
  float punchHoldMin2 = 0, punchHoldMax2 = 0, punchTimeMin2 = 0, punchTimeMax2 = 0, torqTimeMin2 = 0,
        torqTimeMax2 = 0;
  float punchHoldMin3 = 0, punchHoldMax3 = 0, punchTimeMin3 = 0, punchTimeMax3 = 0, torqTimeMin3 = 0,
        torqTimeMax3 = 0;
  float smartPunchTimeMin = 0, smartPunchTimeMax = 0;  // the guard's punch pause
  float torqWaitMin = 0, torqWaitMax = 0;              // level 1's push length (s, real time)

  void start() override;
  void setNewProfile();
  void smartPunch();
  void normalPunch();
};

}  // namespace pd
