#pragma once
// A mini-game as the match controller of the party scenes sees it: what it
// wires when the scene starts, what it starts when the intro ends and what it
// stops when a round is decided. Each game implements one in its own folder
// (the hammer's is core/hammer/hammer_match.h) and registers it with the
// engine's MatchGames; the controller calls the one of the stored game.
//
// The plug-in reaches the controller's fields for its game (its root, flag,
// avatar triplet and controllers, all named as in the match controller) and
// the set-up helpers of GameControl, and calls its own components directly.
#include "core/match/game_table.h"

namespace pd {

class GameControl;

class MatchGame {
 public:
  explicit MatchGame(GameId id) : id_(id) {}
  virtual ~MatchGame() = default;
  MatchGame(const MatchGame&) = delete;
  MatchGame& operator=(const MatchGame&) = delete;

  GameId id() const { return id_; }

  // Scene start: show the game's root, set its flags on the controller and
  // the camera rig, hand its avatar triplet to the controller, lay out the
  // score display and the camera, and, with `onePlayer`, wire the computer
  // opponent. The mode wiring common to every game follows.
  virtual void setUp(GameControl& gc, bool onePlayer) = 0;

  // Scene start, after the main tutorial panel shows: the game's own
  // tutorial panels. The default is the joystick games' pair.
  virtual void setUpTutorial(GameControl& gc, bool onePlayer);

  // The intro has ended: make the avatars playable and start the game's
  // controller and, with `onePlayer`, the computer opponent.
  virtual void start(GameControl& gc, bool onePlayer) = 0;

  // A decider of the controller has decided the round for side `winner` (1
  // or 2): stop what the game itself runs (the computer's car, the police
  // car, a spawner, the guns, the referee). Called once per decision, where
  // the controller's decider for this game stops them.
  virtual void roundDecided(GameControl& /*gc*/, int /*winner*/) {}

  // A game of several bouts per round has lost a life without losing the
  // round: reset the field for the next bout.
  virtual void nextBout(GameControl& /*gc*/) {}

  // The round has been counted for side `winner`, two seconds after it was
  // decided; `matchWon` when that side has now won the match.
  virtual void roundCounted(GameControl& /*gc*/, int /*winner*/, bool /*matchWon*/) {}

 private:
  GameId id_;
};

}  // namespace pd
