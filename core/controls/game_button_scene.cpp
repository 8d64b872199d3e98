/*
 * Applies the control layout once, when the scene starts. start() reads the stored game and mode,
 * passes them to controlLayout, and sends each pair through control() to find the object to switch
 * on or off.
 */
#include "core/controls/game_button_scene.h"

#include "core/keys/store_keys.h"
#include "core/match/game_table.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

// Returns the field itself by reference, so a caller could also assign through it.
Ref<GameObject>& GameButton_Scene::control(GameControlItem item) {
  using C = GameControlItem;
  switch (item) {
    case C::JoystickPlayer1: return GameControlJoystickPlayer1;
    case C::JoystickPlayer2: return GameControlJoystickPlayer2;
    case C::BomberP1: return GameBomberButtonP1;
    case C::BomberP2: return GameBomberButtonP2;
    case C::BomberP1Reverse: return GameBomberButtonP1Reverse;
    case C::BomberP2Reverse: return GameBomberButtonP2Reverse;
    case C::ShooterP1: return GameShooterButtonP1;
    case C::ShooterP2: return GameShooterButtonP2;
    case C::ShooterP1Reverse: return GameShooterButtonP1Reverse;
    case C::ShooterP2Reverse: return GameShooterButtonP2Reverse;
    case C::FighterP1: return GameFighterButtonP1;
    case C::FighterP2: return GameFighterButtonP2;
    case C::FighterP1Reverse: return GameFighterButtonP1Reverse;
    case C::FighterP2Reverse: return GameFighterButtonP2Reverse;
    case C::SniperP1: return GameSniperButtonP1;
    case C::SniperP2: return GameSniperButtonP2;
    case C::SniperP1Reverse: return GameSniperButtonP1Reverse;
    case C::SniperP2Reverse: return GameSniperButtonP2Reverse;
    case C::RunnerP1: return GameRunnerButtonP1;
    case C::RunnerP2: return GameRunnerButtonP2;
    case C::RunnerP1Reverse: return GameRunnerButtonP1Reverse;
    // The last button and Count share the return below the switch, so each path returns a real
    // field; Count therefore yields GameRunnerButtonP2Reverse.
    case C::RunnerP2Reverse:
    case C::Count: break;
  }
  return GameRunnerButtonP2Reverse;
}

void GameButton_Scene::start() {
  // JoystickEkstra::awake can set this same scale to 0; the later write wins.
  Time::setTimeScale(1);
  const SettingsStore& s = prefs();
  // Only a stored 1 means one player; other numbers count as two. An unassigned field is skipped.
  for (auto [item, shown] : controlLayout(controlsOf(storedGame(s)), s.getInt(keys::inBot) == 1))
    if (GameObject* obj = control(item).get()) obj->setActive(shown);
}

}  // namespace pd
