// The menu's gift panel as a player uses it, on a pinned clock: what each
// claim pays and stores, the badge and countdowns across restarts, adverts
// that pay or are not ready, and stored claim times that do not read back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/keys/store_keys.h"
#include "frontend/ads/google_admob_controller.h"
#include "frontend/gifts/daily_gift.h"
#include "platform/anim/animator.h"
#include "platform/device/clock.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/store_writes.h"
#include "tools/autoplay/ui_path.h"

namespace pd {
namespace {

// Runs the real menu scene headless and checks the gifts through what a player sees and what the
// store keeps. A test puts its starting values in the store, calls open to pin the clock and load
// the menu, then opens the panel and presses buttons by their path. The results are read back as
// coins, stored claim times, badge and countdown texts, and recorded writes. The store has to be
// prepared before open, since the menu takes up the stored claims when it loads. The dates given
// to at must exist, because its result is dereferenced unchecked.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::make(y, mo, d, h, mi, s); }

// The store belongs to the engine and not to the scene, so a second call to open acts as a
// restart: the menu is built anew while coins and claim times stay.
struct GiftMenu {
  HeadlessRunner run;
  Engine& e = run.engine();
  SettingsStore& store = e.store();
  // Empty until open has run; reading it earlier would dereference an empty optional.
  std::optional<testing::StoreWrites> writes;

