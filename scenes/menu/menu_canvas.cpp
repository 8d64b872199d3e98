/*
 * Builds the whole main menu canvas and connects three parties: MenuControl, which gets game
 * buttons and panels, PlayerDressScript, which gets figures, player buttons and the game select,
 * and the advert service shared by wardrobes, gifts and advert panels. The order of the build
 * matters twice. Some parts need earlier ones, such as the joystick previews and the advert
 * service that the wardrobes take. Also, later siblings draw on top, so several panels are moved
 * to the end or built late. Presses are wired by method name, and one button may call several
 * objects.
 */
#include "scenes/menu/menu_canvas.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/controls/joystick_ekstra.h"
#include "core/controls/joystick_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_table.h"
#include "frontend/ads/google_admob_controller.h"
#include "frontend/menu/loading_curtain.h"
#include "frontend/menu/menu_camera.h"
#include "frontend/menu/menu_control.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/settings/setting_control.h"
#include "frontend/wardrobe/skin_control_main_menu.h"
#include "frontend/wardrobe/wardrobe_shop.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/joystick.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/ads/advert_pieces.h"
#include "scenes/joystick_skins.h"
#include "scenes/menu/gift_panel.h"
#include "scenes/menu/menu_room.h"
#include "scenes/menu/game_select_panel.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/menu/wardrobe_panel.h"
#include "scenes/settings/menu_settings.h"
#include "scenes/text/interface_text.h"

