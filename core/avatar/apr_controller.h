/*
 * Holds the state of one avatar body and declares the steps that act on it. Parts, joints and
 * rigid bodies are parallel fields reached by one body-part index, valid once awake has run.
 * Public flags and vectors carry decisions from the frame step to the physics step, while drives
 * and pose targets stay private and are prepared in awake.
 */
#pragma once
// The jointed body of a party avatar: thirteen rigid parts whose joint drives
// hold it upright, a two-phase step cycle that walks it, and a limp mode for
// knock-downs. Input, turning, dashes, jumps and the hammer spin move it.
#include <array>
#include <vector>

#include "core/avatar/body_parts.h"
#include "core/links/link_ref.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/input/key_code.h"
#include "platform/math/quat.h"
#include "platform/physics/joint.h"

namespace pd {

class ConfigurableJoint;
class Rigidbody;
class Joystick;
class ParticleSystem;
class AudioSource;
// The controller has a member of this same name, so that member has to spell its type as
// pd::arbaletControl.
class arbaletControl;
class CrossbowLink;
struct AudioClip;

class APRController : public ComponentOf<APRController> {
 public:
  // Parts, in body-part order.
  Ref<GameObject> Root, Body, Head, UpperRightArm, LowerRightArm, UpperLeftArm, LowerLeftArm, UpperRightLeg,
      LowerRightLeg, UpperLeftLeg, LowerLeftLeg, RightFoot, LeftFoot;
  // Indexed like the fields above; a missing part is a null entry, not a gap.
  std::vector<Ref<GameObject>> APR_Parts;  // built at set-up
  Ref<ConfigurableJoint> RootJoint, BodyJoint, HeadJoint, UpperRightArmJoint, LowerRightArmJoint, UpperLeftArmJoint,
      LowerLeftArmJoint, UpperRightLegJoint, LowerRightLegJoint, UpperLeftLegJoint, LowerLeftLegJoint, RightFootJoint,
      LeftFootJoint;
  Ref<Rigidbody> RootRigid, BodyRigid, HeadRigid, UpperRightArmRigid, LowerRightArmRigid, UpperLeftArmRigid,
      LowerLeftArmRigid, UpperRightLegRigid, LowerRightLegRigid, UpperLeftLegRigid, LowerLeftLegRigid, RightFootRigid,
      LeftFootRigid;
  // Optional: without it, stepPrediction falls back to com_.
  Ref<Transform> COMP;                  // follows the centre of mass
  std::vector<Ref<GameObject>> BodyParts;  // costume anchors, twelve slots from the scene
  std::vector<Ref<Rigidbody>> RunnerRbs;   // what runner and restaurant moves act on
  // Upper limit on the RunnerRbs entries used; a value beyond the list's size is cut to that size.
  int rbCount = 0;

  // Tuning.
  float balanceHeight = 2.5f;
  // Spring values that awake turns into BalanceOn_ and PoseOn_.
  float balanceStrength = 5000;
  float limbStrength = 500;
  float StepDuration = 0.2f;
  // Scales how far the air pose departs from the rest pose; awake reads it through
  // readPoseTargets.
  float StepHeight = 1.7f;
  float FeetMountForce = 25;
  float moveX = 0, moveY = 0;
  // Extra downward accelerations on top of the physics world's own, applied only in the air and
  // never to a limp body.
  float GravityLow = 0, GravityHigh = 0;
  // When off, input, turning, dashing, pose reset and the runner's own jump check all stop.
  bool useControls = true;
  bool useStepPrediction = true;
  bool balanced = true;
  bool isBomber = false;
  bool isRunner = false;

  // State.
  bool isRagdolled = false;
  // Refreshed by groundCheck in each update.
  bool inAir = false;
  // groundCheck only clears this; runnerJumpCheck needs it true before a jump.
  bool isGrounded = false;
  bool WalkForward = false, WalkBackward = false;
  // inputStep sets and clears these together. isKeyDown keeps stepPrediction from replacing the
  // walk direction.
  bool moveAxisUsed = false, isKeyDown = false;
  bool StepRight = false, StepLeft = false;
  bool Alert_Leg_Right = false, Alert_Leg_Left = false;
  float Step_R_timer = 0, Step_L_timer = 0;
  bool ResetPose = false;
  // While true, fixedUpdate skips Walking.
  bool inShape = false;

  // Input.
  Ref<Joystick> joystick;
  KeyCode forward = KeyCode::None, backward = KeyCode::None, left = KeyCode::None, right = KeyCode::None;
  // A second set of keys, read only for player 1 with inBot set.
  KeyCode forwardFor1p = KeyCode::None, backwardFor1p = KeyCode::None, leftFor1p = KeyCode::None,
          rightFor1p = KeyCode::None;
  KeyCode jumpKeycode = KeyCode::None;
  // Acts as a held button: it stays set until jumpButtonPasif, whereas the jump key counts only in
  // the frame it goes down.
  bool jumpcodeBtn = false;
  bool isBot = false;
  bool inBot = false;
  int whatPlayer = 0;
  // Roles. All but isHammer make inputStep and turnStep steer the facing; isHammer locks the
  // root's tilt instead.
  bool isSlicer = false, isHunter = false, isChatcher = false, isFinder = false, isHammer = false;

