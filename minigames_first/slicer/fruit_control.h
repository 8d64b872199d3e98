#pragma once
// A launched fruit: it flies in over the wall, turns solid inside the field
// and can then be cut by either knife. A cut scores its points for the
// cutter's side once, shows the two halves and removes the fruit.
#include "minigames_first/slicer/launched_body.h"

namespace pd {

class CapsuleCollider;

class fruitControl : public ComponentOf<fruitControl, LaunchedBody> {
 public:
  bool isSliced = false;
  float sliceFill = 10;  // points for the cutter's bar
  Ref<CapsuleCollider> col;
  Ref<GameObject> slicedFruit;  // the halves, hidden until the cut
  bool inside = false;          // entered the field: only then can it be cut

  // Cut by side 1's knife, by side 2's.
  void setFruitSlice1();
  void setFruitSlice2();
  // Shows the halves and removes the fruit without scoring or telling the
  // launcher.
  void setFinishSlice();

 protected:
  Collider* flightCollider() const override;
  void enteredField() override { inside = true; }

 private:
  void slice(int side);
  void showHalves();
};

// The halves of a cut fruit; the end of their clip removes them.
class slicedControl : public ComponentOf<slicedControl> {
 public:
  void slicedDestroy();
  void registerMethods(MethodTable& m) override;
};

}  // namespace pd
