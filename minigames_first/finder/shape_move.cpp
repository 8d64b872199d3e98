/*
 * Takes a shape through roaming, being carried and flying free after a knock. pickUp leaves the
 * roaming mesh and hands the shape to the avatar; shapeFree gives it back to physics, and update
 * waits for it to slow down before resetShape sends it roaming again. inHand outlasts the
 * carrying: for a second after a knock, and for good measure in a slot, it keeps pickUp from
 * accepting the shape.
 */
#include "minigames_first/finder/shape_move.h"

#include "core/avatar/player_settings.h"
#include "minigames_first/finder/finder_bot_controller.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {

// Slower than this a knocked shape walks again, m/s.
constexpr float kRestSpeed = 0.2f;

void show(const Ref<GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

}  // namespace

void shapeRunDetect::listChanged() {
  if (pd::shapeMove* mover = shapeMove.get()) mover->checkRun();
}

void shapeMove::registerMethods(MethodTable& m) {
  RoamingMover<ShapeMoverLink>::registerMethods(m);
  m.add("waitForHand", [this] { waitForHand(); });
}

void shapeMove::start() { startRoaming(); }

void shapeMove::onCollisionEnter(const Collision& c) {
  if (!c.collider) return;
  const std::string& tag = c.collider->tag();
  if (tag != (whatBase == 1 ? "player1" : "player2")) return;
  if (PlayerSettings* avatar = c.collider->gameObject().getComponentInParent<PlayerSettings>()) pickUp(*avatar);
}

void shapeMove::pickUp(PlayerSettings& avatar) {
  // One shape per avatar, and none while it holds a bomb. A delivered shape is refused here too,
  // by its own inHand.
  if (inHand || avatar.inHand || avatar.inBomb) return;
  playerSettings = &avatar;
  show(trailGame, true);
  leaveMesh();
  // Drops calls still pending from roaming, such as the "botCheck" that resetShape sets.
  cancelInvoke();
  if (boxCol) boxCol->setEnabled(true);
  avatar.setShapeUp(&transform(), whatShape);
  // Takes the shape off the computer's list, so it is not chosen as a goal again.
  if (pd::finderBotController* bot = finderBotController.get()) bot->checkShape(&transform());
  if (shapeAnim) shapeAnim->play();
  inHand = true;
}

void shapeMove::idleClip() {
  if (shapeAnim) shapeAnim->play("shapeIdleAnim");
}

void shapeMove::shapeFit() {
  show(trailGame, false);
  idleClip();
}

void shapeMove::shapeFree() {
  if (rb) rb->setKinematic(false);
  inFreeForce = true;
  // Counts afresh for each knock; steps left from an earlier one would let the speed test run too
  // soon.
  freeSteps_ = 0;
  if (col) col->setTrigger(false);
  if (boxCol) boxCol->setEnabled(false);
  stopAllRoutines();
  cancelInvoke();
  idleClip();
  // Has to come after cancelInvoke, which would drop it. Until it fires inHand stays true, and
  // neither pickUp nor the computer's search takes the shape.
  invoke("waitForHand", 1);
}

void shapeMove::waitForHand() { inHand = false; }

void shapeMove::update() {
  RoamingMover<ShapeMoverLink>::update();
  if (!inFreeForce || !rb) return;
  // The knock's velocity change lands in the next physics step; until then
  // the body still reads as standing.
  if (freeSteps_ < 1) return;
  // At 0.15 m/s it counts as stopped, at 0.3 it flies on.
  if (length(rb->velocity()) < kRestSpeed) {
    resetShape();
    inFreeForce = false;
  }
}

// Counted here and not in update, because several frames can pass between two physics steps.
void shapeMove::fixedUpdate() {
  if (inFreeForce) ++freeSteps_;
}

void shapeMove::resetShape() {
  show(trailGame, false);
  // Only routines are stopped, not delayed calls: a shape that stops within a second of the knock
  // still needs its "waitForHand".
  stopAllRoutines();
  resumeRoaming();
  invoke("botCheck", 0.2f);
}

}  // namespace pd
