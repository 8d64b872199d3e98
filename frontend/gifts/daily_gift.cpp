/*
 * Hands out a daily and a weekly gift, plain or through an advert, and keeps countdowns, badge and
 * buttons in step with the last claim times. Those times are read from the store at start, then
 * held in two members and written back with each accepted claim. A plain claim adds its coins
 * here. An advert claim is split: the button only asks the service for an advert, the service
 * raises a flag once it is paid, and update() turns that flag into a claim without adding coins.
 */
#include "frontend/gifts/daily_gift.h"

#include <cstdio>
#include <string>

#include "core/keys/store_keys.h"
#include "frontend/ads/google_admob_controller.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/methods.h"
#include "platform/device/clock.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace pd {

namespace {

constexpr int kDailyAdvert = 1, kWeeklyAdvert = 2;
constexpr float kShakeWait = 5, kShakeFor = 2, kShakeRest = 0.5f, kFadeStep = 0.001f;
constexpr float kGiftVolume = 0.5f;
const TimeSpan kDay = TimeSpan::fromDays(1), kWeek = TimeSpan::fromDays(7);

// Pads to two digits, so 7 gives "07". Larger numbers are written in full, and the buffer holds
// any 32-bit int.
std::string twoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

std::optional<DateTime> storedClaimTime(const char* key) {
  SettingsStore& s = prefs();
  // A missing key is the normal state before a first claim, so it returns without the warning that
  // an unreadable text gets.
  if (!s.hasKey(key)) return std::nullopt;
  const std::string text = s.getString(key);
  if (std::optional<DateTime> t = tryParseDefault(text)) return t;
  log::warning("gifts", std::string("stored \"") + key + "\" '" + text +
                            "' is no claim time (yyyy-MM-dd HH:mm:ss); the gift counts as never claimed");
  return std::nullopt;
}

void DailyGift::registerMethods(MethodTable& m) {
  // The argument must hold an int; a call with any other type is ignored.
  m.addWithArg("ShowRewerdedDaily", [this](const MethodArg& a) {
    if (const int* i = std::get_if<int>(&a)) ShowRewerdedDaily(*i);
  });
  m.addWithArg("ShowRewerdedWeekly", [this](const MethodArg& a) {
    if (const int* i = std::get_if<int>(&a)) ShowRewerdedWeekly(*i);
  });
  m.add("GiftPanelOpen", [this] { GiftPanelOpen(); });
  m.add("GiftPanelClose", [this] { GiftPanelClose(); });
}

// Where no claim time can be read, the member keeps DateTime::min(). The elapsed time is then far
// beyond either period, so the gift is open at once.
void DailyGift::start() {
  if (std::optional<DateTime> t = storedClaimTime(keys::LastDailyRewardTime)) lastDailyRewardTime = *t;
  if (std::optional<DateTime> t = storedClaimTime(keys::LastWeeklyRewardTime)) lastWeeklyRewardTime = *t;
  showWallet();
  checkBadge();
  updateDailyCountdown();
  updateWeeklyCountdown();
}

// Compares dates, not hours. A daily gift claimed at 23:50 counts as waiting at 00:10, while its
// countdown still shows 23:40:00.
int DailyGift::giftsWaiting() const {
  const DateTime today = Clock::today();
  const bool daily = lastDailyRewardTime.date() < today;
  const bool weekly = (lastWeeklyRewardTime + kWeek).date() < today;
  return (daily ? 1 : 0) + (weekly ? 1 : 0);
}

void DailyGift::checkBadge() {
  const int waiting = giftsWaiting();
  if (bildirim) bildirim->setActive(waiting > 0);
  if (Text* t = rewardStatusText.get()) t->text = std::to_string(waiting);
}

void DailyGift::update() {
  updateDailyCountdown();
  updateWeeklyCountdown();
  // The keyword `class` is needed here: the member of the same name hides the type inside this
  // class.
  class GoogleAdMobController* ads = GoogleAdMobController.get();
  if (!ads) return;
  if (ads->RewerdedOkWeekly) {
    // Lowered before the claim, so one paid advert leads to one claim and not to another in every
    // following frame.
    ads->RewerdedOkWeekly = false;
    if (RewardedNotReady) RewardedNotReady->setActive(false);
    ClaimWeeklyReward();
  }
  if (ads->RewerdedOkDaily) {
    ads->RewerdedOkDaily = false;
    if (RewardedNotReady) RewardedNotReady->setActive(false);
    ClaimDailyReward();
  }
}

void DailyGift::setButtons(const Ref<Button>& plain, const Ref<Button>& advert, bool on) {
  // The list holds pointers because an initializer list cannot hold references; this way no Ref is
  // copied. An unset button is skipped.
  for (const Ref<Button>* b : {&plain, &advert})
    if (Button* button = b->get()) button->setInteractable(on);
}

void DailyGift::updateDailyCountdown() { updateCountdown(false); }
void DailyGift::updateWeeklyCountdown() { updateCountdown(true); }

// Serves both gifts and runs every frame, so each branch sets the full state of label, text and
// buttons. A period that has run out opens the buttons; otherwise they are closed and the time
// left is written. A daily claim made 3 h 15 min ago shows 20:45:00.
void DailyGift::updateCountdown(bool weekly) {
  const TimeSpan period = weekly ? kWeek : kDay;
  const TimeSpan elapsed = Clock::now() - (weekly ? lastWeeklyRewardTime : lastDailyRewardTime);
  const Ref<GameObject>& shown = weekly ? weeklyRemainingTimeObje : dailyRemainingTimeObje;
  Text* text = (weekly ? weeklyRemainingTimeText : dailyRemainingTimeText).get();
  const Ref<Button>& plain = weekly ? ClaimButtonWeekly : ClaimButtonDialy;
  const Ref<Button>& advert = weekly ? ClaimButtonWeeklyAds : ClaimButtonDialyAds;
  if (elapsed >= period) {
    if (shown) shown->setActive(false);
    if (text) text->text.clear();
    bool& shaking = weekly ? WeeklyBoxShake : DailyBoxShake;
    // The flag keeps the per-frame calls from starting a second routine while one runs. The
    // routine lowers it at its end, so an unclaimed box starts a new round about every 7.5 s (5 +
    // 2 + 0.5).
    if (!shaking) {
      shaking = true;
      startRoutine(boxShake(weekly ? boxWeekly : boxDaily, &shaking));
    }
    setButtons(plain, advert, true);
    return;
  }
  const TimeSpan left = period - elapsed;
  if (text)
    text->text = (weekly ? std::to_string(left.days()) + "D " : std::string()) + twoDigits(left.hours()) + ":" +
                 twoDigits(left.minutes()) + ":" + twoDigits(left.seconds());
  if (shown) shown->setActive(true);
  setButtons(plain, advert, false);
}

// `running` points at a member of this component and is written only after the last wait. The box
// is looked up again after each wait, as it may be gone by then.
Routine DailyGift::boxShake(Ref<Animator> box, bool* running) {
  co_await waitSeconds(kShakeWait);
  if (Animator* a = box.get()) a->setBool("boxShake", true);
  co_await waitSeconds(kShakeFor);
  if (Animator* a = box.get()) a->setBool("boxShake", false);
  co_await waitSeconds(kShakeRest);
  *running = false;
}

void DailyGift::ShowRewerdedDaily(int rewerdedornormal) {
  if (rewerdedornormal == 0) {
    // The coins come with an accepted claim only.
    if (ClaimDailyReward()) prefs().addInt(keys::moneyPR, kDailyCoins);
    // Needed although the claim has already shown the wallet: that happened before the coins were
    // added.
    showWallet();
  } else if (rewerdedornormal == 1) {
    if (class GoogleAdMobController* ads = GoogleAdMobController.get()) {
      // No claim is made here. The service pays the coins for this kind itself, and update()
      // records the claim when the flag comes up.
      ads->ShowRewardedAd(kDailyAdvert);
      ads->Start_OnLoadInterstitial_RewerdedAds();
    }
  }
}

void DailyGift::ShowRewerdedWeekly(int rewerdedornormal) {
  class GoogleAdMobController* ads = GoogleAdMobController.get();
  if (rewerdedornormal == 0) {
    if (ClaimWeeklyReward()) prefs().addInt(keys::moneyPR, kWeeklyCoins);
    showWallet();
  } else if (rewerdedornormal == 1 && ads) {
    ads->ShowRewardedAd(kWeeklyAdvert);
  }
  // Runs for the plain gift too, unlike the daily version, which reloads only after asking for an
  // advert.
  if (ads) ads->Start_OnLoadInterstitial_RewerdedAds();
}

void DailyGift::openBox(const Ref<Animator>& box) {
  if (Animator* a = box.get()) {
    a->setBool("boxShake", false);
    a->setBool("boxOpen", true);
  }
}

void DailyGift::playGiftSound() {
  if (prefs().getInt(keys::whatSound) != 1) return;
  if (AudioSource* s = GiftSound.get()) s->playOneShot(GiftClip, kGiftVolume);
}

// `money` is only a copy for display. Change the stored amount first, then call this.
void DailyGift::showWallet() {
  money = prefs().getInt(keys::moneyPR);
  if (Text* t = moneyTxt.get()) t->text = std::to_string(money);
}

// Accepts one claim per calendar date and adds no coins; the caller pays when it returns true. The
// new time must be set before the badge and countdown are refreshed at the end, since both work
// from it.
bool DailyGift::ClaimDailyReward(int) {
  const DateTime now = Clock::now();
  if (lastDailyRewardTime.date() == now.date()) {
    DailyBoxShake = true;
    log::info("gifts", "Bugün zaten günlük ödülünü aldın!");
    return false;
  }
  lastDailyRewardTime = now;
  prefs().setString(keys::LastDailyRewardTime, formatDefault(now));
  playGiftSound();
  DailyBoxShake = true;
  openBox(boxDaily);
  setButtons(ClaimButtonDialy, ClaimButtonDialyAds, false);
  showWallet();
  log::info("gifts", "Günlük ödülünü aldın: 100 altın!");
  checkBadge();
  updateDailyCountdown();
  return true;
}

bool DailyGift::ClaimWeeklyReward(int) {
  const DateTime now = Clock::now();
  // Counts calendar days, not hours: a claim on the 1st at 20:00 allows the next on the 8th from
  // midnight, while the countdown opens the buttons only at 20:00 that day.
  const int64_t days = (now.date() - lastWeeklyRewardTime.date()).days();
  bool accepted = false;
  if (days < 7) {
    log::info("gifts", "Henüz haftalık ödül alabilecek kadar zaman geçmedi!");
    WeeklyBoxShake = true;
  } else {
    WeeklyBoxShake = true;
    openBox(boxWeekly);
    setButtons(ClaimButtonWeekly, ClaimButtonWeeklyAds, false);
    lastWeeklyRewardTime = now;
    prefs().setString(keys::LastWeeklyRewardTime, formatDefault(now));
    playGiftSound();
    showWallet();
    log::info("gifts", "Haftalık ödülünü aldın: 500 altın!");
    accepted = true;
  }
  checkBadge();
  updateWeeklyCountdown();
  return accepted;
}

void DailyGift::GiveGold(int amount) { log::info("gifts", std::to_string(amount) + " altın eklendi!"); }

void DailyGift::GiftPanelOpen() {
  if (GameObject* g = gift.get()) {
    // Activated before the slide so that the movement is visible.
    g->setActive(true);
    if (RectTransform* r = g->getComponent<RectTransform>()) tween::anchorPosX(*r, kOpenX, kSlideSeconds);
  }
  if (GameObject* bg = PanelBG.get()) {
    bg->setActive(true);
    if (Image* i = bg->getComponent<Image>()) tween::color(*i, Color(0, 0, 0, kDimAlpha), kDimSeconds);
  }
  startRoutine(fadeButton(true));
}

void DailyGift::GiftPanelClose() {
  if (GameObject* g = gift.get())
    if (RectTransform* r = g->getComponent<RectTransform>()) tween::anchorPosX(*r, kClosedX, kSlideSeconds);
  if (GameObject* bg = PanelBG.get())
    if (Image* i = bg->getComponent<Image>())
      tween::color(*i, Color(0, 0, 0, 0), kDimSeconds).onComplete([bgRef = PanelBG] {
        // The background is switched off only when its fade has ended; doing so at once would cut
        // the fade short. The callback keeps its own Ref and checks it, since the object may be
        // gone by then.
        if (GameObject* b = bgRef.get()) b->setActive(false);
      });
  startRoutine(fadeButton(false));
}

// Ten short steps, then a fixed end state. Fading out is uneven: 1, then 0.1, 0.05, 0.033 and so
// on down to about 0.011. Fading in climbs evenly from 0 to 0.9. The end state sets exactly 0 or
// 1, which the steps do not reach.
Routine DailyGift::fadeButton(bool out) {
  GameObject* button = giftButton.get();
  CanvasGroup* group = button ? button->getComponent<CanvasGroup>() : nullptr;
  Ref<CanvasGroup> groupRef = group;
  Ref<GameObject> buttonRef = button;
  for (int i = 0; i < 10; ++i) {
    const float alpha = out ? (i == 0 ? 1.0f : 0.1f / static_cast<float>(i)) : 0.1f * static_cast<float>(i);
    if (CanvasGroup* g = groupRef.get()) g->setAlpha(alpha);
    co_await waitSeconds(kFadeStep);
  }
  if (out) {
    if (CanvasGroup* g = groupRef.get()) g->setAlpha(0);
    if (GameObject* b = buttonRef.get())
      if (Button* c = b->getComponent<Button>()) c->setEnabled(false);
  } else {
    if (GameObject* g = gift.get()) g->setActive(false);
    if (CanvasGroup* g = groupRef.get()) g->setAlpha(1);
    if (GameObject* b = buttonRef.get())
      if (Button* c = b->getComponent<Button>()) c->setEnabled(true);
  }
}

}  // namespace pd
