#pragma once
// One boxer: a main body standing on a lean hinge, whose motor and a torque
// tip it forward and back (that is how it walks), a jump, two arms of two
// driven joints each that punch by switching their targets, and a head.
// The same component drives player 1, player 2, the computer boxer and the
// boxing menu's demo boxers; the computer's drive belongs to the boxing bot.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/input/key_code.h"
#include "platform/math/quat.h"
#include "platform/physics/hinge_joint.h"
#include "platform/render/particles.h"

namespace pd {

class Rigidbody;
class Joint;
class ConfigurableJoint;
class CapsuleCollider;
class Image;
class groundCheckBoxing;
class HeadControlBoxing;
class hitControllerBoxing;
class HealthControlBoxing;
class GameControlBoxing;
class MenuControlBoxing;
class BotControllerBoxing;
class ParticleRepoBoxing;

class playerControllerBoxing : public ComponentOf<playerControllerBoxing> {
 public:
  // Body and joints.
  Ref<Transform> ragdoll;  // the main body: up, right and forward steer jump, lean and dash
  Ref<Rigidbody> ragdollRigid, headRigid;
  Ref<Rigidbody> mainRigid;  // made kinematic at the knock-out
  Ref<Rigidbody> bodyRigid;  // also pulled by the extra gravity while dynamic
  Ref<HingeJoint> joint;     // the lean hinge
  Ref<Joint> bodyJoint;      // destroyed at the knock-out
  Ref<ConfigurableJoint> headJoint, leftJoint1, leftJoint2, rightJoint1, rightJoint2;
  Ref<CapsuleCollider> capsuleCol;
  Ref<Transform> lastForceDirect;  // forward: the knock-out push
  Ref<Transform> pushTransform;    // origin and direction of the push-back
  Ref<Transform> jumpPos;          // where the jump dust shows
  Ref<groundCheckBoxing> groundcheck;
  Ref<HeadControlBoxing> headControl;
  Ref<hitControllerBoxing> hitcontroller;
  Ref<HealthControlBoxing> healthControl;  // optional
  Ref<GameControlBoxing> gamecontrol;      // none on menu boxers
  Ref<MenuControlBoxing> menucontrol;      // menu boxers only
  Ref<BotControllerBoxing> botcontroller;  // computer and menu boxers
  Ref<ParticleRepoBoxing> partRepo;
  Ref<ParticleSystem> sleepPart, fusePart1, fusePart2;
  Ref<Image> radialimage;  // the super charge ring
  Ref<GameObject> names1p, names2p;

  // Sounds; the match hands most of them out at its start.
  Ref<AudioSource> lowEnergySound, groundJumpSound;
  std::vector<Ref<AudioSource>> groundJumpSounds;  // at least 3
  std::vector<Ref<AudioSource>> fuseHeadSounds;    // at least 2
  std::vector<Ref<AudioSource>> punchSounds, lowEnegyPunch;
  std::vector<Ref<AudioSource>> superPunchSounds;  // at least 2
  std::vector<Ref<AudioSource>> hitSounds, ahhSounds;
  int hitSoundsLength = 0, ahhSoundsLength = 0;

  // Tuning: drive springs (N·m/rad) and dampers, extra gravity (N), the
  // hinge motor (deg/s, N·m), the lean torque (rad/s² over 7), forces as
  // velocity changes (m/s), hinge springs (N·m/rad), angular drags, and the
  // computer's timing (s).
  float armStrength1 = 0, armDamper1 = 0, armStrength2 = 0, armDamper2 = 0;
  float headStrength = 0, headDamper = 0;
  float GravityFloatNorm = 0, GravityFloatMax = 0;
  float aimVel = 0, motorForce = 0, torqForce = 0, jumpForce = 0;
  float punchDashForce = 0, punchGetForce = 0, punchGetSuperForce = 0, bumpForce = 0;
  float springAir = 0, springGround = 0, airDrag = 0, resetDrag = 0;
  float botPunchHoldMin = 0, botPunchHoldMax = 0, torqWaitMin = 0, torqWaitMax = 0;
  // Arm targets while that arm punches.
  Quat targetLeft1{1, 0, 0, 0}, targetLeft2{1, 0, 0, 0}, targetRight1{1, 0, 0, 0}, targetRight2{1, 0, 0, 0};
  // Forward, backward and jump are read; punch has no key of its own (the
  // scene bridges one to the punch button) and is only swapped.
  KeyCode forwardAim = KeyCode::None, backwardAim = KeyCode::None;
  KeyCode jumpKeycode = KeyCode::None, punchKeycode = KeyCode::None;
  // Built by PlayerSetup.
  JointDrive ArmPoseoff1, ArmPoseoff2, HeadPoseoff, DriveOff;

