/*
 * Runs one endless routine that waits, picks a place and a template at random, and spawns a clone
 * with a fixed lifetime.
 */
#include "boxing/car_control.h"

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/math/random.h"

namespace pd {

void carControlBoxing::start() {
  // The random picks need at least one entry in each list, and the endless loop needs a real
  // pause.
  if (cars.empty() || spawnPoses.empty() || spawnTime <= 0) {
    log::warning("boxing", "background cars need templates, places and a time between them; none will pass");
    return;
  }
  spawnCor = startRoutine(spawnCars());
}

Routine carControlBoxing::spawnCars() {
  for (;;) {
    co_await waitSeconds(spawnTime);
    spawnPos = spawnPoses[static_cast<size_t>(rnd().rangeInt(0, static_cast<int>(spawnPoses.size())))];
    const Ref<GameObject>& car = cars[static_cast<size_t>(rnd().rangeInt(0, static_cast<int>(cars.size())))];
    Transform* at = spawnPos.get();
    const GameObject* templ = car.get();
    // The wait heads the loop, so skipping an unset entry still costs a full pause.
    if (!at || !templ) continue;
    GameObject* clone = instantiate(*templ, at->position(), at->rotation());
    clone->setActive(true);
    spawnedCar = clone;
    destroy(clone, kCarLife);
  }
}

}  // namespace pd
