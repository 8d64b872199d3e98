// The wardrobe as a person uses it in the menu scene: the buttons a press
// can name, and what the store holds after each. Coins and unlocks are
// never lost or charged twice: a purchase needs the whole price and takes
// it once, an advert's reward paid in the same frame is kept, and a costume
// unlocks only after its adverts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/avatar/part_tint.h"
#include "core/keys/store_keys.h"
#include "core/match/match_events.h"
#include "frontend/ads/google_admob_controller.h"
#include "platform/ads/ad_service.h"
#include "platform/audio/audio_source.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/wardrobe/skin_control_main_menu.h"
#include "frontend/wardrobe/wardrobe_shop.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "platform/ui/text.h"
#include "scenes/menu/wardrobe_panel.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/store_writes.h"
#include "tools/autoplay/autoplay_driver.h"
#include "tools/autoplay/ui_path.h"

namespace pd {
namespace {

using Writes = std::vector<std::pair<std::string, int>>;

constexpr int kSkin = 9;  // a skin the tests buy
const int kPrice = kWardrobeCosts[kSkin];

std::string twin(const char* stem, int player) { return stem + std::string(player == 1 ? "P1" : "P2"); }
const char* lookKey(int player) { return player == 1 ? keys::DressNumber : keys::DressNumber2; }
const char* selectedKey(int player) { return player == 1 ? keys::ifSelectDress : keys::ifSelectDress2; }
std::string boughtKey(int player, int look) { return keys::indexed(player == 1 ? keys::SelectDR : keys::SelectDR2, look); }
const char* joystickKey(int player) { return player == 1 ? keys::Player1JoystickP1 : keys::Player2JoystickP2; }

struct Wardrobe {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  SettingsStore& store = e.store();
  testing::StoreWrites writes{store};

  Wardrobe() {
    registerScenes(e);
    // Player 2's wardrobe button shows in two-player mode.
    store.setInt(keys::inbotMainMenu, 1);
  }
  void openMenu() {
    runner.load(scene_names::Menu);
    runner.frames(1);
  }
  bool press(const std::string& path) {
    GameObject* g = findOnScreen(e, path);
    return g && ui::click(*g);
  }
  PlayerDressScript* menu() { return e.findObjectOfType<PlayerDressScript>(); }
  WardrobeShop& shop(int player) {
    GameObject* panel = (player == 1 ? menu()->DressPlayer1Menu : menu()->DressPlayer2Menu).get();
    return *panel->getComponent<WardrobeShop>();
  }
  GoogleAdMobController& ads() { return *e.findObjectOfType<GoogleAdMobController>(); }
  // Whether loads of `kind` fill; a shown advert stays up until the test
  // ends it.
  void fill(ads::AdKind kind, bool fills) {
    ads::AdBehaviour b;
    b.fillEvery = fills ? 1 : 0;
    b.openSeconds = 0;
    e.module<ads::AdService>().setBehaviour(kind, b);
  }
  void loadAdverts() {
    ads().Start_OnLoadInterstitial_RewerdedAds();
    runner.frames(2);
  }
  // The advert on screen is watched to its end; the menu's go panel follows.
  void watch(ads::AdKind kind) {
    runner.frames(1);
    ads::finish(kind, true);
    runner.frames(1);
  }
  void playOn() { ASSERT_TRUE(press("goPanel/GoButton")); }
  bool showing(const std::string& name) { return findOnScreen(e, name) != nullptr; }

