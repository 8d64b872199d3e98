#pragma once
// The hub of every party avatar: side, mode flags, start methods and the
// reactions mini-game objects ask of a player.
//
// Split by job: set-up, start methods and the frame step
// (player_settings.cpp), wins and losses (player_settings_results.cpp),
// knock-downs, recoveries and effects (player_settings_hits.cpp).
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/physics/joint.h"

namespace pd {

class GameControl;
class APRController;
class carController;
class tankControl;
class arbaletControl;
class finderBotController;
class cameraFollow;
class Animation;
class Rigidbody;
class ParticleSystem;
class AudioSource;
class HingeJoint;
class ConfigurableJoint;
class SkinnedMeshRenderer;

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
  bool isTrailed = false;
  Ref<GameObject> trail;
  Ref<Component> collisionControl;  // the hammer-head rules the hammer pickups read
  // The shooter's opponent references.
  Ref<PlayerSettings> otherPlayer;
  Ref<PlayerSettings> otherBot;
  // The finder's computer controller, told about knock-downs; may be empty.
  Ref<pd::finderBotController> finderBotController;

  // Mode flags.
  bool isHammer = false, isSlicer = false, isHunter = false, isSoccer = false, isChatcher = false,
       isBomber = false, isShooter = false, isFinder = false, isBurger = false, PoliceCar = false;

  // State flags.
  bool isDead = false;
  bool isWinner = false;
  bool isLoser = false;
  bool isStartHammer = false;
  bool Bombstart = false;
  bool DieEffect = false;
  bool inBomb = false, inHand = false;

  // Body parts, in body-part order.
  Ref<GameObject> Root, Body, Head, UpperRightArm, LowerRightArm, UpperLeftArm, LowerLeftArm, UpperRightLeg,
      LowerRightLeg, UpperLeftLeg, LowerLeftLeg, RightFoot, LeftFoot;
  std::vector<Ref<GameObject>> APR_Parts;
  std::vector<Ref<GameObject>> BodyParts;  // twelve costume anchors

  // Knock-down, loss and effects.
  float hammerForce = 10;
  Ref<HingeJoint> hammerJoint1, hammerJoint2;
  float bombForce = 10;
  float shapeBombForce = 10;
  Ref<ParticleSystem> sleepPart;
  Ref<Transform> canvas321;
  Ref<Animation> canvas321Anim;
  Ref<GameObject> skullPart;
  Ref<Transform> skullPartPos;
  RoutineHandle skullCor;
  Ref<ParticleSystem> dustPart;
  Ref<AudioSource> shootSound;
  std::vector<AudioClipPtr> shootClips;
  Ref<AudioSource> hitSound, hitSoundEkstra;
  std::vector<AudioClipPtr> hitClips, hitClipsHumanEkstra;
  int clipInts = 0;
  int maxArrow = 3;
  int arrowCount = 0;
  Ref<pd::arbaletControl> arbaletControl;
  Ref<SkinnedMeshRenderer> baseMesh;
  // Car driver's upright drives.
  Ref<ConfigurableJoint> rootJoint, headJoint;
  float defaultRootStrength = 0, defaultHeadStrength = 0, overRootStrength = 0, overHeadStrength = 0;
  float defaultCarDrag = 0, overCarDrag = 0;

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

  // Hits and recovery.
  void bombHit(const Vec3& hitPos);
  void pinataBombHit(const Vec3& hitPos);
  void shootByArrow();
  void shapeBombHit(const Vec3& hitPos);
  void shapeRocketHit(const Vec3& hitPos, const Vec3& rocketDirection);
  void setCapacityOver();
  void setCapacityReset();
  void waitUpForFruit();
  void waitUpForPinata();
  void waitUpForRagdoll();
  void waitUpForBool();
  void waitCounter();

  // Other operations.
  Routine Player1PointCheckDelay();
  void waitSkull();
  void stopHammerForButton();
  void waitBotControl();

  void start() override;
  void update() override;
  void registerMethods(MethodTable& t) override;

 private:
  void buildPartLists();
  void setPlayer();
  void reportLoss();
  void cameraRedShake();
  void playRandom(const Ref<AudioSource>& source, const std::vector<AudioClipPtr>& clips, int bound);
  void playDizzy();
  void pushHorizontal(const Vec3& from, float force);
  void knockDownLimp();
  void standUp();
  void startSkull();
  Routine skullCorot();
  Routine tintRoutine(Color tint);
  void setTint(const Color& c);
  JointDrive defaultRootDrive_, defaultHeadDrive_, overRootDrive_, overHeadDrive_;
};

}  // namespace pd
