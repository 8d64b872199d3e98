#include "frontend/ads/google_admob_controller.h"

#include <string>

#include "core/keys/store_keys.h"
#include "frontend/wardrobe/wardrobe_shop.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/button.h"

namespace pd {

namespace {

constexpr int kCostumes = 6;
constexpr float kNotReadySeconds = 1, kCostumeNotReadySeconds = 1.5f, kButtonsLockedSeconds = 2;

// What a paid rewarded advert of each kind adds to the wallet.
int coinsOf(int kind) {
  switch (kind) {
    case 1: return 200;
    case 2: return 1000;
    case 3: return 100;
    default: return 10;
  }
}

void show(const Ref<GameObject>& panel, bool on) {
  if (panel) panel->setActive(on);
}

}  // namespace

void GoogleAdMobController::registerMethods(MethodTable& m) {
  m.add("RewerdedNotYetDelay", [this] { RewerdedNotYetDelay(); });
  m.add("DelayDeleteRewerdedYet", [this] { DelayDeleteRewerdedYet(); });
  m.add("ShowDelayButtonTrue", [this] { ShowDelayButtonTrue(); });
}

void GoogleAdMobController::lockAdButtons() {
  for (const Ref<Button>& b : GlobalShowAdsButtons)
    if (b) b->setInteractable(false);
  invoke("ShowDelayButtonTrue", kButtonsLockedSeconds);
}

void GoogleAdMobController::ShowDelayButtonTrue() {
  for (const Ref<Button>& b : GlobalShowAdsButtons)
    if (b) b->setInteractable(true);
}

void GoogleAdMobController::ShowRewardedAd(int HowAds) {
  if (!rewardedReady) {
    show(RewerdedNotYet, true);
    invoke("RewerdedNotYetDelay", kNotReadySeconds);
    RewerdedOk = false;
    return;
  }
  rewardedReady = false;
  lockAdButtons();
  // One transaction on the stored wallet, so coins paid meanwhile are kept.
  prefs().addInt(keys::moneyPR, coinsOf(HowAds));
  if (HowAds == 0) RewerdedOk = true;
  if (HowAds == 1) RewerdedOkDaily = true;
  if (HowAds == 2) RewerdedOkWeekly = true;
  if (HowAds == 3) Time::setTimeScale(0);
}

void GoogleAdMobController::ShowRewardedInterstitialAdDress(int DressNumber) {
  if (!rewardedInterstitialReady) {
    show(rewerdedReady, true);
    invoke("DelayDeleteRewerdedYet", kCostumeNotReadySeconds);
    return;
  }
  rewardedInterstitialReady = false;
  if (DressNumber < 0 || DressNumber >= kCostumes) {
    log::warning("ads", "a costume advert for look " + std::to_string(DressNumber) + ", which is no costume; nothing paid");
    return;
  }
  const std::string key = keys::indexed(keys::DressAds, DressNumber);
  if (prefs().getInt(key) != 0) prefs().addInt(key, -1);
  // The advert has closed: both shops redraw their counters.
  refreshBothShops();
}

void GoogleAdMobController::RewerdedNotYetDelay() { show(RewerdedNotYet, false); }

void GoogleAdMobController::DelayDeleteRewerdedYet() { show(rewerdedReady, false); }

}  // namespace pd
