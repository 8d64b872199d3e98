/*
 * Pairs waiting customers with players who hold the matching item, one search routine per order
 * kind. Trigger callbacks fill the customer lists, holders add and remove themselves, and each
 * such change goes through refresh, which recomputes the counts, the sign and the table material.
 * The first customer of a kind starts its search; the search ends after one offer, or when the
 * last customer of that kind leaves. Pads feed separate tallies that decide the table material
 * ahead of the holders. Markers along the belt only redirect a customer's target area.
 */
#include "minigames_second/restaurant/area_control.h"

#include "minigames_second/restaurant/automat_control.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/restaurant/customer_control.h"
#include "minigames_second/restaurant/restaurant_kinds.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace pd {

using restaurant::isKind;

customerControl* customerOf(Collider& c) {
  if (c.gameObject().tag != "Player") return nullptr;
  return c.gameObject().getComponentInParent<customerControl>();
}

// Kinds outside 1 to 3 count as no orders, which makes checkCustomer refuse them.
int areaControl::ordersOf(int kind) const {
  return kind == 1 ? fantaOrders : kind == 2 ? cokeOrders : kind == 3 ? burgerOrders : 0;
}

std::vector<Ref<customerControl>>* areaControl::customersOf(int kind) {
  return kind == 1 ? &fantaCustomers : kind == 2 ? &cokeCustomers : kind == 3 ? &burgerCustomers : nullptr;
}

std::vector<Ref<automatControl>>* areaControl::playersOf(int kind) {
  return kind == 1 ? &fantaPlayers : kind == 2 ? &cokePlayers : kind == 3 ? &burgerPlayers : nullptr;
}

// Unlike the list lookups, this and searchCor map every other kind to burger, so callers must rule
// out unknown kinds first, as startSearch and stopSearch do.
bool& areaControl::searching(int kind) {
  return kind == 1 ? inFantaPlayerSearch : kind == 2 ? inCokePlayerSearch : inBurgerPlayerSearch;
}

RoutineHandle& areaControl::searchCor(int kind) {
  return kind == 1 ? fantaPlayerCor : kind == 2 ? cokePlayerCor : burgerPlayerCor;
}

// The counts are derived from the lists and must be refreshed after each change to them, since
// checkCustomer and onTriggerExit decide by them.
void areaControl::refresh() {
  fantaOrders = static_cast<int>(fantaCustomers.size());
  cokeOrders = static_cast<int>(cokeCustomers.size());
  burgerOrders = static_cast<int>(burgerCustomers.size());
  customerCount = fantaOrders + cokeOrders + burgerOrders;
  playerCount = static_cast<int>(fantaPlayers.size() + cokePlayers.size() + burgerPlayers.size());
  if (areaSign) areaSign->setActive(customerCount > 0);
  tableRule();
}

// Pads win over holders; equal pads show whether someone holds an item here.
void areaControl::tableRule() {
  MeshRenderer* table = tableMesh.get();
  if (!table) return;
  // Two speeders against one slower show the speed material; at one each, a single holder shows
  // the press material. A material left unset keeps the one already on the table.
  std::shared_ptr<Material> m = speederCount > slowerCount   ? tableSpeedMat
                                : slowerCount > speederCount ? tableSlowMat
                                : playerCount > 0            ? tablePressMat
                                                             : tableResetMat;
  if (m) table->setSharedMaterial(m);
}

// ---- customers ----

void areaControl::onTriggerEnter(Collider& other) {
  customerControl* c = customerOf(other);
  if (!c) return;
  c->areaControl = this;
  if (c->isOff) return;
  auto* list = customersOf(c->whatOrder);
  if (!list || restaurant::listed(*list, c)) return;
  // The routine begins with a wait, so the customer added just below is in the list before the
  // first look for a holder.
  if (!searching(c->whatOrder)) startSearch(c->whatOrder);
  list->emplace_back(c);
  refresh();
  c->targetArea = whatArea;
}

