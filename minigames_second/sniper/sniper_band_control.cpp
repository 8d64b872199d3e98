/*
 * Trigger zones of the bands: one lists the bodies of riders inside it and starts them moving, the
 * other tells each box that enters to go back to its list.
 */
#include "minigames_second/sniper/sniper_band_control.h"

#include <algorithm>

#include "minigames_second/sniper/band_box_control.h"
#include "minigames_second/sniper/band_pinata_control.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void sniperBandControl::start() { forceDirect = whatDirect < 0 ? vec3::left : vec3::right; }

void sniperBandControl::onTriggerEnter(Collider& other) {
  if (!other.compareTag("Pinata")) return;
  auto* rider = other.gameObject().getComponent<bandPinataControl>();
  if (!rider) return;
  // A body already listed is not added again, so the single erase on exit is enough.
  if (Rigidbody* body = rider->rb.get())
    if (std::find(bandRbs.begin(), bandRbs.end(), Ref<Rigidbody>(body)) == bandRbs.end()) bandRbs.emplace_back(body);
  rider->enterBand(whatDirect);
}

void sniperBandControl::onTriggerExit(Collider& other) {
  if (!other.compareTag("Pinata")) return;
  const auto* rider = other.gameObject().getComponent<bandPinataControl>();
  if (!rider) return;
  // Leaving only unlists the body; the rider's onBand stays set, so it is still pushed until its
  // sendToList.
  std::erase(bandRbs, rider->rb);
}

void EkstraBoxDelaySpawn::onTriggerEnter(Collider& other) {
  if (!other.compareTag("Box")) return;
  if (auto* box = other.gameObject().getComponent<bandBoxControl>()) box->sendToList();
}

}  // namespace pd
