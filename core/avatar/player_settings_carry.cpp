// Carrying on the avatar: the arm poses of the carrying games, the catcher's
// chicken with its door blink, and the finder's shape with its fit, drops
// and drag effects.
#include "core/avatar/apr_controller.h"
#include "core/avatar/flat.h"
#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/links/catcher_links.h"
#include "core/links/finder_links.h"
#include "core/match/game_control.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {

// Finder shapes lie on a base this high; a shape picked up above it lifts
// the carrier by the difference.
constexpr float shapeBaseHeight = 6.47f;

// Puts an item exactly on the hand, with the hand's own rotation. The two zeroes are local values
// measured from the parent, so the parent has to be set before them.
void holdAt(Transform& item, Transform* hand) {
  item.setParent(hand);
  item.setLocalPosition(Vec3(0));
  item.setLocalEulerAngles(Vec3(0));
}

// These overloads skip a sound or particle system that is not set, so callers can list their
// effects without a check at each one.
void play(const Ref<AudioSource>& s) {
  if (s) s->play();
}
void stop(const Ref<AudioSource>& s) {
  if (s) s->stop();
}
void play(const Ref<ParticleSystem>& p) {
  if (p) p->play();
}
void stop(const Ref<ParticleSystem>& p) {
  if (p) p->stop();
}

}  // namespace

// Ties string names to methods so that a timed call such as invoke can reach them by name. A name
// here must match the string used at the call, since the compiler checks neither. The lambdas hold
// this, so the table must not be run after the avatar is gone. The three close entries share
// closeHand and differ only in the number they pass.
void PlayerSettings::registerCarryMethods(MethodTable& t) {
  t.add("waitStick", [this] { waitStick(); });
  t.add("waitStickOut", [this] { waitStickOut(); });
  t.add("fantaClose", [this] { closeHand(1); });
  t.add("cokeClose", [this] { closeHand(2); });
  t.add("burgerClose", [this] { closeHand(3); });
  t.add("waitForce", [this] { waitForce(); });
  t.add("chickenPoint", [this] { chickenPoint(); });
  t.add("shapePoint", [this] { shapePoint(); });
  t.add("burgerStick", [this] { burgerStick(); });
  t.add("burgerOut", [this] { burgerOut(); });
  t.add("fantaOpen", [this] { fantaOpen(); });
  t.add("cokeOpen", [this] { cokeOpen(); });
  t.add("burgerOpen", [this] { burgerOpen(); });
  t.add("cleanHandsForTrash", [this] { cleanHandsForTrash(); });
  t.add("takeOrder", [this] { takeOrder(); });
  t.add("FireArrowEfect", [this] { FireArrowEfect(); });
  t.add("SpeedUpEfect", [this] { SpeedUpEfect(); });
  registerPickupMethods(t);
}

// ---- Arms ----

void PlayerSettings::setArms(const Quat& right, const Quat& left) {
  // Turns only the first joint of each arm; the second pair keeps whatever target it had. A joint
  // that is not set is skipped.
  if (rightArmJoint) rightArmJoint->setTargetRotation(right);
  if (leftArmJoint) leftArmJoint->setTargetRotation(left);
}

void PlayerSettings::setArms(const Quat& right, const Quat& left, const Quat& right2, const Quat& left2) {
  setArms(right, left);
  if (rightArmJoint2) rightArmJoint2->setTargetRotation(right2);
  if (leftArmJoint2) leftArmJoint2->setTargetRotation(left2);
}

// Resets all four joints, so it ends any carrying pose, whether that pose moved one pair of joints
// or both.
void PlayerSettings::armsDown() { setArms(baseQuatRight, baseQuatLeft, baseQuatRight2, baseQuatLeft2); }

// ---- Catcher ----

