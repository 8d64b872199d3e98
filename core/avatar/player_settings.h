#pragma once
// The hub of every party avatar: side, mode flags, start methods and the
// reactions mini-game objects ask of a player.
//
// Split by job: set-up, start methods and the frame step
// (player_settings.cpp), wins and losses (player_settings_results.cpp),
// knock-downs, recoveries and effects (player_settings_hits.cpp), the
// shooter's jump, aim and hits (player_settings_shooter.cpp) and its gun and
// laser (player_settings_gun.cpp), the restaurant's stick ride and serving
// (player_settings_serve.cpp), carrying chickens and shapes
// (player_settings_carry.cpp), pickups (player_settings_pickups.cpp) and the
// hunter's aim at the nearest pinata (player_settings_pinata_aim.cpp).
#include <vector>

#include "core/links/link_ref.h"
#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/input/key_code.h"
#include "platform/math/color.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/collision.h"
#include "platform/physics/joint.h"

namespace pd {

class GameControl;
class APRController;
// The mini-games' components, reached through their links (core/links/).
class carController;
class tankControl;
class arbaletControl;
class finderBotController;
class CarLink;
class TankLink;
class CrossbowLink;
class FinderBotLink;
class ShapeMoverLink;
class ShapeSlotLink;
class ChickenBotLink;
class ChickenMoverLink;
class GroundSensorLink;
class ShotLink;
class ShooterBotLink;
class AutomatLink;
class BurgerBotLink;
class BurgerFloorLink;
class ThrownOrderLink;
class CustomerLink;
class ConveyorLink;
class HeadStickLink;
class PinataRadarLink;
class cameraFollow;
class Animation;
class Rigidbody;
class ParticleSystem;
class AudioSource;
class HingeJoint;
class ConfigurableJoint;
class SkinnedMeshRenderer;
class LineRenderer;
class Animator;
class ParticleRepo;
class torqController;
class groundCheck;
class ShooterBotController;
class automatControl;
class BurgerBotController;
class burgerControl;
class stickControl;
class customerControl;
class bantControl;
class headStickControl;
class chickenBotController;

class PlayerSettings : public ComponentOf<PlayerSettings> {
 public:
  // Identity and links.
  int whatPlayer = 1;
  bool isBot = false;
  Ref<GameControl> gameControl;
  Ref<APRController> aprController;
  LinkRef<pd::carController, CarLink> carController;
  LinkRef<pd::tankControl, TankLink> tankControl;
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
  LinkRef<pd::finderBotController, FinderBotLink> finderBotController;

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
  LinkRef<pd::arbaletControl, CrossbowLink> arbaletControl;
  Ref<SkinnedMeshRenderer> baseMesh;
  // Car driver's upright drives.
  Ref<ConfigurableJoint> rootJoint, headJoint;
  float defaultRootStrength = 0, defaultHeadStrength = 0, overRootStrength = 0, overHeadStrength = 0;
  float defaultCarDrag = 0, overCarDrag = 0;

  // ---- Shooter ----
  bool shootStarted = false;
  Ref<pd::torqController> torqController;
  LinkRef<pd::groundCheck, GroundSensorLink> groundCheck;
  Ref<Rigidbody> capsuleRigid;
  float jumpForce = 8;
  KeyCode jumpKey = KeyCode::None, gunKey = KeyCode::None, jumpKeyFor1p = KeyCode::None,
          gunKeyFor1p = KeyCode::None;
  Ref<AudioSource> jumpSound;
  std::vector<AudioClipPtr> jumpClips;
  int jumpClipCount = 0;
  Ref<HingeJoint> armJoint;
  Ref<GameObject> armJointObje;
  Ref<Rigidbody> armRigid;
  Ref<Animation> armAnim;
  int whatGun = 1;  // 1 first gun, 2 second gun, 3 rocket launcher
  Ref<AudioSource> gun0Sound, gunSound, rocketSound;
  Ref<ParticleSystem> muzzleGunPart0, muzzleGunPart, muzzleRocketPart;
  Ref<ParticleRepo> partRepos;
  Ref<ShotLink> whatRocket;  // the shot just fired
  Ref<Rigidbody> bulletRb;
  float bulletForce = 20;
  float hitRocketForce = 6;
  int shootClipCount = 0;
  Ref<Transform> Enemy;  // the opponent's contact part, for the push-back hop
  Ref<Transform> laserOrigin;
  float gunRange = 50;
  Ref<LineRenderer> laserLine, laserLineWhite;
  Ref<GameObject> isinPartical, isin;
  bool gunDown = false;
  LinkRef<ShooterBotController, ShooterBotLink> shooterBot;
  bool teksefer = false, teksefer2 = false;
  Vec3 laserDirect{0};
  RaycastHit hit;