void areaControl::onTriggerExit(Collider& other) {
  customerControl* c = customerOf(other);
  if (!c) return;
  auto* list = customersOf(c->whatOrder);
  if (!list || !restaurant::removeAll(*list, c)) return;
  refresh();
  if (ordersOf(c->whatOrder) < 1) stopSearch(c->whatOrder);
  // The step counts from the customer's own target, not from this area: a target of 2 becomes 3,
  // while leaving area 4 sets it to 0.
  c->targetArea = whatArea == 4 ? 0 : c->targetArea + 1;
}

// ---- holders ----

void areaControl::playerAdd(int kind, automatControl* a) {
  auto* list = playersOf(kind);
  if (!list || !restaurant::addOnce(*list, a)) return;
  refresh();
}

void areaControl::playerRemove(int kind, automatControl* a) {
  auto* list = playersOf(kind);
  if (!list) return;
  restaurant::removeAll(*list, a);
  refresh();
}

// ---- matching ----

void areaControl::startSearch(int kind) {
  if (!isKind(kind)) return;
  searching(kind) = true;
  stopRoutine(searchCor(kind));
  searchCor(kind) = startRoutine(playerSearch(kind));
}

void areaControl::stopSearch(int kind) {
  if (!isKind(kind)) return;
  // The routine is stopped before its flag drops, because playerSearch suspends only while the
  // flag is true and would spin without it.
  stopRoutine(searchCor(kind));
  searching(kind) = false;
}

Routine areaControl::playerSearch(int kind) {
  for (;;) {
    if (searching(kind)) co_await waitSeconds(playerSearchTime);
    auto& players = *playersOf(kind);
    auto& waiting = *customersOf(kind);
    // Holders that no longer exist are dropped first, so the pick below cannot land on an empty
    // reference.
    std::erase_if(players, [](const Ref<automatControl>& p) { return !p; });
    if (players.empty() || waiting.empty()) continue;
    // The draw is between the first two holders, so it is made only when the list has at least
    // two.
    randomCheck = players.size() == 1 ? 0 : engine().random().rangeInt(0, 2);
    automatControl* holder = players[static_cast<size_t>(randomCheck)].get();
    customerControl* first = waiting.front().get();
    holder->orderAreaCheck(first);
    // The match is spent whether or not a throw came of it.
    restaurant::removeAll(players, holder);
    // The offer runs other code that may already have changed the list; without comparing the
    // front again, the next customer in line could be erased instead.
    if (!waiting.empty() && waiting.front().get() == first) waiting.erase(waiting.begin());
    refresh();
    searching(kind) = false;
    searchCor(kind) = {};
    co_return;
  }
}

// ---- pads ----

void areaControl::checkSpeederUp() {
  ++speederCount;
  tableRule();
}
void areaControl::checkSpeederDown() {
  --speederCount;
  tableRule();
}
void areaControl::checkSlowerUp() {
  ++slowerCount;
  tableRule();
}
void areaControl::checkSlowerDown() {
  --slowerCount;
  tableRule();
}

// Pads keep plain tallies, so every playerIn needs its playerOut: two players on one speeder count
// as 2, and one leaving brings it back to 1.
void speederControl::playerIn() {
  if (isSpeeder) {
    if (burgerControl) burgerControl->checkSpeederUp();
    if (areaControl) areaControl->checkSpeederUp();
  } else {
    if (burgerControl) burgerControl->checkSlowerUp();
    if (areaControl) areaControl->checkSlowerUp();
  }
}

void speederControl::playerOut() {
  if (isSpeeder) {
    if (burgerControl) burgerControl->checkSpeederDown();
    if (areaControl) areaControl->checkSpeederDown();
  } else {
    if (burgerControl) burgerControl->checkSlowerDown();
    if (areaControl) areaControl->checkSlowerDown();
  }
}

void areaSet::onTriggerEnter(Collider& other) {
  customerControl* c = customerOf(other);
  if (!c) return;
  currentCustomer = c;
  c->targetArea = whatArea;
}

}  // namespace pd
