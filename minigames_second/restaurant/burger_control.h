#pragma once
// The restaurant floor: it spawns customers from its pool onto the belts,
// keeps the lists of customers waiting per order kind, sets the belt speed
// from the players on the pads, places the round's fire or ice bonus and
// runs its effects.
#include <array>
#include <vector>

#include "core/links/restaurant_links.h"
#include "minigames_second/restaurant/stick_control.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class APRController;
class Animation;
class AudioSource;
class ConfigurableJoint;
class GameObject;
class ParticleSystem;
class bantControl;
class burgerStickControl;
class BurgerBotController;
class customerControl;
class fullControl;
class texture_offset1;

class burgerControl : public ComponentOf<burgerControl, BurgerFloorLink> {
 public:
  Ref<pd::burgerStickControl> burgerStickControl;
  Ref<pd::BurgerBotController> burgerBotController;
  std::vector<Ref<bantControl>> spawnedBantControls;
  int spawnedBantControlCount = 0;
  std::vector<Ref<customerControl>> fantaCustomerControls, cokeCustomerControls, burgerCustomerControls;
  int fantaCustomerCount = 0, cokeCustomerCount = 0, burgerCustomerCount = 0;
  bool startStick = false;  // starts the stick on the first frame (the scene's "start")
  float customerSpawnTime = 2;
  std::array<Ref<pd::fullControl>, 4> fullControls;
  std::array<Ref<Transform>, 4> customerSpawnPos;
  int whatSpawnPos = 0;
  Quat quat1{1, 0, 0, 0}, quat2{1, 0, 0, 0}, quat3{1, 0, 0, 0}, quat4{1, 0, 0, 0};
  // The customer pool, four lists in one order; element 0 spawns next.
  std::vector<Ref<GameObject>> customers;
  std::vector<Ref<Transform>> customerRoots;
  std::vector<Ref<ConfigurableJoint>> customerJoints;
  std::vector<Ref<customerControl>> allCustomerControls;
  int currentCustomerCount = 0;
  int maxCustomerCount = 0;
  int customerCountMin = 3, customerCountMax = 5;
  Ref<AudioSource> customerPointSound, speederSound, slowerSound, bonusTakeSound;
  Ref<ParticleSystem> spawnPart;
  bool withBot = false;
  int speederCount = 0, slowerCount = 0;
  std::array<Ref<texture_offset1>, 4> textureOffsets;
  float textureTargetVel = 0.5f, textureTargetUpVel = 1, textureTargetDownVel = 0.25f;
  float bantResetVel = 1.2f, bantSpeedVel = 2, bantSlowVel = 0.6f;
  Ref<APRController> aprController1, aprController2;
  Ref<Animation> bodyAnim1, bodyAnim2, bodyAnimBot;
  float normalMoveSpeed = 5, fireMoveSpeed = 8, iceMoveSpeed = 2.5f, botNormalMoveSpeed = 4;
  Ref<ParticleSystem> firePart1, icePart1, firePart2, icePart2, firePartBot, icePartBot;
  float bonusTime = 5;
  Ref<GameObject> fireBonusGame, iceBonusGame;
  std::vector<Ref<Transform>> bonusPoses;
  int spawnBonus = 0, whatBonus = 0;
  Ref<GameObject> speederShad, slowerShad;
  RoutineHandle customerCor;

  void startGame();
  void reduceCount() override;
  void addFantaCustomers(customerControl* c);
  void addCokeCustomers(customerControl* c);
  void addBurgerCustomers(customerControl* c);
  void removeFantaCustomers(customerControl* c);
  void removeCokeCustomers(customerControl* c);
  void removeBurgerCustomers(customerControl* c);
  // By kind: 1 fanta, 2 coke, 3 burger; others do nothing.
  void addCustomer(int kind, customerControl* c);
  void removeCustomer(int kind, customerControl* c);
  const std::vector<Ref<customerControl>>* customersOf(int kind) const;
  int customerCountOf(int kind) const;

  void checkSpeederUp();
  void checkSpeederDown();
  void checkSlowerUp();
  void checkSlowerDown();
  void fireBonus1();
  void fireBonus2();
  void iceBonus1();
  void iceBonus2();
  void checkEmptyAreaForCustomer();
  // Spawns the next pooled customer at `whatSpawnPos`; false with the pool empty.
  bool spawnCustomer();

  void start() override;
  void update() override;
  void registerMethods(MethodTable& t) override;

 private:
  Routine customerRoutine();
  void bantSpeedRule();
  void placeBonus();
  void bonusOn(int side, bool fire);
  void bonusOff(int side, bool fire);
  Quat spawnRotation(int area) const;
  bool poolEmptyLogged_ = false;
};

}  // namespace pd
