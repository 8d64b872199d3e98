/*
 * Reads the body's tilt in each update and, in the physics step, turns the stored tilt into a
 * righting torque or adds extra fall. A hit suspends the torque until endHit runs by name; the
 * fall goes on.
 */
#include "core/shooter/torq_controller.h"

#include "core/links/shooter_links.h"
#include "platform/core/transform.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void torqController::registerMethods(MethodTable& t) { t.add("endHit", [this] { endHit(); }); }

void torqController::wasHit() {
  inHit = true;
  invoke("endHit", 0.5f);
}

// With the default fields a tilt of 3 gives 0 and 10 gives -20. A tilt of -30 gives 40, or 60 when
// the body turns slower than 0.3.
float torqController::correctionFor(float tilt, float angularSpeed) const {
  auto strength = [&](float over) {
    if (over <= maxRot) return torqForce;
    return angularSpeed < 0.3f ? heavyTorqForce : maxTorqForce;
  };
  if (tilt > minRot) return -strength(tilt);
  if (tilt < -minRot) return strength(-tilt);
  return 0;
}

void torqController::update() {
  Rigidbody* body = rb.get();
  if (!body) return;
  float x = body->transform().localEulerAngles().x;
  // Angles above 180 become negative, so 350 reads as -10 and the sign tells the side.
  currrentRot = x > 180 ? x - 360 : x;
  GroundSensorLink* sensor = groundCheck.link();
  if (sensor && sensor->isGrounded) canJump = std::abs(currrentRot) <= jumpRot;
}

// The engine recomputes the inertia frame from the shape; keep it unrotated
// so torques about local x stay pure.
void torqController::lateUpdate() {
  if (rb) rb->setInertiaTensorRotation(Quat(1, 0, 0, 0));
}

void torqController::fixedUpdate() {
  Rigidbody* body = rb.get();
  if (!body) return;
  GroundSensorLink* sensor = groundCheck.link();
  // A missing sensor counts as airborne, which also clears canJump.
  bool grounded = sensor && sensor->isGrounded;
  bool touched = sensor && sensor->isCollided;
  // Contact without ground still rights the body; in free air it gets no torque.
  if (touched && !grounded && !inHit) correctTilt();
  if (!grounded) {
    canJump = false;
    float pull = body->velocity().y < 0 ? gravityForceHigh : gravityForceNormal;
    body->addForce(Vec3(0, -pull, 0));
    return;
  }
  if (!inHit) correctTilt();
}

void torqController::correctTilt() {
  if (whatPlayer != 1 && whatPlayer != 2) return;
  Rigidbody* body = rb.get();
  float a = correctionFor(currrentRot, magnitude(body->angularVelocity()));
  if (a != 0) body->addRelativeTorque(Vec3(a, 0, 0), ForceMode::Acceleration);
}

}  // namespace pd
