// The advertising service's test-device set-up and its app-open adverts,
// which only test mode reaches.
#include <string>

#include "frontend/ads/google_admob_controller.h"
#include "platform/ads/ad_behaviour.h"
#include "platform/core/engine.h"
#include "platform/device/clock.h"
#include "platform/diag/log.h"
#include "platform/ui/text.h"

namespace pd {

// Test devices come from testDeviceid, and only its first entry is shown and logged, while the
// request configuration gets the whole list. That configuration is set before initialize() and
// before the app-open request, so both run with the device ids in place.
void GoogleAdMobController::addDevice(const std::string&) {
  if (!TEST_MODE) return;
  ads::MobileAds::setiOSPauseOnBackground(true);
  if (!testDeviceid.empty()) {
    if (testDeviceidtext) testDeviceidtext->text = testDeviceid.front();
    log::info("ads", "test device " + testDeviceid.front());
  }
  ads::RequestConfiguration config;
  config.childDirected = ads::TagForChildDirectedTreatment::Unspecified;
  config.testDeviceIds = testDeviceid;
  ads::MobileAds::setRequestConfiguration(config);
  ads::MobileAds::initialize([](const ads::InitializationStatus&) { ads::MobileAds::runOnMainThread([] {}); });
  ads::MobileAds::appStateChanged().add([this](ads::AppState s) { OnAppStateChanged(s); }, this);
  // Test mode keeps an app-open advert ready for the next foreground.
  RequestAndLoadAppOpenAd();
}

// Each return to the foreground tries to show the held advert; going to the background is only
// logged.
void GoogleAdMobController::OnAppStateChanged(ads::AppState state) {
  log::info("ads", std::string("App State is ") + (state == ads::AppState::Foreground ? "Foreground" : "Background"));
  if (state == ads::AppState::Foreground) ShowAppOpenAd();
}

// The old advert is dropped before the request, so IsAppOpenAdAvailable() is false until an answer
// arrives, and stays false when the load fails.
void GoogleAdMobController::RequestAndLoadAppOpenAd() {
  DestroyAppOpenAd();
  Ref<GoogleAdMobController> self(this);
  ads::AppOpenAd::load(GooglePlay_AppOpenAd_id, ads::ScreenOrientation::Portrait,
                       ads::AdRequest::withKeyword(ads::requestKeyword(prefs())),
                       [self](ads::AdHandle<ads::AppOpenAd> ad, std::optional<ads::AdError> err) {
                         // The answer may come after this component is gone, so the callback holds
                         // a Ref and checks it instead of capturing `this`.
                         GoogleAdMobController* me = self.get();
                         if (!me) return;
                         if (err) log::debug("ads", "app-open load failed: " + err->message);
                         if (!ad) return;
                         me->appOpenAd = ad;
                         // The lifetime counts from the load, not the request: with the default of
                         // 4 hours, an advert loaded at 09:00 is refused from 13:00 on.
                         me->appOpenExpireTime = Clock::now() + me->APPOPEN_TIMEOUT;
                       });
}

bool GoogleAdMobController::IsAppOpenAdAvailable() const {
  // The handle is tested first because canShow() is called through it.
  return appOpenAd && appOpenAd->canShow() && Clock::now() < appOpenExpireTime;
}

void GoogleAdMobController::ShowAppOpenAd() {
  if (IsAppOpenAdAvailable()) appOpenAd->show();
}

void GoogleAdMobController::DestroyAppOpenAd() {
  if (appOpenAd) appOpenAd->destroy();
  appOpenAd.reset();
}

}  // namespace pd
