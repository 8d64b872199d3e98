#pragma once
// The advertising service of a scene: it keeps one loaded advert of each
// kind it is switched on for, shows one when a caller asks, pays rewarded
// adverts by their kind, and shows a short not-ready panel when none is
// loaded. Every SDK answer reaches it on the main loop.
//
// Play is never resumed here: a shown full-screen advert pauses the scene's
// advert pause broker, whose resume shows the go panel.
#include <memory>
#include <string>
#include <vector>

#include "core/links/front_end_links.h"
#include "platform/ads/ads.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/device/datetime.h"

namespace pd {

class Button;
class Text;

class GoogleAdMobController : public ComponentOf<GoogleAdMobController, InterstitialLink> {
 public:
  // Which kinds this instance loads.
  bool Banner = false, Interstitial = true, Rewarded = true, Rewarded_Interstitial = true;
  // Unit ids; empty ones are filled from the "platform.ads.unit.*" settings.
  std::string GooglePlay_BannerAd_id, GooglePlay_InterstitialAd_id, GooglePlay_RewardedAd_id,
      GooglePlay_RewardedInterstitialAd_id, GooglePlay_AppOpenAd_id;
  // Held for another store; not read.
  std::string AppStore_BannerAd_id, AppStore_InterstitialAd_id, AppStore_RewardedAd_id,
      AppStore_RewardedInterstitialAd_id;

  std::shared_ptr<ads::BannerView> bannerView;
  // Each reads as absent once its advert was shown, so a spent advert is
  // never taken for a ready one.
  ads::AdHandle<ads::InterstitialAd> interstitialAd;
  ads::AdHandle<ads::RewardedAd> rewardedAd;
  ads::AdHandle<ads::RewardedInterstitialAd> rewardedInterstitialAd;
  ads::AdHandle<ads::AppOpenAd> appOpenAd;
  TimeSpan APPOPEN_TIMEOUT = TimeSpan::fromHours(4);
  DateTime appOpenExpireTime;

  // Raised by a paid rewarded advert (kinds 0, 1, 2) and consumed by the
  // player 1 shop and the gift panel.
  bool RewerdedOk = false, RewerdedOkDaily = false, RewerdedOkWeekly = false;
  // A rewarded interstitial has loaded since the advert panel last used one.
  bool Reklamizlendi = false;

  Ref<GameObject> RewerdedNotYet;               // coin advert not ready (1 s)
  Ref<GameObject> RewerdedNotYetWeeklyOrDaily;  // gift or money advert not ready (1 s)
  Ref<GameObject> rewerdedReady;                // costume advert not ready (1.5 s)
  // Not clickable for 2 s after every paid rewarded advert.
  std::vector<Ref<Button>> GlobalShowAdsButtons;

  bool TEST_MODE = false;
  std::vector<std::string> testDeviceid;  // filled from settings when empty
  Ref<Text> testDeviceidtext;

  void awake() override;
  void start() override;
  void registerMethods(MethodTable& m) override;

  // Shown: time scale 0 until the broker's go panel. Not ready: time
  // scale 1 at once.
  void ShowInterstitialAd() override;
  // Pays kind `HowAds` when watched: 0 10 coins, 1 200, 2 1000, 3 100 (and
  // time scale 0), any other 10.
  void ShowRewardedAd(int HowAds);
  // Takes one advert off costume `DressNumber` (0 to 5), never below 0.
  void ShowRewardedInterstitialAdDress(int DressNumber);
  // The advert panel's costume advert; true when one was shown.
  bool ShowRewardedEkstraKostum();
  void ShowRewardedInterstitialAd();
  void RewerdedAds(int) { ShowRewardedInterstitialAd(); }

  // Reloads every kind switched on.
  void Start_OnLoadInterstitial_RewerdedAds();
  void DelayAds() { Start_OnLoadInterstitial_RewerdedAds(); }
  void ShowDelayAdsGlobalButtonFalse();
  void ShowDelayButtonTrue();
  void RewerdedNotYetDelay();
  void DelayDeleteRewerdedYet();
  void LoadUmpScene();
  void OpenAdInspector();
  void addDevice(const std::string& id);

  void RequestAndLoadAppOpenAd();
  bool IsAppOpenAdAvailable() const;
  void ShowAppOpenAd();
  void DestroyAppOpenAd();
  void DestroyBannerAd();
  void DestroyInterstitialAd();

 private:
  void loadBanner();
  void loadInterstitial();
  void loadRewarded();
  void loadRewardedInterstitial();
  void payReward(int HowAds);
  void OnAppStateChanged(ads::AppState state);
};

// What a paid rewarded advert of kind `HowAds` adds to the wallet.
int rewardCoins(int HowAds);

}  // namespace pd
