#pragma once
// The runner floor: a cycle that picks one of four tile groups, warns with
// five beeps and drops it for a while, ever faster; the obstacle set of the
// round and its movers; the finish when a runner falls in the water; and the
// winner floating on a ring if he falls in later.
#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class Animator;
class AudioSource;
class Rigidbody;
class RunnerBotController;
class waterDetector;
class obsControl;
class obsControl2;
class obsControl3;
class obsControl4;

class runnerControl : public ComponentOf<runnerControl> {
 public:
  static constexpr int kGroups = 4;

  bool withBot = false;  // one-player mode: the computer hears of the drops
  Ref<RunnerBotController> runnerBoController;

  // One entry per tile: its animator (bools "isStarted", "groundDown", float
  // "speed") and the object whose layer makes it ground.
  std::vector<Ref<Animator>> groundAnimators;
  std::vector<Ref<GameObject>> groundColliders;
  // Group g (1..4) is index g - 1: its tile indices, how many of them are
  // used, and the same tiles as places for the computer.
  std::array<std::vector<int>, kGroups> groundGroups;
  std::array<int, kGroups> groupCounts{};
  std::array<std::vector<Ref<Transform>>, kGroups> groundTransforms;
  int whatGroup = 0;  // 1..4 once a cycle has drawn one
  bool inDown = false;
  float groundDownTime = 2;  // s the dropped tiles stay down
  Ref<AudioSource> groundWarnSound, groundMoveSound;

  // Cycle waits, s: before the first beep, after each of the five beeps,
  // and after the tiles come back.
  float waitTime1 = 0.3f, waitTime2 = 0.9f, waitTime3 = 0.6f, waitTime4 = 0.5f, waitTime5 = 0.4f,
        waitTime6 = 0.18f, waitTime7 = 0.8f;
  float speedUpTimer = 5;  // s between speed-ups
  float animSpeed = 1;     // tile animation speed, times speedMult at each speed-up
  float speedMult = 1;     // at least 1

  // The four obstacle sets; one of the first obsGroupCount shows per round.
  std::vector<Ref<GameObject>> obsGroup;
  int obsGroupCount = 0;
  int whatObsGroup = -1;  // none until the round's set is drawn
  // Set 0: obsControl11, obsControl12, obsControl13; set 1: obsControl2;
  // set 2: obsControl31, obsControl32; set 3: obsControl4.
  Ref<obsControl> obsControl11, obsControl12;
  Ref<pd::obsControl4> obsControl13;
  Ref<pd::obsControl2> obsControl2;
  Ref<pd::obsControl3> obsControl31, obsControl32;
  Ref<pd::obsControl4> obsControl4;

  // Player 1's, player 2's and the computer's detectors, float rings and roots.
  Ref<waterDetector> waterDetector1, waterDetector2, waterDetectorBot;
  std::vector<Ref<GameObject>> winnerFloats1, winnerFloats2, winnerFloatsBot;
  bool waterWinner1 = false, waterWinner2 = false, waterWinnerBot = false;
  Ref<Rigidbody> rootRb1, rootRb2, rootRbBot;
  Ref<Transform> root1, root2, rootBot;
  Ref<Transform> waterLevel;
  float waterPosLerp = 2;      // share of the way to the float position per real second
  Vec3 divePos{0};
  float rootRotateSpeed = 90;  // degrees per second of a floating winner

  // From the match controller: when play starts, and when a runner fell in
  // the water (`whatFinish` is the winning side).
  void startGame();
  void setFinish(int whatFinish);
  // The winner's detector no longer reports a fall.
  void finishSet1();
  void finishSet2();
  // The winner fell in after all: float at `dive` on the water.
  void winnerWaterControl1(const Vec3& dive);
  void winnerWaterControl2(const Vec3& dive);

  void start() override;
  void update() override;
  void registerMethods(MethodTable& t) override;

  // The tile indices of group g (1..4) that the cycle uses.
  std::vector<int> tilesOf(int group) const;

 private:
  void waitGroundCorot();
  void waitObs();
  Routine groundCycle();
  Routine speedUp();
  void readSceneValues();
  void setTiles(int group, const char* param, bool on);
  void setTileLayers(int group, int layer);
  void floatWinner(Transform* root, bool floating, float realDt, float dt);
  int groundLayer() const;
};

}  // namespace pd
