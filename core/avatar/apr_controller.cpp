/*
 * Sets up the jointed body and fixes the order of its frame and physics work. awake finds each
 * part's joint and rigid body, then takes the joints' current target rotations as the rest pose
 * and derives the air pose from them. update handles jump, input, walk direction, extra gravity
 * and the ground test; fixedUpdate then steps, turns and dashes on the flags and vectors that
 * update left behind.
 */
#include "core/avatar/apr_controller.h"

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "platform/time/time.h"

namespace pd {

namespace {

// The air pose bends the stance: upper legs forward, lower legs back.
Quat withX(Quat q, float dx) {
  // Shifts the raw quaternion component; dx is not an angle.
  q.x += dx;
  return q;
}

}  // namespace

// The order must match the body_part indices, here and in the two lists below, since one index is
// used for all three. Pointers to the fields are returned so that collectParts can write through
// them.
std::array<Ref<GameObject>*, body_part::Count> APRController::partFields() {
  return {&Root,         &Body,          &Head,          &UpperRightArm, &LowerRightArm,
          &UpperLeftArm, &LowerLeftArm,  &UpperRightLeg, &LowerRightLeg, &UpperLeftLeg,
          &LowerLeftLeg, &RightFoot,     &LeftFoot};
}

std::array<Ref<ConfigurableJoint>*, body_part::Count> APRController::jointFields() {
  return {&RootJoint,         &BodyJoint,          &HeadJoint,         &UpperRightArmJoint, &LowerRightArmJoint,
          &UpperLeftArmJoint, &LowerLeftArmJoint,  &UpperRightLegJoint, &LowerRightLegJoint, &UpperLeftLegJoint,
          &LowerLeftLegJoint, &RightFootJoint,     &LeftFootJoint};
}

std::array<Ref<Rigidbody>*, body_part::Count> APRController::rigidFields() {
  return {&RootRigid,         &BodyRigid,          &HeadRigid,         &UpperRightArmRigid, &LowerRightArmRigid,
          &UpperLeftArmRigid, &LowerLeftArmRigid,  &UpperRightLegRigid, &LowerRightLegRigid, &UpperLeftLegRigid,
          &LowerLeftLegRigid, &RightFootRigid,     &LeftFootRigid};
}

GameObject* APRController::part(int i) const {
  // Null for a bad index, for a missing part, and for every index before collectParts has filled
  // the list.
  return i >= 0 && i < static_cast<int>(APR_Parts.size()) ? APR_Parts[i].get() : nullptr;
}

ConfigurableJoint* APRController::joint(int i) const {
  // jointFields hands out writable pointers and so is not const; the cast is harmless as the field
  // is only read here.
  return i >= 0 && i < body_part::Count ? const_cast<APRController*>(this)->jointFields()[i]->get() : nullptr;
}

Rigidbody* APRController::rigid(int i) const {
  return i >= 0 && i < body_part::Count ? const_cast<APRController*>(this)->rigidFields()[i]->get() : nullptr;
}

void APRController::awake() {
  BalanceOn_ = driveOf(balanceStrength);
  PoseOn_ = driveOf(limbStrength);
  DriveOff_ = driveOf(25);
  // No spring, only damping: this drive works toward a target angular velocity, not toward a
  // rotation.
  hammerDrive_ = driveOf(0, 200);
  // Must come before the pose, anchor and hammer steps, which reach parts and joints through the
  // fields filled here.
  collectParts();
  readPoseTargets();
  fillBodyParts();
  if (isRunner) {
    // rbCount may exceed the list, so the smaller of the two bounds the loop.
    int n = std::min(rbCount, static_cast<int>(RunnerRbs.size()));
    for (int i = 0; i < n; ++i)
      if (Rigidbody* rb = RunnerRbs[i].get()) rb->setMaxAngularVelocity(500);
  }
  waitHammer();
}

void APRController::collectParts() {
  APR_Parts.clear();
  auto parts = partFields();
  auto joints = jointFields();
  auto rigids = rigidFields();
  for (int i = 0; i < body_part::Count; ++i) {
    GameObject* p = parts[i]->get();
    // A missing part still takes its slot as null, which keeps later parts at their own index.
    APR_Parts.emplace_back(p);
    if (!p) {
      log::warning("avatar", std::string("body part missing: ") + body_part::names[i]);
      continue;
    }
    *joints[i] = p->getComponent<ConfigurableJoint>();
    *rigids[i] = p->getComponent<Rigidbody>();
    if (!*joints[i] || !*rigids[i])
      log::warning("avatar", std::string("body part without joint or body: ") + body_part::names[i]);
  }
}

void APRController::readPoseTargets() {
  auto target = [&](int i) {
    ConfigurableJoint* j = joint(i);
    return j ? j->targetRotation() : quat::identity;
  };
  namespace bp = body_part;
  BodyTarget_ = target(bp::Body);
  // A bomber's arm targets keep their initial value; updateCenterOfMass leaves the arms out as
  // well.
  if (!isBomber) {
    UpperRightArmTarget_ = target(bp::UpperRightArm);
    LowerRightArmTarget_ = target(bp::LowerRightArm);
    UpperLeftArmTarget_ = target(bp::UpperLeftArm);
    LowerLeftArmTarget_ = target(bp::LowerLeftArm);
  }
  UpperRightLegTarget_ = target(bp::UpperRightLeg);
  LowerRightLegTarget_ = target(bp::LowerRightLeg);
  UpperLeftLegTarget_ = target(bp::UpperLeftLeg);
  LowerLeftLegTarget_ = target(bp::LowerLeftLeg);
  // With StepHeight 1.7 the upper legs shift by +0.85 and the lower legs by -1.36.
  UpperRightLegAirTarget_ = withX(UpperRightLegTarget_, 0.5f * StepHeight);
  UpperLeftLegAirTarget_ = withX(UpperLeftLegTarget_, 0.5f * StepHeight);
  LowerRightLegAirTarget_ = withX(LowerRightLegTarget_, -0.8f * StepHeight);
  LowerLeftLegAirTarget_ = withX(LowerLeftLegTarget_, -0.8f * StepHeight);
}

void APRController::fillBodyParts() {
  // Only grows the list: slots beyond the anchor count survive, while those below it are
  // overwritten, with null if the part has no child.
  if (BodyParts.size() < body_part::AnchorCount) BodyParts.resize(body_part::AnchorCount);
  for (int i = 0; i < body_part::AnchorCount; ++i) {
    GameObject* p = part(body_part::anchorPart[i]);
    Transform* anchor = p && p->transform().childCount() > 0 ? p->transform().getChild(0) : nullptr;
    BodyParts[i] = anchor ? &anchor->gameObject() : nullptr;
  }
}

void APRController::registerMethods(MethodTable& t) {
  t.add("endBump", [this] { endBump(); });
  t.add("botJumpForward", [this] { botJumpForward(); });
}

void APRController::update() {
  // Runs before groundCheck, so the jump and input steps see the ground state of the frame before.
  runnerJumpCheck();
  if (useControls && !inAir && !isBot) inputStep();
  if (balanced && useStepPrediction) {
    stepPrediction();
    updateCenterOfMass();
  }
  // Covers the case without prediction; stepPrediction does this reset itself.
  if (!useStepPrediction && !WalkForward && !WalkBackward) ResetWalkCycle();
  airGravity();
  groundCheck();
  updateCenterOfMass();
}

void APRController::fixedUpdate() {
  if (!inShape) Walking();
  if (useControls) {
    if (!isBot) {
      turnStep();
      dashStep();
    }
    poseReset();
  }
}

void APRController::ResetWalkCycle() {
  Step_R_timer = Step_L_timer = 0;
  StepRight = StepLeft = false;
  Alert_Leg_Right = Alert_Leg_Left = false;
}

void APRController::stepPrediction() {
  if (!WalkForward && !WalkBackward) ResetWalkCycle();
  // The player's input owns the walk flags while it is held; prediction must not overwrite them.
  if (isKeyDown) return;
  GameObject* rf = part(body_part::RightFoot);
  GameObject* lf = part(body_part::LeftFoot);
  if (!rf || !lf) return;
  float comX = COMP ? COMP->position().x : com_.x;
  float rx = rf->transform().position().x, lx = lf->transform().position().x;
  // Compares along world x. With feet at 1.0 and 1.4, a centre at 1.6 walks forward, 0.8 walks
  // backward, and 1.2, between the feet, does neither.
  WalkBackward = comX < rx && comX < lx;
  WalkForward = comX > rx && comX > lx;
}

void APRController::updateCenterOfMass() {
  Vec3 sum{0};
  float mass = 0;
  for (int i = 0; i < body_part::Count; ++i) {
    // Weighted by mass: 2 kg at x = 0 and 1 kg at x = 3 give x = 1.
    if (isBomber && body_part::isArm(i)) continue;
    GameObject* p = part(i);
    Rigidbody* rb = rigid(i);
    if (!p || !rb) continue;
    sum += rb->mass() * p->transform().position();
    mass += rb->mass();
  }
  // Without any usable part the last centre stays, which also avoids a division by zero.
  if (mass <= 0) return;
  com_ = sum / mass;
  if (COMP) COMP->setPosition(com_);
}

void APRController::airGravity() {
  Rigidbody* root = RootRigid.get();
  if (!inAir || isRagdolled || !root) return;
  // Falling faster than 1 m/s gets GravityHigh; rising or falling more slowly gets GravityLow.
  float vy = root->velocity().y;
  if (vy < -1.0f)
    root->addForce(vec3::down * GravityHigh, ForceMode::Acceleration);
  else if (vy > -1.0f)
    root->addForce(vec3::down * GravityLow, ForceMode::Acceleration);
}

void APRController::groundCheck() {
  GameObject* root = part(body_part::Root);
  if (!root) return;
  static const std::string ground = "Ground";
  auto& physics = engine().module<PhysicsWorld>();
  int layer = physics.layers().layerFromName(ground);
  // Layer 3, for example, gives mask 8. An unknown layer gives 0, and the body then counts as in
  // the air.
  int32_t mask = layer >= 0 ? (1 << layer) : 0;
  Transform& t = root->transform();
  // The ray follows the root's own down axis, so a body lying on its side casts it sideways.
  bool hit = mask != 0 && physics.raycast(t.position(), -t.up(), balanceHeight, mask).has_value();
  if (hit) {
    // A hit ends the air state but does not set isGrounded.
    inAir = false;
  } else {
    isGrounded = false;
    inAir = true;
  }
}

}  // namespace pd
