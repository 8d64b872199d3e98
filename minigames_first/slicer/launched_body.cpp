#include "minigames_first/slicer/launched_body.h"

#include "core/effects/particle_repo.h"
#include "core/match/game_control.h"
#include "minigames_first/slicer/gun_control.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {

Vec3 firstContact(const Collision& c, const Transform& fallback) {
  return c.contacts.empty() ? fallback.position() : c.contacts.front().point;
}

}  // namespace

void LaunchedBody::registerMethods(MethodTable& m) {
  m.add("waitInside", [this] { waitInside(); });
  m.add("waitCollision", [this] { waitCollision(); });
}

void LaunchedBody::start() {
  Engine& e = engine();
  gunControl = e.findObjectOfType<GunControl>();
  gameControl = e.findObjectOfType<GameControl>();
  partRepo = e.findObjectOfType<ParticleRepo>();
  if (trailGame) trailGame->setActive(canBeTrailed);
}

void LaunchedBody::update() {
  if (Rigidbody* body = rb.get()) {
    const float pull = body->velocity().y < 0 ? gravityHigh : gravityNorm;
    body->addForce(Vec3(0, -pull, 0), ForceMode::Force);
  }
  if (shadTransform) shadTransform->setRotation(Quat(1, 0, 0, 0));
}

// Through the wall as a trigger; a moment later it is a solid thing in the
// field.
void LaunchedBody::onTriggerExit(Collider& other) {
  if (other.compareTag("Wall")) invoke("waitInside", 0.3f);
}

void LaunchedBody::waitInside() {
  if (Collider* c = flightCollider()) c->setTrigger(false);
  enteredField();
}

void LaunchedBody::onCollisionEnter(const Collision& c) {
  GameObject* other = c.gameObject;
  if (!other) return;
  if (other->compareTag("Ground"))
    groundContact(c);
  else if (other->compareTag("Wall"))
    wallBounce(c);
  else
    touched(c);
}

void LaunchedBody::groundContact(const Collision& c) {
  Rigidbody* body = rb.get();
  hitVel = body ? body->speed() : 0;
  landed();
  if (hitVel <= minVel) return;
  if (AudioSource* s = jumpSound.get()) {
    s->pitch = engine().random().rangeFloat(0.9f, 1.1f);
    s->play();
  }
  jumpPart* dust = partRepo ? partRepo->getJump() : nullptr;
  if (!dust) return;  // no pool, or it ran dry
  dust->transform().setPosition(firstContact(c, transform()) + Vec3(0, 0.2f, 0));
  dust->playPart();
}

// The wall's forward axis is its inward normal. The speed it came in with is
// mirrored, so the bounce keeps the speed of the throw whatever the solver
// left of it; the vertical part is damped and the whole sped up a little.
void LaunchedBody::wallBounce(const Collision& c) {
  if (!canCollision) return;
  Rigidbody* body = rb.get();
  if (body) {
    const Vec3 otherVelocity = c.rigidbody ? c.rigidbody->velocity() : Vec3(0);
    const Vec3 incoming = otherVelocity - c.relativeVelocity;
    Vec3 reflected = reflect(incoming, c.gameObject->transform().forward());
    reflected.y *= 0.7f;
    lastVelocity = reflected;
    body->setVelocity(lastVelocity * 1.3f);
  }
  collisionPoint = firstContact(c, transform());
  if (wallPart* splash = partRepo ? partRepo->getWall() : nullptr) {
    splash->transform().setPosition(collisionPoint);
    splash->transform().setRotation(c.gameObject->transform().rotation());
    splash->playAnimation();
  }
  canCollision = false;
  invoke("waitCollision", 0.2f);
}

}  // namespace pd
