/*
 * Builds a list of (control, shown) pairs from a control set and the one-player choice, without
 * touching a scene object. Each button set starts with its own four buttons through buttonPair,
 * and Joysticks starts with the sticks; the case then appends the other controls it must hide.
 */
#include "core/controls/control_layout.h"

namespace pd {

namespace {

using C = GameControlItem;

// Appends one entry per item with the same flag. Duplicates are not checked, so a case must name a
// control once.
void set(ControlLayout& out, std::initializer_list<C> items, bool shown) {
  for (C c : items) out.emplace_back(c, shown);
}

// A game with a button pair: player 1's pair shows, player 2's only with two
// players; the mirrored pair never shows in a party scene.
void buttonPair(ControlLayout& out, C p1, C p2, C p1Reverse, C p2Reverse, bool onePlayer) {
  set(out, {p1}, true);
  set(out, {p2}, !onePlayer);
  set(out, {p1Reverse, p2Reverse}, false);
}

}  // namespace

ControlLayout controlLayout(ControlSet controls, bool onePlayer) {
  ControlLayout out;
  switch (controls) {
    case ControlSet::Runner:
      buttonPair(out, C::RunnerP1, C::RunnerP2, C::RunnerP1Reverse, C::RunnerP2Reverse, onePlayer);
      // With two players neither joystick is listed; with one, only player 2's is. So Runner with
      // one player gives five entries: RunnerP1 true, then RunnerP2, both reverses and
      // JoystickPlayer2 false.
      if (onePlayer) set(out, {C::JoystickPlayer2}, false);
      break;
    case ControlSet::Fighter:
      buttonPair(out, C::FighterP1, C::FighterP2, C::FighterP1Reverse, C::FighterP2Reverse, onePlayer);
      set(out, {C::JoystickPlayer1, C::JoystickPlayer2}, false);
      break;
    case ControlSet::Sniper:
      buttonPair(out, C::SniperP1, C::SniperP2, C::SniperP1Reverse, C::SniperP2Reverse, onePlayer);
      if (onePlayer) set(out, {C::JoystickPlayer2}, false);
      break;
    case ControlSet::Bomber:
      // The bomber's own buttons come first, then the shooter's are hidden; the Shooter case does
      // the reverse.
      buttonPair(out, C::BomberP1, C::BomberP2, C::BomberP1Reverse, C::BomberP2Reverse, onePlayer);
      set(out, {C::JoystickPlayer1, C::JoystickPlayer2, C::ShooterP1, C::ShooterP2, C::ShooterP1Reverse,
                C::ShooterP2Reverse},
          false);
      break;
    case ControlSet::Shooter:
      buttonPair(out, C::ShooterP1, C::ShooterP2, C::ShooterP1Reverse, C::ShooterP2Reverse, onePlayer);
      set(out, {C::JoystickPlayer1, C::JoystickPlayer2, C::BomberP1, C::BomberP2, C::BomberP1Reverse,
                C::BomberP2Reverse},
          false);
      break;
    case ControlSet::Joysticks:
      set(out, {C::JoystickPlayer1}, true);
      set(out, {C::JoystickPlayer2}, !onePlayer);
      set(out, {C::BomberP1, C::BomberP2, C::BomberP1Reverse, C::BomberP2Reverse, C::ShooterP1, C::ShooterP2,
                C::ShooterP1Reverse, C::ShooterP2Reverse},
          false);
      break;
  }
  // A value that matches no case leaves the list empty.
  return out;
}

}  // namespace pd
