#pragma once
// The advertising service as its callers see it; loading and showing real
// adverts come with the advertising service. Until then an advert of a kind
// counts as ready only when its `...Ready` flag is set: a ready advert is
// shown and pays its reward at once, and one that is not ready shows the
// not-ready panel the callers expect.
#include <vector>

#include "core/links/front_end_links.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace pd {

class Button;

class GoogleAdMobController : public ComponentOf<GoogleAdMobController, InterstitialLink> {
 public:
  bool interstitialReady = false;
  bool rewardedReady = false;
  bool rewardedInterstitialReady = false;
  int interstitialsShown = 0;

  // Raised by a paid coin advert (kind 0); the player 1 shop consumes it.
  bool RewerdedOk = false;
  // Raised by a paid daily (kind 1) or weekly (kind 2) gift advert; the gift
  // panel consumes them and stamps the claim.
  bool RewerdedOkDaily = false, RewerdedOkWeekly = false;
  Ref<GameObject> RewerdedNotYet;  // the coin advert is not ready (1 s)
  Ref<GameObject> rewerdedReady;   // a costume advert is not ready (1.5 s)
  // Not clickable for 2 s after every paid rewarded advert.
  std::vector<Ref<Button>> GlobalShowAdsButtons;

  // Shown: play freezes until the advert closes. Not ready: play goes on.
  void ShowInterstitialAd() override {
    if (interstitialReady) {
      interstitialReady = false;
      ++interstitialsShown;
      Time::setTimeScale(0);
    } else {
      Time::setTimeScale(1);
    }
  }
  // A rewarded advert paying kind `HowAds`: 0 gives 10 coins and raises
  // `RewerdedOk`.
  void ShowRewardedAd(int HowAds);
  // A rewarded interstitial that takes one advert off costume `DressNumber`
  // (0 to 5), never below 0.
  void ShowRewardedInterstitialAdDress(int DressNumber);
  // Loads the next interstitial and rewarded adverts (nothing to load yet).
  void Start_OnLoadInterstitial_RewerdedAds() {}

  void registerMethods(MethodTable& m) override;
  void RewerdedNotYetDelay();
  void DelayDeleteRewerdedYet();
  void ShowDelayButtonTrue();

 private:
  void lockAdButtons();
};

}  // namespace pd
