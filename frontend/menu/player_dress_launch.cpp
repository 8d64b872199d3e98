// The main-menu controller's launch, and the end-room canvas's two play
// buttons, which choose the mode themselves.
#include "core/keys/store_keys.h"
#include "frontend/menu/game_index.h"
#include "frontend/menu/player_dress_script.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace pd {

void PlayerDressScript::oneOrtwoPlayer() { startRoutine(oneToTwoPlayerGamePlay()); }

void PlayerDressScript::PlayButtonEndRoomP1() { endRoomPlay(true); }
void PlayerDressScript::PlayButtonEndRoomP2() { endRoomPlay(false); }

// The menu's switch shows the mode of this launch when the menu comes back.
void PlayerDressScript::endRoomPlay(bool onePlayer) {
  SettingsStore& s = prefs();
  s.setInt(keys::inbotMainMenu, onePlayer ? 0 : 1);
  s.setInt(keys::inBot, onePlayer ? 1 : 0);
  if (onEndRoomCanvas()) s.setInt(keys::whatGame, gameOfIndex(GameValueLevel));
  oneOrtwoPlayer();
}

}  // namespace pd
