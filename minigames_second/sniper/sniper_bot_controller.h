#pragma once
// The sniper's computer opponent: after a random wait it picks the live box
// nearest to its crosshair and hands it to its gun, which aims and fires;
// half a second after each shot (or a lost target) it shoots an opened box
// again, gives a revealed bomb up, or searches anew. Its waits shrink by a
// factor every few shots.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class gunPressControl;
class bandBoxControl;

class SniperBotController : public ComponentOf<SniperBotController> {
 public:
  bool isStarted = false;
  Ref<pd::gunPressControl> gunPressControl;
  RoutineHandle searchCor;
  Ref<Transform> whatTarget;
  Ref<pd::bandBoxControl> bandBoxControl;
  float minWaitTime = 0.8f, maxWaitTime = 1.6f;  // s
  float waitTime = 0;
  std::vector<Ref<GameObject>> emptySpawnList, pinataSpawnList, goldSpawnList, bombSpawnList;
  int emptyListCount = 0, pinataListCount = 0, goldListCount = 0, bombListCount = 0;
  bool inEmptyTarget = false, inPinataTarget = false, inGoldTarget = false, inBombTarget = false;
  std::vector<Ref<GameObject>> objectListForMedium;  // every live box
  int objectListCount = 0;
  int speedUpCount = 3;  // calls per speed-up, minus one
  int fireCount = 0;
  float speedUpMultiplier = 0.9f;

  void startBot();
  void objectListAdd(GameObject* box);
  void objectListRemove(GameObject* box);
  // The band's live list of a kind (BoxKind) changed.
  void checkBoxList(int kind, const std::vector<Ref<GameObject>>& list);
  void checkEmptyBoxList(const std::vector<Ref<GameObject>>& list) { checkBoxList(0, list); }
  void checkPinataBoxList(const std::vector<Ref<GameObject>>& list) { checkBoxList(1, list); }
  void checkGoldBoxList(const std::vector<Ref<GameObject>>& list) { checkBoxList(2, list); }
  void checkBombBoxList(const std::vector<Ref<GameObject>>& list) { checkBoxList(3, list); }
  void researchAfterFire();
  void checkTarget();
  // The band stops every routine and pending call at once; afterwards a bot
  // that is neither aiming nor about to decide searches afresh.
  void stopAll();
  void searchIfIdle();

  void registerMethods(MethodTable& t) override;

 private:
  Routine searchPass();
  void search();
  void waitForResearch();
  void clearTarget();
  std::vector<Ref<GameObject>>& listOf(int kind);
  int& countOf(int kind);
  bool& flagOf(int kind);
};

}  // namespace pd
