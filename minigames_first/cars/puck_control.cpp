/*
 * Drives the puck: constant extra gravity, goals on entering a goal trigger, and a damped rebound
 * from fast wall hits. Once isGoal is set, further goal triggers are ignored, while gravity and
 * wall hits go on.
 */
#include "minigames_first/cars/puck_control.h"

#include "core/match/game_control.h"
#include "minigames_first/cars/random_entry.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"

namespace pd {

void puckControl::fixedUpdate() {
  if (Rigidbody* body = rb.get()) body->addForce(Vec3(0, -gravityForce, 0), ForceMode::Force);
}

// "LeftWall" is side 1's goal, "RightWall" side 2's.
void puckControl::onTriggerEnter(Collider& other) {
  if (isGoal) return;
  if (other.compareTag("LeftWall"))
    goal(Color(1, 0, 0, 1), "Goal1", 2);
  else if (other.compareTag("RightWall"))
    goal(Color(0, 0, 1, 1), "Goal2", 1);
}

// The scorer is the side opposite the goal entered: LeftWall passes 2, which calls point2.
void puckControl::goal(const Color& colour, const char* trigger, int scorer) {
  if (ParticleSystem* p = goalParticle.get()) {
    p->main.startColor = colour;
    p->play();
  }
  if (goalSound) goalSound->play();
  if (peopleSound) peopleSound->play();
  if (goalAnim) goalAnim->setTrigger(trigger);
  if (GameControl* gc = gameControl.get()) {
    if (scorer == 1)
      gc->point1();
    else
      gc->point2();
  }
  isGoal = true;
}

void puckControl::onCollisionEnter(const Collision& c) {
  Rigidbody* body = rb.get();
  if (!body || !c.gameObject || !c.gameObject->compareTag("Wall") || body->speed() <= wallVel) return;
  // Halving comes before the push, so a puck at 10 metres per second drops to 5 and then gets the
  // full wallForce away from the contact point, kept level.
  body->setVelocity(body->velocity() * 0.5f);
  if (!c.contacts.empty()) {
    Vec3 off = body->position() - c.contacts[0].point;
    off.y = 0;
    body->addForce(normalized(off) * wallForce, ForceMode::Impulse);
  }
  if (const Ref<AudioSource>* s = randomEntry(engine().random(), wallSound); s && *s) (*s)->play();
}

}  // namespace pd
