#pragma once
// The fixed serving stations: the drink automats and the trash bin.
#include <vector>

#include "platform/core/component.h"

namespace pd {

class Animation;
class Animator;
class AudioSource;
class Collider;
class automatControl;

// A drink automat ("Automat"): its door and mascot run while either side
// fills; both sides can fill at once.
class drinkControl : public ComponentOf<drinkControl> {
 public:
  int whatDrink = 1;  // 1 fanta, 2 coke
  Ref<Animator> automatAnimator, drinkMaskotAnimator;
  bool inAutomat = false;
  Ref<pd::automatControl> automatControl;
  bool inPlayer1 = false, inPlayer2 = false;

  void automatOpen(int whatPlayer, pd::automatControl* control);
  void automatClose(int whatPlayer);

 private:
  void setOpen(bool open);
};

// The trash bin ("Chicken"): its lid opens while a hand is emptied.
class trashControl : public ComponentOf<trashControl> {
 public:
  Ref<Collider> automatColl;
  Ref<Animation> trashAnimation;
  Ref<Animator> automatAnimator;
  bool inAutomat = false;
  std::vector<Ref<pd::automatControl>> automatControls;
  Ref<AudioSource> automatSound;

  void automatOpen(pd::automatControl* player);
  void automatClose(pd::automatControl* player);
  void checkForClose(pd::automatControl* player);
  void playTrashAnim();

 private:
  void close();
};

}  // namespace pd
