/*
 * Lights one random button on each side when the panel starts, and turns a press into a launch
 * through the inherited routine, storing the pressed game's number.
 */
#include "frontend/menu/pause_menu_game_select.h"

#include "core/keys/store_keys.h"
#include "frontend/menu/game_index.h"
#include "frontend/menu/menu_refs.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {
// The upper bound is exclusive, so three entries draw 0, 1 or 2. Only the drawn one is switched
// on; the others keep the state the scene gave them.
void showOneOf(const std::vector<Ref<GameObject>>& list, const char* name) {
  if (list.empty()) {
    log::debug("menu", std::string("the pause panel has no ") + name);
    return;
  }
  menu::show(list[static_cast<size_t>(rnd().rangeInt(0, static_cast<int>(list.size())))], true);
}
}  // namespace

void PauseMenuGameSelect::registerMethods(MethodTable& m) {
  registerLaunchMethods(m);
  menu::addIntMethod(m, "oneOrtwoPlayer", [this](int game) { oneOrtwoPlayer(game); });
}

void PauseMenuGameSelect::start() {
  showOneOf(GameButtonLeft, "GameButtonLeft");
  showOneOf(GameButtonRight, "GameButtonRight");
}

void PauseMenuGameSelect::oneOrtwoPlayer(int Game) {
  startRoutine(oneToTwoPlayerGamePlay());
  prefs().setInt(keys::whatGame, gameOfIndex(Game));
}

}  // namespace pd
