#pragma once
// The advert pause broker of the menu and party scenes. It finds the
// scene's menu and match controllers when it is created; the intro panel
// is a scene reference.
#include "frontend/ads/ad_pause_broker.h"

namespace pd {

class GameControl;
class MenuControl;
class introScript;

class AdsManager : public ComponentOf<AdsManager, AdPauseBrokerOf<Component>> {
 public:
  Ref<introScript> introscript;
  Ref<MenuControl> menucontrol;
  Ref<GameControl> gamecontrol;

  void awake() override;

 protected:
  void resumeControllers() override;
};

}  // namespace pd
