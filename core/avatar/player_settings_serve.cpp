// The restaurant on the avatar: riding the burger stick, holding a drink or
// burger, throwing it at a customer, and a served customer's fall.
#include "core/avatar/apr_controller.h"
#include "core/avatar/flat.h"
#include "core/avatar/player_settings.h"
#include "core/links/restaurant_links.h"
#include "platform/audio/audio_source.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"

namespace pd {

namespace {

// The floor height of the restaurant's stick track.
constexpr float stickRideHeight = -5.8f;

void show(const Ref<GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

}  // namespace

// ---- Stick ride ----

// Faces the root along the flat line to the stick; on top of the stick the
// heading is kept.
void PlayerSettings::turnRootAway() {
  Transform* root = rootTransform.get();
  Transform* stick = burgerParent.get();
  if (!root || !stick) return;
  // Kept in a field because burgerOut passes the same heading to the controller as rotVector.
  burgerVector = normalized(flat(stick->position() - root->position()));
  root->setRotation(lookRotationOr(burgerVector, root->rotation()));
}

void PlayerSettings::burgerStick() {
  // burgerSticked stays true until waitStickOut, 0.3 s after stepping off, so the avatar cannot
  // mount again while it is still leaving.
  if (burgerSticked) return;
  if (APRController* body = aprController.get()) body->useControls = body->WalkForward = body->WalkBackward = false;
  if (Transform* root = rootTransform.get()) {
    if (burgerParent)
      root->setParent(burgerParent.get());
    else
      log::debug("restaurant", name() + ": no burger stick to ride");
    Vec3 p = root->position();
    // Only the height is replaced: a root at (2, -5, 3) ends at (2, -5.8, 3).
    root->setPosition(Vec3(p.x, stickRideHeight, p.z));
  }
  turnRootAway();
  burgerSticked = true;
  // While kinematic, the body ignores gravity and forces and simply moves with its new parent;
  // burgerOut undoes this.
  if (Rigidbody* rb = rootBody()) rb->setKinematic(true);
  setArms(burgerQuatRight, burgerQuatLeft, burgerQuatRight2, burgerQuatLeft2);
  invoke("waitStick", 0.85f);
}

void PlayerSettings::waitStick() {
  // Cleared a second time, so controls switched on during the 0.85 s wait do not survive into the
  // ride.
  if (APRController* body = aprController.get()) body->useControls = body->WalkForward = body->WalkBackward = false;
  if (isBot) {
    // The computer's flag lives on its own link, since stickRideKeys returns early for bots.
    if (BurgerBotLink* bot = burgerBotController.link()) bot->stickControlled = true;
  } else {
    stickControlled = true;
  }
}

// Any held movement key ends the ride. In one-player mode the extra 1p keys count as well. It
// works only after waitStick has set stickControlled, so keys held while mounting do nothing until
// the 0.85 s are over.
void PlayerSettings::stickRideKeys() {
  if (!isBurger || !stickControlled || isBot) return;
  APRController* body = aprController.get();
  bool onePlayer = body && body->inBot;
  bool held = false;
  for (KeyCode k : {forward, backward, left, right}) held = held || Input::getKey(k);
  if (onePlayer)
    for (KeyCode k : {forwardFor1p, backwardFor1p, leftFor1p, rightFor1p}) held = held || Input::getKey(k);
  if (!held) return;
  burgerOut();
  // Cleared so that a key held over several frames calls burgerOut once per ride.
  stickControlled = false;
}

// Undoes burgerStick: the root goes back under its old parent, the body becomes dynamic and the
// controls return with WalkForward set, so the avatar walks off along burgerVector. It is reached
// from a key press in stickRideKeys or from burgerOpen.
void PlayerSettings::burgerOut() {
  if (Transform* root = rootTransform.get()) {
    if (rootParent)
      root->setParent(rootParent.get());
    else
      log::debug("restaurant", name() + ": no parent to put the root back under");
  }
  turnRootAway();
  armsDown();
  // Must follow armsDown, which would otherwise lower the arm that holds the burger.
  if (hasBurger) setArms(targetQuatRight3, baseQuatLeft);
  if (Rigidbody* rb = rootBody()) rb->setKinematic(false);
  if (APRController* body = aprController.get()) {
    body->rotVector = burgerVector;
    body->useControls = true;
    body->WalkForward = true;
    body->WalkBackward = false;
  }
  if (AutomatLink* automat = automatControl.link()) automat->burgerOut();
  invoke("waitStickOut", 0.3f);
}

void PlayerSettings::waitStickOut() {
  // The automat is reset and mounting allowed again only after the 0.3 s delay, when the avatar
  // has had time to step away.
  if (AutomatLink* automat = automatControl.link()) automat->burgerReset();
  burgerSticked = false;
}

// ---- Holding ----

void PlayerSettings::fantaOpen() {
  show(fantaGame, true);
  setArms(targetQuatRight3, baseQuatLeft);
}

void PlayerSettings::cokeOpen() {
  show(cokeGame, true);
  setArms(targetQuatRight3, baseQuatLeft);
}

void PlayerSettings::burgerOpen() {
  // Set before burgerOut, which reads it to decide whether the arm stays raised.
  hasBurger = true;
  show(burgerGame, true);
  burgerOut();
}

void PlayerSettings::cleanHandsForTrash() {
  // Empties the hand whatever it held: all three items are hidden, so the caller need not know
  // which one was shown.
  if (trashSound) trashSound->play();
  hasBurger = false;
  show(fantaGame, false);
  show(cokeGame, false);
  show(burgerGame, false);
  armsDown();
}

// ---- Serving ----

void PlayerSettings::setServeTurn(Transform* customer) {
  // A customer starts the turn towards them and null ends it. Bots store the Transform itself,
  // while a human's controller stores its GameObject.
  bool on = customer != nullptr;
  if (isBot) {
    if (BurgerBotLink* bot = burgerBotController.link()) {
      bot->isClosePinata = on;
      bot->closestPinata = customer;
    }
  } else if (APRController* body = aprController.get()) {
    body->isClosePinata = on;
    body->closestPinata = customer ? &customer->gameObject() : nullptr;
  }
}

// Shared first half of a throw: remembers the customer and the head body for waitForce, turns the
// avatar, raises the arm, then runs the method named by `close` after `delay` seconds.
void PlayerSettings::sendOrder(Transform* customerPos, Rigidbody* headRb, const char* close, float delay) {
  targetCustomerPos = customerPos;
  whatHeadRb = headRb;
  setServeTurn(customerPos);
  setArms(targetQuatForSend, baseQuatLeft);
  invoke(close, delay);
}

void PlayerSettings::sendFantaOrder(Transform* customerPos, Rigidbody* headRb) {
  sendOrder(customerPos, headRb, "fantaClose", 0.4f);
}
void PlayerSettings::sendCokeOrder(Transform* customerPos, Rigidbody* headRb) {
  sendOrder(customerPos, headRb, "cokeClose", 0.3f);
}
void PlayerSettings::sendBurgerOrder(Transform* customerPos, Rigidbody* headRb) {
  sendOrder(customerPos, headRb, "burgerClose", 0.3f);
}

// The item leaves the hand: the first ready one of its kind flies 0.1 s
// later. With none ready nothing flies, but the hand still empties.
void PlayerSettings::closeHand(int whatOrder) {
  // whatOrder is 1 for fanta and 2 for coke; other values are treated as a burger when picking the
  // list and the hand item, but hasBurger is cleared for 3 alone.
  if (AutomatLink* automat = automatControl.link()) automat->cleanHandsForDeliver();
  std::vector<Ref<pd::stickControl>> none;
  BurgerFloorLink* floor = burgerControl.link();
  if (!floor) log::debug("restaurant", name() + ": no restaurant floor to take order items from");
  // A reference to the floor's own list, so the erasures below really use up its items. Without a
  // floor it binds to the empty local list and the code falls through to the nothing-ready case.
  auto& items = !floor ? none : whatOrder == 1 ? floor->fantaControls : whatOrder == 2 ? floor->cokeControls : floor->burgerControls;
  const Ref<GameObject>& handObject = whatOrder == 1 ? fantaGame : whatOrder == 2 ? cokeGame : burgerGame;
  while (!items.empty() && !linkOf<ThrownOrderLink>(items.front())) items.erase(items.begin());
  // Dropped first, so that with an empty list waitForce cannot throw the item of an earlier order
  // again.
  stickControl = nullptr;
  orderRb = nullptr;
  if (items.empty()) {
    log::warning("restaurant", name() + ": no order item is ready; nothing is thrown");
  } else {
    stickControl = items.front();
    items.erase(items.begin());
    ThrownOrderLink* item = stickControl.link();
    item->whatPlayer = whatPlayer;
    orderRb = item->gameObject().getComponent<Rigidbody>();
  }
  show(handObject, false);
  if (whatOrder == 3) hasBurger = false;
  armsDown();
  // Scheduled even when nothing is thrown, because waitForce also releases the automat's hands and
  // ends the turn to the customer.
  invoke("waitForce", 0.1f);
}

void PlayerSettings::waitForce() {
  ThrownOrderLink* item = stickControl.link();
  Transform* customer = targetCustomerPos.get();
  if (item && customer) {
    Vec3 from = fantaGame ? fantaGame->transform().position() : item->transform().position();
    // The item is placed and given its direction and target before it is switched on, so it
    // appears at the hand with its data complete. The push comes after activation.
    item->transform().setPosition(from);
    orderVector = customer->position() - from;
    item->forceDirection = orderVector;
    item->whatHeadRb = whatHeadRb;
    item->gameObject().setActive(true);
    // The direction is normalized, so the launch speed change is orderForce however far away the
    // customer stands.
    if (Rigidbody* rb = orderRb.get()) rb->addForce(normalized(orderVector) * orderForce, ForceMode::VelocityChange);
  }
  if (AutomatLink* automat = automatControl.link()) automat->handsOff();
  // Runs with or without a throw; otherwise the avatar would go on facing the customer.
  setServeTurn(nullptr);
}

// ---- A served customer ----

void PlayerSettings::takeOrder() {
  // Takes the customer off the list and the floor's count and stops the conveyor link before the
  // body is made limp and thrown.
  if (CustomerLink* customer = customerControl.link()) customer->removeFromCustomerList();
  playRandom(collisionSound, collisionClips, collisionClipCounts);
  if (BurgerFloorLink* floor = burgerControl.link()) floor->reduceCount();
  if (customerCollisionPart) customerCollisionPart->play();
  if (ConveyorLink* conveyor = bantControl.link()) conveyor->bantOff();
  knockDownLimp();
  HeadStickLink* head = customerHeadStickControl.link();
  Vec3 hitDirection = head ? head->forceDirect : Vec3(0);
  // Without a head link the hit direction is zero and the customer flies straight up. With
  // forceDirect (0, 0, 4) the sum (0, 2, 4) normalizes to about (0, 0.45, 0.89), so a longer hit
  // vector gives a flatter flight.
  Vec3 dir = normalized(hitDirection + 2.0f * vec3::up);
  if (Rigidbody* rb = rootBody()) {
    rb->addForce(dir * customerCollisionForce, ForceMode::VelocityChange);
    // Spins the body about its own right axis, in the negative sense: a customerCollisionTorq of 2
    // gives -10.
    rb->addTorque(rb->transform().right() * (-5 * customerCollisionTorq), ForceMode::VelocityChange);
  }
  show(shadowCube, false);
}

}  // namespace pd
