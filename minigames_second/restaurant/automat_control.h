#pragma once
// A restaurant player's hands: on the avatar's trigger body, it fills a drink
// at an automat or a burger on the stick, empties the hands at the trash,
// registers the holder in the order area it stands in, and throws when the
// area offers it a customer.
#include <array>
#include <string>

#include "core/links/restaurant_links.h"
#include "platform/core/component.h"

namespace pd {

class APRController;
class AudioSource;
class GameObject;
class Image;
class PlayerSettings;
class BurgerBotController;
class areaControl;
class burgerBonusControl;
class burgerStickControl;
class customerControl;
class drinkControl;
class speederControl;
class trashControl;

class automatControl : public ComponentOf<automatControl, AutomatLink> {
 public:
  int whatPlayer = 1;
  bool isBot = false;
  Ref<pd::BurgerBotController> burgerBotController;
  Ref<APRController> aprController;
  Ref<PlayerSettings> playerSettings;
  bool hasDrink = false, hasBurger = false;
  bool inDrinkAutomat = false, inBurgerAutomat = false, inTrash = false;
  bool inOrderArea = false;
  float orderFillTime = 1.2f, trashFillTime = 0.6f;
  float fillTime = 0;
  Ref<GameObject> orderShow;
  Ref<Image> whatOrderImage, orderShadow;
  std::array<std::string, 3> orderSprites{"fantaIcon", "cokeIcon", "burgerIcon"};
  std::string trashSprite = "trashIcon";
  Ref<pd::trashControl> trashControl;
  Ref<drinkControl> targetDrinkControl;
  Ref<burgerStickControl> targetBurgerStickControl;
  Ref<pd::areaControl> areaControl;
  Ref<pd::speederControl> speederControl;
  Ref<pd::burgerBonusControl> burgerBonusControl;
  int whatOrder = 0;
  int currentOrder = 0;
  Ref<customerControl> currentCustomerControl;
  Ref<AudioSource> automatSound, fillSound, orderFillSound, orderThrowSound;
  bool burgerFillCheck = false;

  bool holding() const { return hasDrink || hasBurger; }
  bool filling() const { return inDrinkAutomat || inBurgerAutomat || inTrash; }

  void orderAreaCheck(customerControl* c);
  void cleanHandsForDeliver() override;
  void handsOff() override;
  void burgerOut() override;
  void burgerReset() override;
  void fantaDrinkFilled();
  void cokeDrinkFilled();
  void burgerFilled();

  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onTriggerStay(Collider& other) override;

 private:
  void checkCustomer();
  void drinkFilled(int kind);
  void cleanHandsForTrash();
  void showIcon(const std::string& sprite, float fill);
  void hideIcon();
  void setFill(float f);
  void enterArea(pd::areaControl* area);
  bool emptyHanded() const { return !holding() && !filling(); }
};

}  // namespace pd