  // ---- Arms of the carrying games ----
  Ref<ConfigurableJoint> rightArmJoint, leftArmJoint, rightArmJoint2, leftArmJoint2;
  Quat baseQuatRight{1, 0, 0, 0}, baseQuatLeft{1, 0, 0, 0}, baseQuatRight2{1, 0, 0, 0}, baseQuatLeft2{1, 0, 0, 0};
  Quat targetQuatRight{1, 0, 0, 0}, targetQuatLeft{1, 0, 0, 0};    // holding a chicken
  Quat targetQuatRight2{1, 0, 0, 0}, targetQuatLeft2{1, 0, 0, 0};  // holding a shape
  Quat targetQuatRight3{1, 0, 0, 0};                               // a drink or burger raised
  Quat targetQuatForSend{1, 0, 0, 0};                              // throwing
  Quat burgerQuatRight{1, 0, 0, 0}, burgerQuatLeft{1, 0, 0, 0}, burgerQuatRight2{1, 0, 0, 0},
      burgerQuatLeft2{1, 0, 0, 0};  // on the burger stick

  // ---- Restaurant ----
  LinkRef<pd::automatControl, AutomatLink> automatControl;
  LinkRef<BurgerBotController, BurgerBotLink> burgerBotController;
  LinkRef<pd::burgerControl, BurgerFloorLink> burgerControl;
  Ref<GameObject> fantaGame, cokeGame, burgerGame;
  Ref<Transform> burgerParent, rootParent;
  bool burgerSticked = false, stickControlled = false;
  bool hasBurger = false;
  KeyCode forward = KeyCode::None, backward = KeyCode::None, left = KeyCode::None, right = KeyCode::None;
  KeyCode forwardFor1p = KeyCode::None, backwardFor1p = KeyCode::None, leftFor1p = KeyCode::None,
          rightFor1p = KeyCode::None;
  float orderForce = 12;
  LinkRef<pd::stickControl, ThrownOrderLink> stickControl;
  Ref<Rigidbody> orderRb;
  Ref<Transform> targetCustomerPos;
  Ref<Rigidbody> whatHeadRb;
  Vec3 burgerVector{0}, orderVector{0};
  Ref<AudioSource> trashSound;
  // A customer's own links.
  LinkRef<pd::customerControl, CustomerLink> customerControl;
  LinkRef<pd::bantControl, ConveyorLink> bantControl;
  LinkRef<headStickControl, HeadStickLink> customerHeadStickControl;
  Ref<AudioSource> collisionSound;
  std::vector<AudioClipPtr> collisionClips;
  int collisionClipCounts = 0;
  Ref<ParticleSystem> customerCollisionPart;
  float customerCollisionForce = 6, customerCollisionTorq = 2;
  Ref<GameObject> shadowCube;

  // ---- Catcher ----
  LinkRef<pd::chickenBotController, ChickenBotLink> chickenBotController;  // may be empty
  Ref<Transform> chickenHoldPos, chickenHoldPosReverse, chickenMainParent, baseCage;
  Ref<Transform> chickenHand;
  Ref<ChickenMoverLink> chickenMove;
  Vec3 forceDirect{0};
  Ref<GameObject> door;
  bool DoorActive = false, DoorActive2 = false;

  // ---- Finder ----
  int currentShape = 0;  // kind of the carried shape, 1 to 4
  Ref<Transform> shapeHoldPos, shapeMainParent, centerPos;
  Ref<Transform> shapeHand;
  Ref<ShapeMoverLink> shapeMove;
  Ref<ShapeSlotLink> shapeDetect;
  bool inShape = false;
  float shapeFreeForce = 1;
  Vec3 shapePos{0};
  float diffY = 0;
  Vec3 shapeFreeVector{0};
  Ref<AudioSource> shapeTakeSound, shapeFitSound, shapeFalseSound, shapeDragSound;
  Ref<ParticleSystem> movePart, sparkPart;
  Ref<Animator> dragSoundAnimator;
  bool inDrag = false;

