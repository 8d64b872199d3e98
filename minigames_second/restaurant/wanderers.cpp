#include "minigames_second/restaurant/wanderers.h"

#include <cmath>

#include "core/avatar/flat.h"
#include "core/match/game_control.h"
#include "minigames_second/restaurant/automat_control.h"
#include "minigames_second/restaurant/burger_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

Vec3 reflectAbout(const Vec3& d, const Vec3& n) { return d - 2 * dot(d, n) * n; }

namespace {

bool isWall(const Collision& c) { return c.gameObject && c.gameObject->tag == "Wall" && !c.contacts.empty(); }

// Sets a yaw and, half a second later (`waitRot`), travel along it.
void faceYaw(Component& self, Rigidbody* rb, float yaw) {
  const Quat q = angleAxis(yaw, vec3::up);
  self.transform().setRotation(q);
  if (rb) rb->setRotation(q);
  self.invoke("waitRot", 0.5f);
}

}  // namespace

// ---- burger stick ----

void burgerStickControl::registerMethods(MethodTable& t) {
  t.add("waitRot", [this] {
    moveDirect = flat(transform().forward());
    inRot = true;
  });
}

void burgerStickControl::start() {
  if (isStartedForFinishRoom) StartBurgerRot();
}

void burgerStickControl::StartBurgerRot() {
  rideHeight = transform().position().y;
  randomRot = engine().random().rangeFloat(0, 360);
  faceYaw(*this, burgerRb.get(), randomRot);
}

void burgerStickControl::fixedUpdate() {
  if (gmControl && gmControl->StopGameNewGames) return;
  const float dt = Time::deltaTime();
  if (inRot) transform().rotate(rotateVel * dt, Space::Self);
  // It wanders at its ride height: a bump from a body or a counter's edge
  // must not lift it over the counters.
  Vec3 next = transform().position() + moveDirect * (moveForce * dt);
  if (inRot) next.y = rideHeight;
  keepOnFloor(next);
  transform().setPosition(next);
  if (Rigidbody* rb = burgerRb.get()) {
    Vec3 v = rb->velocity();
    v.y = 0;
    rb->setVelocity(v);
    if (magnitude(v) > maxVel) rb->setVelocity(normalized(v) * maxVel);
  }
}

// The walls turn it by contact; a wander that gets past them anyway (a
// body shoving it through a corner) is turned back at the floor's edge.
void burgerStickControl::keepOnFloor(Vec3& at) {
  if (floorHalf.x <= 0 || floorHalf.y <= 0) return;
  const float lo[] = {floorCentre.x - floorHalf.x, floorCentre.z - floorHalf.y};
  const float hi[] = {floorCentre.x + floorHalf.x, floorCentre.z + floorHalf.y};
  float* p[] = {&at.x, &at.z};
  float* d[] = {&moveDirect.x, &moveDirect.z};
  for (int i = 0; i < 2; ++i) {
    if (*p[i] < lo[i]) {
      *p[i] = lo[i];
      *d[i] = std::abs(*d[i]);
    } else if (*p[i] > hi[i]) {
      *p[i] = hi[i];
      *d[i] = -std::abs(*d[i]);
    }
  }
}

void burgerStickControl::automatOpen(pd::automatControl* control) {
  if (inAutomat) return;
  if (fillAnim) fillAnim->play();
  automatControl = control;
  inAutomat = true;
}

void burgerStickControl::automatClose() {
  if (!inAutomat) return;
  if (fillAnim) fillAnim->stop();
  inAutomat = false;
}

// The walls turn the wanderers on the floor only: a contact on a counter's
// top edge has an upward normal, and reflecting about it sent the stick
// climbing out of the room.
Vec3 floorNormal(const Vec3& n) { return normalized(Vec3(n.x, 0, n.z)); }

void burgerStickControl::bounce(const Vec3& normal, float jitter) {
  const Vec3 n = floorNormal(Vec3(normal.x + jitter, normal.y, normal.z));
  if (n != Vec3(0)) moveDirect = reflectAbout(moveDirect, n);
}

void burgerCollisionDetect::onCollisionEnter(const Collision& c) {
  if (!isWall(c) || !burgerStickControl) return;
  normalVector = c.contacts.front().normal;
  randomDif = engine().random().rangeFloat(-0.3f, 0.3f);
  burgerStickControl->bounce(normalVector, randomDif);
}

// ---- bonus ----

void burgerBonusControl::registerMethods(MethodTable& t) {
  t.add("waitRot", [this] {
    moveDirect = flat(transform().forward());
    inRot = true;
  });
  t.add("waitTrigger", [this] {
    if (triggerCol) triggerCol->setEnabled(true);
  });
}

void burgerBonusControl::start() {
  StartBonusRot();
  invoke("waitTrigger", 1);
}

void burgerBonusControl::StartBonusRot() {
  whatDirect = engine().random().rangeInt(1, 3);
  randomRot = whatDirect == 1 ? -90.0f : 90.0f;
  faceYaw(*this, bonusRb.get(), randomRot);
}

void burgerBonusControl::update() {
  if (mainBonusGame) mainBonusGame->transform().rotate(vec3::up, rotVel * Time::deltaTime(), Space::Self);
}

void burgerBonusControl::fixedUpdate() {
  const float dt = Time::deltaTime();
  if (inRot) transform().rotate(rotateVel * dt, Space::Self);
  transform().setPosition(transform().position() + moveDirect * (moveForce * dt));
}

// Fire acts on its taker, ice on the other side.
void burgerBonusControl::bonusCheck(int whatPlayer) {
  if (burgerControl) {
    if (isFireBonus) {
      if (whatPlayer == 2)
        burgerControl->fireBonus2();
      else
        burgerControl->fireBonus1();
    }
    if (isIceBonus) {
      if (whatPlayer == 2)
        burgerControl->iceBonus1();
      else
        burgerControl->iceBonus2();
    }
  }
  if (mainBonusGame) mainBonusGame->setActive(false);
}

void bonusCollisionDetect::onCollisionEnter(const Collision& c) {
  if (!isWall(c) || !burgerBonusControl) return;
  normalVector = c.contacts.front().normal;
  const Vec3 n = floorNormal(normalVector);
  if (n != Vec3(0)) burgerBonusControl->bounce(n);
}

}  // namespace pd
