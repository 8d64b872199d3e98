#pragma once
// The advert pieces a scene holds: the advertising service with its
// not-ready notices, the advert pause broker, and the rewarded-advert
// panels (coins or the next costume).
#include <string>

#include "frontend/ads/watch_ads_global.h"
#include "scenes/menu/menu_ui.h"

namespace pd {

class AdsManager;
class Engine;
class GameObject;
class GoogleAdMobController;
class introScript;

struct AdServiceKinds {
  bool banner = false, interstitial = true, rewarded = true, rewardedInterstitial = true;
};

// The notices are drawn on `canvas`, hidden.
GoogleAdMobController* buildAdService(Engine& e, GameObject& canvas, const AdServiceKinds& kinds);
// Built after the scene's controllers, which it finds when it is created.
AdsManager* buildAdsManager(Engine& e, GameObject& canvas, introScript* intro);

struct WatchAdsSpec {
  WatchAdsGlobal::WatchAdsTypes type = WatchAdsGlobal::WatchAdsTypes::Money;
  bool endRoom = false;
  GoogleAdMobController* ads = nullptr;
  menu_ui::Place place;
};
WatchAdsGlobal* buildWatchAdsPanel(Engine& e, GameObject& parent, const std::string& name, const WatchAdsSpec& spec);

}  // namespace pd
