// The menu's advert pieces as a person uses them: the coin panel, the
// costume panel's run of adverts, and the consent scene behind the
// settings panel. Every advert ends at the menu's go panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/keys/store_keys.h"
#include "frontend/ads/google_admob_controller.h"
#include "frontend/ads/watch_ads_global.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "platform/ui/events.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tools/autoplay/ui_path.h"

namespace pd {
namespace {

struct Menu {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  SettingsStore& store = e.store();

  Menu() {
    log::setPrintLevel(log::Level::Error);
    registerScenes(e);
  }
  void open() {
    ASSERT_TRUE(runner.load(scene_names::Menu));
    runner.frames(3);  // started, adverts loaded
  }
  bool press(const std::string& path) {
    GameObject* g = findOnScreen(e, path);
    return g && ui::click(*g);
  }
  bool showing(const std::string& path) { return findOnScreen(e, path) != nullptr; }
  int money() { return store.getInt(keys::moneyPR); }
  // Found even when it has hidden itself.
  WatchAdsGlobal& costumePanel() {
    for (const auto& obj : e.objects())
      if (obj->name == "WatchAdsGlobalCostume") return *obj->getComponent<WatchAdsGlobal>();
    ADD_FAILURE() << "no costume panel";
    std::abort();
  }
  GoogleAdMobController& ads() { return *e.findObjectOfType<GoogleAdMobController>(); }
};

TEST(MenuAdverts, TheCoinPanelPaysAHundredOnlyForAWatchedAdvertAndEndsAtTheGoPanel) {
  struct Case {
    const char* setting;
    const char* value;
    int paid;
  };
  for (Case c : {Case{"platform.ads.fill", "always", 100}, Case{"platform.ads.failToShow", "1", 0}}) {
    SCOPED_TRACE(std::string(c.setting) + "=" + c.value);
    Menu m;
    m.store.setString(c.setting, c.value);
    m.store.setInt(keys::moneyPR, 40);
    m.open();
    ASSERT_TRUE(m.press("WatchAdsMoneyButton"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "an advert is on its way";
    m.runner.seconds(1.2f);  // the demo viewer watches for a second
    EXPECT_EQ(m.money(), 40 + c.paid);
    ASSERT_TRUE(m.showing("goPanel/GoButton"));
    m.runner.seconds(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "held until the go button";
    ASSERT_TRUE(m.press("goPanel/GoButton"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(m.showing("goPanel/GoButton"));
  }
}

TEST(MenuAdverts, TheCoinPanelWithoutAnAdvertShowsNotReadyAndLeavesPlayRunning) {
  Menu m;
  m.store.setString("platform.ads.fill", "never");
  m.open();
  ASSERT_TRUE(m.press("WatchAdsMoneyButton"));
  EXPECT_TRUE(m.showing("GiftAdvertNotReady"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  m.runner.seconds(1.1f);
  EXPECT_FALSE(m.showing("GiftAdvertNotReady"));
  EXPECT_EQ(m.money(), 0);
}

TEST(MenuAdverts, TheCostumePanelCountsEachAdvertAndMovesOnToTheNextLockedCostume) {
  Menu m;
  m.store.setInt(keys::DressAdsSelect, 3);  // the wardrobe's counters are filled
  for (int i = 0; i < WatchAdsGlobal::kCostumes; ++i) m.store.setInt(keys::indexed(keys::DressAds, i), i < 2 ? i + 1 : 0);
  m.store.setInt(keys::HowDressEkstra, 9);  // no costume: read as the first
  ads::AdBehaviour upUntilClosed;
  upUntilClosed.openSeconds = 0;
  m.e.module<ads::AdService>().setBehaviour(ads::AdKind::RewardedInterstitial, upUntilClosed);
  m.open();
  WatchAdsGlobal& panel = m.costumePanel();
  auto costumeShown = [&](int i) { return panel.Costumes[static_cast<size_t>(i)]->activeSelf(); };

  // The first show: a run of three (the panel's `_3_`).
  EXPECT_EQ(m.store.getInt(keys::WatchAdsLeft), 3);
  EXPECT_EQ(panel.WatchAdsCountText->text, "3");
  EXPECT_FLOAT_EQ(panel.WatchAdsSlider->value(), 3);
  EXPECT_FLOAT_EQ(panel.WatchAdsSlider->maxValue(), static_cast<float>(panel.CoastAdsCountDress[0]));
  EXPECT_EQ(panel.HowDress, 0);
  EXPECT_TRUE(costumeShown(0));
  EXPECT_FALSE(costumeShown(1));

  // One press: both counters drop before the advert shows, and costume 0 is done.
  ASSERT_TRUE(m.press("WatchAdsObjectButton"));
  EXPECT_EQ(m.store.getInt(keys::WatchAdsLeft), 2);
  EXPECT_EQ(m.store.getInt(keys::indexed(keys::DressAds, 0)), 0);
  EXPECT_EQ(m.store.getString(keys::WATCH_ADS_SHOW), "ADSWATCHING");
  EXPECT_EQ(m.store.getInt(keys::HowDressEkstra), 1);
  EXPECT_TRUE(costumeShown(1));
  EXPECT_FALSE(costumeShown(0));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  m.runner.frames(1);
  ads::finish(ads::AdKind::RewardedInterstitial, true);
  m.runner.frames(1);
  ASSERT_TRUE(m.press("goPanel/GoButton"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);

  // Until a new advert has loaded the button does nothing.
  ASSERT_TRUE(m.press("WatchAdsObjectButton"));
  EXPECT_EQ(m.store.getInt(keys::WatchAdsLeft), 2);

  // A press whose advert cannot show still counts, and never freezes the menu.
  m.ads().Reklamizlendi = true;
  m.ads().rewardedInterstitialAd.reset();
  ASSERT_TRUE(m.press("WatchAdsObjectButton"));
  EXPECT_EQ(m.store.getInt(keys::indexed(keys::DressAds, 1)), 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  m.runner.seconds(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);

  // The last locked costume's last advert: the panel goes away.
  m.ads().Reklamizlendi = true;
  ASSERT_TRUE(m.press("WatchAdsObjectButton"));
  EXPECT_EQ(m.store.getInt(keys::indexed(keys::DressAds, 1)), 0);
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST(MenuAdverts, AllCostumesUnlockedHidesTheCostumePanelAtStart) {
  Menu m;
  m.store.setInt(keys::DressAdsSelect, 3);
  for (int i = 0; i < WatchAdsGlobal::kCostumes; ++i) m.store.setInt(keys::indexed(keys::DressAds, i), 0);
  m.open();
  EXPECT_FALSE(m.costumePanel().gameObject().activeSelf());
  EXPECT_TRUE(m.showing("WatchAdsMoneyButton"));
}

TEST(MenuAdverts, TheConsentSceneOpensFromTheSettingsPanelAndLeadsBack) {
  Menu m;
  m.open();
  ASSERT_TRUE(m.press("SettingsButton"));
  m.runner.frames(1);
  ASSERT_TRUE(m.press("ConsentButton"));
  m.runner.frames(2);
  EXPECT_EQ(m.e.scenes().activeScene().name, scene_names::Consent);
  ASSERT_TRUE(m.showing("ConsentBackButton"));
  ASSERT_TRUE(m.press("ConsentBackButton"));
  m.runner.frames(2);
  EXPECT_EQ(m.e.scenes().activeScene().name, scene_names::Menu);
}

}  // namespace
}  // namespace pd
