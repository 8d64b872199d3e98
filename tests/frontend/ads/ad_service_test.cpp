// The advertising service on its own: what each reward kind pays, the
// not-ready paths, and that a shown advert is never shown twice.
#include <gtest/gtest.h>

#include <string>

#include "core/keys/store_keys.h"
#include "frontend/ads/google_admob_controller.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"

namespace pd {
namespace {

using ads::AdKind;

// Each test builds a Service, which starts a headless engine, sets how the advert network answers
// and places one ad controller with three hidden panels. The test then asks the controller for an
// advert, ends it through watch or ads::finish, and reads the result from the stored coins, the
// controller's flags, the panels and the count of load requests. The network's behaviour has to be
// set before the constructor runs its frames, because the controller's first loads happen there.
struct Service {
  HeadlessRunner runner;
  // Taken from runner, so runner has to stay declared above it: members are initialised in the
  // order of their declaration.
  Engine& e = runner.engine();
  ads::AdService& sdk = e.module<ads::AdService>();
  GoogleAdMobController* ads = nullptr;

  explicit Service(bool fills = true) {
    log::setPrintLevel(log::Level::Error);
    // The scale is set through a static call and the kind 3 case ends at 0, so each Service starts
    // again from 1.
    Time::setTimeScale(1);
    for (AdKind k : {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial}) fill(k, fills);
    ads = e.createObject("GoogleAdMobController")->addComponent<GoogleAdMobController>();
    ads->RewerdedNotYet = panel("CoinAdvertNotReady");
    ads->RewerdedNotYetWeeklyOrDaily = panel("GiftAdvertNotReady");
    // Despite its name, this field holds the panel for a costume advert that is not ready.
    ads->rewerdedReady = panel("CostumeAdvertNotReady");
    runner.frames(2);  // started and loaded
  }
  GameObject* panel(const std::string& name) {
    GameObject* g = e.createObject(name);
    g->setActive(false);
    return g;
  }
  // A shown advert stays up until ads::finish or ads::fail.
  void fill(AdKind k, bool fills) {
    ads::AdBehaviour b;
    // 1 lets the loads fill, 0 leaves them empty, which is how the tests reach the not-ready
    // paths.
    b.fillEvery = fills ? 1 : 0;
    b.openSeconds = 0;
    sdk.setBehaviour(k, b);
  }
  // The first frame lets the requested advert come up, and the last one lets the reward reach the
  // controller before the test reads it.
  void watch(AdKind k) {
    runner.frames(1);
    ads::finish(k, true);
    runner.frames(1);
  }
  int money() { return e.store().getInt(keys::moneyPR); }
};

TEST(AdService, EachRewardKindPaysItsOwnAmountAndFlag) {
  struct Case {
    int kind, coins;
    bool ok, daily, weekly;
    float timeScale;
  };
  // The network reports its own amount with every reward; only the kind counts.
  for (Case c : {Case{0, 10, true, false, false, 1}, Case{1, 200, false, true, false, 1},
                 Case{2, 1000, false, false, true, 1}, Case{3, 100, false, false, false, 0},
                 Case{7, 10, false, false, false, 1}}) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    Service s;
    // Starting from 50 tells adding from overwriting: kind 1 has to end at 250, not 200. Kind 7,
    // outside the known kinds, pays 10 like kind 0 but raises no flag.
    s.e.store().setInt(keys::moneyPR, 50);
    s.ads->ShowRewardedAd(c.kind);
    s.watch(AdKind::Rewarded);
    EXPECT_EQ(s.money(), 50 + c.coins);
    EXPECT_EQ(s.ads->RewerdedOk, c.ok);
    EXPECT_EQ(s.ads->RewerdedOkDaily, c.daily);
    EXPECT_EQ(s.ads->RewerdedOkWeekly, c.weekly);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.timeScale);
    s.watch(AdKind::Rewarded);  // nothing on screen: nothing more paid
    EXPECT_EQ(s.money(), 50 + c.coins);
  }
}

TEST(AdService, AnAdvertClosedBeforeItsEndPaysNothing) {
  Service s;
  s.ads->ShowRewardedAd(2);
  s.runner.frames(1);
  // Kind 2 would pay 1000 and raise the weekly flag; false ends the advert without its reward.
  ads::finish(AdKind::Rewarded, false);
  s.runner.frames(1);
  EXPECT_EQ(s.money(), 0);
  EXPECT_FALSE(s.ads->RewerdedOkWeekly);
}

