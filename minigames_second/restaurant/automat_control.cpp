/*
 * Runs what a player's hands hold: a zone trigger starts a timed fill, update advances it, and its
 * end sets the item flags, the avatar's look and the icon. Drinks, burgers and trash share one
 * timer and one icon, so a drink or burger starts only with empty hands and no fill running.
 * whatOrder is the kind chosen on entering a station, while currentOrder is the kind last
 * completed and decides the throw. In an order area the holder is registered under whatOrder, and
 * the area's search then calls orderAreaCheck to offer a customer.
 */
#include "minigames_second/restaurant/automat_control.h"

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "minigames_second/restaurant/area_control.h"
#include "minigames_second/restaurant/burger_bot_controller.h"
#include "minigames_second/restaurant/customer_control.h"
#include "minigames_second/restaurant/restaurant_kinds.h"
#include "minigames_second/restaurant/serving_stations.h"
#include "minigames_second/restaurant/wanderers.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "platform/ui/graphic.h"

namespace pd {

using restaurant::pauseSound;
using restaurant::playSound;

namespace {

// A fill of `length` seconds after `elapsed`; a length of 0 or less is done at once.
float fillShare(float elapsed, float length) { return length > 0 ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1.0f; }

}  // namespace

// ---- icon ----

void automatControl::setFill(float f) {
  if (whatOrderImage) whatOrderImage->setFillAmount(f);
}

void automatControl::showIcon(const std::string& sprite, float fill) {
  if (whatOrderImage) whatOrderImage->sprite = sprite;
  if (orderShadow) orderShadow->sprite = sprite;
  setFill(fill);
  if (orderShow) orderShow->setActive(true);
}

void automatControl::hideIcon() {
  if (orderShow) orderShow->setActive(false);
}

// ---- zones ----

void automatControl::onTriggerEnter(Collider& other) {
  GameObject& zone = other.gameObject();
  const std::string& tag = zone.tag;
  // Empty hands also means no fill is running, so a second station touched meanwhile cannot
  // restart the shared timer or change whatOrder.
  if (tag == "Automat" && emptyHanded()) {
    if (auto* drink = zone.getComponent<drinkControl>()) {
      if (aprController) aprController->automatEnterVel();
      targetDrinkControl = drink;
      // Any drink number other than 2 is treated as kind 1, which keeps the sprite index below at
      // 0 or 1.
      whatOrder = drink->whatDrink == 2 ? 2 : 1;
      fillTime = 0;
      showIcon(orderSprites[static_cast<size_t>(whatOrder - 1)], 0);
      drink->automatOpen(whatPlayer, this);
      playSound(automatSound);
      playSound(fillSound);
      inDrinkAutomat = true;
    }
  }
  if (tag == "Puck" && emptyHanded()) {
    if (auto* stick = zone.getComponentInParent<burgerStickControl>()) {
      whatOrder = 3;
      fillTime = 0;
      targetBurgerStickControl = stick;
      stick->automatOpen(this);
      showIcon(orderSprites[2], 0);
      if (playerSettings) playerSettings->burgerStick();
      playSound(fillSound);
      playSound(automatSound);
      inBurgerAutomat = true;
    }
  }
  // whatOrder is left alone here, so the item's icon can come back if the player walks away before
  // the trash is done.
  if (tag == "Chicken" && !inTrash && holding()) {
    if (auto* trash = zone.getComponent<pd::trashControl>()) {
      trashControl = trash;
      fillTime = 0;
      trash->automatOpen(this);
      showIcon(trashSprite, 0);
      playSound(automatSound);
      playSound(fillSound);
      inTrash = true;
    }
  }
  if (tag == "Box" && holding()) enterArea(zone.getComponent<pd::areaControl>());
  if (tag == "Effects")
    if (auto* pad = zone.getComponent<pd::speederControl>()) {
      speederControl = pad;
      pad->playerIn();
    }
  if (tag == "bonus")
    if (auto* bonus = zone.getComponentInParent<pd::burgerBonusControl>()) {
      burgerBonusControl = bonus;
      bonus->bonusCheck(whatPlayer);
    }
}

void automatControl::enterArea(pd::areaControl* area) {
  if (!area) return;
  areaControl = area;
  area->playerAdd(whatOrder, this);
  inOrderArea = true;
}

void automatControl::onTriggerExit(Collider& other) {
  GameObject& zone = other.gameObject();
  const std::string& tag = zone.tag;
  // The pad is taken from the zone being left, not from the stored reference, so the tally that
  // falls is the one of that very pad even after another has been entered.
  if (tag == "Effects")
    if (auto* pad = zone.getComponent<pd::speederControl>()) pad->playerOut();
  if (tag == "Box") {
    inOrderArea = false;
    // Only a holder is taken off the area's list, under the same whatOrder he was added with.
    if (holding())
      if (auto* area = zone.getComponent<pd::areaControl>()) area->playerRemove(whatOrder, this);
    areaControl = nullptr;
  }
  // While a burger is filling or held, the icon and timer belong to it, so leaving a drink automat
  // must not clear them.
  if (tag == "Automat" && !inBurgerAutomat && !hasBurger) {
    // A finished drink keeps its icon; an abandoned one loses it, and its progress goes back to 0.
    if (!hasDrink) hideIcon();
    fillTime = 0;
    if (auto* drink = zone.getComponent<drinkControl>()) drink->automatClose(whatPlayer);
    pauseSound(fillSound);
    inDrinkAutomat = false;
  }
  if (tag == "Chicken") {
    auto* trash = zone.getComponent<pd::trashControl>();
    // Still true only when the player leaves before the trash timer ends. The item was then never
    // dropped, so its own icon returns at full fill.
    if (inTrash) {
      if (trash) trash->automatClose(this);
      playSound(automatSound);
      pauseSound(fillSound);
      if (holding() && restaurant::isKind(whatOrder)) showIcon(orderSprites[static_cast<size_t>(whatOrder - 1)], 1);
      inTrash = false;
    }
    if (trash) trash->checkForClose(this);
    pauseSound(fillSound);
  }
}

// A burger finished on a stick standing in an order area registers its
// holder there without his leaving and coming back.
void automatControl::onTriggerStay(Collider& other) {
  // burgerFilled raises the flag, and the first stay callback after that lowers it, so this costs
  // one check per burger.
  if (!burgerFillCheck) return;
  GameObject& zone = other.gameObject();
  if (zone.tag == "Box" && holding())
    if (auto* area = zone.getComponent<pd::areaControl>()) {
      areaControl = area;
      if (whatOrder == 3) area->burgerPlayerAdd(this);
      inOrderArea = true;
    }
  burgerFillCheck = false;
}

// ---- fills ----

void automatControl::update() {
  const float dt = Time::deltaTime();
  if (inDrinkAutomat) {
    if (fillTime < orderFillTime) {
      fillTime += dt;
    } else {
      fillTime = orderFillTime;
      // The flag drops before the completion calls, so the fill is reported once and the next
      // update does not repeat it.
      inDrinkAutomat = false;
      if (whatOrder == 1 || whatOrder == 2) {
        if (targetDrinkControl) targetDrinkControl->automatClose(whatPlayer);
        drinkFilled(whatOrder);
      }
    }
    // With the default 1.2 s, 0.6 s of filling shows half the icon.
    setFill(fillShare(fillTime, orderFillTime));
  }
  if (inBurgerAutomat) {
    if (fillTime < orderFillTime) {
      fillTime += dt;
      setFill(fillShare(fillTime, orderFillTime));
    } else {
      fillTime = orderFillTime;
      inBurgerAutomat = false;
      if (whatOrder == 3) burgerFilled();
    }
  }
  if (inTrash) {
    if (fillTime < trashFillTime) {
      fillTime += dt;
      setFill(fillShare(fillTime, trashFillTime));
    } else {
      fillTime = trashFillTime;
      setFill(1);
      // This also sets the timer and the fill back to 0, overriding the full values set just
      // above.
      cleanHandsForTrash();
      inTrash = false;
    }
  }
}

void automatControl::fantaDrinkFilled() { drinkFilled(1); }
void automatControl::cokeDrinkFilled() { drinkFilled(2); }

void automatControl::drinkFilled(int kind) {
  // checkCustomer picks the throw by this value, so it has to be set before the item counts as
  // held.
  currentOrder = kind;
  pauseSound(fillSound);
  playSound(orderFillSound);
  if (playerSettings) {
    if (kind == 1)
      playerSettings->fantaOpen();
    else
      playerSettings->cokeOpen();
  }
  // hasDrink rises only after the bot is told, so code run from that call still finds the flag as
  // it was.
  if (isBot && burgerBotController) burgerBotController->filled(kind);
  hasDrink = true;
}

void automatControl::burgerFilled() {
  currentOrder = 3;
  pauseSound(fillSound);
  playSound(orderFillSound);
  if (playerSettings) playerSettings->burgerOpen();
  if (isBot && burgerBotController) burgerBotController->filled(3);
  // The stick is released here on success; burgerOut does the same for a fill that is broken off.
  if (targetBurgerStickControl) targetBurgerStickControl->automatClose();
  hasBurger = true;
  // The player may already be standing in an order area, where no new enter callback will come;
  // onTriggerStay picks this up and registers him.
  burgerFillCheck = true;
}

void automatControl::cleanHandsForTrash() {
  pauseSound(fillSound);
  hasDrink = hasBurger = false;
  fillTime = 0;
  setFill(0);
  hideIcon();
  if (trashControl) trashControl->playTrashAnim();
  if (playerSettings) playerSettings->cleanHandsForTrash();
  // A bot marked as winner is not told its hands are free. With no playerSettings linked it counts
  // as not having won.
  if (isBot && burgerBotController && !(playerSettings && playerSettings->isWinner)) burgerBotController->HandsOff();
}

// Closes the stick and clears the icon and timer but leaves inBurgerAutomat set; burgerReset
// lowers that flag, and until then update goes on filling from 0.
void automatControl::burgerOut() {
  if (targetBurgerStickControl) targetBurgerStickControl->automatClose();
  pauseSound(fillSound);
  playSound(automatSound);
  hideIcon();
  fillTime = 0;
  setFill(0);
}

void automatControl::burgerReset() {
  pauseSound(fillSound);
  inBurgerAutomat = false;
}

// ---- serving ----

void automatControl::orderAreaCheck(customerControl* c) {
  // An offer is dropped if the player has left the area or emptied his hands since he was listed;
  // the search removes him from the list either way.
  if (!inOrderArea || !holding() || !c) return;
  currentCustomerControl = c;
  checkCustomer();
}

void automatControl::checkCustomer() {
  customerControl* c = currentCustomerControl.get();
  pd::areaControl* area = areaControl.get();
  // playerSearch takes the customer off the list after this call, so the count still includes him
  // here and even a single order passes.
  if (!c || !area || !playerSettings || area->ordersOf(currentOrder) <= 0) return;
  Transform* head = c->headPos.get();
  Rigidbody* headRb = c->headRb.get();
  switch (currentOrder) {
    case 1: playerSettings->sendFantaOrder(head, headRb); break;
    case 2: playerSettings->sendCokeOrder(head, headRb); break;
    case 3: playerSettings->sendBurgerOrder(head, headRb); break;
    default: break;
  }
}

// Clears the hands after a throw without touching the area's list, since playerSearch removes the
// matched holder itself.
void automatControl::cleanHandsForDeliver() {
  playSound(orderThrowSound);
  hasDrink = hasBurger = false;
  fillTime = 0;
  setFill(0);
  hideIcon();
  if (isBot && burgerBotController && !(playerSettings && playerSettings->isWinner)) burgerBotController->HandsOff();
}

// Drops the item flags alone: icon, timer and bot stay as they are, unlike in
// cleanHandsForDeliver.
void automatControl::handsOff() { hasDrink = hasBurger = false; }

}  // namespace pd
