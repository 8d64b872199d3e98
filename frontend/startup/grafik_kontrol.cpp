/*
 * Asks for 60 frames per second, then lets a routine wait 5 seconds and load the menu scene.
 */
#include "frontend/startup/grafik_kontrol.h"

#include "core/match/scene_names.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"

namespace pd {

void GrafikKontrol::start() {
  engine().targetFrameRate = 60;
  startRoutine(startGame());
}

Routine GrafikKontrol::startGame() {
  co_await waitSeconds(5);
  engine().scenes().loadScene(scene_names::Menu);
}

}  // namespace pd
