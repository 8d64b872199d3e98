// The keyboard-only rig on a boxer's body, with none of the match around it.
#include <gtest/gtest.h>

#include "boxing/joint_control.h"
#include "platform/input/input_system.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/hinge_joint.h"
#include "tests/boxing/boxing_field.h"

using namespace pd;
using pd::test::airborne;
using pd::test::pitchOf;

namespace {
// Drives one boxer's body through jointControlBoxing while the boxer's own controller is switched
// off, so the movement comes from that component alone. The test borrows the controller's joints,
// bodies and ground check, hands over keys and strengths, then checks lean, jump, punch and ground
// switch in turn. These steps share one body, so the pauses between them let it settle first.
class KeyboardRig : public pd::test::BoxingField {};
}  // namespace

TEST_F(KeyboardRig, LeansJumpsAndPunchesOnKeysAlone) {
  playerControllerBoxing* p = spawn(1, -1.6f);
  // Left enabled, the boxer's own controller would write to the same hinge motor and arm targets
  // as the component under test.
  p->setEnabled(false);
  auto* k = p->gameObject().addComponent<jointControlBoxing>();
  k->joint = p->joint;
  k->ragdoll = p->ragdoll;
  k->ragdollRigid = p->ragdollRigid;
  k->groundcheck = p->groundcheck;
  k->leftJoint1 = p->leftJoint1;
  k->leftJoint2 = p->leftJoint2;
  k->rightJoint1 = p->rightJoint1;
  k->rightJoint2 = p->rightJoint2;
  k->forwardAim = KeyCode::D;
  k->backwardAim = KeyCode::A;
  k->jumpKeycode = KeyCode::W;
  k->punchKeycode = KeyCode::Space;
  k->aimVel = 90;
  k->motorForce = 25;
  k->torqForce = 150;  // N·m, a plain force
  k->jumpForce = 17;
  k->punchForce = 1;
  k->airDrag = 2;
  k->resetDrag = 0.1f;
  // These rest poses differ from identity, so the return checks below prove that they were
  // written. Both arms are expected to come back to them, the right one included.
  k->baseLeft1 = angleAxis(10, {1, 0, 0});
  k->baseLeft2 = angleAxis(-10, {1, 0, 0});
  k->targetLeft1 = k->targetRight1 = angleAxis(90, {1, 0, 0});
  k->targetLeft2 = k->targetRight2 = angleAxis(-90, {1, 0, 0});
  run.seconds(1);
  EXPECT_FLOAT_EQ(p->joint->motor().force, 25);
  EXPECT_TRUE(p->joint->motor().freeSpin);

  input::press(KeyCode::D);
  run.seconds(0.5f);
  EXPECT_FLOAT_EQ(p->joint->motor().targetVelocity, 90);
  EXPECT_GT(pitchOf(*p), 10);
  input::release(KeyCode::D);
  run.frames(2);
  EXPECT_FLOAT_EQ(p->joint->motor().targetVelocity, 0) << "no key held: the motor stops";

  run.seconds(1);
  input::press(KeyCode::W);
  run.frames(1);
  input::release(KeyCode::W);
  EXPECT_TRUE(run.until([&] { return airborne(*p); }, 1));
  run.seconds(2);

  input::press(KeyCode::Space);
  run.frames(4);  // some frames have no physics step
  EXPECT_TRUE(k->inPunch);
  const bool left = k->randomArmint == 1;
  // The arm is drawn at random, but both upper arms were given the same 90-degree target, so
  // comparing with the left one serves either draw.
  EXPECT_EQ((left ? p->leftJoint1 : p->rightJoint1)->targetRotation(), k->targetLeft1);
  input::release(KeyCode::Space);
  run.frames(4);
  EXPECT_FALSE(k->inPunch);
  for (ConfigurableJoint* upper : {p->leftJoint1.get(), p->rightJoint1.get()}) EXPECT_EQ(upper->targetRotation(), k->baseLeft1);
  for (ConfigurableJoint* lower : {p->leftJoint2.get(), p->rightJoint2.get()}) EXPECT_EQ(lower->targetRotation(), k->baseLeft2);

  k->groundOff();
  EXPECT_FALSE(p->joint->useSpring());
  EXPECT_FLOAT_EQ(p->ragdollRigid->angularDrag(), 2);
  k->groundOn();
  EXPECT_TRUE(p->joint->useSpring());
  EXPECT_FLOAT_EQ(p->ragdollRigid->angularDrag(), 0.1f);
}