TEST(AdService, WithoutALoadedAdvertItShowsTheMatchingPanelForItsTimeAndReloads) {
  struct Case {
    const char* what;
    void (*ask)(GoogleAdMobController&);
    const char* panel;
    float seconds;
    AdKind reloaded;
  };
  const Case cases[] = {
      {"coin advert", [](GoogleAdMobController& a) { a.ShowRewardedAd(0); }, "CoinAdvertNotReady", 1, AdKind::Rewarded},
      {"daily gift advert", [](GoogleAdMobController& a) { a.ShowRewardedAd(1); }, "GiftAdvertNotReady", 1,
       AdKind::Rewarded},
      {"costume advert", [](GoogleAdMobController& a) { a.ShowRewardedInterstitialAdDress(2); },
       "CostumeAdvertNotReady", 1.5f, AdKind::RewardedInterstitial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Service s(false);
    s.ads->RewerdedOk = s.ads->RewerdedOkDaily = s.ads->RewerdedOkWeekly = true;  // raised earlier, not consumed
    s.e.store().setInt(keys::indexed(keys::DressAds, 2), 3);
    const int requests = s.sdk.loadRequests(c.reloaded);
    c.ask(*s.ads);
    GameObject* panel = s.e.findByName(c.panel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_GT(s.sdk.loadRequests(c.reloaded), requests) << "asked again at once";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "play goes on";
    // The two waits bracket the panel's time: it is still up 0.1 s before the end and gone 0.05 s
    // after it, so at 0.9 s and 1.05 s for a one-second panel.
    s.runner.seconds(c.seconds - 0.1f);
    EXPECT_TRUE(panel->activeSelf());
    s.runner.seconds(0.15f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(s.money(), 0);
    EXPECT_EQ(s.e.store().getInt(keys::indexed(keys::DressAds, 2)), 3);
    if (c.reloaded == AdKind::Rewarded) {
      EXPECT_FALSE(s.ads->RewerdedOk || s.ads->RewerdedOkDaily || s.ads->RewerdedOkWeekly) << "all three cleared";
    }
  }
}

TEST(AdService, AShownAdvertIsSpentSoTheNextRequestTakesTheNotReadyPath) {
  Service s;
  // The advert loaded in the constructor stays ready, so this affects only the loads that come
  // later.
  s.fill(AdKind::Rewarded, false);  // the reload after the reward finds nothing
  s.ads->ShowRewardedAd(0);
  s.watch(AdKind::Rewarded);
  EXPECT_EQ(s.money(), 10);
  EXPECT_FALSE(s.ads->rewardedAd);
  s.ads->ShowRewardedAd(0);
  s.runner.frames(2);
  EXPECT_TRUE(s.e.findByName("CoinAdvertNotReady")->activeSelf());
  EXPECT_FALSE(s.sdk.isShowing(AdKind::Rewarded));
  EXPECT_EQ(s.money(), 10);
}

TEST(AdService, ACostumeRewardLowersItsCounterNeverBelowZeroThenReloadsAfterItsDelay) {
  for (int before : {2, 0}) {
    SCOPED_TRACE("counter " + std::to_string(before));
    Service s;
    const std::string key = keys::indexed(keys::DressAds, 4);
    s.e.store().setInt(key, before);
    s.ads->ShowRewardedInterstitialAdDress(4);
    s.watch(AdKind::RewardedInterstitial);
    EXPECT_EQ(s.e.store().getInt(key), before > 0 ? before - 1 : 0);
    // Counted after the reward, so the load at startup is left out. Nothing new is asked for at
    // 1.4 s, and by 1.55 s the reload has gone out.
    const int requests = s.sdk.loadRequests(AdKind::RewardedInterstitial);
    s.runner.seconds(1.4f);
    EXPECT_EQ(s.sdk.loadRequests(AdKind::RewardedInterstitial), requests);
    s.runner.seconds(0.15f);
    EXPECT_GT(s.sdk.loadRequests(AdKind::RewardedInterstitial), requests);
  }
}

}  // namespace
}  // namespace pd
