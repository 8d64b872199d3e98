#pragma once
// A self-contained keyboard rig: lean hinge, jump and two punching arms on
// keys alone, with none of the match around it. No scene uses it.
#include "platform/core/component.h"
#include "platform/input/key_code.h"
#include "platform/math/quat.h"
#include "platform/physics/hinge_joint.h"

namespace pd {

class Rigidbody;
class ConfigurableJoint;
class groundCheckBoxing;

class jointControlBoxing : public ComponentOf<jointControlBoxing> {
 public:
  float airDrag = 0, resetDrag = 0;
  // Resting targets: `baseLeft1` for both upper arms, `baseLeft2` for both lower.
  Quat baseLeft1{1, 0, 0, 0}, baseLeft2{1, 0, 0, 0};
  Quat targetLeft1{1, 0, 0, 0}, targetLeft2{1, 0, 0, 0}, targetRight1{1, 0, 0, 0}, targetRight2{1, 0, 0, 0};
  Ref<ConfigurableJoint> leftJoint1, leftJoint2, rightJoint1, rightJoint2;
  Ref<groundCheckBoxing> groundcheck;
  KeyCode forwardAim = KeyCode::None, backwardAim = KeyCode::None;
  KeyCode jumpKeycode = KeyCode::None, punchKeycode = KeyCode::None;
  Ref<HingeJoint> joint;
  JointMotor jMotor;
  float aimVel = 0, motorForce = 0;  // deg/s, N·m
  Ref<Rigidbody> ragdollRigid;
  Ref<Transform> ragdoll;
  float jumpForce = 0, torqForce = 0, punchForce = 0;  // m/s, N·m, m/s
  int randomArmint = 1;
  bool inPunch = false;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void groundOn();
  void groundOff();

 private:
  void motorTo(float v);
};

}  // namespace pd
