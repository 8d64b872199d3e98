/*
 * Holds the state the restaurant round shares: the customer pool, the waiting lists, the belt
 * speed and the bonuses. start() sets the customer cap and launches a routine that picks a spawn
 * area, then moves the front of the pool there. Customers enter and leave the lists by kind, and
 * the bot reads those lists to decide where to walk. Pad counts feed bantSpeedRule(), which also
 * runs after each spawn so that a new ride receives a speed. A bonus changes a move speed and a
 * named delayed call restores it.
 */
#include "minigames_second/restaurant/burger_control.h"

#include <string>

#include "core/avatar/apr_controller.h"
#include "minigames_second/restaurant/bant_control.h"
#include "minigames_second/restaurant/belt_surface.h"
#include "minigames_second/restaurant/burger_bot_controller.h"
#include "minigames_second/restaurant/customer_control.h"
#include "minigames_second/restaurant/restaurant_kinds.h"
#include "minigames_second/restaurant/wanderers.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/configurable_joint.h"
#include "platform/render/particles.h"

namespace pd {

using restaurant::playSound;

// bonusOn() builds these names from the effect and the side, so ice on side 2 invokes "waitIce2"
// and ends in bonusOff(2, false). Renaming one here means changing the string built there.
void burgerControl::registerMethods(MethodTable& t) {
  t.add("waitFire1", [this] { bonusOff(1, true); });
  t.add("waitIce1", [this] { bonusOff(1, false); });
  t.add("waitFire2", [this] { bonusOff(2, true); });
  t.add("waitIce2", [this] { bonusOff(2, false); });
}

void burgerControl::start() {
  // Belts receive their three speeds here, but ScrollY keeps its own starting value until
  // bantSpeedRule() first runs.
  for (Ref<texture_offset1>& belt : textureOffsets) {
    if (!belt) continue;
    belt->textureTargetVel = textureTargetVel;
    belt->textureTargetUpVel = textureTargetUpVel;
    belt->textureTargetDownVel = textureTargetDownVel;
  }
  if (customerCountMax <= customerCountMin) {
    log::warning("restaurant", "customerCountMax " + std::to_string(customerCountMax) +
                                   " is not above customerCountMin " + std::to_string(customerCountMin) +
                                   "; the cap is the minimum");
    maxCustomerCount = customerCountMin;
  } else {
    // The upper bound is left out of the draw: with 3 and 5 the cap is 3 or 4.
    maxCustomerCount = engine().random().rangeInt(customerCountMin, customerCountMax);
  }
  customerCor = startRoutine(customerRoutine());
  placeBonus();
}

void burgerControl::placeBonus() {
  // Draws 1 to 4 and goes on only with 1, so about one round in four has a bonus.
  spawnBonus = engine().random().rangeInt(1, 5);
  if (spawnBonus != 1) return;
  whatBonus = engine().random().rangeInt(1, 3);
  GameObject* bonus = (whatBonus == 1 ? fireBonusGame : iceBonusGame).get();
  // r is 0 or 1, so only the first two poses are used. With a shorter list the index may miss, and
  // the round then goes without a bonus.
  const int r = engine().random().rangeInt(0, 2);
  Transform* at = r < static_cast<int>(bonusPoses.size()) ? bonusPoses[static_cast<size_t>(r)].get() : nullptr;
  if (!bonus || !at) {
    log::debug("restaurant", "no bonus or no place for it; this round has none");
    return;
  }
  bonus->transform().setPosition(at->position());
  bonus->setActive(true);
}

void burgerControl::startGame() {
  if (burgerStickControl) burgerStickControl->StartBurgerRot();
}

void burgerControl::update() {
  if (!startStick) return;
  // Cleared before the call, so each setting of startStick starts the stick once.
  startStick = false;
  startGame();
}

Routine burgerControl::customerRoutine() {
  for (;;) {
    // The wait stands before the cap test, so the continue below still pauses on each pass. With
    // the default time a spawn comes 2.1 seconds after the last while there is room.
    co_await waitSeconds(customerSpawnTime);
    // The cap limits customers present at one time, not the round's total: reduceCount() lowers
    // the count and lets the next one in.
    if (currentCustomerCount >= maxCustomerCount) continue;
    checkEmptyAreaForCustomer();
    co_await waitSeconds(0.1f);
    spawnCustomer();
  }
}

// The loop does not stop at the first free area, so the last one wins: with 0 and 2 free the
// result is 2. With none free, whatSpawnPos keeps its earlier value.
void burgerControl::checkEmptyAreaForCustomer() {
  for (int i = 0; i < 4; ++i)
    if (fullControls[static_cast<size_t>(i)] && !fullControls[static_cast<size_t>(i)]->isFulled) whatSpawnPos = i;
}

// The area index counts from 0 and the quats from 1, so area 0 takes quat1 through the default.
Quat burgerControl::spawnRotation(int area) const {
  switch (area) {
    case 1: return quat2;
    case 2: return quat3;
    case 3: return quat4;
    default: return quat1;
  }
}

bool burgerControl::spawnCustomer() {
  // The four pool lists are read by their front elements together, so the shortest one sets how
  // many customers are left. Calling front() on an empty vector is undefined, hence the return
  // before any use.
  const size_t n = std::min({customers.size(), customerRoots.size(), customerJoints.size(), allCustomerControls.size()});
  if (n == 0) {
    // The spawn routine keeps trying while the count is below the cap, so the flag holds the
    // warning to a single line.
    if (!poolEmptyLogged_) log::warning("restaurant", "the customer pool is empty; no more customers this round");
    poolEmptyLogged_ = true;
    return false;
  }
  // whatSpawnPos is public and indexes a four-element array, so it is brought into 0 to 3 first.
  whatSpawnPos = std::clamp(whatSpawnPos, 0, 3);
  Transform* spawnPos = customerSpawnPos[static_cast<size_t>(whatSpawnPos)].get();
  const Vec3 at = spawnPos ? spawnPos->position() : transform().position();
  if (ParticleSystem* p = spawnPart.get()) {
    p->transform().setPosition(at);
    p->play();
  }
  if (GameObject* customer = customers.front().get()) {
    // The avatar moves as a whole, so every part keeps its place on the body.
    Transform& whole = customer->transform();
    // Shifts the avatar so that its root, not its origin, lands on the spawn point. With the
    // origin at x 0, the root at x 1 and the point at x 10, the origin moves to 9 and the root to
    // 10. Zeroing y leaves the root's height above the origin alone.
    Vec3 offset = customerRoots.front() ? customerRoots.front()->position() - whole.position() : Vec3(0);
    offset.y = 0;
    whole.setPosition(at - offset);
  }
  if (ConfigurableJoint* joint = customerJoints.front().get()) joint->setTargetRotation(spawnRotation(whatSpawnPos));
  if (customerControl* c = allCustomerControls.front().get()) {
    if (bantControl* ride = c->bantControl.get()) {
      spawnedBantControls.emplace_back(ride);
      spawnedBantControlCount = static_cast<int>(spawnedBantControls.size());
      ride->bantSpeedReset = bantResetVel;
      ride->bantSpeedSpeeder = bantSpeedVel;
      ride->bantSpeedSlower = bantSlowVel;
    }
  }
  // Switched on only after its place, joint target and ride speeds are set, so it does not start
  // out active at its pool position.
  if (GameObject* customer = customers.front().get()) customer->setActive(true);
  // The four lists lose their front together; erasing from only some would pair a customer with
  // another one's root, joint or order.
  customers.erase(customers.begin());
  customerRoots.erase(customerRoots.begin());
  customerJoints.erase(customerJoints.begin());
  allCustomerControls.erase(allCustomerControls.begin());
  ++currentCustomerCount;
  // The new ride has its three speeds but bantSpeed is still 0, so without this it would stand
  // still until a pad count changed.
  bantSpeedRule();
  return true;
}

void burgerControl::reduceCount() {
  playSound(customerPointSound);
  --currentCustomerCount;
}

// ---- waiting customers by kind ----

void burgerControl::addCustomer(int kind, customerControl* c) {
  if (!restaurant::isKind(kind) || !c) return;
  auto& list = kind == 1 ? fantaCustomerControls : kind == 2 ? cokeCustomerControls : burgerCustomerControls;
  int& count = kind == 1 ? fantaCustomerCount : kind == 2 ? cokeCustomerCount : burgerCustomerCount;
  list.emplace_back(c);
  ++count;
}

void burgerControl::removeCustomer(int kind, customerControl* c) {
  if (!restaurant::isKind(kind)) return;
  auto& list = kind == 1 ? fantaCustomerControls : kind == 2 ? cokeCustomerControls : burgerCustomerControls;
  int& count = kind == 1 ? fantaCustomerCount : kind == 2 ? cokeCustomerCount : burgerCustomerCount;
  // Matches by pointer and lowers the count only when an entry is erased, so removing a customer
  // twice leaves the count equal to the list's size.
  auto it = std::find_if(list.begin(), list.end(), [c](const Ref<customerControl>& r) { return r.get() == c; });
  if (it == list.end()) return;
  list.erase(it);
  --count;
}

// Hands out the live list, not a copy, so its contents change as customers come and go. An unknown
// kind gives null, which callers must check.
const std::vector<Ref<customerControl>>* burgerControl::customersOf(int kind) const {
  if (!restaurant::isKind(kind)) return nullptr;
  return kind == 1 ? &fantaCustomerControls : kind == 2 ? &cokeCustomerControls : &burgerCustomerControls;
}

int burgerControl::customerCountOf(int kind) const {
  if (!restaurant::isKind(kind)) return 0;
  return kind == 1 ? fantaCustomerCount : kind == 2 ? cokeCustomerCount : burgerCustomerCount;
}

void burgerControl::addFantaCustomers(customerControl* c) { addCustomer(1, c); }
void burgerControl::addCokeCustomers(customerControl* c) { addCustomer(2, c); }
void burgerControl::addBurgerCustomers(customerControl* c) { addCustomer(3, c); }
void burgerControl::removeFantaCustomers(customerControl* c) { removeCustomer(1, c); }
void burgerControl::removeCokeCustomers(customerControl* c) { removeCustomer(2, c); }
void burgerControl::removeBurgerCustomers(customerControl* c) { removeCustomer(3, c); }

// ---- belt speed ----

void burgerControl::checkSpeederUp() {
  ++speederCount;
  bantSpeedRule();
}
void burgerControl::checkSpeederDown() {
  --speederCount;
  bantSpeedRule();
}
void burgerControl::checkSlowerUp() {
  ++slowerCount;
  bantSpeedRule();
}
void burgerControl::checkSlowerDown() {
  --slowerCount;
  bantSpeedRule();
}

// Only which count is larger matters, not by how much: two speeders against one slower run fast,
// one against one gives the normal speed. Each run sets belts and rides together, which keeps the
// scrolling surface and the travel speed in the same state.
void burgerControl::bantSpeedRule() {
  const bool fast = speederCount > slowerCount, slow = slowerCount > speederCount;
  if (fast) playSound(speederSound);
  if (slow) playSound(slowerSound);
  if (speederShad) speederShad->setActive(fast);
  if (slowerShad) slowerShad->setActive(slow);
  for (Ref<texture_offset1>& belt : textureOffsets)
    if (belt) belt->ScrollY = fast ? belt->textureTargetUpVel : slow ? belt->textureTargetDownVel : belt->textureTargetVel;
  for (Ref<bantControl>& ride : spawnedBantControls)
    if (ride) ride->bantSpeed = fast ? ride->bantSpeedSpeeder : slow ? ride->bantSpeedSlower : ride->bantSpeedReset;
}

// ---- fire and ice ----

void burgerControl::fireBonus1() { bonusOn(1, true); }
void burgerControl::iceBonus1() { bonusOn(1, false); }
void burgerControl::fireBonus2() { bonusOn(2, true); }
void burgerControl::iceBonus2() { bonusOn(2, false); }

void burgerControl::bonusOn(int side, bool fire) {
  playSound(bonusTakeSound);
  // Side 2 is the bot only when withBot is set; otherwise it is the second player's body.
  const bool bot = side == 2 && withBot;
  Animation* anim = (side == 1 ? bodyAnim1 : bot ? bodyAnimBot : bodyAnim2).get();
  if (anim) anim->play(fire ? "bodyFireAnim" : "bodyIceAnim");
  const float speed = fire ? fireMoveSpeed : iceMoveSpeed;
  if (bot) {
    // The bot's speed goes to its controller, because steering() reads moveSpeed from there, while
    // a player's speed sits on the APRController.
    if (burgerBotController) burgerBotController->moveSpeed = speed;
  } else if (APRController* body = (side == 1 ? aprController1 : aprController2).get()) {
    body->moveSpeed = speed;
  }
  ParticleSystem* p = side == 1 ? (fire ? firePart1 : icePart1).get()
                      : bot     ? (fire ? firePartBot : icePartBot).get()
                                : (fire ? firePart2 : icePart2).get();
  if (p) p->play();
  invoke(std::string(fire ? "waitFire" : "waitIce") + std::to_string(side), bonusTime);
}

void burgerControl::bonusOff(int side, bool fire) {
  // The side is resolved again here, so withBot must not change while a bonus runs, or the speed
  // would be restored on the wrong body.
  const bool bot = side == 2 && withBot;
  Animation* anim = (side == 1 ? bodyAnim1 : bot ? bodyAnimBot : bodyAnim2).get();
  if (anim) anim->play("bodyIdleAnim");
  if (bot) {
    if (burgerBotController) burgerBotController->moveSpeed = botNormalMoveSpeed;
  } else if (APRController* body = (side == 1 ? aprController1 : aprController2).get()) {
    body->moveSpeed = normalMoveSpeed;
  }
  ParticleSystem* p = side == 1 ? (fire ? firePart1 : icePart1).get()
                      : bot     ? (fire ? firePartBot : icePartBot).get()
                                : (fire ? firePart2 : icePart2).get();
  if (p) p->stop();
}

}  // namespace pd
