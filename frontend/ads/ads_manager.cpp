/*
 * Finds the scene's menu and match controllers on creation and, when an advert ends, calls the
 * intro, menu and match that are present. All the afterAds() calls come before the first sound
 * call.
 */
#include "frontend/ads/ads_manager.h"

#include "core/match/game_control.h"
#include "frontend/menu/intro_script.h"
#include "frontend/menu/menu_control.h"

namespace pd {

void AdsManager::awake() {
  menucontrol = engine().findObjectOfType<MenuControl>();
  gamecontrol = engine().findObjectOfType<GameControl>();
  findRewardImage();
}

void AdsManager::resumeControllers() {
  introScript* intro = introscript.get();
  MenuControl* menu = menucontrol.get();
  GameControl* match = gamecontrol.get();
  if (intro) intro->afterAds();
  if (menu) menu->afterAds();
  if (match) match->afterAds();
  // The listener is released directly for the intro; the menu and match set their sound after it.
  if (intro) AudioListener::setPause(false);
  if (menu) menu->setSoundAfterAds();
  if (match) match->setSoundAfterAds();
}

}  // namespace pd
