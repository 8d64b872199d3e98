/*
 * Lists the tagged pinatas that enter the trigger zone and has the avatar look at the list again
 * after each addition, exit and clean-up. Entering adds to the list and an exit leaves it as it
 * is. Only the two clean-ups remove entries, so spent pinatas stay listed until one of them is
 * called.
 */
#include "minigames_first/hunter/pinata_checker.h"

#include <algorithm>

#include "core/avatar/player_settings.h"
#include "minigames_first/hunter/pinata_control.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace pd {

bool pinataChecker::watched(const Collider& other) const {
  const GameObject* tagged = EnemyplayerTagObje.get();
  return tagged && other.gameObject().compareTag(tagged->tag);
}

bool pinataChecker::listed(const Transform& t) const {
  return std::any_of(pinatasInRadar.begin(), pinatasInRadar.end(),
                     [&](const Ref<Transform>& r) { return r.get() == &t; });
}

void pinataChecker::tellAvatar() {
  if (PlayerSettings* p = playerSettings.get()) p->checkClosePinata(*this);
}

void pinataChecker::onTriggerEnter(Collider& other) {
  if (!watched(other) || listed(other.transform())) return;
  pd::pinataControl* pinata = pinataOf(other.gameObject());
  if (!pinata) return;
  pinataControl = pinata;
  // A pinata that carries an arrow is already drifting towards its burst, so it is no longer worth
  // announcing.
  if (pinata->gotArrow) return;
  pinatasInRadar.emplace_back(&other.transform());
  tellAvatar();
}

void pinataChecker::onTriggerExit(Collider& other) {
  if (watched(other) && listed(other.transform())) tellAvatar();
}

void pinataChecker::checkIfOffNormal() {
  // Taken before the erase, so the count still includes the entries about to be dropped.
  listCount1 = static_cast<int>(pinatasInRadar.size());
  std::erase_if(pinatasInRadar, [](const Ref<Transform>& r) {
    Transform* t = r.get();
    if (!t) return true;
    auto* pinata = t->gameObject().getComponentInParent<pd::pinataControl>();
    return !pinata || pinata->gotArrow;
  });
  tellAvatar();
}

void pinataChecker::checkIfOffBomb() {
  listCount2 = static_cast<int>(pinatasInRadar.size());
  std::erase_if(pinatasInRadar, [](const Ref<Transform>& r) {
    Transform* t = r.get();
    return !t || !t->gameObject().activeInHierarchy();
  });
  tellAvatar();
}

}  // namespace pd
