/*
 * Turns the stored game number into a route and plays the menu clicks for the launch code. Scene
 * names decide both the route and the party scene, so no game numbers are fixed here.
 */
#include "frontend/menu/launch.h"

#include <string>

#include "core/keys/store_keys.h"
#include "core/match/game_table.h"
#include "core/match/scene_names.h"
#include "frontend/settings/sound_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"

namespace pd {

LaunchRoute launchRouteOf(int storedGame) {
  const GameRow* row = findGame(storedGame);
  if (!row) return LaunchRoute::Loading;
  // A std::string makes the comparisons below go by characters rather than by pointer address.
  const std::string scene = row->scene;
  if (scene == scene_names::Boxing) return LaunchRoute::Boxing;
  if (scene == scene_names::Game2) return LaunchRoute::SecondScene;
  return LaunchRoute::Loading;
}

int storedGameNumber() { return number(storedGame(prefs())); }

namespace {
template <class F>
void click(const char* what, F&& play) {
  // An effects setting that was never stored reads as 0, so the clicks stay silent until it is set
  // to 1.
  if (prefs().getInt(keys::whatSound, 0) != 1) return;
  if (SoundControl* s = SoundControl::intance.get())
    play(*s);
  else
    log::debug("menu", std::string("no sound object for the ") + what);
}
}  // namespace

void requestClick() {
  click("click", [](SoundControl& s) { s.ClickSoundButton(); });
}

void requestStartClick() {
  click("start click", [](SoundControl& s) { s.StartGameClickSoundButton(); });
}

// Asks the engine on each call, so the answer follows scene changes.
bool activeSceneIs(const char* name) { return Engine::current().scenes().activeScene().name == name; }

const char* partySceneByActive() { return activeSceneIs(scene_names::Game2) ? scene_names::Game2 : scene_names::Game; }

}  // namespace pd
