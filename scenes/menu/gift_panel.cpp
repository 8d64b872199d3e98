/*
 * Lays out the gift button, the sliding panel and its two gift columns, and wires them into one
 * DailyGift component that does the work. The daily and weekly columns come from the same helper,
 * which returns the pieces that the component needs to reach. Claims and the open and close
 * presses call DailyGift by method name, so those strings must match what it registers. DailyGift
 * sits on an object of its own beside the panel, which is built hidden.
 */
#include "scenes/menu/gift_panel.h"

#include <memory>
#include <string>

#include "frontend/ads/google_admob_controller.h"
#include "frontend/gifts/daily_gift.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/menu/menu_ui.h"

namespace pd {

namespace {

using menu_ui::Place;

const Color kPanel(0.15f, 0.15f, 0.2f, 0.95f), kBox(0.9f, 0.35f, 0.4f), kClaim(0.25f, 0.75f, 0.3f),
    kAdvert(0.95f, 0.6f, 0.15f), kPlain(0.85f, 0.85f, 0.8f), kBadge(0.9f, 0.15f, 0.15f);

// Makes a new graph at each call, so the two boxes share no graph.
std::shared_ptr<AnimatorController> boxGraph() {
  auto g = std::make_shared<AnimatorController>();
  g->parameters = {{"boxShake"}, {"boxOpen"}};
  g->recordOnly = true;
  return g;
}

// What column() hands back for wiring. The field order matters, because the result is built by
// position.
struct Column {
  Animator* box;
  Button *plain, *advert;
  Text* countdown;
  GameObject* countdownObject;
};

// The flag `weekly` decides everything that differs: the side (x 210 or -210), the object names,
// the method called and the amounts shown.
Column column(Engine& e, GameObject& panel, const menu_ui::ButtonSounds& sounds, DailyGift& gift, bool weekly) {
  const float x = weekly ? 210 : -210;
  const std::string stem = weekly ? "Weekly" : "Daily";
  const char* method = weekly ? "ShowRewerdedWeekly" : "ShowRewerdedDaily";
  menu_ui::label(e, stem + "Title", panel, {{0.5f, 1}, {x, -140}, {400, 70}}, weekly ? "WEEKLY GIFT" : "DAILY GIFT", 40);
  RectTransform* boxRect = menu_ui::element(e, "box" + stem, panel, {{0.5f, 0.5f}, {x, 130}, {200, 200}});
  boxRect->gameObject().addComponent<Image>()->color = kBox;
  auto* box = boxRect->gameObject().addComponent<Animator>();
  box->controller = boxGraph();
  // This amount and the advert amount below are captions. The presses pass just 0 or 1, so a
  // change here does not reach DailyGift.
  menu_ui::label(e, stem + "Coins", panel, {{0.5f, 0.5f}, {x, -20}, {400, 60}}, weekly ? "500" : "100", 44);
  // Both buttons of a column call the same method, and the argument tells them apart: 0 for the
  // plain claim, 1 for the advert claim.
  GameObject* plain = menu_ui::button(e, "Claim" + stem, panel, {{0.5f, 0.5f}, {x, -110}, {360, 100}}, "CLAIM", kClaim,
                                      {{&gift, method, 0}}, sounds);
  GameObject* advert =
      menu_ui::button(e, "Claim" + stem + "Ads", panel, {{0.5f, 0.5f}, {x, -230}, {360, 100}}, "WATCH AD", kAdvert,
                      {{&gift, method, 1}}, sounds);
  menu_ui::label(e, stem + "AdCoins", panel, {{0.5f, 0.5f}, {x, -310}, {360, 50}}, weekly ? "1000" : "200", 36);
  // The text sits inside a hidden holder, and both are returned: the holder to switch the
  // countdown on and off, the text to write the time into.
  RectTransform* count = menu_ui::element(e, stem + "RemainingTime", panel, {{0.5f, 0.5f}, {x, 270}, {400, 60}}, false);
  Text* countText = menu_ui::label(e, "Text", count->gameObject(), {{0.5f, 0.5f}, {0, 0}, {400, 60}}, "", 40);
  return {box, plain->getComponent<Button>(), advert->getComponent<Button>(), countText, &count->gameObject()};
}

}  // namespace

DailyGift* buildGiftPanel(Engine& e, GameObject& canvas, GoogleAdMobController* ads,
                          const menu_ui::ButtonSounds& sounds) {
  GameObject* root = e.createObject("DailyGift", &canvas.transform());
  auto* gift = root->addComponent<DailyGift>();
  gift->GoogleAdMobController = ads;

  // Created before the gift button and the panel, so it lies beneath both.
  GameObject* dim = menu_ui::panel(e, "PanelBG", canvas, Color(0, 0, 0, 0), false);
  gift->PanelBG = dim;

  GameObject* button = menu_ui::button(e, "GiftButton", canvas, {{1, 1}, {-190, -230}, {300, 110}}, "GIFTS", kPlain,
                                       {{gift, "GiftPanelOpen"}}, sounds);
  button->addComponent<CanvasGroup>();
  gift->giftButton = button;
  // The badge is a child of the button, so it moves and hides with it.
  RectTransform* badge = menu_ui::element(e, "bildirim", *button, {{1, 1}, {-10, -10}, {60, 60}});
  badge->gameObject().addComponent<Image>()->color = kBadge;
  gift->bildirim = &badge->gameObject();
  gift->rewardStatusText = menu_ui::label(e, "Count", badge->gameObject(), {{0.5f, 0.5f}, {0, 0}, {60, 60}}, "0", 36);

  // The closed position comes from DailyGift itself, which keeps the starting place in step with
  // the component that slides the panel.
  RectTransform* panel = menu_ui::element(e, "gift", canvas, {{1, 0.5f}, {DailyGift::kClosedX, 0}, {900, 820}}, false);
  panel->gameObject().addComponent<Image>()->color = kPanel;
  GameObject& p = panel->gameObject();
  gift->gift = &p;
  const Column daily = column(e, p, sounds, *gift, false);
  const Column weekly = column(e, p, sounds, *gift, true);
  gift->boxDaily = daily.box;
  gift->boxWeekly = weekly.box;
  // Daily and weekly pieces have the same types, so a mix-up in these lines would still compile
  // and only show when a gift is claimed.
  gift->ClaimButtonDialy = daily.plain;
  gift->ClaimButtonDialyAds = daily.advert;
  gift->ClaimButtonWeekly = weekly.plain;
  gift->ClaimButtonWeeklyAds = weekly.advert;
  gift->dailyRemainingTimeText = daily.countdown;
  gift->dailyRemainingTimeObje = daily.countdownObject;
  gift->weeklyRemainingTimeText = weekly.countdown;
  gift->weeklyRemainingTimeObje = weekly.countdownObject;
  gift->moneyTxt = menu_ui::label(e, "moneyTxt", p, {{0.5f, 1}, {0, -60}, {400, 70}}, "0", 44);
  menu_ui::button(e, "GiftClose", p, {{1, 1}, {-80, -60}, {120, 100}}, "X", kPlain, {{gift, "GiftPanelClose"}},
                  sounds);
  // Shown by the advert service when no advert is ready; hidden once one pays.
  gift->RewardedNotReady = ads ? ads->RewerdedNotYetWeeklyOrDaily.get() : nullptr;

  // The sound source shares the component's object and stays silent until it is played.
  auto* sound = root->addComponent<AudioSource>();
  sound->playOnAwake = false;
  gift->GiftSound = sound;
  gift->GiftClip = AudioClip::make("GiftClip", 1.2f);
  return gift;
}

}  // namespace pd
