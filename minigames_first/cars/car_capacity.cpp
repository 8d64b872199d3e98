// A car's five damage levels: every police hit takes one, the bar grows and
// the lamps change colour, the last level blinks, and with none left the
// car stops for 3 s and comes back whole.
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/soccer_bot_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"

namespace pd {

namespace {
constexpr int kFullCapacity = 5;
constexpr float kOutSeconds = 3;
constexpr float kBlinkSeconds = 0.5f;
constexpr Color kGreen{78.0f / 255, 1, 0, 1};
constexpr Color kYellow{243.0f / 255, 1, 0, 1};
constexpr Color kRed{1, 5.0f / 255, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};
}  // namespace

// Levels 4 and 5 are green, 3 is yellow, 2 and 1 are red, and 0 falls through to green.
Color carController::lampColour(int level) {
  if (level > 3) return kGreen;
  if (level == 3) return kYellow;
  if (level >= 1) return kRed;
  return kGreen;
}

void carController::colourLamps(const Color& c) {
  for (const Ref<GameObject>& lamp : capacityMainChild)
    if (GameObject* g = lamp.get())
      if (auto* r = g->getComponent<MeshRenderer>()) r->material()->color = c;
}

void carController::showBar(float height) {
  if (Transform* bar = capacityMain.get()) {
    Vec3 s = bar->localScale();
    s.y = height;
    bar->setLocalScale(s);
  }
}

// The level drops before it serves as an index, so a whole car's first hit goes from 5 to 4 and
// shows capacityLevels[4]; the list therefore needs entries 0 to 4. With a shorter list the bar
// keeps its height, and the warning is logged once per car.
void carController::capacityCheck() {
  if (whatCapacity > 0) {
    --whatCapacity;
    if (whatCapacity < static_cast<int>(capacityLevels.size())) {
      showBar(capacityLevels[static_cast<size_t>(whatCapacity)]);
    } else if (!warnedLevels_) {
      log::warning("cars", "'" + gameObject().name + "' has " + std::to_string(capacityLevels.size()) +
                               " damage bar heights; level " + std::to_string(whatCapacity) + " keeps the bar");
      warnedLevels_ = true;
    }
    if (GameObject* smoke = capacityMainChildPartical.get()) smoke->setActive(true);
    colourLamps(lampColour(whatCapacity));
    if (whatCapacity > 3) teksefer = false;
    // The flag keeps a second blink loop from starting while one is already running.
    if (whatCapacity == 1 && !teksefer) {
      teksefer = true;
      startRoutine(blinkRoutine());
    }
  }
  if (whatCapacity == 0) {
    if (PlayerSettings* driver = playerSettings.get()) driver->setCapacityOver();
    isStarted = false;
    // The call goes by name, so this string must match the one added in registerMethods or the car
    // never comes back.
    invoke("waitCapacity", kOutSeconds);
    if (isBot)
      if (soccerBotController* bot = botController.get()) bot->isStarted = false;
  }
}

Routine carController::blinkRoutine() {
  // The car may be destroyed during a wait, so self is tested after each one before a member or
  // lamp is touched.
  Ref<carController> self(this);
  while (self && teksefer) {
    co_await waitSeconds(kBlinkSeconds);
    if (!self) co_return;
    colourLamps(kRed);
    co_await waitSeconds(kBlinkSeconds);
    if (!self) co_return;
    colourLamps(kBlack);
  }
}

void carController::waitCapacity() {
  // A car that ran out just before the round was decided stays stopped.
  if (GameControl* gc = gameControl.get(); gc && gc->inDead) return;
  if (PlayerSettings* driver = playerSettings.get()) driver->setCapacityReset();
  isStarted = true;
  whatCapacity = kFullCapacity;
  // Height 0 is the undamaged bar; capacityLevels is used only after a hit.
  showBar(0);
  if (isBot)
    if (soccerBotController* bot = botController.get()) bot->isStarted = true;
  if (GameObject* smoke = capacityMainChildPartical.get()) smoke->setActive(false);
  teksefer = false;
  // Clearing teksefer is not enough, because the blink loop reads it only at the top of a round
  // and could still paint the lamps red and then black. Stopping the routine before the next line
  // lets the green stay.
  stopAllRoutines();
  colourLamps(kGreen);
}

}  // namespace pd
