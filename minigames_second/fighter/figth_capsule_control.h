#pragma once
// A fighter capsule with its small figure inside. It clings to a side wall,
// swings its aim while its button is held and leaps across when the button
// is let go; it bounces off the floor and the ceiling, sticks to the next
// side wall it reaches, and meeting the other capsule in flight is a clash
// the referee judges. The winner is driven down to the floor with the loser
// hanging beside it; the loser loses a life, and with the last one its
// figure goes limp. Then both glide back to their walls for the next bout.
//
// Split by job: start, input, aim, leap and flight (figth_capsule_control.cpp),
// contacts and the bonus (capsule_contacts.cpp), the clash roles, the lost
// bout and the return for the next one (capsule_roles.cpp), and the moves
// along a wall (capsule_wall_moves.cpp).
#include <vector>

#include "core/match/missing_refs.h"
#include "minigames_second/fighter/list_bounds.h"
#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/input/key_code.h"
#include "platform/math/quat.h"
#include "platform/physics/material.h"

namespace pd {

class GameControl;
class fighterControl;
class FighterBotController;
class fighterBonusControl;
class Rigidbody;
class BoxCollider;
class Collider;
class Animator;
class Animation;
class ParticleSystem;
class AudioSource;
class ConfigurableJoint;

class figthCapsuleControl : public ComponentOf<figthCapsuleControl> {
 public:
  // ---- Who and what it plays with ----
  Ref<GameControl> gameControl;
  Ref<pd::fighterControl> fighterControl;
  int whatPlayer = 1;    // 1 the left capsule, 2 the right one (the computer's too)
  bool withBot = false;  // player 1 against the computer: two key sets
  bool isBot = false;    // driven by the computer: input is ignored
  Ref<FighterBotController> fighterBotController;
  Ref<Transform> targetTransform;  // the other capsule

  // ---- Input: the leap key, and the on-screen button's state ----
  KeyCode forceKeycode = KeyCode::None, forceKeycodeWithBot = KeyCode::None;
  int KeyForceKeyCode = 0, KeyForceKeyCodeWithBot = 0;  // 1 pressed, 2 released, 0 idle

  // ---- State ----
  bool isStarted = false;
  bool isSticked = false;
  bool inPress = false;
  bool inFly = false;
  bool canCollide = true;
  int whatWall = 1;  // 1 "LeftWall", 2 "RightWall": clung to or leapt from
  bool playerSticked = false;  // held by the referee after a clash
  bool inWinner = false;       // the clash is judged
  bool winnerGround = false;   // the winner has landed
  bool isLoser = false;        // the lost bout is reported
  bool isFirst = false;

  // ---- Body and looks ----
  Ref<Rigidbody> capsuleRb;
  Ref<BoxCollider> capsCol;
  Ref<Collider> winnerLeg;
  PhysicMaterial normalPhysicMaterial, winnerPhysicMaterial;
  Ref<Animator> fighterAnimator;  // "isStarted"; "whatAnim" 0 wall, 1 flying, 2 clash, 3 finishing blow
  Ref<Animator> forceDirectAnim;  // the aim swing, "forceDirect"
  Ref<Transform> forceDirection;  // its forward is the leap
  Ref<Animation> bodyAnim;        // "bodyIdleAnim", "bodyRedAnim", "bodyFireAnim", "bodyIceAnim"
  Ref<Transform> scaleTransform;  // the figure's mirror node
  Vec3 leftScale{1, 1, 1}, rightScale{1, 1, -1};

  // ---- Tuning (m/s, m/s², 1/s, s, m) ----
  float force = 16, fireForce = 20, iceForce = 11, currentForce = 16;
  float gravityLow = 0, gravityHigh = 4;
  float rotLerp = 8;
  Quat whatRot{1, 0, 0, 0};
  float bonusTime = 6;
  Ref<fighterBonusControl> bonusControl;
  float groundDownForce = 12;

  // ---- Places on the wall (local to the home parent) ----
  Vec3 firstPos{0}, upRot{0}, downRot{0, 0, 180};
  float minHeight = -2.5f, maxHeight = 2.5f, whatHeight = 0;
  bool inReset = false;
  Vec3 resetPos{0};
  float resetMoveLerp = 5;
  float groundHeightBorder = -4;
  bool inHeightReset = false, wasHeightReset = false;
  Vec3 heightResetPos{0};
  float upperHeightBorder = 3.5f;
  bool inUpperHeightReset = false;
  Vec3 upperHeightResetPos{0};
  bool inWallCloseReset = false;
  Vec3 wallCloseResetPos{0};

  // ---- The beaten figure ----
  RoutineHandle skullCor;
  Ref<Transform> skullPartPos;
  Ref<GameObject> skullPart;
  std::vector<Ref<Rigidbody>> ragdollRbs;
  std::vector<Ref<Collider>> ragdollCols;
  int ragdollCounts = 0;
  std::vector<Ref<ConfigurableJoint>> armJoints, legJoints;

  // ---- Effects and sounds ----
  Ref<ParticleSystem> groundPart, winnerDownPart, jumpPart, firePart, icePart, fireBonusPart, iceBonusPart;
  Ref<AudioSource> jumpSound, wallStickSound, groundSound, searchSound, catchSound, winnerGroundSound, bonusTakeSound,
      groundDownSound, takeSound, groundBoomSound;
  std::vector<AudioClipPtr> catchClips;
  int catchClipCounts = 0;

  // ---- Lifecycle ----
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;
  void registerMethods(MethodTable& m) override;

  // ---- Play ----
  void startFighter();
  // The on-screen buttons: down, up and idle.
  void KeyForceCodeActive() { KeyForceKeyCode = 1; }
  void KeyForceCodePasif() { KeyForceKeyCode = 2; }
  void KeyForceCodeNotr() { KeyForceKeyCode = 0; }
  void KeyForceKeyCodeWithBotActive() { KeyForceKeyCodeWithBot = 1; }
  void KeyForceKeyCodeWithBotPasif() { KeyForceKeyCodeWithBot = 2; }
  void KeyForceKeyCodeWithBotNotr() { KeyForceKeyCodeWithBot = 0; }
  // The computer's press and release; nothing unless clinging.
  void botPressDown();
  void botPressUp();

  // ---- Clash roles (the referee) ----
  void stopRigid();
  void fighterOver(const Vec3& otherPosition);
  void winnerDown();
  void loserDown();
  void setFighterOver();
  void setFighterRagdollOver();
  void setFighterWinner();
  void resetPlayer();

  // ---- Wall rules (the referee) ----
  void setWallHeightDown();
  void setWallHeightUp();
  void makeUpperHeight();

  // ---- Bonus ----
  void freezeBonus();

  // Delayed-call targets.
  void waitCollide();
  void waitBonus();
  void waitCol();

  // The local height on its home wall frame.
  float localHeight() const;

 private:
  bool pressedNow() const;
  bool releasedNow() const;
  void aim();
  void leap();
  void turnInFlight();
  void stick(int wall);
  void playSearch();
  void takeBonusFrom(fighterBonusControl& bonus);
  void setRagdoll();
  Routine skullCorot();
  void moveOnWall();
  void glideBack();
  void setMaterials(const PhysicMaterial& m);
  // No motion, kinematic.
  static void holdStill(Rigidbody* rb);
  void restartBot();

  MissingRefs refs_;
  ListBounds bounds_{"figthCapsuleControl"};
};

}  // namespace pd
