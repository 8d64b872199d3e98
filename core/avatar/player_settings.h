#pragma once
// The hub of every party avatar: side, mode flags, start methods and the
// reactions mini-game objects ask of a player.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/vec.h"

namespace pd {

class GameControl;
class APRController;
class carController;
class tankControl;
class Animation;
class Rigidbody;

class PlayerSettings : public ComponentOf<PlayerSettings> {
 public:
  // Identity and links.
  int whatPlayer = 1;
  bool isBot = false;
  Ref<GameControl> gameControl;
  Ref<APRController> aprController;
  Ref<pd::carController> carController;
  Ref<pd::tankControl> tankControl;
  Ref<Transform> rootTransform;
  Ref<Rigidbody> rootRigid;
  Ref<Animation> winnerAnim;
  Ref<Animation> goalAnim;
  // The shooter's opponent references.
  Ref<PlayerSettings> otherPlayer;
  Ref<PlayerSettings> otherBot;

  // Mode flags.
  bool isHammer = false, isSlicer = false, isHunter = false, isSoccer = false, isChatcher = false,
       isBomber = false, isShooter = false, isFinder = false, isBurger = false, PoliceCar = false;

  // State flags.
  bool isDead = false;
  bool isWinner = false;
  bool isLoser = false;

  // Start methods, called when the intro ends.
  void startHammer();
  void startSlicer();
  void startHunter();
  void startChicken();
  void startFinder();
  void startBurger();
  void startRunner();
  void startSoccer();
  void startDrop();
  void startBomber();
  void startShooter();

  // Round results.
  void setWinner();
  void setSoccerWinner();
  void setShootWinner();
  void setCollision(const Vec3& contactPoint);
  void setFruitOver();
  void setPinataOver();
  void setSoccerOver();
  void setShootOver();
  void setWaterFinish();
  void explodeBomb();
};

}  // namespace pd
