/*
 * Keeps one bonus flying between the side walls. start draws its type and heading, addFlyForce
 * pushes it along directVector, update caps its speed, and a wall hit turns heading and model
 * together through face.
 */
#include "minigames_second/fighter/fighter_bonus_control.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

void fighterBonusControl::registerMethods(MethodTable& m) {
  m.add("waitCol", [this] { waitCol(); });
  m.add("addFlyForce", [this] { addFlyForce(); });
}

void fighterBonusControl::start() {
  if (AudioSource* s = bonusSound.get()) s->play();
  // The upper end is exclusive: this draws 1 or 2, and the heading below 0 or 1.
  whatBonus = rnd().rangeInt(1, 3);
  if (GameObject* g = fireChild.get()) g->setActive(whatBonus == 1);
  if (GameObject* g = iceChild.get()) g->setActive(whatBonus == 2);
  // Both scales must be known before face picks one at the end.
  if (Transform* model = child.get()) {
    rightScale = model->localScale();
    leftScale = Vec3(-rightScale.x, rightScale.y, rightScale.z);
  }
  whatDirect = rnd().rangeInt(0, 2);
  if (Rigidbody* rb = bonusRb.get()) {
    rb->setVelocity(Vec3(0));
    rb->setAngularVelocity(Vec3(0));
  }
  face(whatDirect);
}

void fighterBonusControl::face(int direct) {
  whatDirect = direct;
  directVector = direct == 0 ? vec3::left : vec3::right;
  if (Transform* model = child.get()) model->setLocalScale(direct == 0 ? leftScale : rightScale);
}

// Only the length is cut: with maxVel 3, (4, 3, 0) at speed 5 becomes (2.4, 1.8, 0).
void fighterBonusControl::update() {
  if (Rigidbody* rb = bonusRb.get(); rb && rb->speed() > maxVel)
    rb->setVelocity(normalized(rb->velocity()) * maxVel);
  transform().rotate(Vec3(0, 0, rotVel * Time::deltaTime()));
}

void fighterBonusControl::addFlyForce() {
  if (Rigidbody* rb = bonusRb.get()) rb->addForce(directVector * bonusForce, ForceMode::VelocityChange);
}

void fighterBonusControl::onCollisionEnter(const Collision& c) {
  if (!canCollide || !c.gameObject) return;
  const bool left = c.gameObject->compareTag("LeftWall");
  if (!left && !c.gameObject->compareTag("RightWall")) return;
  face(left ? 1 : 0);
  // Further wall hits are ignored for half a second, so one touch cannot turn it twice. The new
  // heading acts from the next flap.
  canCollide = false;
  invoke("waitCol", 0.5f);
}

void fighterBonusControl::waitCol() { canCollide = true; }

void fighterBonusControl::takeBonus() {
  if (AudioSource* s = bonusSound.get()) s->stop();
  gameObject().setActive(false);
}

}  // namespace pd
