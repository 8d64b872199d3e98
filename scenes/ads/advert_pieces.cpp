/*
 * Builds a scene's advert objects and wires them together by pointer. Each builder creates its
 * object, adds the component that runs it and fills that component's fields with the notices,
 * buttons and pictures made here. A panel reaches the advert service through its spec and adds its
 * buttons to the service's list, so the service has to be built before the panels that use it.
 */
#include "scenes/ads/advert_pieces.h"

#include "frontend/ads/ads_manager.h"
#include "frontend/ads/google_admob_controller.h"
#include "frontend/menu/intro_script.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/menu/wardrobe_panel.h"

namespace pd {

namespace {

using menu_ui::Place;

// Neither blue nor red: those are the two sides' colours, and these panels
// stand beside the figures in the end room.
const Color kPanel(0.1f, 0.1f, 0.12f, 0.85f), kAdvert(0.9f, 0.8f, 0.3f), kWarning(0.6f, 0.12f, 0.1f, 0.95f);
// One picture colour per costume.
const Color kCostumeColours[WatchAdsGlobal::kCostumes] = {{0.9f, 0.8f, 0.3f}, {0.3f, 0.8f, 0.4f}, {0.85f, 0.85f, 0.85f},
                                                          {0.6f, 0.9f, 0.2f}, {0.9f, 0.75f, 0.6f}, {0.5f, 0.9f, 0.8f}};
constexpr float kSliderHeight = 30;

// Makes a warning box with one line of text and returns the box for the caller to store. The label
// is a child of the box, so it shows and hides with it. The place is fixed, so notices on one
// canvas lie on top of each other if shown together.
GameObject* notice(Engine& e, GameObject& parent, const std::string& name, const std::string& shown) {
  const Place middle{{0.5f, 0.5f}, {0, 300}, {700, 140}};
  RectTransform* r = menu_ui::element(e, name, parent, middle, false);
  r->gameObject().addComponent<Image>()->color = kWarning;
  menu_ui::label(e, "Text", r->gameObject(), {{0.5f, 0.5f}, {0, 0}, middle.size}, shown, 44);
  return &r->gameObject();
}

}  // namespace

// Each kind of advert request gets a notice object of its own, even where the wording is the same,
// so one can be shown without touching the others.
GoogleAdMobController* buildAdService(Engine& e, GameObject& canvas, const AdServiceKinds& kinds) {
  auto* ads = e.createObject("GoogleAdMobController")->addComponent<GoogleAdMobController>();
  ads->Banner = kinds.banner;
  ads->Interstitial = kinds.interstitial;
  ads->Rewarded = kinds.rewarded;
  ads->Rewarded_Interstitial = kinds.rewardedInterstitial;
  ads->RewerdedNotYet = notice(e, canvas, "CoinAdvertNotReady", "NO ADVERT READY");
  ads->RewerdedNotYetWeeklyOrDaily = notice(e, canvas, "GiftAdvertNotReady", "NO ADVERT READY");
  ads->rewerdedReady = notice(e, canvas, "CostumeAdvertNotReady", "NO ADVERT READY YET");
  return ads;
}

AdsManager* buildAdsManager(Engine& e, GameObject& canvas, introScript* intro) {
  auto* broker = e.createObject("AdsManager")->addComponent<AdsManager>();
  broker->introscript = intro;
  GameObject* noVideo = notice(e, canvas, "noVideo", "NO ADVERT READY");
  broker->noVideo = noVideo;
  // The animator sits on the notice itself, so both fields lead to the same object.
  broker->noVideoAnimator = noVideo->addComponent<Animator>();
  return broker;
}

// Builds the coin offer and the costume offer whatever the type in the spec is; both are stretched
// over the same root, and the component gets the type and a pointer to each. The component is
// added before the buttons because their click handlers refer to it.
WatchAdsGlobal* buildWatchAdsPanel(Engine& e, GameObject& parent, const std::string& name, const WatchAdsSpec& spec) {
  RectTransform* r = menu_ui::element(e, name, parent, spec.place);
  GameObject& root = r->gameObject();
  root.addComponent<Image>()->color = kPanel;
  auto* panel = root.addComponent<WatchAdsGlobal>();
  panel->m_WatchAdsTypes = spec.type;
  panel->m_WatchAdsCount = WatchAdsGlobal::WatchAdsCount::_3_;
  // Copies the first kCostumes prices, so the wardrobe's price list must be at least that long.
  panel->CoastAdsCountDress.assign(kWardrobeCosts.begin(), kWardrobeCosts.begin() + WatchAdsGlobal::kCostumes);
  panel->EndRoom = spec.endRoom;
  panel->GoogleAdMobController = spec.ads;
  const menu_ui::ButtonSounds quiet;
  const Vec2 size = spec.place.size;

  GameObject& money = menu_ui::stretched(e, "WatchAdsMoney", root)->gameObject();
  // The handler is given by name, so renaming it means changing this string too. The button leaves
  // a margin of 10 on each side: a 400 by 200 panel gets one of 380 by 180.
  GameObject* coins = menu_ui::button(e, "WatchAdsMoneyButton", money, {{0.5f, 0.5f}, {0, 0}, size - Vec2{20, 20}},
                                      "+100 COINS: AD", kAdvert, {{panel, "WatchAds_Money"}}, quiet);
  panel->WatchAdsMoney = &money;

  GameObject& costume = menu_ui::stretched(e, "WatchAdsObject", root)->gameObject();
  // Offsets and sizes are shares of the panel: at a width of 400 the button is 220 wide, at an
  // offset of 120 from the left edge.
  GameObject* watch = menu_ui::button(e, "WatchAdsObjectButton", costume, {{0, 0.5f}, {size.x * 0.3f, 10}, {size.x * 0.55f, size.y * 0.6f}},
                                      "COSTUME: AD", kAdvert, {{panel, "WatchAds_ObjectSlider"}}, quiet);
  panel->WatchAdsCountText =
      menu_ui::label(e, "WatchAdsCountText", costume, {{1, 0.5f}, {-size.x * 0.12f, 10}, {80, 80}}, "0", 48);
  RectTransform* bar = menu_ui::element(e, "WatchAdsSlider", costume, {{0.5f, 0}, {0, kSliderHeight}, {size.x - 40, kSliderHeight}});
  bar->gameObject().addComponent<Image>()->color = kAdvert;
  auto* slider = bar->gameObject().addComponent<Slider>();
  slider->wholeNumbers = true;
  panel->WatchAdsSlider = slider;
  // Index i ties a picture to its colour and its slot in Costumes. The pictures share one spot, so
  // they would cover each other if shown together.
  for (int i = 0; i < WatchAdsGlobal::kCostumes; ++i) {
    RectTransform* pic = menu_ui::element(e, "Costume" + std::to_string(i), costume,
                                          {{1, 0.5f}, {-size.x * 0.28f, 10}, {size.y * 0.5f, size.y * 0.5f}}, false);
    pic->gameObject().addComponent<Image>()->color = kCostumeColours[i];
    panel->Costumes[static_cast<size_t>(i)] = &pic->gameObject();
  }
  panel->WatchAdsObject = &costume;
  // The service may be null; the panel is then still complete, but its buttons are in no service's
  // list.
  if (spec.ads)
    for (GameObject* b : {coins, watch}) spec.ads->GlobalShowAdsButtons.push_back(b->getComponent<Button>());
  return panel;
}

}  // namespace pd
