#pragma once
// A pickup on the hammer field: a power-up for the toucher's hammer, or a
// coin that pays 10 coins whoever touches it.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class bonusControl : public ComponentOf<bonusControl> {
 public:
  bool biggerBonus = false, smallerBonus = false, fireBonus = false, twohammerBonus = false, coin = false;
  float rotatForce = 90;  // degrees per second about local z
  bool isactive = false;  // live 1.5 s after it appears
  bool isHanded = false;  // taken
  Ref<GameObject> ParticalEfect;  // burst where it is taken; may be empty
  Ref<GameObject> CoinPartical;   // coins flying across the interface

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision& c) override;
  void registerMethods(MethodTable& m) override { m.add("activate", [this] { isactive = true; }); }

 private:
  void takePowerUps(GameObject& toucher);
  void takeCoin();
  void burst();
};

// Sends the coin flight from `coin`'s place on screen to "TargetCoinEffect";
// skipped when the scene lacks the canvas objects or a main camera.
void flyCoinToWallet(const GameObject& coin, const GameObject& coinParticle);

}  // namespace pd