  // Opens the player's wardrobe and browses to `look` with the arrows, then
  // lets a frame pass so the buttons follow.
  void browseTo(int player, int look) {
    ASSERT_TRUE(press("DressPlayer" + std::to_string(player) + "Button"));
    const int start = shop(player).DressNumber;
    // The shorter way round.
    const int forward = (look - start + 23) % 23;
    const std::string arrow = twin(forward <= 11 ? "DressRight" : "DressLeft", player);
    for (int i = 0; i < (forward <= 11 ? forward : 23 - forward); ++i) ASSERT_TRUE(press(arrow));
    ASSERT_EQ(shop(player).DressNumber, look);
    runner.frames(1);
  }
};

TEST(Wardrobe, TheFirstRunFillsTheCostumeCountersOnceAndKeepsThePlainLookUntilOneIsChosen) {
  Wardrobe w;
  w.openMenu();
  Writes firstRun{{keys::DressAdsSelect, 3}};
  for (int i = 0; i < 6; ++i) firstRun.emplace_back(keys::indexed(keys::DressAds, i), kWardrobeCosts[static_cast<size_t>(i)]);
  firstRun.emplace_back(keys::DressNumber, 6);
  Writes wardrobeWrites;
  for (const auto& wr : w.writes.ints())
    if (wr.first.rfind("Dress", 0) == 0) wardrobeWrites.push_back(wr);
  firstRun.emplace_back(keys::DressNumber2, 6);
  EXPECT_EQ(wardrobeWrites, firstRun) << "player 1's shop fills the counters, player 2's finds them filled";

  // The wardrobe opens on the first costume, while the stored look stays the plain one.
  ASSERT_TRUE(w.press("DressPlayer1Button"));
  EXPECT_EQ(w.shop(1).DressNumber, 0);
  EXPECT_EQ(w.store.getInt(keys::DressNumber), 6);

  for (int visit : {2, 3}) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    w.store.setInt(keys::indexed(keys::DressAds, 2), 1);  // one costume advert watched meanwhile
    w.writes.clear();
    w.openMenu();
    // The second visit marks the counters seen; no visit refills them.
    EXPECT_EQ(w.store.getInt(keys::DressAdsSelect), 4);
    EXPECT_EQ(w.writes.wrote(keys::DressAdsSelect), visit == 2);
    EXPECT_FALSE(w.writes.wrote(keys::indexed(keys::DressAds, 0)));
    EXPECT_EQ(w.shop(1).costDress[2], 1) << "the shop reads the stored counter";
    EXPECT_EQ(w.store.getInt(keys::DressNumber), 6);
  }
}

TEST(Wardrobe, BuyingNeedsTheWholePriceAndTakesItOnce) {
  for (int player : {1, 2}) {
    SCOPED_TRACE("player " + std::to_string(player));
    Wardrobe w;
    w.store.setInt(keys::moneyPR, kPrice - 1);
    w.openMenu();
    w.browseTo(player, kSkin);
    EXPECT_EQ(w.shop(player).costDresstextCost->text, std::to_string(kPrice));

    // One coin short: the no-money panel for a second, nothing stored.
    w.writes.clear();
    ASSERT_TRUE(w.press(twin("Buy", player)));
    EXPECT_TRUE(w.writes.all().empty());
    EXPECT_TRUE(w.showing(twin("NoMoney", player)));
    w.runner.seconds(0.9f);
    EXPECT_TRUE(w.showing(twin("NoMoney", player)));
    w.runner.seconds(0.15f);
    EXPECT_FALSE(w.showing(twin("NoMoney", player)));
    EXPECT_TRUE(w.writes.all().empty());
    EXPECT_TRUE(w.showing(twin("Buy", player)));

    // With exactly the price: the wallet is empty and the skin owned, once.
    w.store.addInt(keys::moneyPR, 1);
    w.writes.clear();
    ASSERT_TRUE(w.press(twin("Buy", player)));
    EXPECT_EQ(w.writes.ints(), (Writes{{keys::moneyPR, 0}, {boughtKey(player, kSkin), 1}}));
    EXPECT_FALSE(w.showing(twin("Buy", player)));
    EXPECT_TRUE(w.showing(twin("Select", player)));
    w.store.setInt(keys::moneyPR, 5000);
    w.writes.clear();
    w.shop(player).BuyDress();  // as a second press would, had the button stayed
    w.runner.frames(2);
    EXPECT_FALSE(w.showing(twin("Buy", player))) << "an owned skin is not for sale";
    EXPECT_FALSE(w.writes.wrote(keys::moneyPR));

    // Selecting stores the look; a skin leaves the joystick alone.
    w.store.setInt(joystickKey(player), 2);
    w.writes.clear();
    ASSERT_TRUE(w.press(twin("Select", player)));
    EXPECT_EQ(w.writes.ints(), (Writes{{selectedKey(player), 1}, {lookKey(player), kSkin}}));
    // The character wears it: its body's views show the skin's colour.
    WardrobeShop& shop = w.shop(player);
    EXPECT_EQ(partTintOf(*shop.baseMesh)->shown(), shop.skinMaterials[kSkin]->color);
  }
}

TEST(Wardrobe, BrowsingWrapsRoundBothWays) {
  Wardrobe w;
  w.openMenu();
  ASSERT_TRUE(w.press("DressPlayer1Button"));
  ASSERT_EQ(w.shop(1).DressNumber, 0);
  ASSERT_TRUE(w.press("DressLeftP1"));
  EXPECT_EQ(w.shop(1).DressNumber, 22);
  EXPECT_EQ(w.shop(1).costDresstextCost->text, std::to_string(kWardrobeCosts[22]));
  ASSERT_TRUE(w.press("DressRightP1"));
  EXPECT_EQ(w.shop(1).DressNumber, 0);
}

TEST(Wardrobe, TheButtonsFollowTheLookAndWhetherItIsOwnedOrUnlocked) {
  struct Case {
    const char* name;
    int look;
    bool select, buy, rewarded;
  };
  // Skin 10 is bought and costume 2 unlocked (see below); skin 12 and costume 3 are not.
  const Case cases[] = {
      {"plain look", 6, true, false, false},         {"skin for sale", 12, false, true, false},
      {"bought skin", 10, true, false, false},       {"locked costume", 3, false, false, true},
      {"unlocked costume", 2, true, false, false},
  };
  for (int player : {1, 2}) {
    Wardrobe w;
    w.store.setInt(boughtKey(player, 10), 1);
    w.openMenu();
    w.store.setInt(keys::indexed(keys::DressAds, 2), 0);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", player " + std::to_string(player));
      w.browseTo(player, c.look);
      EXPECT_EQ(w.showing(twin("Select", player)), c.select);
      EXPECT_EQ(w.showing(twin("Buy", player)), c.buy);
      EXPECT_EQ(w.showing(twin("Rewarded", player)), c.rewarded);
      WardrobeShop& shop = w.shop(player);
      EXPECT_EQ(shop.costDresstextCost->text, std::to_string(kWardrobeCosts[static_cast<size_t>(c.look)]));
      if (c.rewarded) {
        EXPECT_EQ(shop.rewardedText->text, std::to_string(w.store.getInt(keys::indexed(keys::DressAds, c.look))));
      }
      ASSERT_TRUE(w.press("DressBackButton" + std::to_string(player)));
    }
  }
}

