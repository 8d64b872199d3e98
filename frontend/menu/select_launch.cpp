/*
 * Takes the player from a select panel to the scene of the stored game. The main routine shows the
 * loading panel, waits, then either loads a scene itself or hands over to loadCorot, which ends in
 * loadScene. OtherGame carries the choice of scene to that last step, and the waits all go through
 * wait() so that a subclass can change their clock.
 */
#include "frontend/menu/select_launch.h"

#include "core/match/scene_names.h"
#include "frontend/menu/launch.h"
#include "frontend/menu/menu_refs.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"

namespace pd {

namespace {
constexpr float kPanelWait = 3;       // seconds with the loading panel up
constexpr float kLoadingFirst = 0.1f;  // the loading routine's two waits
constexpr float kLoadingThen = 0.35f;
}  // namespace

detail::WaitAwaiter SelectLaunch::wait(float seconds) const {
  return waitsInRealTime() ? waitRealSeconds(seconds) : waitSeconds(seconds);
}

void SelectLaunch::registerLaunchMethods(MethodTable& m) {
  m.add("playButton", [this] { playButton(); });
  m.add("loadScene", [this] { loadScene(); });
}

Routine SelectLaunch::oneToTwoPlayerGamePlay() {
  menu::show(LoadingPanel, true);
  co_await wait(kPanelWait);
  // The stored number is read after the wait, so a change made during those 3 seconds still
  // counts.
  switch (launchRouteOf(storedGameNumber())) {
    case LaunchRoute::Boxing:
      requestStartClick();
      engine().scenes().loadScene(scene_names::Boxing);
      break;
    case LaunchRoute::SecondScene:
      OtherGame = true;
      requestStartClick();
      engine().scenes().loadScene(scene_names::Game2);
      break;
    case LaunchRoute::Loading:
      // Must be set before loadCorot reaches loadScene, which reads it. This route takes about 3 +
      // 0.1 + 0.35 = 3.45 seconds in all.
      OtherGame = false;
      startRoutine(loadCorot());
      requestStartClick();
      break;
  }
}

void SelectLaunch::playButton() { startRoutine(loadCorot()); }

Routine SelectLaunch::loadCorot() {
  co_await wait(kLoadingFirst);
  co_await wait(kLoadingThen);
  loadScene();
}

void SelectLaunch::loadScene() { engine().scenes().loadScene(OtherGame ? scene_names::Game2 : scene_names::Game); }

}  // namespace pd
