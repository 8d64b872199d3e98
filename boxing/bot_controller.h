#pragma once
// The computer boxer's brain. Every frame it picks between closing in
// (forward pushes) and punching by its distance to player 1; after taking
// blows it backs off into a guard with a quicker punch, while its stamina
// is low it retreats, and from a corner it jumps out. It acts only through
// its boxer's computer drive; its timing comes from a difficulty profile.
// The boxing menu's demo boxers use the same brain.
#include "platform/core/component.h"
#include "platform/math/color.h"

namespace pd {

class playerControllerBoxing;
class BotProfileBoxing;
class SpriteRenderer;

class BotControllerBoxing : public ComponentOf<BotControllerBoxing> {
 public:
  Ref<playerControllerBoxing> controller;
  Ref<BotProfileBoxing> botProfile;
  Ref<SpriteRenderer> moveAlert;  // optional state marker
  Color resetColor = Color::white(), punchColor = Color::red();
  // Pauses before each forward push and between punches (s, scaled); the
  // profile sets them.
  float torqTimeMin = 0.5f, torqTimeMax = 1;
  float punchTimeMin = 0.5f, punchTimeMax = 1;
  // Close range: `whatDistance` below it. In a match both are squared
  // distances, refreshed after landings; in the menu plain ones.
  float minDistance = 0;
  float whatDistance = 0;

  bool isStarted = false;
  bool checkPunch = false;    // the punch loop runs
  bool forwardMove = false;   // the forward push loop runs
  bool backwardMove = false;  // the backward push loop runs
  bool inGuard = false;
  bool inLowEnergy = false;   // the decision pauses while stamina is low
  bool isGrounded = false;    // the fighter's landed state
  bool onCorner = false;      // the fighter's foot sensor is in a "Corner" trigger
  int hitTakeCount = 0;       // blows taken, kept by the hit controller
  RoutineHandle punchCor, torqCor;

  void update() override;
  void registerMethods(MethodTable& m) override;

  // From the fighter's startGame.
  void startBot();
  void checkFront();
  void getGuard();
  void outGuard();
  // From the stamina bar: low and recovered.
  void lowEnergy();
  void normalEnergy();
  // The fighter's full super charge was spent or lost.
  void takePunch();
  // Knock-out or end of the round: the brain stops for good.
  void finishFight();
  // The boxing menu pauses and resumes its demo boxers.
  void stopWork();
  void ResumeWork();

 private:
  bool ready();
  void mark(const Color& c);
  void startPunching();
  void stopPunching();
  void stopForward();
  void stopBackward();
  void startBackward();
  void retreat();  // the guard's and low energy's common turn away
  void stopAll();
  Routine punchLoop();
  Routine forwardLoop();
  Routine backwardLoop();
  bool warned_ = false;
};

}  // namespace pd