  GiftMenu() {
    log::setPrintLevel(log::Level::Error);
    registerScenes(e);
  }
  // The clock is shared by the whole process, so a pinned time would otherwise leak into the next
  // test.
  ~GiftMenu() { Clock::useSystem(); }
  // The clock is pinned before the load so the menu's first look at the time already sees it. The
  // recorder is replaced only after the first frame, which keeps the menu's own startup writes out
  // of what the test checks.
  void open(const DateTime& now) {
    Clock::set(now);
    writes.reset();
    run.load(scene_names::Menu);
    run.frames(1);
    writes.emplace(store);
  }
  // Looked up at every call because a scene load replaces the object; a kept pointer would dangle
  // after a second open.
  DailyGift& gift() { return *e.findObjectOfType<DailyGift>(); }
  GoogleAdMobController& ads() { return *gift().GoogleAdMobController; }
  // False when nothing on screen matches the path, so a hidden button fails the press just as a
  // refused click does.
  bool press(const std::string& path) {
    GameObject* g = findOnScreen(e, path);
    return g && ui::click(*g);
  }
  bool interactable(const Ref<Button>& b) { return b->interactable(); }
  // True only with both the plain and the advert button on; a false result does not prove that
  // both are off.
  bool dailyOn() { return interactable(gift().ClaimButtonDialy) && interactable(gift().ClaimButtonDialyAds); }
  bool weeklyOn() { return interactable(gift().ClaimButtonWeekly) && interactable(gift().ClaimButtonWeeklyAds); }
  // A hidden badge reads as "off", so one string comparison covers both its visibility and its
  // number.
  std::string badge() { return gift().bildirim->activeSelf() ? gift().rewardStatusText->text : "off"; }
  std::string countdown(bool weekly) {
    const DailyGift& g = gift();
    const bool shown = (weekly ? g.weeklyRemainingTimeObje : g.dailyRemainingTimeObje)->activeSelf();
    return shown ? (weekly ? g.weeklyRemainingTimeText : g.dailyRemainingTimeText)->text : "hidden";
  }
  // Open the panel and let its slide finish, so the claim buttons show.
  void openPanel() {
    // A failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(press("GiftButton"));
    run.seconds(0.6f);
  }
};

TEST(DailyGift, AFirstRunHasBothGiftsWaitingAndShakesBothBoxes) {
  GiftMenu m;
  m.open(at(2026, 3, 10, 12));
  EXPECT_EQ(m.badge(), "2");
  m.openPanel();  // a box in a closed panel does not move
  EXPECT_EQ(m.countdown(false), "hidden");
  EXPECT_EQ(m.countdown(true), "hidden");
  EXPECT_TRUE(m.dailyOn());
  EXPECT_TRUE(m.weeklyOn());
  // 2 s of shaking in every 7.5 s, starting 5 s in.
  m.run.seconds(4.2f);
  // With the 0.6 s spent in openPanel this is about 4.8 s in, just before the first shake. The
  // next checks fall at 5.8 s, inside the shaking from 5 s to 7 s, and at 7.8 s, after it.
  EXPECT_FALSE(m.gift().boxDaily->getBool("boxShake"));
  m.run.seconds(1);
  EXPECT_TRUE(m.gift().boxDaily->getBool("boxShake"));
  EXPECT_TRUE(m.gift().boxWeekly->getBool("boxShake"));
  m.run.seconds(2);
  EXPECT_FALSE(m.gift().boxDaily->getBool("boxShake"));
}

TEST(DailyGift, ThePlainClaimsPayOnceAndComeBackAfterADayAndAWeek) {
  GiftMenu m;
  m.store.setInt(keys::moneyPR, 40);
  // Ten minutes before midnight, so that the next date comes long before 24 hours have passed and
  // the two rules can be told apart.
  m.open(at(2026, 3, 10, 23, 50));
  m.openPanel();
  ASSERT_TRUE(m.press("gift/ClaimDaily"));
  EXPECT_EQ(m.store.getInt(keys::moneyPR), 140);
  EXPECT_EQ(m.store.getString(keys::LastDailyRewardTime), "2026-03-10 23:50:00");
  EXPECT_FALSE(m.dailyOn());
  // A claim refused on the same date pays nothing, even called directly.
  m.writes->clear();
  m.press("gift/ClaimDaily");
  // Goes past the disabled button, which shows that the claim method itself refuses.
  m.gift().ShowRewerdedDaily(0);
  EXPECT_FALSE(m.writes->wrote(keys::moneyPR));
  EXPECT_FALSE(m.writes->wrote(keys::LastDailyRewardTime));

  // The menu again at 00:05: a new date for the badge, but the countdown
  // runs to 23:50 and the buttons wait for it.
  m.open(at(2026, 3, 11, 0, 5));
  EXPECT_EQ(m.countdown(false), "23:45:00");
  EXPECT_FALSE(m.dailyOn());
  EXPECT_EQ(m.badge(), "2");  // the daily by the calendar, and the weekly never claimed
  m.open(at(2026, 3, 11, 23, 50));
  EXPECT_TRUE(m.dailyOn());
  m.openPanel();
  ASSERT_TRUE(m.press("gift/ClaimWeekly"));
  // 140 from before plus 500 for the plain weekly claim.
  EXPECT_EQ(m.store.getInt(keys::moneyPR), 640);
  EXPECT_EQ(m.store.getString(keys::LastWeeklyRewardTime), "2026-03-11 23:50:00");
  // Long enough for the countdown to tick once, from seven full days to 6D 23:59:59. The badge
  // drops to 1 because only the daily gift is still waiting.
  m.run.seconds(1.1f);
  EXPECT_EQ(m.countdown(true), "6D 23:59:59");
  EXPECT_EQ(m.badge(), "1");
}

TEST(DailyGift, CountdownsAndBadgeFollowTheLastClaims) {
  struct Case {
    const char* what;
    std::string daily, weekly;  // stored claim times
    DateTime now;
    std::string badge, dailyCountdown, weeklyCountdown;
    bool dailyOn, weeklyOn;
  };
  // The buttons go by elapsed time and the badge by calendar dates, so they can disagree. In the
  // second row seven full days turn the weekly buttons on while the badge stays off; in the third
  // the daily badge counts the new date although 6 hours remain until 07:00. In the last row the
  // daily claim is 25 hours from being due, and as its text has no day part it reads 01:00:00,
  // while the weekly one reads 7D 01:00:00.
  const Case cases[] = {
      {"exactly a day since the daily", "2026-03-10 08:00:00", "2026-03-10 08:00:00", at(2026, 3, 11, 8), "1", "hidden",
       "6D 00:00:00", true, false},
      {"a week to the second since the weekly", "2026-03-17 07:00:00", "2026-03-10 08:00:00", at(2026, 3, 17, 8), "off",
       "23:00:00", "hidden", false, true},
      {"the weekly badge waits for the eighth date", "2026-03-17 07:00:00", "2026-03-10 08:00:00",
       at(2026, 3, 18, 1), "2", "06:00:00", "hidden", false, true},
      {"a claim time ahead of the clock", "2026-03-10 09:00:00", "2026-03-10 09:00:00", at(2026, 3, 10, 8), "off",
       "01:00:00", "7D 01:00:00", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GiftMenu m;
    m.store.setString(keys::LastDailyRewardTime, c.daily);
    m.store.setString(keys::LastWeeklyRewardTime, c.weekly);
    m.open(c.now);
    EXPECT_EQ(m.badge(), c.badge);
    EXPECT_EQ(m.countdown(false), c.dailyCountdown);
    EXPECT_EQ(m.countdown(true), c.weeklyCountdown);
    EXPECT_EQ(m.dailyOn(), c.dailyOn);
    EXPECT_EQ(m.weeklyOn(), c.weeklyOn);
  }
}

TEST(DailyGift, AnAdvertClaimPaysOnlyTheAdvertsCoinsAndOnlyWhenItRewards) {
  for (bool weekly : {false, true}) {
    SCOPED_TRACE(weekly ? "weekly" : "daily");
    const std::string button = weekly ? "gift/ClaimWeeklyAds" : "gift/ClaimDailyAds";
    const char* stamp = weekly ? keys::LastWeeklyRewardTime : keys::LastDailyRewardTime;
    {
      // No advert to show: its panel for a second, and nothing paid or stamped.
      GiftMenu m;
      m.store.setString("platform.ads.rewarded.fill", "never");
      m.open(at(2026, 3, 10, 12));
      m.openPanel();
      ASSERT_TRUE(m.press(button));
      m.run.frames(2);
      EXPECT_TRUE(m.ads().RewerdedNotYetWeeklyOrDaily->activeSelf());
      // Past the panel's one second, with some room to spare.
      m.run.seconds(1.2f);
      EXPECT_FALSE(m.ads().RewerdedNotYetWeeklyOrDaily->activeSelf());
      EXPECT_FALSE(m.writes->wrote(keys::moneyPR));
      EXPECT_FALSE(m.writes->wrote(stamp));
    }
    // The GiftMenu above has to be destroyed before this one opens, since its destructor puts the
    // system clock back.
    GiftMenu m;
    m.store.setString("platform.ads.fill", "always");
    m.open(at(2026, 3, 10, 12));
    m.openPanel();
    ASSERT_TRUE(m.press(button));
    // The coins and the stamp come when the advert rewards, once it has been watched.
    ASSERT_TRUE(m.run.until([&] { return m.writes->wrote(stamp); }, 5));
    m.run.frames(2);
    // The pinned clock moves on with the run, so the time read now is an upper bound for the
    // stamp.
    const DateTime stampedBy = Clock::now();
    // Paying the plain claim as well would give 300 for the daily gift or 1500 for the weekly one.
    EXPECT_EQ(m.store.getInt(keys::moneyPR), weekly ? 1000 : 200) << "the advert's coins, never the plain ones too";
    const std::optional<DateTime> stamped = tryParseDefault(m.store.getString(stamp));
    ASSERT_TRUE(stamped.has_value());
    EXPECT_GE(*stamped, at(2026, 3, 10, 12, 0, 1)) << "stamped when the advert rewarded, not when it was asked for";
    EXPECT_LE(*stamped, stampedBy);
    EXPECT_EQ(weekly ? m.weeklyOn() : m.dailyOn(), false);
  }
}

TEST(DailyGift, AStoredClaimTimeThatDoesNotReadBackCountsAsNeverClaimed) {
  // The third text has its date in another order; the last has the right form but names a day that
  // does not exist.
  for (const char* stored : {"", "garbage", "10.03.2026 08:00:00", "2026-02-30 08:00:00"}) {
    SCOPED_TRACE(std::string("stored '") + stored + "'");
    GiftMenu m;
    m.store.setString(keys::LastDailyRewardTime, stored);
    m.store.setString(keys::LastWeeklyRewardTime, stored);
    m.open(at(2026, 3, 10, 12));
    EXPECT_EQ(m.badge(), "2");
    EXPECT_TRUE(m.dailyOn());
    // The unreadable text does not block a claim, and the claim replaces it with a time that reads
    // back.
    m.gift().ShowRewerdedDaily(0);
    EXPECT_EQ(m.store.getInt(keys::moneyPR), 100);
    EXPECT_EQ(m.store.getString(keys::LastDailyRewardTime), "2026-03-10 12:00:00");
  }
}

TEST(DailyGift, ThePanelSlidesInAndOutAndTheButtonFadesAway) {
  GiftMenu m;
  m.open(at(2026, 3, 10, 12));
  DailyGift& g = m.gift();
  auto* panel = g.gift->getComponent<RectTransform>();
  auto* group = g.giftButton->getComponent<CanvasGroup>();
  ASSERT_TRUE(m.press("GiftButton"));
  m.run.seconds(0.6f);
  EXPECT_TRUE(g.gift->activeSelf());
  EXPECT_NEAR(panel->anchoredPosition().x, DailyGift::kOpenX, 0.5f);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_FALSE(g.giftButton->getComponent<Button>()->enabled());
  // The background is checked 1.1 s after the press, later than the slide and the fade.
  m.run.seconds(0.5f);
  EXPECT_TRUE(g.PanelBG->activeSelf());

  ASSERT_TRUE(m.press("gift/GiftClose"));
  m.run.seconds(1.1f);
  EXPECT_FALSE(g.gift->activeSelf());
  EXPECT_FALSE(g.PanelBG->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_TRUE(g.giftButton->getComponent<Button>()->enabled());
}

}  // namespace
}  // namespace pd