TEST(Wardrobe, SelectingACostumeOrThePlainLookBringsItsJoystickSkin) {
  struct Case {
    int look;
    int joystick;  // stored after the select; 2 was stored before
  };
  for (const Case& c : {Case{3, 4}, Case{6, 7}, Case{10, 2}}) {
    for (int player : {1, 2}) {
      SCOPED_TRACE("look " + std::to_string(c.look) + ", player " + std::to_string(player));
      Wardrobe w;
      w.store.setInt(boughtKey(player, 10), 1);
      w.store.setInt(joystickKey(player), 2);
      w.openMenu();
      w.store.setInt(keys::indexed(keys::DressAds, 3), 0);
      w.browseTo(player, c.look);
      ASSERT_TRUE(w.press(twin("Select", player)));
      EXPECT_EQ(w.store.getInt(joystickKey(player)), c.joystick);
      EXPECT_EQ(w.store.getInt(lookKey(player)), c.look);
    }
  }
}

TEST(Wardrobe, ACoinAdvertPaidInTheFrameOfAPurchaseIsKept) {
  Wardrobe w;
  w.store.setInt(keys::moneyPR, 300);
  w.openMenu();
  w.browseTo(1, kSkin);
  w.fill(ads::AdKind::Rewarded, true);
  w.loadAdverts();
  ASSERT_TRUE(w.press("CoinsP1"));
  w.runner.frames(1);
  // The purchase happens while the advert's reward is on its way.
  ads::finish(ads::AdKind::Rewarded, true);
  ASSERT_TRUE(w.press("BuyP1"));
  w.fill(ads::AdKind::Rewarded, false);  // the reload after the reward finds none
  w.runner.frames(1);
  EXPECT_EQ(w.store.getInt(keys::moneyPR), 300 + 10 - kPrice);
  EXPECT_EQ(w.store.getInt(boughtKey(1, kSkin)), 1);

  // The shop shows the reward: coins fly, and the advert buttons rest.
  w.runner.frames(1);
  EXPECT_TRUE(w.showing("CoinParticlesP1"));
  EXPECT_FALSE(w.ads().RewerdedOk) << "consumed";
  Button* coins = findOnScreen(w.e, "CoinsP1")->getComponent<Button>();
  EXPECT_FALSE(coins->isInteractable());
  w.playOn();
  w.runner.seconds(2.05f);
  EXPECT_TRUE(coins->isInteractable());
  w.runner.seconds(2.4f);
  EXPECT_FALSE(w.showing("CoinParticlesP1"));

  // No advert ready: the not-ready panel for a second, no coins.
  ASSERT_TRUE(w.press("CoinsP1"));
  EXPECT_TRUE(w.showing("CoinAdvertNotReady"));
  w.runner.seconds(1.05f);
  EXPECT_FALSE(w.showing("CoinAdvertNotReady"));
  EXPECT_EQ(w.store.getInt(keys::moneyPR), 300 + 10 - kPrice);

  // Player 2's coin button pays at once, on top of what is stored.
  ASSERT_TRUE(w.press("DressBackButton1"));
  ASSERT_TRUE(w.press("DressPlayer2Button"));
  w.store.addInt(keys::moneyPR, 50);  // a gift meanwhile
  ASSERT_TRUE(w.press("CoinsP2"));
  EXPECT_EQ(w.store.getInt(keys::moneyPR), 300 + 10 - kPrice + 50 + 10);
}