  // State.
  int whatPlayer = 1;
  bool isBot = false;   // computer-driven
  bool inMenu = false;  // a boxing menu demo boxer
  bool inBot = false;   // the match is against the computer
  bool isStarted = false;
  bool isGrounded = false;  // own landed state
  bool inDead = false;      // knocked out
  bool inHit = false;       // blow protection
  bool CanPunch = true;
  bool inPunch = false;  // an arm is punching
  bool inLow = false;    // limp arms
  bool winner = false;
  int randomArmint = 1;  // 1 left, 2 right; 11 and 21 mark the next arm of the winner's punches
  int winnerAnimint = 0;
  int torqStateint = 0;  // the computer's lean: 1 forward, 2 backward, 3 stop
  int whatJump = 0;
  JointMotor jMotor;
  JointSpring jSpring;
  bool forwardAimButton = false, backwardAimButton = false, jumpKeycodeButton = false, punchKeycodeButton = false;
  bool superpunchKeycodeButton = false;  // the super charge runs
  float timerindicator = 0;              // super charge, 0 to 1
  bool teksefer2 = false;                // super charge full
  Vec3 forceDirect{0}, newDirect{0};     // blow reaction working values

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void registerMethods(MethodTable& m) override;

  void PlayerSetup();
  void startGame();
  void setNames();
  void setReverseMove();
  // The on-screen hold buttons, pressed and released.
  void ForwardAimButtonTRUE() { forwardAimButton = true; }
  void ForwardAimButtonFALSE() { forwardAimButton = false; }
  void backwardAimButtonTRUE() { backwardAimButton = true; }
  void backwardAimButtonFALSE() { backwardAimButton = false; }
  void jumpKeycodeButtonTRUE() { jumpKeycodeButton = true; }
  void jumpKeycodeButtonFALSE() { jumpKeycodeButton = false; }
  void punchKeycodeButtonTRUE() { punchKeycodeButton = true; }
  void punchKeycodeButtonFALSE() { punchKeycodeButton = false; }
  void delaypunch();
  void groundPart(const Vec3& pos);
  void groundOn(const Vec3& pos);
  void groundOff();
  void armdeactiveragdoll();
  void armactiveragdoll();
  void ragdollCheck();
  void roundWin();
  void fightWin();
  void setBack();
  void targetPunch(const Vec3& pos);
  void bombHit(const Vec3& pos);

  // Blow reactions.
  void getPunchHit(int inSuper);
  void getHeadHit(int inSuper);
  void getBombHit();
  void getBump();
  void PunchBackForce();
  void waitforHit();

  // The computer's and the menu's drive (the boxing bot fills them).
  void torqControl(int whatDirect);
  void punchControl();
  void jumpControl();
  void botPunchTake();
  void menuPunchControl();

 private:
  bool grounded() const;
  bool keyOrButton(KeyCode key, bool button) const;
  // Sets the hinge motor's target velocity; nothing once the hinge is gone.
  void motorTo(float targetVelocity);
  void leanTorque(float factor);
  void superCharge();
  void botLeanStep();
  void punchStep();
  void jumpStep();
  void matchPunch(bool held);
  void setHingeSpring(float spring);
  void drive(ConfigurableJoint* j, const JointDrive& d);
  void armTargets();
  void winnerPoseStep();
  Routine winnerPoses();
  Routine winnerPunches();
  void startWinner();
  // Blow reactions' steps.
  Vec3 headBack() const;
  Vec3 backAndUp(float lift) const;
  void pushBody(const Vec3& velocityChange);
  void pushHead(const Vec3& impulse);
  void hurtSounds();
  void superSound();
  void staminaHit();
  void blowEnds(int inSuper);
  void closeGloves();
  RoutineHandle posesCor_, punchesCor_;
};

}  // namespace pd
