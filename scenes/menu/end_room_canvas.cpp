/*
 * Gives the end room a canvas of its own carrying a PlayerDressScript, and fills that script with
 * the room's figures, the index of the stored game, the buttons to hide and the loading panel.
 * Buttons reach the script by method name, while the game select waits behind GameSelectOnDemand
 * until it is first opened. A scene without an end room gets no menu, and an end room without its
 * control gets a menu without figures. Later siblings draw over earlier ones, so the loading panel
 * is moved to the end once the advert panels exist.
 */
#include "scenes/menu/end_room_canvas.h"

#include <string>

#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "frontend/ads/google_admob_controller.h"
#include "frontend/menu/game_index.h"
#include "frontend/menu/player_dress_script.h"
#include "platform/anim/legacy_animation.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "scenes/menu/game_select_panel.h"
#include "scenes/ads/advert_pieces.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/party/party_scene_kit.h"
#include "scenes/text/interface_text.h"

namespace pd {

namespace {
const Color kPlay(0.25f, 0.75f, 0.3f), kOthers(0.95f, 0.8f, 0.25f), kDark(0.1f, 0.1f, 0.12f, 0.85f);
constexpr int kOverMatchCanvas = 1;  // draws over the match's own canvas

// An unset reference gives null, so a figure the room lacks leaves its menu fields empty.
GameObject* figureOf(const Ref<Animation>& poses) { return poses ? &poses->gameObject() : nullptr; }

// The room's characters are the stage's figures: player 1's, and on the
// right the one the room will show, the computer's against the computer.
void pointAtFigures(PlayerDressScript& menu, const endRoomControl& room, bool againstComputer) {
  GameObject* left = figureOf(room.animPl1);
  GameObject* right = figureOf(againstComputer ? room.animBot : room.animPl2);
  // One object serves as figure, pose holder and dressing target here, whereas the main menu
  // canvas passes a figure's root and pose separately.
  menu.player1 = menu.player1Anima = menu.Dress1Player = left;
  menu.player2 = menu.player2Anima = menu.Dress2Player = right;
}
}  // namespace

void buildEndRoomMenuCanvas(PartySceneKit& kit) {
  Engine& e = kit.engine;
  GameObject* endRoom = kit.gc->EndRoom.get();
  if (!endRoom) {
    log::warning("menu", "the party scene has no end room; no end-room menu");
    return;
  }
  GameObject* canvas = e.createObject(PlayerDressScript::kEndRoomCanvas, &endRoom->transform());
  canvas->addComponent<RectTransform>();
  canvas->addComponent<Canvas>()->sortingOrder = kOverMatchCanvas;
  auto* menu = canvas->addComponent<PlayerDressScript>();
  if (const endRoomControl* room = kit.gc->endRoomControl.get())
    pointAtFigures(*menu, *room, e.store().getInt(keys::inBot) == 1);
  else
    log::warning("menu", "the end room has no room control; its menu has no characters");
  // Two numberings meet here: the stored game number finds the table row, and its game-select
  // index goes to the menu. A number without an index falls back to 0, the first card.
  const int stored = number(storedGame(e.store()));
  menu->GameValueLevel = indexOfGame(stored).value_or(0);

  const menu_ui::ButtonSounds quiet;
  const GameRow* row = findGame(stored);
  Text* next = menu_ui::label(e, "NextGame", *canvas, {{0.5f, 0}, {0, 330}, {900, 80}},
                              std::string("PLAY ") + (row ? row->name : "IT") + " AGAIN:", 48);
  // The template takes the same name, with the same "IT" fallback, as the English label above.
  interface_text::localize(*next, "PLAY {0} AGAIN:", {row ? row->name : "IT"});
  GameObject* one = menu_ui::button(e, "PlayButton1P", *canvas, {{0.5f, 0}, {-230, 200}, {400, 130}}, "1 PLAYER",
                                    kPlay, {{menu, "PlayButtonEndRoomP1"}}, quiet);
  GameObject* two = menu_ui::button(e, "PlayButton2P", *canvas, {{0.5f, 0}, {230, 200}, {400, 130}}, "2 PLAYERS",
                                    kPlay, {{menu, "PlayButtonEndRoomP2"}}, quiet);
  // The button below calls this component and not the menu, because the menu has no select panel
  // until open() has built one.
  auto* select = canvas->addComponent<GameSelectOnDemand>();
  select->menu = menu;
  GameObject* others = menu_ui::button(e, "OtherGamesButton", *canvas, {{0.5f, 0}, {0, 70}, {420, 100}},
                                       "OTHER GAMES", kOthers, {{select, "open"}}, quiet);
  // The select covers the room's own buttons while it is open.
  menu->Dress1CanvasFalse = {&next->gameObject(), one, two, others};
  GameObject* loading = menu_ui::panel(e, "LoadingPanel", *canvas, kDark, false);
  menu_ui::label(e, "LoadingText", *loading, {{0.5f, 0.5f}, {0, 0}, {900, 120}}, "LOADING...", 72);
  menu->LoadingPanel = loading;

  // Coins or the next costume for an advert between matches.
  WatchAdsSpec coins;
  coins.endRoom = true;
  coins.ads = e.findObjectOfType<GoogleAdMobController>();
  coins.place = {{0, 0}, {290, 330}, {460, 130}};
  buildWatchAdsPanel(e, *canvas, "WatchAdsGlobalMoney", coins);
  // The copy keeps the end-room flag and the advert controller, so just the type and the place
  // differ.
  WatchAdsSpec costume = coins;
  costume.type = WatchAdsGlobal::WatchAdsTypes::Object;
  costume.place = {{0, 0}, {290, 180}, {460, 140}};
  buildWatchAdsPanel(e, *canvas, "WatchAdsGlobalCostume", costume);
  // With n children the last index is n - 1. This has to follow both advert panels, or they would
  // draw over the loading panel.
  loading->transform().setSiblingIndex(canvas->transform().childCount() - 1);
}

}  // namespace pd