TEST(Wardrobe, ACostumeUnlocksAfterItsAdvertsAndANotReadyAdvertShowsItsPanel) {
  constexpr int kBear = 1;
  const int adverts = kWardrobeCosts[kBear];
  Wardrobe w;
  w.fill(ads::AdKind::RewardedInterstitial, false);
  w.openMenu();
  w.browseTo(1, kBear);
  const std::string counter = keys::indexed(keys::DressAds, kBear);

  ASSERT_TRUE(w.press("RewardedP1"));
  EXPECT_TRUE(w.showing("CostumeAdvertNotReady"));
  w.runner.seconds(1.4f);
  EXPECT_TRUE(w.showing("CostumeAdvertNotReady"));
  w.runner.seconds(0.15f);
  EXPECT_FALSE(w.showing("CostumeAdvertNotReady"));
  EXPECT_EQ(w.store.getInt(counter), adverts);

  w.fill(ads::AdKind::RewardedInterstitial, true);
  for (int left = adverts - 1; left >= 0; --left) {
    SCOPED_TRACE(std::to_string(left) + " left");
    w.loadAdverts();
    ASSERT_TRUE(w.press("RewardedP1"));
    w.watch(ads::AdKind::RewardedInterstitial);
    EXPECT_EQ(w.store.getInt(counter), left);
    w.playOn();
    w.runner.frames(1);
    EXPECT_EQ(w.showing("RewardedP1"), left > 0);
    EXPECT_EQ(w.showing("SelectP1"), left == 0);
    if (left > 0) {
      EXPECT_EQ(w.shop(1).rewardedText->text, std::to_string(left)) << "redrawn after the advert";
    }
  }
  // Shown unlocked, the costume rings the till; it starts again only once it has ended.
  w.store.setInt(keys::whatMusic, 1);
  AudioSource& till = *w.shop(1).CashChrtySound;
  w.runner.seconds(till.clip->length * 0.9f);
  EXPECT_EQ(till.playCount(), 1);
  w.runner.seconds(till.clip->length * 0.2f);
  EXPECT_EQ(till.playCount(), 2);

  // A reward for an unlocked costume keeps it at 0.
  w.loadAdverts();
  w.ads().ShowRewardedInterstitialAdDress(kBear);
  w.watch(ads::AdKind::RewardedInterstitial);
  EXPECT_EQ(w.store.getInt(counter), 0);
  ASSERT_TRUE(w.press("SelectP1"));
  EXPECT_EQ(w.store.getInt(keys::DressNumber), kBear);
  EXPECT_EQ(w.store.getInt(keys::Player1JoystickP1), kBear + 1);
}

