/*
 * Opens and closes the stations as hands arrive and leave, keeping an inAutomat flag in step with
 * the animators. The drink automat counts its users with one flag per side, whereas the trash bin
 * keeps a list of the controls using it. Calls that would repeat the present state return early,
 * so animations and sounds are not triggered again.
 */
#include "minigames_second/restaurant/serving_stations.h"

#include "minigames_second/restaurant/automat_control.h"
#include "minigames_second/restaurant/restaurant_kinds.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/physics/collider.h"

namespace pd {

void drinkControl::setOpen(bool open) {
  if (automatAnimator) automatAnimator->setBool("inAutomat", open);
  if (drinkMaskotAnimator) drinkMaskotAnimator->setBool("drinkFill", open);
  inAutomat = open;
}

void drinkControl::automatOpen(int whatPlayer, pd::automatControl* control) {
  (whatPlayer == 2 ? inPlayer2 : inPlayer1) = true;
  // The side is marked before this return, so a second side joining an open automat still holds it
  // open; the stored control stays that of the first.
  if (inAutomat) return;
  automatControl = control;
  setOpen(true);
}

void drinkControl::automatClose(int whatPlayer) {
  if (!inAutomat) return;
  (whatPlayer == 2 ? inPlayer2 : inPlayer1) = false;
  // If both sides fill and side 1 leaves, inPlayer2 is still true and the door stays open until
  // side 2 leaves too.
  if (!inPlayer1 && !inPlayer2) setOpen(false);
}

void trashControl::automatOpen(pd::automatControl* player) {
  if (inAutomat) return;
  restaurant::addOnce(automatControls, player);
  if (automatColl) automatColl->setEnabled(true);
  if (automatAnimator) automatAnimator->setBool("inAutomat", true);
  inAutomat = true;
}

// Shared by both ways of closing; the callers check inAutomat first, so the sound plays once per
// closing.
void trashControl::close() {
  restaurant::playSound(automatSound);
  if (automatColl) automatColl->setEnabled(false);
  if (automatAnimator) automatAnimator->setBool("inAutomat", false);
  inAutomat = false;
}

void trashControl::automatClose(pd::automatControl* player) {
  if (!inAutomat) return;
  restaurant::removeAll(automatControls, player);
  close();
}

void trashControl::checkForClose(pd::automatControl* player) {
  restaurant::removeAll(automatControls, player);
  if (automatControls.size() <= 1 && inAutomat) close();
}

void trashControl::playTrashAnim() {
  if (trashAnimation) trashAnimation->play();
}

}  // namespace pd
