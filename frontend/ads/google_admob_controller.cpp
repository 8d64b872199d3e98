/*
 * Loads four kinds of advert, shows them on request and writes their rewards to the settings
 * store. start() requests the kinds that are switched on, and the answers store handles that the
 * show methods test. Without a usable handle a show method requests a new load instead, and some
 * also raise a panel that a delayed call hides. Rewards are paid only from the callback given to
 * show(), after which the adverts are loaded again.
 */
#include "frontend/ads/google_admob_controller.h"

#include <string>

#include "core/keys/store_keys.h"
#include "core/match/scene_names.h"
#include "frontend/menu/menu_refs.h"
#include "frontend/wardrobe/wardrobe_shop.h"
#include "platform/ads/ad_behaviour.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"

namespace pd {

namespace {

// Looks 0 to 5 are accepted as costumes.
constexpr int kCostumes = 6;
// Delays in seconds for invoke(): how long the not-ready panels stay up, then how long the advert
// buttons stay locked.
constexpr float kNotReadySeconds = 1, kCostumeNotReadySeconds = 1.5f, kButtonsLockedSeconds = 2;
constexpr float kAfterInterstitial = 0.5f, kAfterCostume = 1.5f, kAfterPanelCostume = 1;
constexpr float kAdvertVolume = 0.3f;

void show(const Ref<GameObject>& panel, bool on) {
  if (panel) panel->setActive(on);
}

// An id that is already set stays; only an empty one is filled from the settings.
void fillUnit(std::string& id, const SettingsStore& s, ads::AdKind kind) {
  if (id.empty()) id = ads::unitId(s, kind);
}

void diagnostic(const char* kind, const std::optional<ads::AdError>& err) {
  if (err) log::debug("ads", std::string(kind) + " load failed: " + err->message);
}

// Load answers may come after this scene has gone; they then do nothing.
template <class Fn>
auto whileAlive(GoogleAdMobController* self, Fn fn) {
  // The wrapped functions capture a raw `this`, so the reference has to be tested before each
  // call.
  return [ref = Ref<GoogleAdMobController>(self), fn](auto&&... args) {
    if (ref) fn(std::forward<decltype(args)>(args)...);
  };
}

ads::AdRequest request(const SettingsStore& s) { return ads::AdRequest::withKeyword(ads::requestKeyword(s)); }

}  // namespace

// Kind 0 has no case of its own and pays the default 10, as does any number not listed.
int rewardCoins(int HowAds) {
  switch (HowAds) {
    case 1: return 200;
    case 2: return 1000;
    case 3: return 100;
    default: return 10;
  }
}

void GoogleAdMobController::registerMethods(MethodTable& m) {
  // invoke() finds its target by these strings, so a name used there must stay the same here.
  m.add("DelayAds", [this] { DelayAds(); });
  m.add("RewerdedNotYetDelay", [this] { RewerdedNotYetDelay(); });
  m.add("DelayDeleteRewerdedYet", [this] { DelayDeleteRewerdedYet(); });
  m.add("ShowDelayButtonTrue", [this] { ShowDelayButtonTrue(); });
  m.add("LoadUmpScene", [this] { LoadUmpScene(); });
  m.add("OpenAdInspector", [this] { OpenAdInspector(); });
  m.add("addDevice", [this] { addDevice(""); });
  menu::addIntMethod(m, "ShowRewardedAd", [this](int kind) { ShowRewardedAd(kind); });
}

void GoogleAdMobController::awake() {
  const SettingsStore& s = prefs();
  fillUnit(GooglePlay_BannerAd_id, s, ads::AdKind::Banner);
  fillUnit(GooglePlay_InterstitialAd_id, s, ads::AdKind::Interstitial);
  fillUnit(GooglePlay_RewardedAd_id, s, ads::AdKind::Rewarded);
  fillUnit(GooglePlay_RewardedInterstitialAd_id, s, ads::AdKind::RewardedInterstitial);
  fillUnit(GooglePlay_AppOpenAd_id, s, ads::AdKind::AppOpen);
  if (testDeviceid.empty())
    testDeviceid = {s.getString("platform.ads.testDevice1", "sim-test-device-1"),
                    s.getString("platform.ads.testDevice2", "sim-test-device-2")};
}

void GoogleAdMobController::start() {
  Start_OnLoadInterstitial_RewerdedAds();
  // The lower-case switches are never written, so adverts play at 0.3.
  const SettingsStore& s = prefs();
  if (s.getInt(keys::whatmusic, 0) == 1 && s.getInt(keys::whatsound, 0) == 1) ads::MobileAds::setAppMuted(true);
  ads::MobileAds::setAppVolume(kAdvertVolume);
}

// ---- Loading ----

void GoogleAdMobController::Start_OnLoadInterstitial_RewerdedAds() {
  // This runs at the start and again after rewards and misses. It requests every kind that is
  // switched on, not just the one that was used.
  if (Banner) loadBanner();
  if (Interstitial) loadInterstitial();
  if (Rewarded) loadRewarded();
  if (Rewarded_Interstitial) loadRewardedInterstitial();
}

void GoogleAdMobController::loadBanner() {
  // Remove the old banner first, since create() makes a new view on each load.
  DestroyBannerAd();
  bannerView = ads::BannerView::create(GooglePlay_BannerAd_id, ads::AdSize::Standard, ads::AdPosition::Top);
  bannerView->loadedEvent.add([] { log::debug("ads", "banner loaded"); }, this);
  bannerView->loadFailed.add([](const ads::AdError& e) { log::debug("ads", "banner failed: " + e.message); }, this);
  bannerView->impression.add([] { log::debug("ads", "banner impression"); }, this);
  bannerView->clicked.add([] { log::debug("ads", "banner clicked"); }, this);
  bannerView->opened.add([] { log::debug("ads", "banner opened"); }, this);
  bannerView->closed.add([] { log::debug("ads", "banner closed"); }, this);
  bannerView->paid.add([](const ads::AdValue&) { log::debug("ads", "banner paid"); }, this);
  // Request only after the handlers are attached, so that even an immediate answer is logged.
  bannerView->load(request(prefs()));
}

void GoogleAdMobController::loadInterstitial() {
  // The old advert goes before the new one is requested, so interstitialAd is empty until an
  // answer brings a handle.
  DestroyInterstitialAd();
  ads::InterstitialAd::load(
      GooglePlay_InterstitialAd_id, request(prefs()),
      whileAlive(this, [this](ads::AdHandle<ads::InterstitialAd> ad, std::optional<ads::AdError> err) {
        diagnostic("interstitial", err);
        if (!ad) return;
        interstitialAd = ad;
        ad->failedToShow.add([](const ads::AdError& e) { log::debug("ads", "interstitial: " + e.message); }, this);
        ad->closed.add([] { ads::MobileAds::initialize(nullptr); }, this);
      }));
}

void GoogleAdMobController::loadRewarded() {
  // Unlike the interstitial, the previous handle is kept until a new one arrives, so a failed load
  // leaves it in place.
  ads::RewardedAd::load(GooglePlay_RewardedAd_id, request(prefs()),
                        whileAlive(this, [this](ads::AdHandle<ads::RewardedAd> ad, std::optional<ads::AdError> err) {
                          diagnostic("rewarded", err);
                          if (!ad) return;
                          rewardedAd = ad;
                          ad->closed.add([] { ads::MobileAds::initialize(nullptr); }, this);
                        }));
}

void GoogleAdMobController::loadRewardedInterstitial() {
  ads::RewardedInterstitialAd::load(
      GooglePlay_RewardedInterstitialAd_id, request(prefs()),
      whileAlive(this, [this](ads::AdHandle<ads::RewardedInterstitialAd> ad, std::optional<ads::AdError> err) {
        diagnostic("rewarded interstitial", err);
        if (!ad) return;
        Reklamizlendi = true;
        rewardedInterstitialAd = ad;
        ad->closed.add(
            [] {
              // Both shops redraw their costume counters.
              refreshBothShops();
              ads::MobileAds::initialize(nullptr);
            },
            this);
      }));
}

// ---- Showing ----

void GoogleAdMobController::ShowInterstitialAd() {
  // A handle alone is not enough here: the advert must also report that it can be shown.
  if (interstitialAd && interstitialAd->canShow()) {
    ads::MobileAds::initialize(nullptr);
    interstitialAd->show();
    Time::setTimeScale(0);
    // Scaled: the reload waits until play runs again.
    invoke("DelayAds", kAfterInterstitial);
    return;
  }
  // With nothing to show, time is set running and a load is requested for a later attempt.
  Time::setTimeScale(1);
  Start_OnLoadInterstitial_RewerdedAds();
}

void GoogleAdMobController::ShowRewardedAd(int HowAds) {
  if (!rewardedAd) {
    // Kind 0 has its own not-ready panel; all other kinds share the second one.
    show(HowAds == 0 ? RewerdedNotYet : RewerdedNotYetWeeklyOrDaily, true);
    Start_OnLoadInterstitial_RewerdedAds();
    invoke("RewerdedNotYetDelay", kNotReadySeconds);
    // Clear the flags of earlier rewards, so that none still reads as paid after this miss.
    RewerdedOk = RewerdedOkDaily = RewerdedOkWeekly = false;
    return;
  }
  ads::MobileAds::initialize(nullptr);
  // The kind travels with the callback, so coins are paid when the reward is reported and not when
  // the advert opens.
  rewardedAd->show([this, HowAds](const ads::Reward&) { payReward(HowAds); }, this);
}

// The SDK's reward amount is ignored: the kind alone decides.
void GoogleAdMobController::payReward(int HowAds) {
  // Lock the advert buttons for two seconds while the reward is booked and new adverts are
  // requested.
  ShowDelayAdsGlobalButtonFalse();
  // One transaction on the stored wallet, so coins paid meanwhile are kept.
  prefs().addInt(keys::moneyPR, rewardCoins(HowAds));
  // Kinds 0 to 2 each raise their own flag. Kind 1, for example, adds 200 coins and sets
  // RewerdedOkDaily.
  switch (HowAds) {
    case 0: RewerdedOk = true; break;
    case 1: RewerdedOkDaily = true; break;
    case 2: RewerdedOkWeekly = true; break;
    // Time stands still after this kind, so the scaled delay that unlocks the buttons waits until
    // play runs again.
    case 3: Time::setTimeScale(0); break;
    default: break;
  }
  Start_OnLoadInterstitial_RewerdedAds();
}

void GoogleAdMobController::ShowRewardedInterstitialAdDress(int DressNumber) {
  if (!rewardedInterstitialAd) {
    show(rewerdedReady, true);
    invoke("DelayDeleteRewerdedYet", kCostumeNotReadySeconds);
    Start_OnLoadInterstitial_RewerdedAds();
    return;
  }
  rewardedInterstitialAd->show(
      [this, DressNumber](const ads::Reward&) {
        // Check the range before building the key, so a wrong number changes no stored counter.
        if (DressNumber < 0 || DressNumber >= kCostumes) {
          log::warning("ads", "a costume advert for look " + std::to_string(DressNumber) + ", which is no costume");
        } else {
          const std::string key = keys::indexed(keys::DressAds, DressNumber);
          // Each reward takes one off the stored count, which stops at zero: 2 becomes 1, and 0
          // stays 0.
          if (prefs().getInt(key) > 0) prefs().addInt(key, -1);
        }
        // This is outside the range check, so the delayed call follows a refused number too.
        invoke("DelayAds", kAfterCostume);
      },
      this);
}

bool GoogleAdMobController::ShowRewardedEkstraKostum() {
  if (!rewardedInterstitialAd) {
    Start_OnLoadInterstitial_RewerdedAds();
    return false;
  }
  // The panel counts the advert itself; its reward only reloads.
  rewardedInterstitialAd->show([this](const ads::Reward&) { invoke("DelayAds", kAfterPanelCostume); }, this);
  // True means that the advert was asked to show, not that its reward was earned.
  return true;
}

void GoogleAdMobController::ShowRewardedInterstitialAd() {
  // A miss raises no panel here; it only requests new adverts.
  if (!rewardedInterstitialAd) {
    Start_OnLoadInterstitial_RewerdedAds();
    return;
  }
  rewardedInterstitialAd->show([this](const ads::Reward&) { Start_OnLoadInterstitial_RewerdedAds(); }, this);
}

// ---- Panels and buttons ----

void GoogleAdMobController::ShowDelayAdsGlobalButtonFalse() {
  for (const Ref<Button>& b : GlobalShowAdsButtons)
    if (b) b->setInteractable(false);
  // The buttons come back by this delayed call, whatever becomes of the loads requested meanwhile.
  invoke("ShowDelayButtonTrue", kButtonsLockedSeconds);
}

void GoogleAdMobController::ShowDelayButtonTrue() {
  for (const Ref<Button>& b : GlobalShowAdsButtons)
    if (b) b->setInteractable(true);
}

void GoogleAdMobController::RewerdedNotYetDelay() {
  // Hide both panels, since the delayed call does not carry the kind that raised one.
  show(RewerdedNotYet, false);
  show(RewerdedNotYetWeeklyOrDaily, false);
}

void GoogleAdMobController::DelayDeleteRewerdedYet() { show(rewerdedReady, false); }

void GoogleAdMobController::LoadUmpScene() { engine().scenes().loadScene(scene_names::Consent); }

void GoogleAdMobController::OpenAdInspector() {
  // The callback captures nothing, so it does not depend on this component still being there.
  ads::MobileAds::openAdInspector([](std::optional<ads::AdError> err) {
    log::debug("ads", err ? "advert inspector: " + err->message : std::string("advert inspector closed"));
  });
}

void GoogleAdMobController::DestroyBannerAd() {
  // Destroy the view before dropping the handle, which is the way to reach it. With no banner this
  // does nothing, so the first load can call it too.
  if (bannerView) bannerView->destroy();
  bannerView.reset();
}

void GoogleAdMobController::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->destroy();
  // From here ShowInterstitialAd() takes its reload branch until a load brings a new handle.
  interstitialAd.reset();
}

}  // namespace pd
