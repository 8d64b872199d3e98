// The police car's choice of whom to chase: the nearer of player 1's car and
// the other car (player 2's, or the computer's against the computer), only
// among the cars still running; a tie, and both cars out, go to player 1.
#include "minigames_first/cars/car_controller.h"
#include "platform/core/transform.h"

namespace pd {

void carController::chooseTarget() {
  Transform* other = inBot ? carBot.get() : car2.get();
  carController* otherCar = inBot ? carControllerBot.get() : carController2.get();
  carController* first = carController1.get();
  const bool firstRuns = first && first->isStarted;
  const bool otherRuns = otherCar && otherCar->isStarted;
  const Vec3 here = transform().position();
  if (firstRuns && otherRuns && car1 && other) {
    dist1 = sqrMagnitude(car1->position() - here);
    dist2 = sqrMagnitude(other->position() - here);
    targetTransform = dist1 > dist2 ? other : car1.get();
  }
  if (!firstRuns) targetTransform = other;
  if (!otherRuns) targetTransform = car1;
}

Routine carController::chaseRoutine() {
  for (;;) {
    chooseTarget();
    co_await waitSeconds(findTime);
  }
}

}  // namespace pd
