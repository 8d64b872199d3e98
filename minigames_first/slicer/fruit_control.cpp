#include "minigames_first/slicer/fruit_control.h"

#include "core/match/game_control.h"
#include "minigames_first/slicer/gun_control.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace pd {

Collider* fruitControl::flightCollider() const { return col.get(); }

void fruitControl::setFruitSlice1() { slice(1); }
void fruitControl::setFruitSlice2() { slice(2); }

// Both knives can reach a fruit in the same step; the first cut takes it.
void fruitControl::slice(int side) {
  if (isSliced) return;
  if (GunControl* gun = gunControl.get()) gun->removeFruitFromField(&gameObject());
  showHalves();
  if (GameControl* gc = gameControl.get()) {
    if (side == 1)
      gc->fruitSlice1(sliceFill);
    else
      gc->fruitSlice2(sliceFill);
  }
  isSliced = true;
  engine().destroy(&gameObject());
}

void fruitControl::setFinishSlice() {
  showHalves();
  engine().destroy(&gameObject());
}

// The halves stay where the fruit was cut and play out on their own.
void fruitControl::showHalves() {
  GameObject* halves = slicedFruit.get();
  if (!halves) return;
  halves->transform().setParent(nullptr);
  halves->setActive(true);
}

void slicedControl::registerMethods(MethodTable& m) { m.add("slicedDestroy", [this] { slicedDestroy(); }); }

void slicedControl::slicedDestroy() { engine().destroy(&gameObject()); }

}  // namespace pd