TEST(Wardrobe, StoredLooksOutsideTheRangeReadAsThePlainLook) {
  Wardrobe w;
  w.store.setInt(keys::ifSelectDress, 1);
  w.store.setInt(keys::DressNumber, 40);
  w.store.setInt(keys::ifSelectDress2, 1);
  w.store.setInt(keys::DressNumber2, -3);
  w.writes.clear();
  log::clearRecorded();
  w.openMenu();
  for (int player : {1, 2}) {
    SCOPED_TRACE("player " + std::to_string(player));
    EXPECT_EQ(w.shop(player).DressNumber, 6);
    EXPECT_EQ(log::countContaining(std::string("\"") + lookKey(player) + "\""), 1);
    EXPECT_FALSE(w.writes.wrote(lookKey(player))) << "the stored value is left as it is";
    WardrobeShop& shop = w.shop(player);
    EXPECT_EQ(partTintOf(*shop.baseMesh)->shown(), shop.skinMaterials[6]->color);
  }
}

TEST(Wardrobe, AMatchStartedAfterTheWardrobeKeepsTheLookAndTheSkin) {
  Wardrobe w;
  w.store.setInt(keys::inbotMainMenu, 0);
  w.store.setInt(keys::moneyPR, 500);
  w.openMenu();
  w.browseTo(1, kSkin);
  ASSERT_TRUE(w.press("BuyP1"));
  ASSERT_TRUE(w.press("SelectP1"));
  ASSERT_TRUE(w.press("DressBackButton1"));
  ASSERT_TRUE(w.press("PlayButton"));
  const int wallet = w.store.getInt(keys::moneyPR);
  ASSERT_EQ(wallet, 500 - kPrice);

  // The scripted player plays the hammer match the menu starts.
  AutoplayDriver driver(w.e, AutoplayOptions{});
  int ended = 0;
  MatchEvents::Subscription listening = w.e.module<MatchEvents>().subscribe({{}, [&](const MatchEnded&) { ++ended; }});
  ASSERT_TRUE(w.runner.until(
      [&] {
        driver.afterFrame(ended);
        return ended > 0;
      },
      900));
  EXPECT_EQ(w.e.scenes().activeScene().name, scene_names::Game);
  EXPECT_EQ(w.store.getInt(keys::DressNumber), kSkin);
  EXPECT_EQ(w.store.getInt(boughtKey(1, kSkin)), 1);
  EXPECT_GE(w.store.getInt(keys::moneyPR), wallet) << "the match only pays";
}

TEST(Wardrobe, TheDecorFigureWearsOneOfItsSkinsAndAtMostOneHat) {
  for (uint64_t seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Wardrobe w;
    w.e.random().seed(seed);
    w.openMenu();
    auto* decor = w.e.findObjectOfType<SkinControlMainMenu>();
    ASSERT_NE(decor, nullptr);
    ASSERT_LT(decor->whatSkin, static_cast<int>(decor->skinMaterials.size()));
    ASSERT_LT(decor->Whathat, static_cast<int>(decor->hats.size()));
    EXPECT_EQ(partTintOf(*decor->baseMesh)->shown(), decor->skinMaterials[static_cast<size_t>(decor->whatSkin)]->color);
    int shown = 0;
    for (const Ref<GameObject>& hat : decor->hats) shown += hat && hat->activeSelf();
    EXPECT_EQ(shown, decor->hats[static_cast<size_t>(decor->Whathat)] ? 1 : 0);
  }
}

}  // namespace
}  // namespace pd
