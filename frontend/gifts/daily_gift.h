#pragma once
// The menu's gift panel: a daily gift (100 coins, or 200 through an advert)
// and a weekly one (500, or 1000 through an advert). Countdowns follow the
// exact time since the last claim, the badge the calendar dates; claim
// times are stored as "yyyy-MM-dd HH:mm:ss" text, and a text that does not
// read back counts as never claimed.
#include <optional>

#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/device/datetime.h"
#include "platform/time/routine.h"

namespace pd {

class Animator;
class AudioSource;
class Button;
class GoogleAdMobController;
class Image;
class Text;

class DailyGift : public ComponentOf<DailyGift> {
 public:
  DateTime lastDailyRewardTime = DateTime::min(), lastWeeklyRewardTime = DateTime::min();
  Ref<Text> dailyRemainingTimeText, weeklyRemainingTimeText;
  Ref<GameObject> dailyRemainingTimeObje, weeklyRemainingTimeObje;
  Ref<Text> rewardStatusText;
  Ref<GameObject> bildirim;
  Ref<GameObject> gift;
  Ref<GameObject> giftButton;
  Ref<GameObject> PanelBG;
  Ref<Animator> boxDaily, boxWeekly;
  Ref<Button> ClaimButtonDialy, ClaimButtonDialyAds, ClaimButtonWeekly, ClaimButtonWeeklyAds;
  Ref<::pd::GoogleAdMobController> GoogleAdMobController;  // the advert service
  int money = 0;
  Ref<Text> moneyTxt;
  Ref<GameObject> RewardedNotReady;
  Ref<AudioSource> GiftSound;
  AudioClipPtr GiftClip;
  bool DailyBoxShake = false, WeeklyBoxShake = false;

  static constexpr int kDailyCoins = 100, kWeeklyCoins = 500;
  static constexpr float kOpenX = -510, kClosedX = 240, kSlideSeconds = 0.5f, kDimSeconds = 1;
  static constexpr float kDimAlpha = 0.5882353f;

  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;

  void ShowRewerdedDaily(int rewerdedornormal);
  void ShowRewerdedWeekly(int rewerdedornormal);
  void GiftPanelOpen();
  void GiftPanelClose();
  // The claims; the argument is not used. Each says whether it was accepted.
  bool ClaimDailyReward(int = 0);
  bool ClaimWeeklyReward(int = 0);
  void GiveGold(int amount);

  // The gifts waiting by the calendar, as the badge counts them.
  int giftsWaiting() const;

 private:
  void checkBadge();
  void updateDailyCountdown();
  void updateWeeklyCountdown();
  void updateCountdown(bool weekly);
  void setButtons(const Ref<Button>& plain, const Ref<Button>& advert, bool on);
  void openBox(const Ref<Animator>& box);
  void playGiftSound();
  void showWallet();
  Routine boxShake(Ref<Animator> box, bool* running);
  Routine fadeButton(bool out);
};

// A stored claim time: nothing when it is missing, empty or unreadable
// (logged), which counts as never claimed.
std::optional<DateTime> storedClaimTime(const char* key);

}  // namespace pd
