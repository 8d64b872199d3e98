// The hunter's look at the nearest pinata of its radar. The turn itself
// keeps facing the opponent; the body only records where the nearest
// pinata lies.
#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/links/pinata_radar_link.h"
#include "platform/core/engine.h"
#include "platform/time/scheduler.h"

namespace pd {

namespace {

// The first of equally near pinatas wins; an empty or spent list gives none.
Transform* nearestOf(const std::vector<Ref<Transform>>& list, const Vec3& from) {
  Transform* best = nullptr;
  float bestDist = 0;
  for (const Ref<Transform>& r : list) {
    Transform* t = r.get();
    if (!t) continue;
    const float d = sqrMagnitude(t->position() - from);
    if (!best || d < bestDist) {
      best = t;
      bestDist = d;
    }
  }
  return best;
}

}  // namespace

void PlayerSettings::checkClosePinata(PinataRadarLink& radar) {
  pinataRadar = &radar;
  APRController* body = aprController.get();
  if (radar.pinatasInRadar.empty()) {
    stopRoutine(closePinataCor);
    closePinataCor = {};
    isClosePinata = false;
    closestPinata = nullptr;
    if (body) {
      body->isClosePinata = false;
      body->closestPinata = nullptr;
      body->rotVector = body->rotPinataVector;
    }
    return;
  }
  if (!closePinataCor || !engine().routines().isRunning(closePinataCor.id))
    closePinataCor = startRoutine(closePinataRoutine());
}

Routine PlayerSettings::closePinataRoutine() {
  for (;;) {
    // Measured from the body: the avatar's own object stays where it was
    // placed while its parts walk.
    const Vec3 from = rootTransform ? rootTransform->position() : transform().position();
    PinataRadarLink* radar = pinataRadar.get();
    Transform* nearest = radar ? nearestOf(radar->pinatasInRadar, from) : nullptr;
    closestPinata = nearest;
    isClosePinata = true;
    if (APRController* body = aprController.get()) {
      body->closestPinata = nearest ? &nearest->gameObject() : nullptr;
      body->isClosePinata = true;
    }
    co_await waitSeconds(checkTime);
  }
}

}  // namespace pd
