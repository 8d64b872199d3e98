// The five hammer pickups in a real hammer round: each is placed by the
// field (the set shows three, crates release two), comes with one kind,
// and player 1's spinning hammer takes it with its effect.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/keys/store_keys.h"
#include "core/avatar/player_settings.h"
#include "core/crates/bonus_box_control.h"
#include "core/hammer/bonus_control.h"
#include "core/hammer/bullet_control.h"
#include "core/hammer/collision_control.h"
#include "core/hammer/hammer_set.h"
#include "core/match/game_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/canvas.h"
#include "platform/ui/effects.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd {
namespace {

int kinds(const bonusControl& b) {
  return b.biggerBonus + b.smallerBonus + b.fireBonus + b.twohammerBonus + b.coin;
}

// A two-player hammer round nobody steers: both avatars spin where they
// start, so only player 1's hammer reaches what is put in its sweep.
struct HammerRound {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameControl* gc = nullptr;
  HammerSet* set = nullptr;

  HammerRound() {
    registerScenes(e);
    e.store().setInt(keys::whatGame, 1);
    e.store().setInt(keys::inBot, 0);
    runner.load(scene_names::Game);
    runner.frames(1);
    gc = e.findObjectOfType<GameControl>();
    set = e.findObjectOfType<HammerSet>();
  }
  PlayerSettings& player1() { return *gc->playerSettingsHammer1; }
  CollisionControl& hammer1() { return *hammerRulesOf(player1()); }
  // A spot on the circle player 1's hammer head sweeps, on the ground.
  Vec3 inSweep() const {
    const Vec3 root = gc->playerSettingsHammer1->rootTransform->position();
    return Vec3(root.x + 1.45f, 0, root.z);
  }
  // Every crate of the field, shown or not.
  std::vector<BonusBoxControl*> crates() {
    std::vector<BonusBoxControl*> out;
    for (const auto& s : set->boxSets)
      for (BonusBoxControl* c : s->getComponentsInChildren<BonusBoxControl>(true)) out.push_back(c);
    return out;
  }
  // Shows the pickup as the set does, in the sweep; no other comes.
  void showFromSet(GameObject& pickup) {
    set->Bonuses.clear();
    pickup.transform().setPosition(inSweep());
    pickup.setActive(true);
  }
  // A crate in the sweep that releases only `pickup`.
  void releaseFromCrate(GameObject& pickup) {
    set->Bonuses.clear();
    BonusBoxControl* crate = crates().front();
    crate->Bonus = {&pickup};
    crate->transform().setPosition(inSweep() + Vec3(0, 0.5f, 0));
    crate->transform().parent()->gameObject().setActive(true);
  }
};

enum class From { Set, Crate };

struct PickupCase {
  const char* name;
  bool bonusControl::*kind;
  From from;
  // Holds once the pickup's effect shows; checked as the round goes on.
  std::function<bool(HammerRound&, int walletBefore)> taken;
};

bool playsClip(HammerRound& r, const char* clip) {
  const CollisionControl& h = r.hammer1();
  return h.inBonus && h.hammerAnim->isPlaying(clip);
}

const PickupCase kPickups[] = {
    {"BonusBigger", &bonusControl::biggerBonus, From::Set,
     [](HammerRound& r, int) { return playsClip(r, "Bigger"); }},
    {"BonusSmaller", &bonusControl::smallerBonus, From::Crate,
     [](HammerRound& r, int) { return playsClip(r, "Smaller"); }},
    {"BonusFire", &bonusControl::fireBonus, From::Set,
     [](HammerRound& r, int) {
       // The gun is out and has fired.
       return r.hammer1().inHammerGun && r.hammer1().hammerGun->activeSelf() &&
              r.e.findObjectOfType<BulletControl>() != nullptr;
     }},
    {"BonusTwoHammer", &bonusControl::twohammerBonus, From::Crate,
     [](HammerRound& r, int) { return playsClip(r, "twohammer"); }},
    {"BonusCoin", &bonusControl::coin, From::Set,
     [](HammerRound& r, int before) { return r.e.store().getInt(keys::moneyPR) == before + 10; }},
};

class Pickups : public ::testing::TestWithParam<PickupCase> {};

TEST_P(Pickups, PlayerOnesHammerTakesItWithItsEffect) {
  log::setPrintLevel(log::Level::Warning);
  const PickupCase& c = GetParam();
  HammerRound r;
  ASSERT_NE(r.set, nullptr);
  GameObject* pickup = nullptr;
  for (const auto& b : r.gc->hammerGame->getComponentsInChildren<bonusControl>(true))
    if (b->gameObject().name == c.name) pickup = &b->gameObject();
  ASSERT_NE(pickup, nullptr) << "the field has no " << c.name;
  const bonusControl& proto = *pickup->getComponent<bonusControl>();
  EXPECT_EQ(kinds(proto), 1);
  EXPECT_TRUE(proto.*c.kind);
  EXPECT_EQ(pickup->tag, "Bonus") << "a blast leaves pickups alone";

  // Placed where the field places it: among the set's three, or in every
  // crate's list.
  bool inSet = false;
  for (const auto& b : r.set->Bonuses) inSet |= b.get() == pickup;
  EXPECT_EQ(inSet, c.from == From::Set);
  for (BonusBoxControl* crate : r.crates()) {
    bool listed = false;
    for (const auto& b : crate->Bonus) listed |= b.get() == pickup;
    EXPECT_EQ(listed, c.from == From::Crate) << crate->gameObject().name;
  }

  if (c.from == From::Set)
    r.showFromSet(*pickup);
  else
    r.releaseFromCrate(*pickup);
  const int before = r.e.store().getInt(keys::moneyPR);
  ASSERT_TRUE(r.runner.until([&] { return r.gc->isStarted; }, 5));
  ASSERT_TRUE(r.runner.until([&] { return c.taken(r, before); }, 8)) << c.name << " was never taken";
  EXPECT_FALSE(r.gc->inDead) << "nobody was struck";
  r.runner.frames(1);
  int left = 0;
  for (bonusControl* b : r.e.findObjectsOfType<bonusControl>()) left += (b->*c.kind);
  EXPECT_EQ(left, 0) << "the taken pickup is gone";
}

// The coins fly on the interface from where the coin was seen to the wallet
// in the coin panel.
TEST(CoinFlight, ATakenCoinFliesFromItsSpotOnScreenToTheCoinPanel) {
  log::setPrintLevel(log::Level::Warning);
  HammerRound r;
  GameObject* coin = nullptr;
  for (const auto& b : r.set->Bonuses)
    if (b->getComponent<bonusControl>()->coin) coin = b.get();
  ASSERT_NE(coin, nullptr);
  r.showFromSet(*coin);
  const Vec3 at = coin->transform().position();
  const int before = r.e.store().getInt(keys::moneyPR);
  ASSERT_TRUE(r.runner.until([&] { return r.e.store().getInt(keys::moneyPR) == before + 10; }, 10));

  GameObject* canvasSpot = r.e.findByName("CanvasCoinEffect");
  GameObject* target = r.e.findByName("TargetCoinEffect");
  ASSERT_TRUE(canvasSpot && target);
  EXPECT_EQ(target->transform().parent(), &r.gc->coinpanel->transform());
  auto flights = canvasSpot->getComponentsInChildren<UIParticle>();
  ASSERT_EQ(flights.size(), 1u);
  UIParticle& flight = *flights[0];
  EXPECT_TRUE(flight.isPlaying());
  EXPECT_EQ(flight.attractTarget.get(), &target->transform());
  // It sets off where the coin shows on the screen (canvas pixels).
  const Vec3 seen = Camera::main()->worldToViewportPoint(at);
  const Vec3 from = flight.transform().position();
  const Vec2 screen = canvasSpot->getComponentInParent<Canvas>()->size();
  EXPECT_NEAR(from.x, seen.x * screen.x, 10);
  EXPECT_NEAR(from.y, seen.y * screen.y, 10);
  r.runner.seconds(flight.duration / 2);
  const Vec3 half = flight.flightPosition();
  EXPECT_NEAR(glm::distance(half, from) / glm::distance(target->transform().position(), from), 0.5f, 0.1f);
  r.runner.seconds(flight.duration / 2 + 0.1f);
  EXPECT_FALSE(flight.isPlaying()) << "it has arrived";
  EXPECT_EQ(flight.playCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Hammer, Pickups, ::testing::ValuesIn(kPickups),
                         [](const ::testing::TestParamInfo<PickupCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace pd