void PlayerSettings::setChickenUp(Transform* chicken) {
  // A null chicken leaves every field as it was, so a failed pick-up cannot mark the hands as
  // full.
  if (!chicken) return;
  if (ChickenBotLink* bot = chickenBotController.link()) bot->chickenOnHand(chicken);
  chickenHand = chicken;
  chickenMove = chicken->gameObject().getComponent<ChickenMoverLink>();
  setArms(targetQuatRight, targetQuatLeft);
  // The side is read from the root's tag, and from the avatar's own tag only when there is no
  // root.
  const std::string rootTag = rootTransform ? rootTransform->gameObject().tag : tag();
  // The flag must be down before doorBlink starts, because that routine runs until it sees the
  // flag up again.
  if (rootTag == "player1") DoorActive = false;
  if (rootTag == "player2") DoorActive2 = false;
  if (GameObject* d = door.get()) {
    // Wall and side must agree: player1 blinks only a LeftWall and player2 only a RightWall. Any
    // other pairing starts no blink, though the side's flag has still been cleared.
    if (d->tag == "LeftWall" && rootTag == "player1")
      startRoutine(doorBlink(Color(0, 147 / 255.0f, 1, 1), false));
    else if (d->tag == "RightWall" && rootTag == "player2")
      startRoutine(doorBlink(Color(250 / 255.0f, 158 / 255.0f, 58 / 255.0f, 1), true));
  }
  // Any stored value other than the exact text "False" counts as mirrored and picks the reverse
  // hold position.
  bool mirrored = prefs().getString(keys::JoystickLeftRightSC) != "False";
  holdAt(*chicken, (mirrored ? chickenHoldPosReverse : chickenHoldPos).get());
  inHand = true;
}

// Blinks the side's door until the door may be used again.
Routine PlayerSettings::doorBlink(Color colour, bool side2) {
  // Looks up door, renderer and material afresh at each call, so a door that goes away between
  // blinks is simply not painted. Alpha is given on a 0 to 255 scale: 40 becomes about 0.16 and
  // 120 about 0.47.
  auto paint = [this, colour](float alpha) {
    Renderer* r = door ? door->getComponent<Renderer>() : nullptr;
    if (MaterialPtr m = r ? r->material() : nullptr) m->color = Color(colour.r, colour.g, colour.b, alpha / 255.0f);
  };
  while (true) {
    paint(40);
    co_await waitSeconds(0.5f);
    paint(120);
    co_await waitSeconds(0.5f);
    // The flag is read once per full blink, after both half-second waits, so the blinking can go
    // on for up to a second after the door is released. The last paint leaves the door at the
    // faint alpha.
    if (side2 ? DoorActive2 : DoorActive) {
      paint(40);
      co_return;
    }
  }
}

// Lets go of the chicken and throws it towards the base cage. The chicken goes back to its main
// parent before the force is given, so it no longer hangs on the hand when it flies. Without a
// root or a cage there is no throw, but the arms still drop and the hands still become free.
void PlayerSettings::chickenPoint() {
  if (ChickenBotLink* bot = chickenBotController.link()) bot->chickenOffHand();
  if (Transform* chicken = chickenHand.get()) chicken->setParent(chickenMainParent.get());
  if (rootTransform && baseCage) {
    // The inner normalizing makes the throw independent of the distance to the cage. Adding 0.5 up
    // to a level vector of length 1 gives a rise of about 27 degrees, and the outer normalizing
    // brings the length back from about 1.12 to 1.
    forceDirect = normalized(normalized(flat(baseCage->position() - rootTransform->position())) + 0.5f * vec3::up);
    if (chickenMove) chickenMove->chickenForce(forceDirect);
  }
  armsDown();
  inHand = false;
}

// ---- Finder ----

void PlayerSettings::setShapeUp(Transform* shape, int kind) {
  if (!shape) return;
  inHand = true;
  play(shapeTakeSound);
  play(shapeDragSound);
  currentShape = kind;
  // Holds the body's height while it carries; shapePoint and the hit methods lift this constraint
  // again.
  if (Rigidbody* rb = rootBody()) rb->setConstraints(RigidbodyConstraints::FreezePositionY);
  inShape = true;
  if (aprController) aprController->inShape = true;
  if (FinderBotLink* bot = finderBotController.link()) bot->shapeOnHand(shape);
  shapeHand = shape;
  shapeMove = shape->gameObject().getComponent<ShapeMoverLink>();
  // The 2 in these names marks a second pose, not the second pair of joints: this call turns the
  // same two joints as the chicken pose.
  setArms(targetQuatRight2, targetQuatLeft2);
  holdAt(*shape, shapeHoldPos.get());
  play(sparkPart);
  // Read after holdAt, so this is the shape's height in the hands and not where it lay. At a
  // height of 7 the root is raised by 7 - 6.47 = 0.53.
  shapePos = shape->position();
  if (std::abs(shapePos.y) > shapeBaseHeight && rootTransform) {
    diffY = std::abs(shapePos.y) - shapeBaseHeight;
    rootTransform->setPosition(rootTransform->position() + Vec3(0, diffY, 0));
  }
}

