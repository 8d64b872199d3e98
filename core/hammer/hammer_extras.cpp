/*
 * Steers a pusher towards its target, flies a pickup back and forth between walls, and shakes an
 * object on a trigger. The three components are independent and share only a helper that removes
 * height from a direction. Forces and velocities go through rigidbodies, while the shake uses
 * tweens.
 */
#include "core/hammer/hammer_extras.h"

#include "platform/anim/legacy_animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/transform_tweens.h"

namespace pd {

namespace {
Vec3 flat(const Vec3& v) { return Vec3(v.x, 0, v.z); }
}  // namespace

void hammerBotButton::update() {
  Rigidbody* rb = rootRigid.get();
  if (!rb || !target) return;
  Vec3 goal = normalized(flat(target->position() - transform().position())) * moveSpeed;
  // Covers a tenth of the remaining difference per update: from rest towards 3 it gives 0.3, then
  // 0.57. The goal has no height, so vertical speed is damped too.
  rb->setVelocity(lerp(rb->velocity(), goal, 0.1f));
}

void hammerBotButton::onCollisionEnter(const Collision& c) {
  if (!c.gameObject || !c.rigidbody) return;
  const bool hit = (whatPlayer == 1 && c.gameObject->compareTag("player2")) ||
                   (whatPlayer == 2 && c.gameObject->compareTag("player1"));
  if (!hit) return;
  Vec3 from = c.contacts.empty() ? transform().position() : c.contacts.front().point;
  c.rigidbody->addForce(normalized(flat(c.gameObject->transform().position() - from)) * hammerForce,
                        ForceMode::Impulse);
}

void bonusMove::fixedUpdate() {
  Rigidbody* body = rb.get();
  if (!body) return;
  if (!jumped) {
    body->addForce(vec3::down * gravity);
    return;
  }
  // After the first wall, height is held by a zero y speed and only z is left to physics.
  body->setVelocity(Vec3(velX, 0, body->velocity().z));
}

void bonusMove::onCollisionEnter(const Collision& c) {
  if (!c.gameObject) return;
  const bool right = c.gameObject->compareTag("RightWall");
  if (!right && !c.gameObject->compareTag("LeftWall")) return;
  Vec3 s = transform().localScale();
  transform().setLocalScale(Vec3(-s.x, s.y, s.z));
  director = -director;
  if (flyAnim) flyAnim->play();
  // Only the first wall sets the speed, from the incoming one: -4 becomes -1.2. Later walls just
  // choose its sign, so the pickup always heads away from the wall it touched.
  if (!jumped && rb) velX = 0.3f * rb->velocity().x;
  velX = right ? -std::fabs(velX) : std::fabs(velX);
  jumped = true;
}

void PlayerPushController::onTriggerEnter(Collider& other) {
  if (other.compareTag("player1")) startRoutine(push());
}

Routine PlayerPushController::push() {
  if (Transform* t = pushAnimatorRotate ? &pushAnimatorRotate->transform() : nullptr) {
    // All three start at once; the last one started writes last, as the
    // tween convention has it.
    for (float z : {-0.3f, 0.2f, 0.0f}) tween::localMoveZ(*t, z, 1);
  }
  co_await waitSeconds(0.5f);
}

}  // namespace pd