  // Move state.
  float xAxis = 0, zAxis = 0, xAxisFor1p = 0, zAxisFor1p = 0;
  bool inXAxis = false, inZAxis = false;
  // The move direction on the ground plane; for a hunter, aimHunter replaces it with the vector to
  // the target.
  Vec3 forceVector{0};
  // The direction to face for roles other than the hunter; each axis lingers briefly after
  // release.
  Vec3 rotVector{0};
  // Seconds left before a released axis may change rotVector, and the values they restart from.
  float xCounter = 0, zCounter = 0, xCounterReset = 0.2f, zCounterReset = 0.2f;
  // Set by the first movement; until then turnStep leaves the facing alone.
  bool movePress = false;
  float moveSpeed = 5;
  // Share of the gap to the goal velocity closed per call, clamped to 0..1.
  float moveLerp = 0.2f;
  float turnSpeed = 6;
  // Impulse of the dash in BotDash; the runner's jump uses runnerJumpForce.
  float jumpForce = 18;
  Quat targetRot{1, 0, 0, 0};

  // Dash.
  bool workDash = false, isDash = false;
  Ref<ParticleSystem> dashPart;
  Ref<AudioSource> dashSound;
  // Runner jump and obstacle bump.
  float runnerJumpForce = 0, jumpForwardForce = 0;
  Ref<AudioSource> jumpSound;
  std::vector<std::shared_ptr<AudioClip>> jumpClips;
  int jumpClipCounts = 0;
  // Both are changes of linear velocity, the first for each runner body and the second for the
  // root.
  float bumpDirectForce = 0, bumpTorqForce = 0;
  Ref<ParticleSystem> bumpParticle;
  Ref<AudioSource> bumpSound;
  // Blocks further bumps until endBump runs.
  bool inBumped = false;
  // Hammer spin.
  Vec3 targetAngulatVelocity{0};
  // Hunter.
  LinkRef<pd::arbaletControl, CrossbowLink> arbaletControl;
  Ref<GameObject> player, playerbot;
  bool isClosePinata = false;
  Ref<GameObject> closestPinata;
  Vec3 rotPinataVector{0};

  // Limp and recovery.
  void ActivateRagdoll();
  void DeactivateRagdoll();
  void PlayerLanded();
  void ResetWalkCycle();

  // Moves.
  void jumpButtonActive() { jumpcodeBtn = true; }
  void jumpButtonPasif() { jumpcodeBtn = false; }
  void playerJump();
  void BotDash();
  void bumpTorq(const Vec3& contactPoint, const Vec3& contactNormal);
  void automatEnterVel();
  void startHammer();
  void stopHammer();
  void waitHammer();

  // Where the centre-of-mass marker was last put.
  Vec3 centerOfMass() const { return com_; }
  // The part objects, joints and bodies by body-part index (set-up fills them).
  GameObject* part(int i) const;
  // Null for an index out of range as well as for a part without one.
  ConfigurableJoint* joint(int i) const;
  Rigidbody* rigid(int i) const;

  void awake() override;
  void update() override;
  void fixedUpdate() override;
  void registerMethods(MethodTable& t) override;

  // The drives the body switches between.
  static JointDrive driveOf(float spring, float damper = 0) { return JointDrive{spring, damper, mathf::Infinity}; }

 private:
  // Set-up.
  void collectParts();
  void readPoseTargets();
  void fillBodyParts();
  // Frame work.
  void inputStep();
  void readInput();
  void updateTurnVector();
  void moveRoot(const Vec3& goal);
  void aimHunter();
  Routine hunterAimRoutine();
  void runnerJumpCheck();
  void stepPrediction();
  void updateCenterOfMass();
  void airGravity();
  void groundCheck();
  // Physics-step work.
  void Walking();
  void stepLeg(bool right);
  void restLeg(bool right, float upperRate, float lowerRate);
  void pressFoot(int footIndex);
  void lerpTarget(int jointIndex, const Quat& goal, float rate);
  void bendX(int jointIndex, float delta);
  void turnStep();
  void dashStep();
  void poseReset();
  void setLimbDrives(const JointDrive& d);
  void endBump() { inBumped = false; }
  void botJumpForward();

  std::array<Ref<GameObject>*, body_part::Count> partFields();
  std::array<Ref<ConfigurableJoint>*, body_part::Count> jointFields();
  std::array<Ref<Rigidbody>*, body_part::Count> rigidFields();

  // Built in awake, so they hold no usable values before it.
  JointDrive BalanceOn_, PoseOn_, DriveOff_, hammerDrive_;
  Quat BodyTarget_{1, 0, 0, 0};
  Quat UpperRightArmTarget_{1, 0, 0, 0}, LowerRightArmTarget_{1, 0, 0, 0}, UpperLeftArmTarget_{1, 0, 0, 0},
      LowerLeftArmTarget_{1, 0, 0, 0};
  Quat UpperRightLegTarget_{1, 0, 0, 0}, LowerRightLegTarget_{1, 0, 0, 0}, UpperLeftLegTarget_{1, 0, 0, 0},
      LowerLeftLegTarget_{1, 0, 0, 0};
  // The rest targets above with their x component shifted by a share of StepHeight.
  Quat UpperRightLegAirTarget_{1, 0, 0, 0}, LowerRightLegAirTarget_{1, 0, 0, 0}, UpperLeftLegAirTarget_{1, 0, 0, 0},
      LowerLeftLegAirTarget_{1, 0, 0, 0};
  Vec3 com_{0};
  // Keeps inputStep from starting a second hunterAimRoutine, as the first loops without end.
  bool hunterAiming_ = false;
};

}  // namespace pd