namespace pd {

namespace {

using menu_ui::Call;
using menu_ui::Place;

// Button colours: none of them reads as a side colour on screen.
const Color kPlay(0.25f, 0.75f, 0.3f), kGame(0.95f, 0.8f, 0.25f), kPlayer(0.95f, 0.6f, 0.15f),
    kPlain(0.85f, 0.85f, 0.8f), kDark(0.1f, 0.1f, 0.12f, 0.85f);

// Screen places (reference pixels) over the room: below each figure.
constexpr float kUnderFigureX = 300, kUnderFigureY = 250;
// Beside each figure's chest, on the outer side.
constexpr float kTagX = 450, kTagY = -470;

// Saves passing the engine and the sounds to each button. It holds references, so it must not
// outlive what buildMenuCanvas was given.
struct Built {
  Engine& e;
  const menu_ui::ButtonSounds& sounds;
  GameObject* button(const std::string& name, GameObject& parent, const Place& p, const std::string& shown,
                     const Color& c, std::initializer_list<Call> calls, bool active = true) {
    return menu_ui::button(e, name, parent, p, shown, c, calls, sounds, active);
  }
};

// The settings panel: the joystick layout toggles and a live preview of
// the joysticks they choose, in the players' joystick skins.
GameObject* buildSettingsPanel(Built& b, GameObject& canvas, MenuControl& control,
                               std::array<JoystickPictures, 2>& previews) {
  Engine& e = b.e;
  GameObject* panel = menu_ui::panel(e, "SettingsPanel", canvas, kDark, false);
  menu_ui::label(e, "SettingsTitle", *panel, {{0.5f, 1}, {0, -120}, {900, 100}}, "SETTINGS", 64);
  // The component sits on the panel itself and receives both toggles, each of which reports a
  // change to it by method name.
  auto* settings = panel->addComponent<JoystickSettings>();
  auto toggle = [&](const char* name, const char* shown, float y, const char* method) {
    RectTransform* r = menu_ui::element(e, name, *panel, {{0.5f, 1}, {0, y}, {90, 90}});
    r->gameObject().addComponent<Image>()->color = kPlain;
    auto* t = r->gameObject().addComponent<Toggle>();
    // The bound name is plain text, so renaming the method in JoystickSettings without changing it
    // here breaks the toggle without a compile error.
    t->onValueChanged.bind(settings, method);
    menu_ui::label(e, "Label", r->gameObject(), {{1, 0.5f}, {330, 0}, {560, 80}}, shown, 40);
    return t;
  };
  settings->FixedJoystickToogle = toggle("FixedJoystickToggle", "FIXED JOYSTICKS", -280, "fixedJoystickToogle");
  settings->JoystickLeftRightToogles =
      toggle("MirroredJoystickToggle", "SWAP SIDES", -400, "JoystickLeftRightToogle");
  b.button("SettingsCloseButton", *panel, {{1, 1}, {-100, -100}, {120, 120}}, "X", kPlain,
           {{&control, "settingsClose"}});

  // The preview's corner points meet in the middle of the panel.
  RectTransform* preview = menu_ui::element(e, "JoystickPreview", *panel, {{0.5f, 0.5f}, {200, 40}, {0, 0}});
  // The layout component hangs on the canvas and not on the settings panel, which is built hidden.
  auto* layout = e.createObject("JoystickEkstra", &canvas.transform())->addComponent<JoystickEkstra>();
  layout->AnaMenu = true;
  // Builds one preview joystick and writes the results into the caller's fields through the
  // references, so both players share one recipe.
  auto stick = [&](const char* name, const char* shown, Ref<GameObject>& field, Ref<GameObject>& nameField,
                   Ref<GameObject>& mirroredName, JoystickPictures& pictures) {
    RectTransform* r = menu_ui::element(e, name, preview->gameObject(), {{0, 0}, {0, 0}, {200, 200}});
    auto* js = r->gameObject().addComponent<Joystick>();
    js->radius = 100;
    // The pictures travel back to buildMenuCanvas through `previews`, which passes them on to the
    // same player's wardrobe.
    pictures = addStickPictures(e, *js);
    field = &r->gameObject();
    nameField = &menu_ui::label(e, std::string(name) + "Name", r->gameObject(), {{0.5f, 1}, {0, 40}, {200, 60}}, shown)
                     ->gameObject();
    // A second label with the same text and place as the first. The layout holds the two
    // separately, one as the name and one as the extra name.
    mirroredName = &menu_ui::label(e, std::string(name) + "NameEks", r->gameObject(), {{0.5f, 1}, {0, 40}, {200, 60}},
                                   shown)
                        ->gameObject();
  };
  stick("PreviewJoystickP1", "P1", layout->JoystickP1, layout->JoystickNameP1, layout->JoystickNameP1eks, previews[0]);
  stick("PreviewJoystickP2", "P2", layout->JoystickP2, layout->JoystickNameP2, layout->JoystickNameP2eks, previews[1]);
  return panel;
}

// The loading panel and the curtain that falls before a game scene loads.
void buildLoading(Engine& e, GameObject& canvas, MenuControl& control) {
  GameObject* loading = menu_ui::panel(e, "LoadingPanel", canvas, kDark, false);
  menu_ui::label(e, "LoadingText", *loading, {{0.5f, 0.5f}, {0, 0}, {900, 120}}, "LOADING...", 72);
  // The same object is later given to PlayerDressScript too, so both controllers show one loading
  // panel.
  control.LoadingPanel = loading;
  GameObject* curtain = menu_ui::panel(e, "loadingCurtain", canvas, Color(0.05f, 0.05f, 0.07f));
  // The curtain is not built hidden like the loading panel; zero alpha keeps it from being seen at
  // first.
  curtain->addComponent<CanvasGroup>()->setAlpha(0);
  auto* anim = curtain->addComponent<Animator>();
  anim->controller = menu_ui::boolGraph({"loadDown", "loadUp"});
  curtain->addComponent<LoadingCurtain>();
  control.loadingAnim = anim;
}

}  // namespace

PlayerDressScript* buildMenuCanvas(Engine& e, MenuRoom& room, MenuControl& control,
                                   const menu_ui::ButtonSounds& sounds) {
  Built b{e, sounds};
  Canvas* canvasComp = ui::createCanvas(e, "CanvasMainMenu");
  GameObject& canvas = canvasComp->gameObject();
  auto* menu = canvas.addComponent<PlayerDressScript>();

  // ---- The characters and the room camera ----
  auto character = [&](const MenuFigure& f, Ref<GameObject>& field, Ref<GameObject>& anima) {
    field = f.root;
    anima = f.pose;
  };
  character(room.player1, menu->player1, menu->player1Anima);
  character(room.player2, menu->player2, menu->player2Anima);
  menu->Dress1Player = room.player1.root;
  menu->Dress2Player = room.player2.root;
  menu->CameraEfetAnim = room.cameraRig;

  // ---- Title and coins ----
  RectTransform* logo = menu_ui::element(e, "Logo", canvas, {{0.5f, 1}, {0, -100}, {760, 150}});
  logo->gameObject().addComponent<Image>()->color = Color(1, 0.78f, 0.2f);
  logo->gameObject().addComponent<Animator>()->controller = menu_ui::boolGraph({"logo2player"});
  menu->Logo = &logo->gameObject();
  RectTransform* coins = menu_ui::element(e, "BackGroundMoney", canvas, {{0, 1}, {190, -430}, {300, 90}});
  coins->gameObject().addComponent<Image>()->color = Color(0.2f, 0.2f, 0.2f, 0.7f);
  // The caption is translated; the number beside it is the wallet the shops redraw.
  interface_text::localize(
      *menu_ui::label(e, "CoinsCaption", coins->gameObject(), {{0, 0.5f}, {80, 0}, {150, 90}}, "COINS", 40),
      "COINS {0}", {""});
  // Starts from the stored amount, or 0 when nothing is stored yet. The same text goes to both
  // wardrobes through their specs.
  Text* wallet = menu_ui::label(e, "MoneyText", coins->gameObject(), {{1, 0.5f}, {-75, 0}, {150, 90}},
                                std::to_string(prefs().getInt(keys::moneyPR, 0)), 44);
  menu->BackGroundMoney = &coins->gameObject();

  // ---- Play, games, boxing ----
  GameObject* play = b.button("PlayButton", canvas, {{0.5f, 0}, {0, 120}, {440, 150}}, "PLAY", kPlay,
                              {{&control, "oneOrtwoPlayer"}});
  menu->MainMenuPlay = play;
  GameObject* allGames = b.button("AllGamesButton", canvas, {{0.5f, 0}, {-430, 120}, {340, 120}}, "ALL GAMES", kGame,
                                  {{menu, "GotoGameinfoPanel"}});
  RectTransform* strip = menu_ui::element(e, "MenuGameButtons", canvas, {{0.5f, 1}, {0, -260}, {1800, 100}});
  // The 4.5 centres ten buttons: the first is at x -801, the fifth and sixth at -89 and 89, the
  // tenth at 801. A step of 178 with a width of 166 leaves a gap of 12. Another number of buttons
  // needs another centre, or the strip sits off to one side.
  for (int i = 0; i < MenuControlCommon::kGameButtons; ++i) {
    // Game numbers start at 1 and button indices at 0, hence the + 1.
    const GameRow* row = findGame(i + 1);
    // One press makes three calls. The two on MenuControl take the button index, but the camera
    // zoom takes the game number, so the first button sends 0, 0 and 1.
    GameObject* g = b.button("MenuGameButton" + std::to_string(i), strip->gameObject(),
                             {{0.5f, 0.5f}, {(static_cast<float>(i) - 4.5f) * 178, 0}, {166, 90}},
                             row ? row->name : "?", kGame,
                             {{&control, "gameButton", i}, {&control, "ButtonBiggerAndSmall", i},
                              {room.cameraControl, "setGameZoom", i + 1}});
    // Added in loop order, so a button's position in the list equals the index its press sends.
    control.AllGameButton.push_back(g);
  }
  RectTransform* boxing = menu_ui::element(e, "BoxingButtons", canvas, {{0, 0.5f}, {170, -80}, {280, 260}});
  b.button("Boxing1PButton", boxing->gameObject(), {{0.5f, 1}, {0, -55}, {280, 110}}, "BOXING 1P", kPlain,
           {{&control, "GameButtonBoxing1P"}});
  b.button("Boxing2PButton", boxing->gameObject(), {{0.5f, 0}, {0, 55}, {280, 110}}, "BOXING 2P", kPlain,
           {{&control, "GameButtonBoxing2P"}});
  b.button("BoxingMenuButton", boxing->gameObject(), {{0.5f, 1}, {0, 70}, {280, 100}}, "BOXING", kPlain,
           {{&control, "GameButtonBoxingMenu"}});

  // ---- Settings and the wardrobes ----
  std::array<JoystickPictures, 2> previews;
  // Has to run before the wardrobes, which copy the preview pictures it fills in, and before the
  // consent button and the menu settings, which are placed on this panel.
  control.settingsPanel = buildSettingsPanel(b, canvas, control, previews);
  AdServiceKinds kinds;
  kinds.banner = true;
  // Made ahead of the wardrobes, the gift panel and the advert panels, since each of them is
  // handed this pointer.
  GoogleAdMobController* ads = buildAdService(e, canvas, kinds);
  std::array<Wardrobe, 2> wardrobes;
  // Players count from 1 and the arrays from 0, so player 1 uses entry 0 of both `previews` and
  // `wardrobes`.
  for (int player : {1, 2}) {
    WardrobeSpec spec;
    spec.player = player;
    spec.canvas = &canvas;
    spec.menu = menu;
    spec.figure = player == 1 ? &room.player1 : &room.player2;
    spec.ads = ads;
    spec.wallet = wallet;
    spec.settingsPreview = previews[static_cast<size_t>(player - 1)];
    wardrobes[static_cast<size_t>(player - 1)] = buildWardrobePanel(e, spec, sounds);
  }
  // The panels go to the menu here, while the shops are used below as targets of the wardrobe
  // buttons.
  menu->DressPlayer1Menu = wardrobes[0].panel;
  menu->DressPlayer2Menu = wardrobes[1].panel;

  // ---- The players' buttons ----
  GameObject* dress1 = b.button("DressPlayer1Button", canvas, {{0.5f, 0}, {-kUnderFigureX, kUnderFigureY}, {260, 90}},
                                "P1 WARDROBE", kPlayer,
                                {{menu, "SelectPlayer1Dress"}, {wardrobes[0].shop, "openDreesButton"}});
  // The canvas starts in one-player mode: player 2's wardrobe and remove buttons are built hidden,
  // and the add button in the same spot is visible.
  menu->playerdressp2 = b.button("DressPlayer2Button", canvas, {{0.5f, 0}, {kUnderFigureX, kUnderFigureY}, {260, 90}},
                                 "P2 WARDROBE", kPlayer,
                                 {{menu, "SelectPlayer2Dress"}, {wardrobes[1].shop, "openDreesButton"}}, false);
  menu->playerremovep2 = b.button("RemovePlayer2", canvas, {{0.5f, 0}, {kUnderFigureX + 250, kUnderFigureY}, {200, 90}},
                                  "REMOVE", kPlain, {{menu, "twoplayermodeOff"}}, false);
  menu->playeraddp2 = b.button("AddPlayer2", canvas, {{0.5f, 0}, {kUnderFigureX, kUnderFigureY + 40}, {300, 120}},
                               "ADD PLAYER 2", kPlayer, {{menu, "twoplayermodeOn"}});
  // Kept by the menu and switched off just below, to match the one-player start. Player 1's tag
  // stays on and is not given to a field of its own.
  menu->Dress2Playereks = &menu_ui::label(e, "Player2Tag", canvas, {{0.5f, 1}, {kTagX, kTagY}, {160, 80}}, "P2", 64)
                               ->gameObject();
  menu->Dress2Playereks->setActive(false);
  GameObject* tag1 = &menu_ui::label(e, "Player1Tag", canvas, {{0.5f, 1}, {-kTagX, kTagY}, {160, 80}}, "P1", 64)
                          ->gameObject();

  // ---- Settings, go panel, more games ----
  GameObject* settingsButton = b.button("SettingsButton", canvas, {{1, 1}, {-190, -100}, {300, 110}}, "SETTINGS",
                                        kPlain, {{&control, "settingsOpen"}});
  RectTransform* more = menu_ui::element(e, "MoreGames", canvas, {{1, 0}, {-300, 430}, {500, 380}});
  more->gameObject().addComponent<Image>()->color = kDark;
  more->gameObject().addComponent<Animator>()->controller = menu_ui::popGraph("moregames");
  // Tiles of the games to come; pictures only, so they shrink away with the panel.
  for (int i = 0; i < 3; ++i) {
    RectTransform* tile = menu_ui::element(e, "MoreGame" + std::to_string(i), more->gameObject(),
                                           {{0.5f, 0.5f}, {(static_cast<float>(i) - 1) * 150, 0}, {120, 120}});
    tile->gameObject().addComponent<Image>()->color = kGame;
  }
  menu->MoreGames = &more->gameObject();
  GameObject* moreButton = b.button("MoreGamesButton", canvas, {{1, 0}, {-160, 120}, {260, 110}}, "MORE", kPlain,
                                    {{menu, "MoreGamesButton"}});
  // Without a settings control only the extra settings content is skipped; the panel with its
  // joystick toggles is still there.
  if (settingControl* sound = control.settingscontrol.get())
    buildMenuSettings(e, {canvas, *control.settingsPanel, logo->gameObject()}, *sound, sounds);
  // The panel is built early for the wardrobes' joystick previews, but it must
  // lie over the room's buttons (its rate-us box covers MORE).
  Transform& settingsOnTop = control.settingsPanel->transform();
  // Moves it past what has been built so far. The gift panel and all later objects are still added
  // after it and draw above it.
  settingsOnTop.setSiblingIndex(settingsOnTop.parent()->childCount() - 1);
  buildGiftPanel(e, canvas, ads, sounds);
  GameObject* go = menu_ui::panel(e, "goPanel", canvas, kDark, false);
  b.button("GoButton", *go, {{0.5f, 0.5f}, {0, 0}, {400, 160}}, "GO", kPlay, {{&control, "goButton"}});
  control.goPanel = go;

  // ---- Adverts: coins, the next costume, consent ----
  const float panelsX = 290;
  WatchAdsSpec coinsPanel;
  coinsPanel.ads = ads;
  coinsPanel.place = {{0, 0}, {panelsX, 300}, {460, 130}};
  buildWatchAdsPanel(e, canvas, "WatchAdsGlobalMoney", coinsPanel);
  // Copying keeps the advert controller, so only the type and the place need setting again. The
  // costume panel sits 150 lower than the coins panel.
  WatchAdsSpec costumePanel = coinsPanel;
  costumePanel.type = WatchAdsGlobal::WatchAdsTypes::Object;
  costumePanel.place = {{0, 0}, {panelsX, 150}, {460, 140}};
  buildWatchAdsPanel(e, canvas, "WatchAdsGlobalCostume", costumePanel);
  // Sits on the settings panel although it calls the advert service, so it is only reachable while
  // the settings are open.
  b.button("ConsentButton", *control.settingsPanel, {{0, 1}, {250, -100}, {420, 100}}, "ADVERT CONSENT", kPlain,
           {{ads, "LoadUmpScene"}});
  // The go panel draws over everything an advert may have left on screen.
  go->transform().setSiblingIndex(go->transform().parent()->childCount() - 1);
  buildAdsManager(e, canvas, nullptr);

  // What a wardrobe covers, and what comes back when it closes.
  for (GameObject* g : {play, allGames, &strip->gameObject(), &boxing->gameObject(), settingsButton, moreButton, dress1, tag1}) {
    menu->Dress1CanvasFalse.push_back(g);
    menu->DressCanvasTrue.push_back(g);
  }

  // Built this late so that the select covers the room's buttons and the go panel.
  buildGameSelect(e, canvas, *menu, sounds);

  // ---- Switch sounds, loading ----
  auto sound = [&](const char* name) {
    // The object's name is also the clip's name, and playing on awake is off, so nothing sounds
    // when the menu loads.
    auto* s = e.createObject(name, &canvas.transform())->addComponent<AudioSource>();
    s->clip = AudioClip::make(name, 0.4f);
    s->playOnAwake = false;
    return s;
  };
  menu->Add2player = sound("Add2player");
  menu->Remove2player = sound("Remove2player");
  // Comes after the game select, so the loading panel and the curtain draw over it; the curtain,
  // made second, lies above the loading panel.
  buildLoading(e, canvas, control);
  // Works only after buildLoading, which is what sets control.LoadingPanel.
  menu->LoadingPanel = control.LoadingPanel;
  hideWhenStarted(e, canvas, {wardrobes[0].panel, wardrobes[1].panel});
  return menu;
}

}  // namespace pd
