#pragma once
// An order area along the belts. It lists the customers waiting in it and
// the players standing in it with an item, both by order kind, and while a
// kind has customers it looks for a holder of that kind every
// `playerSearchTime`: one holder at a time is offered the first customer.
#include <vector>

#include "platform/core/component.h"

namespace pd {

class GameObject;
class MeshRenderer;
class Material;
class automatControl;
class customerControl;

class areaControl : public ComponentOf<areaControl> {
 public:
  int whatArea = 1;
  bool inBot = false;  // the match controller's mark in one-player mode; nothing reads it
  Ref<GameObject> areaSign;
  std::vector<Ref<customerControl>> fantaCustomers, cokeCustomers, burgerCustomers;
  int fantaOrders = 0, cokeOrders = 0, burgerOrders = 0, customerCount = 0;
  std::vector<Ref<automatControl>> fantaPlayers, cokePlayers, burgerPlayers;
  int playerCount = 0;
  int randomCheck = 0;
  Ref<MeshRenderer> tableMesh;
  std::shared_ptr<Material> tableResetMat, tablePressMat, tableSpeedMat, tableSlowMat;
  int speederCount = 0, slowerCount = 0;
  float playerSearchTime = 0.5f;
  bool inFantaPlayerSearch = false, inCokePlayerSearch = false, inBurgerPlayerSearch = false;
  RoutineHandle fantaPlayerCor, cokePlayerCor, burgerPlayerCor;

  void fantaPlayerAdd(automatControl* a) { playerAdd(1, a); }
  void cokePlayerAdd(automatControl* a) { playerAdd(2, a); }
  void burgerPlayerAdd(automatControl* a) { playerAdd(3, a); }
  void fantaPlayerRemove(automatControl* a) { playerRemove(1, a); }
  void cokePlayerRemove(automatControl* a) { playerRemove(2, a); }
  void burgerPlayerRemove(automatControl* a) { playerRemove(3, a); }
  // By kind, 1 fanta, 2 coke, 3 burger; other kinds do nothing.
  void playerAdd(int kind, automatControl* a);
  void playerRemove(int kind, automatControl* a);
  int ordersOf(int kind) const;
  std::vector<Ref<customerControl>>* customersOf(int kind);
  std::vector<Ref<automatControl>>* playersOf(int kind);

  void checkSpeederUp();
  void checkSpeederDown();
  void checkSlowerUp();
  void checkSlowerDown();

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  Routine playerSearch(int kind);
  void startSearch(int kind);
  void stopSearch(int kind);
  bool& searching(int kind);
  RoutineHandle& searchCor(int kind);
  void refresh();
  void tableRule();
};

// A marker along a belt: a customer passing it heads for area `whatArea`.
class areaSet : public ComponentOf<areaSet> {
 public:
  int whatArea = 1;
  Ref<customerControl> currentCustomer;
  void onTriggerEnter(Collider& other) override;
};

// A pad by an order area: a player on it makes the belts faster
// (`isSpeeder`) or slower.
class burgerControl;
class speederControl : public ComponentOf<speederControl> {
 public:
  bool isSpeeder = true;
  Ref<pd::areaControl> areaControl;
  Ref<pd::burgerControl> burgerControl;
  void playerIn();
  void playerOut();
};

// The customer a collider belongs to: only parts tagged "Player" under a
// customer count.
customerControl* customerOf(Collider& c);

}  // namespace pd