// A wrong kind only plays the refusal sound and the shape stays in the hands. The slot is stored
// before shapePoint runs, because shapePoint hands the shape to whatever shapeDetect holds.
void PlayerSettings::CheckShape(int kind, ShapeSlotLink* slot) {
  if (!inShape) return;
  if (kind != currentShape) {
    play(shapeFalseSound);
    return;
  }
  shapeDetect = slot;
  shapePoint();
}

// Delivers the carried shape. Both inShape flags, here and on the body controller, have to change
// together, as they do in setShapeUp and releaseShape.
void PlayerSettings::shapePoint() {
  if (FinderBotLink* bot = finderBotController.link()) bot->shapeOffHand();
  stop(movePart);
  stop(sparkPart);
  stop(shapeDragSound);
  play(shapeFitSound);
  inShape = false;
  if (aprController) aprController->inShape = false;
  if (shapeMove) shapeMove->shapeFit();
  if (Transform* shape = shapeHand.get()) {
    shape->setParent(shapeMainParent.get());
    if (shapeDetect) shapeDetect->setShape(shape);
  }
  armsDown();
  if (Rigidbody* rb = rootBody()) rb->setConstraints(RigidbodyConstraints::None);
  if (rootTransform) rootTransform->setPosition(rootTransform->position() - Vec3(0, 0.5f, 0));
  inHand = false;
}

// A hit knocks the carried shape out of the hands; a delivered one stays put.
void PlayerSettings::dropShapeForBomb() {
  // This check makes a hit on empty hands harmless and keeps a delivered shape, which shapeHand
  // still points to, from being pulled out of its slot.
  if (!inShape) return;
  stop(sparkPart);
  stop(shapeDragSound);
  armsDown();
  if (FinderBotLink* bot = finderBotController.link()) bot->shapeFree(shapeHand.get());
  Vec3 toCentre(0);
  // The vector is not normalized, so the throw grows with the distance: a shape dropped 4 units
  // from the centre gets twice the speed of one dropped at 2.
  if (rootTransform && centerPos) toCentre = flat(centerPos->position() - rootTransform->position());
  releaseShape(shapeFreeForce * toCentre);
}

void PlayerSettings::dropShapeForRocket() {
  if (!inShape) return;
  stop(movePart);
  stop(shapeDragSound);
  armsDown();
  Vec3 ahead = rootTransform ? flat(rootTransform->forward()) : Vec3(0);
  releaseShape(shapeFreeForce * ahead);
}

// The shared end of both drops. It leaves inHand set; after a bomb, waitUpForBool clears that
// later.
void PlayerSettings::releaseShape(const Vec3& velocityChange) {
  inShape = false;
  if (aprController) aprController->inShape = false;
  shapeFreeVector = velocityChange;
  // The mover makes the shape dynamic first: a kinematic body would drop
  // the velocity change.
  Transform* shape = shapeHand.get();
  if (shape) shape->setParent(shapeMainParent.get());
  if (shapeMove) shapeMove->shapeFree();
  if (shape)
    if (Rigidbody* rb = shape->gameObject().getComponent<Rigidbody>())
      rb->addForce(velocityChange, ForceMode::VelocityChange);
}

// Acts on changes, not on states: inDrag remembers the last trigger sent, so dragOn and dragOff
// are each sent once per start and stop however often this is called. A missing GameControl counts
// as not paused.
void PlayerSettings::dragEffects() {
  if (!isFinder) return;
  APRController* body = aprController.get();
  GameControl* gc = gameControl.get();
  bool paused = gc && gc->isPaused;
  bool moving = body && body->isKeyDown;
  if (!paused && moving) {
    // Checked on every call while moving, so the particles also start when a shape is picked up in
    // the middle of a walk.
    if (inShape && movePart && !movePart->isPlaying()) movePart->play();
    if (!inDrag) {
      if (dragSoundAnimator) dragSoundAnimator->setTrigger("dragOn");
      inDrag = true;
    }
  } else if (inDrag) {
    stop(movePart);
    if (dragSoundAnimator) dragSoundAnimator->setTrigger("dragOff");
    inDrag = false;
  }
}

}  // namespace pd
