/*
 * Moves boxes from per-kind pools onto the lanes and keeps the computer's copies of the live lists
 * in step. spawnPass pauses, draws a kind and a lane, and hands both to spawn; removeFromList
 * takes a box off its live list without returning it to a pool. Both report the kind's whole list
 * through tellBot, then the single box.
 */
#include "minigames_second/sniper/band_spawn_control.h"

#include <algorithm>
#include <string>

#include "minigames_second/sniper/sniper_bot_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

ScenePool<GameObject>& bandSpawnControl::poolOf(int kind) {
  switch (kind) {
    case kPinataBox: return pinataBoxList;
    case kGoldBox: return goldBoxList;
    case kBombBox: return bombBoxList;
    default: return emptyBoxList;
  }
}

BoxList& bandSpawnControl::liveOf(int kind) {
  switch (kind) {
    case kPinataBox: return pinataSpawnList;
    case kGoldBox: return goldSpawnList;
    case kBombBox: return bombSpawnList;
    default: return emptySpawnList;
  }
}

void bandSpawnControl::startSpawn() {
  stopRoutine(spawnCor);
  spawnCor = startRoutine(spawnPass());
}

// A kind is drawn empty 1/8, pinata 3/8, gold 3/8, bomb 1/8 of the time.
Routine bandSpawnControl::spawnPass() {
  Random& r = engine().random();
  for (;;) {
    spawnTime = r.rangeFloat(minSpawnTime, maxSpawnTime);
    co_await waitSeconds(spawnTime);
    canSpawnEmptyOrBomb = r.rangeInt(0, 2);
    // The upper bound is exclusive: a draw of 0 gives kind 1 or 2, a draw of 1 any of 0 to 3, so
    // pinata gets 1/2 * 1/2 + 1/2 * 1/4 = 3/8.
    whatType = canSpawnEmptyOrBomb == 0 ? r.rangeInt(kPinataBox, kBombBox) : r.rangeInt(kEmptyBox, kBoxKinds);
    spawn(whatType, r.rangeInt(0, 2));
  }
}

GameObject* bandSpawnControl::spawn(int kind, int lane) {
  if (kind == kPinataBox && normalCount >= maxNormal) return nullptr;
  // Both caps read the same count: by default four pinata and gold boxes together stop gold, while
  // pinata goes on up to six.
  if (kind == kGoldBox && normalCount >= maxGold) return nullptr;
  Transform* at = lane >= 0 && lane < static_cast<int>(spawnTransforms.size())
                      ? spawnTransforms[static_cast<size_t>(lane)].get()
                      : nullptr;
  if (!at) {
    log::debug("sniper", "no spawn point " + std::to_string(lane) + "; nothing spawned");
    return nullptr;
  }
  Ref<GameObject> taken;
  GameObject* box = poolOf(kind).take(taken);
  if (!box) return nullptr;
  box->transform().setPosition(at->position());
  box->setActive(true);
  liveOf(kind).emplace_back(box);
  // removeFromList does not lower this count; removeNormal does.
  if (kind == kPinataBox || kind == kGoldBox) ++normalCount;
  tellBot(kind);
  if (SniperBotController* bot = sniperBotController.get()) bot->objectListAdd(box);
  return box;
}

void bandSpawnControl::tellBot(int kind) {
  if (SniperBotController* bot = sniperBotController.get()) bot->checkBoxList(kind, liveOf(kind));
}

// Both modes: a box the computer still listed would be aimed at in the pool.
void bandSpawnControl::removeFromList(int kind, GameObject* box) {
  BoxList& live = liveOf(kind);
  auto it = std::find(live.begin(), live.end(), Ref<GameObject>(box));
  if (!box || it == live.end()) return;
  live.erase(it);
  tellBot(kind);
  if (SniperBotController* bot = sniperBotController.get()) bot->objectListRemove(box);
}

void bandSpawnControl::removeBombForCpu(GameObject* box) {
  SniperBotController* bot = withBot ? sniperBotController.get() : nullptr;
  // Stopping must come first: the removal may schedule a new waitForResearch, which a later
  // stopAll would cancel and which searchIfIdle respects.
  if (bot) bot->stopAll();
  removeBombFromList(box);
  if (bot) bot->searchIfIdle();
}

}  // namespace pd
