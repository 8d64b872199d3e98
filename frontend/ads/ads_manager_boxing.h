#pragma once
// The boxing scenes' advert pause broker. It outlives scene loads and the
// first one wins: a newer copy destroys itself. The boxing intro, the boxing
// menu and each boxing match controller register themselves with the
// survivor when they start, so a resume reaches the current scene's go
// panel.
#include "frontend/ads/ad_pause_broker.h"
#include "frontend/menu/intro_script.h"

namespace pd {

class GameControlBoxing;
class MenuControlBoxing;

class AdsManagerBoxing : public ComponentOf<AdsManagerBoxing, AdPauseBrokerOf<IntroBrokerLink>> {
 public:
  Ref<introScriptBoxing> introscript;
  Ref<MenuControlBoxing> menucontrol;
  Ref<GameControlBoxing> gamecontrol;

  void awake() override;
  void takeIntro(introScriptBoxing& intro) override { introscript = &intro; }
  void setRewardint(int kind) override { rewardint = kind; }

 protected:
  void resumeControllers() override;

 private:
  Ref<AdsManagerBoxing> orginal;  // the surviving broker, seen by a newer one
};

}  // namespace pd
