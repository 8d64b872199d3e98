#pragma once
// The menu's gift panel and the button that slides it in: the daily and
// weekly boxes, their plain and advert claims, countdowns, the badge on the
// button and the wallet. Press names: "GiftButton", "ClaimDaily",
// "ClaimDailyAds", "ClaimWeekly", "ClaimWeeklyAds", "GiftClose".
namespace pd {

class DailyGift;
class Engine;
class GameObject;
class GoogleAdMobController;

namespace menu_ui {
struct ButtonSounds;
}

DailyGift* buildGiftPanel(Engine& e, GameObject& canvas, GoogleAdMobController* ads,
                          const menu_ui::ButtonSounds& sounds);

}  // namespace pd
