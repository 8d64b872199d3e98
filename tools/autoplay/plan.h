#pragma once
// A scripted plan: how one side of one game is played without a person.
//
// Each game with a plan adds two things: its own file under plans/ that
// defines the plan and a factory
//     std::unique_ptr<Plan> makeSlicerPlan(const PlanSetup& setup);
// and one line in plans/plan_list.h:
//     PD_PLAN(2, makeSlicerPlan)
//
// The driver makes one plan per human side when a match of that game comes
// up, keeps it over the match's rounds (each round is a scene reload, so a
// plan keeps no pointers into the scene between frames), and calls it once
// per frame. A plan acts only through `PersonControls`: the side's
// on-screen joystick, presses and releases of on-screen buttons, and keys.
// It may look at anything on screen (the avatars, the field, the match
// state).
#include <cstdint>
#include <memory>

#include "tools/autoplay/person_controls.h"

namespace pd {

class Engine;
class GameControl;
class GameControlBoxing;
class PlayerSettings;
class playerControllerBoxing;

struct PlanSetup {
  int game = 1;
  int side = 1;                 // 1 or 2
  bool againstComputer = true;  // side 2 is the computer (then only side 1 has a plan)
  uint64_t seed = 1;            // the side's own random stream
};

struct PlanFrame {
  Engine& engine;
  GameControl* match;         // the party scenes' match controller; null elsewhere (boxing)
  PlayerSettings* self;       // this side's avatar in the game, when it has one
  PlayerSettings* opponent;   // the other side's: player 2 or the computer
  PersonControls& controls;   // this side's controls
  float dt;                   // real seconds since the last frame
  // In the boxing scene: its match controller and the two boxers.
  GameControlBoxing* boxing = nullptr;
  playerControllerBoxing* selfBoxer = nullptr;
  playerControllerBoxing* opponentBoxer = nullptr;
};

class Plan {
 public:
  virtual ~Plan() = default;
  // One frame of a round in play.
  virtual void play(PlanFrame& frame) = 0;
  // The round is not in play (intro, decided, paused, end room): by
  // default every control is let go.
  virtual void idle(PlanFrame& frame) { frame.controls.releaseAll(); }
};

using PlanFactory = std::unique_ptr<Plan> (*)(const PlanSetup&);

// The plan for `setup.game`, or null when the game has none yet.
std::unique_ptr<Plan> makePlan(const PlanSetup& setup);

}  // namespace pd
