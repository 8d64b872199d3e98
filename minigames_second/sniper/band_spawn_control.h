#pragma once
// The sniper's box spawner: four pools of closed boxes by kind (empty,
// pinata, gold, bomb), the boxes of each kind alive on the bands, and the
// spawn routine that every few seconds draws a kind and a lane within the
// caps. The computer opponent keeps its own copies of the live lists and
// hears of every box that comes or goes, in both modes.
#include <array>
#include <vector>

#include "core/effects/scene_pool.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class SniperBotController;

// What a box holds (`whatBox`).
enum BoxKind : int { kEmptyBox = 0, kPinataBox = 1, kGoldBox = 2, kBombBox = 3 };
inline constexpr int kBoxKinds = 4;

using BoxList = std::vector<Ref<GameObject>>;

class bandSpawnControl : public ComponentOf<bandSpawnControl> {
 public:
  // Inactive boxes by kind, stocked by the scene.
  ScenePool<GameObject> emptyBoxList{"emptyBoxList"}, pinataBoxList{"pinataBoxList"}, goldBoxList{"goldBoxList"},
      bombBoxList{"bombBoxList"};
  // Boxes on the bands by kind.
  BoxList emptySpawnList, pinataSpawnList, goldSpawnList, bombSpawnList;
  bool withBot = false;  // one-player mode, from the game's controller
  Ref<pd::SniperBotController> sniperBotController;
  std::vector<Ref<Transform>> spawnTransforms;  // the first two are the lanes
  float minSpawnTime = 0.8f, maxSpawnTime = 1.6f;  // s, bounds of the pause before a spawn
  float spawnTime = 0;                             // s, the pause drawn last
  int normalCount = 0;                             // pinata and gold boxes alive
  int maxNormal = 6, maxGold = 4;                  // no pinata / gold once normalCount reaches these
  bool isBonusUsed = false;                        // a bonus box has been made this round
  int whatType = 0, canSpawnEmptyOrBomb = 0;       // the draws of the current spawn
  RoutineHandle spawnCor;

  // From the game's controller when the field switches on.
  void startSpawn();
  // A box of that kind leaves the band: out of its live list, and the
  // computer hears of it.
  void removeEmptyFromList(GameObject* box) { removeFromList(kEmptyBox, box); }
  void removePinataFromList(GameObject* box) { removeFromList(kPinataBox, box); }
  void removeGoldFromList(GameObject* box) { removeFromList(kGoldBox, box); }
  void removeBombFromList(GameObject* box) { removeFromList(kBombBox, box); }
  // A bomb revealed by side 2: against the computer, its routines and
  // pending calls stop first; one left without a target searches afresh.
  void removeBombForCpu(GameObject* box);
  void removeBombForCpu2(GameObject* box) { removeBombFromList(box); }
  void removeNormal() { --normalCount; }

  // By kind (0..3).
  ScenePool<GameObject>& poolOf(int kind);
  BoxList& liveOf(int kind);
  void removeFromList(int kind, GameObject* box);
  // Puts the first box of the kind's pool on lane `lane`; nothing when the
  // caps hold it back, the lane is missing or the pool is empty.
  GameObject* spawn(int kind, int lane);

 private:
  Routine spawnPass();
  void tellBot(int kind);
};

}  // namespace pd
