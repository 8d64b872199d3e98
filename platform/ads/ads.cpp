// Static SDK entry points over the current engine's AdService.
#include "platform/ads/ad_service.h"
#include "platform/ads/ads.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd::ads {

namespace {

// Looked up afresh on each call rather than cached, so a call reaches whichever engine is current
// at that moment.
AdService& service() { return Engine::current().module<AdService>(); }

// Bridges the typed load calls to the service's untyped one: the service gets a factory that makes
// a T and a completion that turns the base pointer back into a typed handle.
template <class T>
void loadKind(AdKind kind, const std::string& unitId, LoadCallback<T> done) {
  if (!done) return;
  service().load(
      kind, unitId, [kind, unitId] { return std::make_shared<T>(kind, unitId); },
      [done = std::move(done)](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> err) {
        // The downcast relies on the service handing back what the factory above made. A null
        // advert stays null and gives a handle that reads as false.
        done(AdHandle<T>(std::static_pointer_cast<T>(ad)), std::move(err));
      });
}

}  // namespace

void FullScreenAd::showWithReward(std::function<void(const Reward&)> onReward, Component* owner) {
  // Held by the service while on screen, so a dropped handle does not end it.
  auto self = weak_from_this().lock();
  // The weak pointer is set only when a shared_ptr owns the advert, so one built on the stack
  // stops here instead of reaching the service.
  if (!self) {
    log::error("ads", "show on an advert the SDK did not load");
    return;
  }
  service().show(self, std::move(onReward), owner);
}

void InterstitialAd::load(const std::string& unitId, const AdRequest&, LoadCallback<InterstitialAd> done) {
  loadKind<InterstitialAd>(AdKind::Interstitial, unitId, std::move(done));
}
void RewardedAd::load(const std::string& unitId, const AdRequest&, LoadCallback<RewardedAd> done) {
  loadKind<RewardedAd>(AdKind::Rewarded, unitId, std::move(done));
}
void RewardedInterstitialAd::load(const std::string& unitId, const AdRequest&,
                                  LoadCallback<RewardedInterstitialAd> done) {
  loadKind<RewardedInterstitialAd>(AdKind::RewardedInterstitial, unitId, std::move(done));
}
// Orientation and request are accepted for the signature only; neither reaches the service.
void AppOpenAd::load(const std::string& unitId, ScreenOrientation, const AdRequest&, LoadCallback<AppOpenAd> done) {
  loadKind<AppOpenAd>(AdKind::AppOpen, unitId, std::move(done));
}

std::shared_ptr<BannerView> BannerView::create(const std::string& unitId, AdSize size, AdPosition pos) {
  return std::make_shared<BannerView>(unitId, size, pos);
}

void BannerView::load(const AdRequest&) {
  if (destroyed_) {
    log::warning("ads", "load on a destroyed banner ignored");
    return;
  }
  auto self = weak_from_this().lock();
  // The service takes the banner by shared pointer, which exists only for one made through shared
  // ownership, as create does.
  if (!self) {
    log::error("ads", "load on a banner not made by BannerView::create");
    return;
  }
  service().loadBanner(self);
}

void MobileAds::initialize(std::function<void(const InitializationStatus&)> done) {
  ++service().initializeCalls;
  // Posted rather than called here, so initialize returns before `done` runs.
  if (done) service().post([done = std::move(done)] { done(InitializationStatus{}); });
}
// Clamped to 0..1: -0.5 is stored as 0 and 1.7 as 1.
void MobileAds::setAppVolume(float v) { service().appVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }
void MobileAds::setAppMuted(bool muted) { service().appMuted = muted; }
void MobileAds::setRequestConfiguration(const RequestConfiguration& c) { service().requestConfiguration = c; }
void MobileAds::setiOSPauseOnBackground(bool on) { service().iOSPauseOnBackground = on; }
void MobileAds::openAdInspector(std::function<void(std::optional<AdError>)> done) {
  if (done) service().post([done = std::move(done)] { done(AdError{"the advert inspector is not available"}); });
}
void MobileAds::runOnMainThread(std::function<void()> fn) {
  if (fn) service().post(std::move(fn));
}
AdEvent<AppState>& MobileAds::appStateChanged() { return service().appStateChanged; }

void finish(AdKind kind, bool rewarded) { service().finish(kind, rewarded); }
void fail(AdKind kind) { service().fail(kind); }
void click(AdKind kind) { service().click(kind); }
void setAppState(AppState s) {
  // The state is captured by value and fired from the posted task, so listeners do not run inside
  // the caller's stack.
  service().post([s] { service().appStateChanged.fire(s); });
}

}  // namespace pd::ads
