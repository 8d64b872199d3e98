/*
 * Moves obstacles by turning time into a triangle wave between 0 and 1 and using that as the blend
 * between two endpoints. Nothing moves until StartObs sets isStarted. Positions are computed
 * afresh from the clock each frame, so errors do not build up, while spin is added to a body in
 * the physics step.
 */
#include "minigames_second/runner/obs_control.h"

#include <cmath>
#include <utility>

#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

namespace {

// Places `moved` between two endpoints; a missing one leaves it where it is.
void blend(const Ref<Transform>& moved, const Ref<Transform>& from, const Ref<Transform>& to, float t) {
  if (moved && from && to) moved->setPosition(lerpUnclamped(from->position(), to->position(), t));
}

// VelocityChange ignores the body's mass, and each call adds to the spin already there.
void spin(const Ref<Rigidbody>& rb, float torq) {
  if (Rigidbody* body = rb.get()) body->addTorque(vec3::up * torq, ForceMode::VelocityChange);
}

void playAnim(const Ref<Animation>& anim) {
  if (Animation* a = anim.get()) a->play();
}

}  // namespace

float pingPong(float x) {
  // For x = 2.5 the remainder is 0.5 and the result 0.5; for x = 1.5 it is 1 - 0.5 = 0.5, on the
  // way back. A negative x leaves a negative remainder, which is clamped so that the result is 0.
  float m = std::fmod(x, 2.0f);
  m = m < 0 ? 0 : (m > 2 ? 2 : m);
  return 1 - std::fabs(m - 1);
}

// ---- obsControl ----

void obsControl::StartObs() {
  playAnim(obsAnim);
  isStarted = true;
}

void obsControl::update() {
  if (!isStarted) return;
  pingPong = pd::pingPong(Time::time() * speed);
  blend(main, a, b, pingPong);
}

void obsControl::fixedUpdate() {
  if (isStarted) spin(rb, torq);
}

// ---- obsControl2 ----

void obsControl2::StartObs() {
  // Timing from here makes the wave begin at 0, so the object sets out from a; at speed 1 it
  // reaches b after one second.
  startTime = Time::time();
  whatDirect = 1;
  playAnim(obsAnim);
  isStarted = true;
}

void obsControl2::changeTarget() {
  a = c;
  isChange = true;
}

void obsControl2::update() {
  if (isStarted) move();
}

void obsControl2::move() {
  curTime = Time::time() - startTime;
  pingPong = pd::pingPong(curTime * speed);
  blend(main, a, b, pingPong);
  // Once the switch is made the distance no longer matters, so a is replaced just once.
  if (isChange || !main || !b) return;
  curDiff = distance(main->position(), b->position());
  // Near b the blend is close to 1, so replacing a hardly shifts the object: at 0.98 the start
  // point weighs only 0.02.
  if (curDiff < minDif) changeTarget();
}

// ---- obsControl3 ----

void obsControl3::StartObs() {
  startTime = Time::time();
  playAnim(obsAnim);
  isStarted = true;
}

void obsControl3::update() {
  if (!isStarted) return;
  elapsedTime = Time::time() - startTime;
  pingPongVert = pd::pingPong(elapsedTime * speed);
  blend(verticalMain, pos1, pos2, pingPongVert);
}

// ---- obsControl4 ----

void obsControl4::StartObs() {
  // The base call comes first because it sets whatDirect to 1, which the draw below replaces with
  // 0 or 1.
  obsControl2::StartObs();
  whatDirect = engine().random().rangeInt(0, 2);
  if (whatDirect == 0) {
    ghostPos = c;
    // After the swap the first run goes from a to the old c, and changeTarget then makes the old b
    // the other end.
    std::swap(b, c);
  }
}

void obsControl4::fixedUpdate() {
  if (isStarted) spin(rb, torq);
}

}  // namespace pd
