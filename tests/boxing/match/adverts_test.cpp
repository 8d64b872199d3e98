// A full-screen advert during a boxing round: the advert pause broker of
// the first load outlives it, and each load's match controller registers
// with it, so the advert holds the round in play and its close shows this
// load's go panel, whose button plays on.
#include <gtest/gtest.h>

#include "boxing/game_control.h"
#include "core/keys/store_keys.h"
#include "frontend/ads/ads_manager_boxing.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/ads.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

using namespace pd;

TEST(BoxingAdverts, AnAdvertInTheSecondLoadPausesItAndItsCloseShowsThatLoadsGoPanel) {
  log::setPrintLevel(log::Level::Error);
  HeadlessRunner run;
  Engine& e = run.engine();
  registerScenes(e);
  e.store().setInt(keys::inBot, 1);
  ads::AdBehaviour stays;
  stays.openSeconds = 0;  // up until the test closes it
  e.module<ads::AdService>().setBehaviour(ads::AdKind::Interstitial, stays);
  ASSERT_TRUE(run.load(scene_names::Boxing));
  run.seconds(2);
  AdsManagerBoxing* first = e.findObjectOfType<AdsManagerBoxing>();
  ASSERT_TRUE(run.load(scene_names::Boxing));
  run.seconds(2);
  GameControlBoxing* gc = e.findObjectOfType<GameControlBoxing>();
  ASSERT_TRUE(gc && gc->isStarted);
  ASSERT_EQ(e.findObjectsOfType<AdsManagerBoxing>().size(), 1u) << "the newer broker gave way";
  EXPECT_EQ(e.findObjectOfType<AdsManagerBoxing>(), first);
  EXPECT_EQ(first->gamecontrol.get(), gc) << "this load's controller registered";

  ads::AdHandle<ads::InterstitialAd> advert;
  ads::InterstitialAd::load("unit", ads::AdRequest::withKeyword("k"),
                            [&](ads::AdHandle<ads::InterstitialAd> ad, std::optional<ads::AdError>) { advert = ad; });
  run.frames(3);
  ASSERT_TRUE(advert);
  advert->show();
  run.frames(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the advert holds the round";
  Time::setTimeScale(1);
  run.frames(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "and keeps holding it";
  e.module<ads::AdService>().finish(ads::AdKind::Interstitial, false);
  run.frames(2);
  ASSERT_TRUE(gc->goPanel->activeInHierarchy()) << "this load's go panel";
  EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "play waits for the go button";
  ui::click(*gc->goPanel->transform().find("GoButton")->gameObject().getComponent<Button>());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(gc->goPanel->activeInHierarchy());
}
