#pragma once
// Plays party matches without a person: each human side is played by the
// scripted plan of the game on screen (plans/), through that side's
// on-screen controls only.
//
// Two ways in: begin() starts a match as the menu would (writes the menu's
// choices, loads the game's scene) and the driver then asks for a rematch in
// the end room until enough matches have ended. Without begin() the driver
// attaches: it plays whatever match the scenes reach (a menu launch, a
// rematch, the game select) and presses nothing outside play.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "tools/autoplay/person_controls.h"
#include "tools/autoplay/plan.h"

namespace pd {

class Engine;
class GameControl;
class GameControlBoxing;
class GameObject;
class PlayerSettings;
class playerControllerBoxing;

// What the driver reads of the match on screen: a party scene's match
// controller, or the boxing scene's.
struct MatchOnScreen {
  GameControl* party = nullptr;         // the party scenes' match controller
  GameControlBoxing* boxing = nullptr;  // the boxing scene's
  int game = 1;
  bool onePlayer = true;
  bool live = false;     // a round is in play: started, not decided, not paused
  bool decided = false;  // the round (or match) is decided and playing out
  bool endRoom = false;
  GameObject* winPanel = nullptr;  // the end room's panel with the rematch button
  GameObject* goPanel = nullptr;   // shown after an advert: its button plays on
  std::array<PlayerSettings*, 2> sides{};            // side 1's and side 2's avatars, when there are
  std::array<playerControllerBoxing*, 2> boxers{};  // or boxers
};
// Nothing when no match is on screen (the start scene, the menu).
std::optional<MatchOnScreen> readMatch(Engine& engine);

// The same, with the scene's match controllers looked up once per scene
// load: a search by type walks every component, which in a party scene cost
// about as much as the game itself when done every frame.
class MatchReader {
 public:
  std::optional<MatchOnScreen> read(Engine& engine);

 private:
  int loadCount_ = -1;
  Ref<GameControl> party_;
  Ref<GameControlBoxing> boxing_;
};

struct AutoplayOptions {
  int game = 1;                 // the match begin() starts
  bool againstComputer = true;  // --mode bot; false: two players
  int matches = 1;
  uint64_t seed = 1;
};

class AutoplayDriver {
 public:
  AutoplayDriver(Engine& engine, AutoplayOptions options);
  // Writes the menu's keys and asks for the scene of the game.
  bool begin();
  // After every frame; `matchesEnded` as counted by the caller.
  void afterFrame(int matchesEnded);
  bool done(int matchesEnded) const { return matchesEnded >= options_.matches; }
  // Done, and the last match's end room has opened and settled.
  bool finished(int matchesEnded) const;
  int rematches() const { return rematches_; }

 private:
  struct Side {
    PersonControls controls;
    std::unique_ptr<Plan> plan;
  };
  void choosePlans(int game, bool onePlayer);
  void play(const MatchOnScreen& m, float dt);
  bool pressRematch(GameObject* winPanel);
  // After an advert: a press on the go button once the player has looked.
  bool pressGoWhenShown(const MatchOnScreen& m, float dt);
  Engine& engine_;
  AutoplayOptions options_;
  bool startsMatches_ = false;  // begin() was called: it also asks for the rematches
  std::array<Side, 2> sides_;
  mutable MatchReader reader_;  // a cache: reading the match changes nothing
  int plannedGame_ = 0;
  bool plannedOnePlayer_ = false;
  std::set<int> saidIdle_;
  float endRoomSeconds_ = 0;
  float goPanelSeconds_ = 0;
  int rematches_ = 0;
};

}  // namespace pd