  // ---- Pickups ----
  Ref<Animation> freezeAnim, guardAnim;
  float freezeTime = 5, lowVelocity = 2, highVelocity = 9;
  float resetVelocity = 0;
  bool inGuard = false;
  Ref<ParticleSystem> bonusGetPart;
  Ref<AudioSource> bonusTakeSound;
  Ref<GameObject> FireArbalet, HealthEfectPartical, SpeedUpEfectPartical;

  // ---- Hunter: the nearest pinata of the avatar's radar ----
  float checkTime = 0.2f;  // seconds between looks
  bool isClosePinata = false;
  Ref<Transform> closestPinata;
  Ref<PinataRadarLink> pinataRadar;  // the radar that asked last
  RoutineHandle closePinataCor;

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

  // Shooter: jump, fire and the hits of the other side.
  void JumpShooter();
  void JumpShooterEkstraPushBack();
  void GunForceOn();
  void GunForceOff();
  void JumpButton();
  void GunForceOnButton();
  void GunForceOffButton();
  void Hit(const Vec3& hitPos, const Vec3& bulletDirect);
  void fireBullet();
  void lineRay();

  // Restaurant.
  void burgerStick();
  void burgerOut();
  void fantaOpen();
  void cokeOpen();
  void burgerOpen();
  void sendFantaOrder(Transform* customerPos, Rigidbody* headRb);
  void sendCokeOrder(Transform* customerPos, Rigidbody* headRb);
  void sendBurgerOrder(Transform* customerPos, Rigidbody* headRb);
  void cleanHandsForTrash();
  void takeOrder();  // on a customer: an order hit its head

  // Catcher and finder.
  void setChickenUp(Transform* chicken);
  void chickenPoint();
  void setShapeUp(Transform* shape, int kind);
  void CheckShape(int kind, ShapeSlotLink* slot);
  void shapePoint();

  // Pickups.
  void FreezeBonus(const Vec3& pos);
  void SpeedBonus(const Vec3& pos);
  void GuardBonus(const Vec3& pos);
  void FireArrowEfect();
  void HealthEfect(int side);
  void SpeedUpEfect();

  // Hunter: the radar's list changed. While it holds pinatas one routine
  // looks for the nearest every `checkTime`; an empty list ends it.
  void checkClosePinata(PinataRadarLink& radar);

  // Other operations.
  Routine Player1PointCheckDelay();
  void waitSkull();
  void stopHammerForButton();
  void waitBotControl();

  void start() override;
  void update() override;
  void lateUpdate() override;
  void registerMethods(MethodTable& t) override;

 private:
  void buildPartLists();
  void setPlayer();
  void reportLoss();
  void cameraRedShake();
  Rigidbody* rootBody() const;  // the hub's root body, else the body's
  void registerShooterMethods(MethodTable& t);
  void registerCarryMethods(MethodTable& t);
  void registerPickupMethods(MethodTable& t);
  Routine closePinataRoutine();
  // Shooter frame steps.
  void startArmSwing();
  void shooterKeys();
  Routine armSwing(float z);
  void showLasers(bool on);
  void setLaserEnd(const Vec3& p);
  // Restaurant steps.
  void stickRideKeys();
  void sendOrder(Transform* customerPos, Rigidbody* headRb, const char* close, float delay);
  void closeHand(int whatOrder);  // 1 fanta, 2 coke, 3 burger
  void waitStick();
  void waitStickOut();
  void waitForce();
  void setServeTurn(Transform* customer);
  void turnRootAway();
  // Arms: upper right, upper left, and optionally the second parts.
  void setArms(const Quat& right, const Quat& left);
  void setArms(const Quat& right, const Quat& left, const Quat& right2, const Quat& left2);
  void armsDown();
  // Catcher and finder steps.
  Routine doorBlink(Color colour, bool side2);
  void dragEffects();
  void dropShapeForBomb();
  void dropShapeForRocket();
  void releaseShape(const Vec3& velocityChange);
  // Pickup steps.
  float* moverSpeed();
  void speedPickup(const Vec3& pos, float speed, const char* clip);
  void takePickup(const Vec3& pos);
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
