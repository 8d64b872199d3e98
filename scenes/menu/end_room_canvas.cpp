#include "scenes/menu/end_room_canvas.h"

#include <string>

#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "frontend/menu/game_index.h"
#include "frontend/menu/player_dress_script.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/party/party_scene_kit.h"
#include "scenes/text/interface_text.h"

namespace pd {

namespace {
const Color kPlay(0.25f, 0.75f, 0.3f), kDark(0.1f, 0.1f, 0.12f, 0.85f);
constexpr int kOverMatchCanvas = 1;  // draws over the match's own canvas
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
  const int stored = number(storedGame(e.store()));
  menu->GameValueLevel = indexOfGame(stored).value_or(0);

  const menu_ui::ButtonSounds quiet;
  const GameRow* row = findGame(stored);
  Text* next = menu_ui::label(e, "NextGame", *canvas, {{0.5f, 0}, {0, 330}, {900, 80}},
                              std::string("PLAY ") + (row ? row->name : "IT") + " AGAIN:", 48);
  interface_text::localize(*next, "PLAY {0} AGAIN:", {row ? row->name : "IT"});
  menu_ui::button(e, "PlayButton1P", *canvas, {{0.5f, 0}, {-230, 200}, {400, 130}}, "1 PLAYER", kPlay,
                  {{menu, "PlayButtonEndRoomP1"}}, quiet);
  menu_ui::button(e, "PlayButton2P", *canvas, {{0.5f, 0}, {230, 200}, {400, 130}}, "2 PLAYERS", kPlay,
                  {{menu, "PlayButtonEndRoomP2"}}, quiet);
  GameObject* loading = menu_ui::panel(e, "LoadingPanel", *canvas, kDark, false);
  menu_ui::label(e, "LoadingText", *loading, {{0.5f, 0.5f}, {0, 0}, {900, 120}}, "LOADING...", 72);
  menu->LoadingPanel = loading;
}

}  // namespace pd
