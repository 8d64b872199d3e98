/*
 * Works in two steps: start() settles the mode and schedules startFight() by name, which later
 * marks the match started and starts player 1 and the mode's second boxer. Other links may be
 * unset and are skipped, but without a match controller nothing happens.
 */
#include "scenes/boxing/fight_starter.h"

#include "boxing/game_control.h"
#include "boxing/game_settings.h"
#include "boxing/player_controller.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"

namespace pd {

// The name must match the one start() passes to invoke().
void FightStarter::registerMethods(MethodTable& m) { m.add("startFight", [this] { startFight(); }); }

void FightStarter::start() {
  GameControlBoxing* gc = gamecontrol.get();
  if (!gc) {
    log::warning("boxing", "the fight starter has no match controller; nothing starts");
    return;
  }
  // With nothing stored this reads 0, so two players is the default.
  const bool bot = engine().store().getInt(keys::inBot, 0) == 1;
  gc->inBot = bot;
  if (gc->player1) gc->player1->inBot = bot;
  if (gc->botPlayer2) gc->botPlayer2->gameObject().setActive(bot);
  if (gc->player2) gc->player2->gameObject().setActive(!bot);
  if (player2Controls) player2Controls->setActive(!bot);
  if (gamesettings) gamesettings->setPlayers();
  invoke("startFight", settleSeconds);
}

void FightStarter::startFight() {
  GameControlBoxing* gc = gamecontrol.get();
  if (!gc) return;
  gc->isStarted = true;
  playerControllerBoxing* second = gc->inBot ? gc->botPlayer2.get() : gc->player2.get();
  for (playerControllerBoxing* p : {gc->player1.get(), second})
    if (p) p->startGame();
}

}  // namespace pd
