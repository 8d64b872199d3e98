/*
 * Builds one player's costume shop in the menu and connects it to the figure it dresses. The shop
 * component goes on the panel first and takes the costs, materials and costume pieces; it then
 * receives pointers to the buttons, counters, notice and sounds as they are made, while the
 * buttons call back into it by method name. The joystick chooser works apart from the shop,
 * through a component of its own. A finished panel is still showing, and hideWhenStarted is the
 * separate step that deals with that.
 */
#include "scenes/menu/wardrobe_panel.h"

#include <string>

#include "frontend/ads/google_admob_controller.h"
#include "frontend/menu/menu_extras.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/wardrobe/sejoystick.h"
#include "frontend/wardrobe/skin_control_main_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/avatar/look_materials.h"
#include "scenes/menu/menu_figure.h"
#include "scenes/menu/menu_ui.h"

namespace pd {

namespace {

using menu_ui::Place;

const Color kDark(0.1f, 0.1f, 0.12f, 0.85f), kPlain(0.85f, 0.85f, 0.8f), kBuy(0.95f, 0.75f, 0.2f),
    kSelect(0.25f, 0.75f, 0.3f), kAdvert(0.55f, 0.45f, 0.9f), kWarning(0.6f, 0.12f, 0.1f, 0.95f);

// The panel stands beside the other character, a little below the middle
// so the coin display over it stays clear (reference pixels).
constexpr Vec2 kPanelSize{700, 860};
constexpr float kPanelFromEdge = 420, kPanelDrop = -60;
// Rows from the panel's middle.
constexpr float kLookRow = 250, kChoiceRow = 120, kCoinsRow = -10, kJoystickRow = -150;
constexpr Vec2 kChoiceSize{380, 120};

GameObject* notice(Engine& e, GameObject& parent, const std::string& name, const Place& p, const std::string& shown) {
  RectTransform* r = menu_ui::element(e, name, parent, p, false);
  r->gameObject().addComponent<Image>()->color = kWarning;
  menu_ui::label(e, "Text", r->gameObject(), {{0.5f, 0.5f}, {0, 0}, p.size}, shown, 44);
  return &r->gameObject();
}

// Each sound gets a child object of its own under the panel. The panel is created showing, so
// playOnAwake is turned off to keep the sounds from playing as the menu loads.
AudioSource* sound(Engine& e, GameObject& parent, const std::string& name, float seconds) {
  auto* s = e.createObject(name, &parent.transform())->addComponent<AudioSource>();
  s->clip = AudioClip::make(name, seconds);
  s->playOnAwake = false;
  return s;
}

// A label under a button's caption, hidden with the button.
Text* counter(Engine& e, GameObject& button, const std::string& name) {
  return menu_ui::label(e, name, button, {{0.5f, 0}, {0, 22}, {200, 40}}, "", 32);
}

// Both types are handed back as their shared base, so the rest of the set-up needs no case per
// player. Any number other than 1 gets the second type.
WardrobeShop* addShop(GameObject& panel, int player) {
  if (player == 1) return panel.addComponent<SkinControlMainMenuChangeP1>();
  return panel.addComponent<SkinControlMainMenuChangeP2>();
}

void dress(WardrobeShop& shop, int player, const MenuFigure& f) {
  // The position in the list is the look: entry 0 costs 3 adverts, entry 6 is free and entry 7
  // costs 100 coins. The materials must follow the same order.
  shop.costDress.assign(kWardrobeCosts.begin(), kWardrobeCosts.end());
  shop.skinMaterials = lookMaterials(player);
  shop.hats = f.pieces.hats;
  shop.baseMesh = f.skin;
  shop.Kostum1Bear = f.pieces.bear;
  // The enum value serves as the index into the sets, so the array has to keep the enum's order.
  // The bear is not in it and comes from a field of its own.
  auto set = [&](CostumeSet s) { return f.pieces.sets[static_cast<size_t>(s)]; };
  shop.Kostum2Unicorn = set(CostumeSet::Unicorn);
  shop.Kostum3Robo = set(CostumeSet::Robo);
  shop.Kostum4Dino = set(CostumeSet::Dino);
  shop.Kostum5Plumbo = set(CostumeSet::Plumbo);
  shop.Kostum6Cubrik = set(CostumeSet::Cubrik);
  shop.Kostum2UnicornEffect = f.sparkle;
}

// The names of the sources end in the player's suffix, which tells the two panels' objects apart.
// The last two entries are bare clips with no source of their own, so their names carry no suffix.
void addSounds(Engine& e, GameObject& panel, WardrobeShop& shop, const std::string& p) {
  shop.SelectChrtySound = sound(e, panel, "SelectChrtySound" + p, 0.5f);
  shop.CashChrtySound = sound(e, panel, "CashChrtySound" + p, 0.8f);
  shop.NoMoneySound = sound(e, panel, "NoMoneySound" + p, 0.4f);
  shop.moneySoundCollect = sound(e, panel, "moneySoundCollect" + p, 0.3f);
  shop.ChrtSmokeSound = AudioClip::make("chrtSmoke", 0.4f);
  shop.moneySoundCollectClip = AudioClip::make("moneyCollect", 0.3f);
}

// The joystick skin arrows and a picture of the player's joystick, with the
// settings panel's preview as its second picture.
void addJoystickChooser(Engine& e, GameObject& panel, const WardrobeSpec& spec, const menu_ui::ButtonSounds& sounds,
                        const std::string& p) {
  auto* skins = panel.addComponent<sejoystick>();
  fillJoystickSkins(*skins);
  RectTransform* picture = menu_ui::element(e, "JoystickSkin" + p, panel, {{0.5f, 0.5f}, {0, kJoystickRow}, {130, 130}});
  const JoystickPictures shown = addJoystickPicture(e, picture->gameObject());
  // The component has picture slots and methods for both players, and each panel fills and calls
  // just its own side: ShowNextImage for player 1, ShowNextImageP2 for player 2. Mixing the sides
  // would make the arrows change pictures this panel never set.
  const bool first = spec.player == 1;
  (first ? skins->imageComponentp1 : skins->imageComponentp2) = shown.knob;
  (first ? skins->imageComponentP1Back : skins->imageComponentP2Back) = shown.back;
  (first ? skins->imageComponentp1eks : skins->imageComponentp2eks) = spec.settingsPreview.knob;
  (first ? skins->imageComponentP1Backeks : skins->imageComponentP2Backeks) = spec.settingsPreview.back;
  menu_ui::button(e, "JoystickPrevious" + p, panel, {{0.5f, 0.5f}, {-210, kJoystickRow}, {140, 100}}, "PREV", kPlain,
                  {{skins, first ? "ShowPreviousImage" : "ShowPreviousImageP2"}}, sounds);
  menu_ui::button(e, "JoystickNext" + p, panel, {{0.5f, 0.5f}, {210, kJoystickRow}, {140, 100}}, "NEXT", kPlain,
                  {{skins, first ? "ShowNextImage" : "ShowNextImageP2"}}, sounds);
}

}  // namespace

// The canvas and the figure in the spec must be set, since both are dereferenced; the advert
// controller may be null.
Wardrobe buildWardrobePanel(Engine& e, const WardrobeSpec& spec, const menu_ui::ButtonSounds& sounds) {
  const int player = spec.player;
  const std::string p = "P" + std::to_string(player);
  const float anchorX = player == 1 ? 1.0f : 0.0f;
  // The sign follows the anchor so that both panels move inward: 420 to the left of the right edge
  // for player 1, 420 to the right of the left edge for player 2.
  const float fromEdge = player == 1 ? -kPanelFromEdge : kPanelFromEdge;
  // Created showing, so both shops set themselves up as the scene loads.
  RectTransform* r = menu_ui::element(e, "DressPlayer" + std::to_string(player) + "Menu", *spec.canvas,
                                      {{anchorX, 0.5f}, {fromEdge, kPanelDrop}, kPanelSize});
  GameObject& panel = r->gameObject();
  panel.addComponent<Image>()->color = kDark;
  menu_ui::label(e, "Title", panel, {{0.5f, 1}, {0, -70}, {640, 100}}, p + " WARDROBE", 56);

  WardrobeShop* shop = addShop(panel, player);
  dress(*shop, player, *spec.figure);
  shop->googleAdMobController = spec.ads;
  shop->moneyTxt = spec.wallet;
  // This notice belongs to the advert controller, not to the panel, so without a controller the
  // shop gets null.
  shop->RewerdedNotYet = spec.ads ? spec.ads->RewerdedNotYet.get() : nullptr;

  // Adds the player's suffix to the name and aims the press at this shop: "Buy" on player 2's
  // panel becomes "BuyP2" and calls BuyDress on player 2's shop.
  auto button = [&](const std::string& name, const Place& at, const char* shown, const Color& c, const char* method) {
    return menu_ui::button(e, name + p, panel, at, shown, c, {{shop, method}}, sounds);
  };
  shop->leftbutton = button("DressLeft", {{0.5f, 0.5f}, {-230, kLookRow}, {140, 110}}, "PREV", kPlain, "LeftDressButton");
  shop->rightbutton = button("DressRight", {{0.5f, 0.5f}, {230, kLookRow}, {140, 110}}, "NEXT", kPlain, "RightDressButton");
  // The buy, select and advert buttons and the no-coins notice all use this one place, so they
  // cover each other if shown together. The shop holds a pointer to each of them to tell them
  // apart.
  const Place choice{{0.5f, 0.5f}, {0, kChoiceRow}, kChoiceSize};
  GameObject* buy = button("Buy", choice, "BUY", kBuy, "BuyDress");
  shop->BuyButton = buy;
  shop->costDresstextCost = counter(e, *buy, "Price" + p);
  shop->SelectButton = button("Select", choice, "SELECT", kSelect, "SelectVoid");
  GameObject* rewarded = button("Rewarded", choice, "WATCH AD", kAdvert, "RewardedDress");
  shop->RewardedButton = rewarded;
  shop->rewardedText = counter(e, *rewarded, "AdvertsLeft" + p);
  GameObject* coins = button("Coins", {{0.5f, 0.5f}, {0, kCoinsRow}, {380, 100}},
                             player == 1 ? "+10 COINS: AD" : "+10 COINS", kPlain, "WatchAdsMoney");
  shop->AddAdsMoneyButton = coins;
  // Player 1's coin button alone joins the controller's list of advert buttons, in line with its
  // caption, which is the one that mentions an advert.
  if (spec.ads && player == 1) spec.ads->GlobalShowAdsButtons.push_back(coins->getComponent<Button>());
  shop->NoMoney = notice(e, panel, "NoMoney" + p, choice, "NOT ENOUGH COINS");
  GameObject* particles = e.createObject("CoinParticles" + p, &panel.transform());
  auto* ps = particles->addComponent<ParticleSystem>();
  ps->main.startColor = Color(1, 0.85f, 0.2f);
  // Switched off so that no coins fly while the menu opens. The shop is given the whole object,
  // not the particle system on it.
  particles->setActive(false);
  shop->ParticalMoney = particles;
  addSounds(e, panel, *shop, p);
  addJoystickChooser(e, panel, spec, sounds, p);
  // Back makes two calls, listed with the shop's first and the menu's second.
  menu_ui::button(e, "DressBackButton" + std::to_string(player), panel, {{0.5f, 0}, {0, 90}, {300, 110}}, "BACK",
                  kPlain, {{shop, "NoSelectVoid"}, {spec.menu, "SelectPlayerDressBack"}}, sounds);
  return {&panel, shop};
}

// Each HideImage refers to one panel, so two panels give two components on the same object. The
// hider hangs on the canvas and not on a panel, so hiding a panel does not switch the hider off as
// well.
void hideWhenStarted(Engine& e, GameObject& canvas, std::initializer_list<GameObject*> panels) {
  GameObject* hider = e.createObject("WardrobeHider", &canvas.transform());
  for (GameObject* panel : panels) hider->addComponent<HideImage>()->controlsImage = panel;
}

}  // namespace pd
