/*
 * Chooses what the computer's gun aims at. A search routine pauses, picks the nearest live box and
 * hands its transform to the gun; the spawner's reports keep the lists current and drop a target
 * that has left them. After a shot or a lost target, a delayed waitForResearch either aims at the
 * same box again or starts a new search. whatTarget is the bot's own choice, while the gun's
 * botTarget may be cleared earlier, when it fires.
 */
#include "minigames_second/sniper/sniper_bot_controller.h"

#include <algorithm>
#include <limits>

#include "minigames_second/sniper/band_box_control.h"
#include "minigames_second/sniper/band_spawn_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "platform/core/engine.h"

namespace pd {

namespace {

bool listed(const std::vector<Ref<GameObject>>& list, const GameObject* box) {
  return box && std::find(list.begin(), list.end(), Ref<GameObject>(const_cast<GameObject*>(box))) != list.end();
}

}  // namespace

void SniperBotController::registerMethods(MethodTable& t) { t.add("waitForResearch", [this] { waitForResearch(); }); }

std::vector<Ref<GameObject>>& SniperBotController::listOf(int kind) {
  switch (kind) {
    case kPinataBox: return pinataSpawnList;
    case kGoldBox: return goldSpawnList;
    case kBombBox: return bombSpawnList;
    default: return emptySpawnList;
  }
}

int& SniperBotController::countOf(int kind) {
  switch (kind) {
    case kPinataBox: return pinataListCount;
    case kGoldBox: return goldListCount;
    case kBombBox: return bombListCount;
    default: return emptyListCount;
  }
}

bool& SniperBotController::flagOf(int kind) {
  switch (kind) {
    case kPinataBox: return inPinataTarget;
    case kGoldBox: return inGoldTarget;
    case kBombBox: return inBombTarget;
    default: return inEmptyTarget;
  }
}

void SniperBotController::startBot() {
  if (isStarted) return;
  isStarted = true;
  search();
}

void SniperBotController::search() {
  // Stopping the old routine keeps a single search running, so two cannot pick different targets.
  stopRoutine(searchCor);
  searchCor = startRoutine(searchPass());
}

// Waits, looks, and goes on looking until it has a target.
Routine SniperBotController::searchPass() {
  while (!whatTarget) {
    waitTime = engine().random().rangeFloat(minWaitTime, maxWaitTime);
    co_await waitSeconds(waitTime);
    checkTarget();
  }
}

void SniperBotController::objectListAdd(GameObject* box) {
  if (!box) return;
  objectListForMedium.emplace_back(box);
  objectListCount = static_cast<int>(objectListForMedium.size());
}

void SniperBotController::objectListRemove(GameObject* box) {
  auto it = std::find(objectListForMedium.begin(), objectListForMedium.end(), Ref<GameObject>(box));
  if (it != objectListForMedium.end()) objectListForMedium.erase(it);
  objectListCount = static_cast<int>(objectListForMedium.size());
}

// The nearest live box to the crosshair, the first listed on a tie; bombs
// not yet revealed look like any other box.
void SniperBotController::checkTarget() {
  const pd::gunPressControl* gun = gunPressControl.get();
  const Transform* cross = gun ? gun->targetMoveTransform.get() : nullptr;
  // Returning without a target leaves whatTarget empty, so searchPass pauses and looks again.
  if (!cross || objectListForMedium.empty()) return;
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<GameObject>& r : objectListForMedium) {
    GameObject* box = r.get();
    if (!box) continue;
    // Squared distances order the boxes as true ones would: offsets (1, 2) and (2, 2) give 5 and
    // 8, so the first wins.
    const float d = sqrMagnitude(box->transform().position() - cross->position());
    if (d < bestDistance) {
      bestDistance = d;
      best = box;
    }
  }
  if (!best) return;
  whatTarget = &best->transform();
  bandBoxControl = best->getComponent<pd::bandBoxControl>();
  // Records which kind's list holds the target, so that checkBoxList reacts only to reports about
  // that kind.
  for (int kind = 0; kind < kBoxKinds; ++kind) flagOf(kind) = listed(listOf(kind), best);
  if (pd::gunPressControl* g = gunPressControl.get()) {
    g->resetBotWall();
    g->botTarget = whatTarget;
  }
}

void SniperBotController::checkBoxList(int kind, const std::vector<Ref<GameObject>>& list) {
  if (kind < 0 || kind >= kBoxKinds) return;
  listOf(kind) = list;
  countOf(kind) = static_cast<int>(list.size());
  const Transform* target = whatTarget.get();
  // A spawn report still contains the target and ends here; only a list that has lost it goes on
  // to clear the aim.
  if (!flagOf(kind) || !target || listed(list, &target->gameObject())) return;
  whatTarget = nullptr;
  if (pd::gunPressControl* g = gunPressControl.get()) g->botTarget = nullptr;
  researchAfterFire();
}

void SniperBotController::researchAfterFire() {
  invoke("waitForResearch", 0.5f);
  // With speedUpCount at 3, the fourth call scales both bounds and restarts the count; the scaling
  // compounds each time.
  if (++fireCount > speedUpCount) {
    fireCount = 0;
    minWaitTime *= speedUpMultiplier;
    maxWaitTime *= speedUpMultiplier;
  }
}

// An opened box that is no bomb is shot again; anything else is let go.
void SniperBotController::waitForResearch() {
  const pd::bandBoxControl* box = bandBoxControl.get();
  if (whatTarget && box && box->isBorn && box->whatBox != kBombBox) {
    if (pd::gunPressControl* g = gunPressControl.get()) g->botTarget = whatTarget;
    // A search still in its pause would otherwise wake and could switch to another box.
    stopRoutine(searchCor);
    return;
  }
  clearTarget();
  search();
}

void SniperBotController::clearTarget() {
  // The gun's botTarget is not touched here; searchIfIdle therefore checks that it is empty before
  // calling this.
  whatTarget = nullptr;
  for (int kind = 0; kind < kBoxKinds; ++kind) flagOf(kind) = false;
}

void SniperBotController::stopAll() {
  stopAllRoutines();
  cancelInvoke();
}

void SniperBotController::searchIfIdle() {
  // A pending waitForResearch will decide on its own whether to search, so nothing is started over
  // it.
  if (!isStarted || isInvoking("waitForResearch")) return;
  const pd::gunPressControl* g = gunPressControl.get();
  if (g && g->botTarget) return;
  // Clearing comes before the search because searchPass ends at once, without looking, while
  // whatTarget is set.
  clearTarget();
  search();
}

}  // namespace pd
