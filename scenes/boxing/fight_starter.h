#pragma once
// Starts a fight in the boxing scene while the boxing match controller has
// no scene start of its own: it reads the stored mode ("inBot" 1 against
// the computer, otherwise two players), switches on the second boxer of
// that mode and its controls, copies the match tuning onto the boxers and,
// once they have settled, starts both.
#include "platform/core/component.h"

namespace pd {

class GameControlBoxing;
class gameSettingsBoxing;

class FightStarter : public ComponentOf<FightStarter> {
 public:
  Ref<GameControlBoxing> gamecontrol;
  Ref<gameSettingsBoxing> gamesettings;
  Ref<GameObject> player2Controls;
  float settleSeconds = 1;  // scaled time before the boxers answer

  void start() override;
  void startFight();
  void registerMethods(MethodTable& m) override;
};

}  // namespace pd
