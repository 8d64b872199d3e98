/*
 * Keeps one broker across scene loads and passes the end of an advert to the boxing intro, menu
 * and match it refers to. A newcomer that finds another broker destroys its own object and looks
 * up nothing.
 */
#include "frontend/ads/ads_manager_boxing.h"

#include "boxing/game_control.h"
#include "boxing/menu_control.h"
#include "platform/core/engine.h"

namespace pd {

void AdsManagerBoxing::awake() {
  for (AdsManagerBoxing* other : engine().findObjectsOfType<AdsManagerBoxing>()) {
    if (other == this) continue;
    orginal = other;
    engine().destroy(&gameObject());
    // Leave before dontDestroyOnLoad(), which would keep the duplicate across loads.
    return;
  }
  menucontrol = engine().findObjectOfType<MenuControlBoxing>();
  gamecontrol = engine().findObjectOfType<GameControlBoxing>();
  findRewardImage();
  engine().dontDestroyOnLoad(&gameObject());
}

void AdsManagerBoxing::resumeControllers() {
  introScriptBoxing* intro = introscript.get();
  MenuControlBoxing* menu = menucontrol.get();
  GameControlBoxing* match = gamecontrol.get();
  if (intro) intro->afterAds();
  if (menu) menu->afterAds();
  if (match) match->afterAds();
  if (intro) AudioListener::setPause(false);
  if (menu) menu->setSoundAfterAds();
  if (match) match->setSoundAfterAds();
}

}  // namespace pd
