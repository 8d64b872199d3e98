/*
 * Moves a chicken in one of two ways, drawn at random in start unless NoFly is set. A hopper
 * pushes off at random intervals and may turn on landing; a flyer jumps up and then flaps on. Both
 * wait for isGrounded, which the routines clear at takeoff and onCollisionEnter sets again on the
 * ground.
 */
#include "core/hammer/chicken_control.h"

#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"

namespace pd {

void chickenControl::registerMethods(MethodTable& m) {
  m.add("armChicken", [this] { canGetDamage = true; });
  m.addWithArg("setCanGetDamage", [this](const MethodArg& a) {
    // A call without a bool argument counts as true.
    const bool* on = std::get_if<bool>(&a);
    setCanGetDamage(!on || *on);
  });
}

void chickenControl::start() {
  Random& r = engine().random();
  // The upper bound is excluded, so the draw gives 0 (hop) or 1 (fly).
  whatMove = NoFly ? 0 : r.rangeInt(0, 2);
  if (whatMove == 1) {
    flyCor = startRoutine(flyerRoutine());
    return;
  }
  invoke("armChicken", 1.5f);
  if (rb) rb->addForce(-transform().right() * (3 * moveForce), ForceMode::VelocityChange);
  moveCor = startRoutine(hopRoutine());
}

Routine chickenControl::hopRoutine() {
  for (;;) {
    randomTime = engine().random().rangeFloat(timeMin, timeMax);
    co_await waitSeconds(randomTime);
    // Still in the air: draw a new wait rather than push off again.
    if (!isGrounded) continue;
    if (chickenAnim) chickenAnim->play();
    if (stepSound) stepSound->play();
    if (rb) rb->addForce(-transform().right() * moveForce, ForceMode::VelocityChange);
    isGrounded = false;
  }
}

Routine chickenControl::flyerRoutine() {
  for (;;) {
    if (!isGrounded) {
      co_await waitSeconds(0.5f);
      continue;
    }
    if (chickenAnim) chickenAnim->play();
    co_await waitSeconds(0.1f);
    if (rb) rb->addForce(vec3::up * jumpForce, ForceMode::VelocityChange);
    isGrounded = false;
    if (flyParticle) flyParticle->play();
    co_await waitSeconds(0.4f);
    inFly = true;
    flyVector = 2.0f * vec3::up - transform().right();
    if (visioncontrol) visioncontrol->inFly = true;
    flyJumpCor = startRoutine(flapRoutine());
    if (isGrounded) co_return;
    co_await waitSeconds(0.5f);
  }
}

Routine chickenControl::flapRoutine() {
  for (;;) {
    if (chickenAnim) chickenAnim->play("ChickenFly");
    if (rb) {
      // Clearing the velocity first gives each flap the same result; otherwise the impulses would
      // add up.
      rb->setVelocity(Vec3(0));
      rb->addForce(flyVector * flyForce, ForceMode::Impulse);
    }
    co_await waitSeconds(0.35f);
  }
}

void chickenControl::fixedUpdate() {
  if (!isGrounded && rb) rb->addForce(vec3::down * gravityForce);
}

void chickenControl::onCollisionEnter(const Collision& c) {
  if (isGrounded || !c.gameObject || !c.gameObject->compareTag("Ground")) return;
  if (whatMove == 0 && !directs.empty()) {
    // Only the first two entries are drawn: three directions give n = 2, so index 0 or 1, and a
    // single one gives index 0.
    int n = std::min<int>(2, static_cast<int>(directs.size()));
    randomDirect = directs[engine().random().rangeInt(0, n)];
    if (rb) rb->addRelativeTorque(vec3::up * (torqForce * randomDirect), ForceMode::Impulse);
  }
  isGrounded = true;
}

void visionControl::onBecameInvisible() {
  // flyerRoutine raises this inFly, so leaving the view does not destroy a hopper through it.
  if (inFly && mainChicken) engine().destroy(mainChicken.get());
}

}  // namespace pd
