#pragma once
// The advertising service as the match controller sees it; loading and
// showing real adverts come with the advertising service. Until then an
// interstitial counts as ready only when `interstitialReady` is set.
#include "core/links/front_end_links.h"
#include "platform/core/component.h"
#include "platform/time/time.h"

namespace pd {

class GoogleAdMobController : public ComponentOf<GoogleAdMobController, InterstitialLink> {
 public:
  bool interstitialReady = false;
  int interstitialsShown = 0;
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
};

}  // namespace pd
