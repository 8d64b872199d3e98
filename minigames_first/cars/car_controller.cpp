/*
 * Moves a car by steering its rigidbody's velocity towards a goal and its rotation towards a
 * heading. Each frame, update adds the extra gravity, refreshes inAir with a ground ray, and then
 * either chases or drives; fixedUpdate turns the body using the direction that step left behind.
 * Both do nothing until isStarted is set. The computer's car gets only gravity and the ground
 * check here.
 */
#include "minigames_first/cars/car_controller.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/joystick.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "platform/time/time.h"

namespace pd {

namespace {

// v + (goal - v) c with c = rate x frame time, clamped to 0..1.
Vec3 approach(const Vec3& v, const Vec3& goal, float rate) {
  // At rate 5 and a frame of 0.02 s, c is 0.1, so a tenth of the gap is closed. The clamp keeps a
  // long frame from overshooting the goal.
  return v + (goal - v) * mathf::clamp01(rate * Time::deltaTime());
}

}  // namespace

void carController::registerMethods(MethodTable& t) {
  t.add("waitCol", [this] { waitCol(); });
  t.add("waitCapacity", [this] { waitCapacity(); });
}

void carController::start() {
  // Starting from the body's own rotation keeps the car from swinging to the default heading
  // before it has a direction.
  if (Rigidbody* rb = body()) rotation = rb->rotation();
}

cameraFollow* carController::camera() const {
  if (cameraFollow* c = camFollow.get()) return c;
  GameControl* gc = gameControl.get();
  return gc ? gc->camControl.get() : nullptr;
}

void carController::update() {
  if (!isStarted) return;
  // The chase routine loops forever, so policeWork is cleared at once; otherwise every frame would
  // start another loop.
  if (isPolice && policeWork) {
    startRoutine(chaseRoutine());
    policeWork = false;
  }
  Rigidbody* rb = body();
  if (!rb) return;
  rb->addForce(Vec3(0, -GravityHigh, 0), ForceMode::Acceleration);
  groundCheck();
  if (isPolice)
    chase(*rb);
  else if (!isBot && useControls && !inAir && canDrive())
    drive(*rb);
}

bool carController::canDrive() {
  if (joystick && playerSettings) return true;
  if (!warnedDriving_)
    log::warning("cars", "'" + gameObject().name + "' has no " + (joystick ? "driver" : "joystick") +
                             "; it does not drive");
  warnedDriving_ = true;
  return false;
}

void carController::groundCheck() {
  auto& physics = engine().module<PhysicsWorld>();
  const int layer = physics.layers().layerFromName("Ground");
  // The mask has one bit per layer, so layer 8 gives 256. If no Ground layer exists the mask is 0,
  // the ray is skipped and the car counts as in the air, where it neither drives nor turns.
  const int32_t mask = layer >= 0 ? (1 << layer) : 0;
  const bool hit = mask != 0 && physics.raycast(transform().position(), vec3::down, balanceHeight, mask).has_value();
  if (hit && inAir) {
    isGrounded = true;
    inAir = false;
  } else if (!hit) {
    isGrounded = false;
    inAir = true;
  }
}

// The move goes along last frame's readings; then the stick is read again.
void carController::drive(Rigidbody& rb) {
  const bool doubled = whatPlayer == 1 && inBot;
  // When doubled, both pairs hold the same stick reading, so half a push (0.5) sums to 1.0 and the
  // goal speed is twice that of a single reading.
  forceVector = doubled ? Vec3(xAxis + xAxisFor1p, 0, yAxis + yAxisFor1p) : Vec3(xAxis, 0, yAxis);
  const Joystick& js = *joystick;
  if (doubled) {
    xAxis = xAxisFor1p = js.horizontal();
    yAxis = yAxisFor1p = js.vertical();
  } else if (whatPlayer != 1) {
    xAxis = js.horizontal();
    yAxis = js.vertical();
  }
  if (anyReading()) {
    isPressed = true;
    rb.setVelocity(approach(rb.velocity(), forceVector * moveSpeed, carMoveLerp));
  } else {
    rb.setVelocity(approach(rb.velocity(), Vec3(0), carStopLerp));
  }
}

void carController::chase(Rigidbody& rb) {
  // With no target the last direction is kept, so the police car carries on the way it was going.
  if (Transform* target = targetTransform.get()) {
    policeCarDirect = target->position() - transform().position();
    policeCarDirect.y = 0;
  }
  // With moveSpeed 2, a target 3 metres away gives a goal of 6 metres per second, and one 10
  // metres away gives 20.
  rb.setVelocity(approach(rb.velocity(), policeCarDirect * moveSpeed, carMoveLerp));
}

void carController::fixedUpdate() {
  if (!isStarted || inAir) return;
  Rigidbody* rb = body();
  if (!rb) return;
  if (isPolice) {
    rotation = lookRotationOr(policeCarDirect, rotation);
  } else if (isBot || !useControls || !isPressed) {
    return;
  } else if (anyReading()) {
    // A push that has not reached the move yet gives no heading: keep the last.
    rotation = lookRotationOr(forceVector, rotation);
  }
  rb->setRotation(slerp(rb->rotation(), rotation, Time::deltaTime() * turnSpeed));
}

void carController::stopPoliceCar() {
  // Clearing isStarted would not end the chase loop, which has no exit of its own and would go on
  // choosing targets.
  stopAllRoutines();
  isStarted = false;
}

}  // namespace pd
