// A decided round: the report, the voices, the count, the banner and coins,
// then either the next round (a reload) or the end room once a side has won
// the game's rounds to win. Each count and each won match is announced on the
// engine's MatchEvents.
// The round-end routines wait in real time so slow motion does not stretch
// them.
#include <string>
#include <utility>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/match_events.h"
#include "core/match/match_game.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"

namespace pd {

// The hammer and the car soccer are the two flags left out. The hammer has its own voice step in
// pointCheckDelay, and that step relies on this returning false for it.
bool GameControl::voicedGame() const {
  return inSlicer || inHunter || inCatcher || inBomber || inShooter || inFinder || inDrop || inBurger || inRunner ||
         inFighter || inSniper;
}

// The bomber is excluded because roundCheck1 and roundCheck2 handle it in a branch of their own
// before asking here. For the soccer and the drop, false means neither coins nor a round banner.
bool GameControl::paidGame() const { return !inSoccer && !inDrop && !inBomber; }

void GameControl::player1PointCheck() { reportRound(1); }

void GameControl::player2PointCheck() { reportRound(2); }

// The first report decides the round. If both sides go down almost together, the second call is
// logged and dropped; otherwise two routines would run, raising whatPlay twice and counting a win
// for each side.
void GameControl::reportRound(int winner) {
  if (roundReported) {
    log::debug("match", "a second round report (side " + std::to_string(winner) + ") ignored");
    return;
  }
  roundReported = true;
  startRoutine(winner == 1 ? Player1PointCheckDelay() : Player2PointCheckDelay());
  if (playsInSecondPartyScene(storedGame(prefs()))) {
    // Set for all four games of the second party scene, not just the restaurant. start() puts it
    // back to 0 when the next scene opens.
    prefs().setInt(keys::BurgerFinish, 1);
    show(PD_REF(sniperBulletPanel), false);
  }
}

Routine GameControl::Player1PointCheckDelay() { return pointCheckDelay(1); }

Routine GameControl::Player2PointCheckDelay() { return pointCheckDelay(2); }

// The voice and the bomber's winner animation start at once, while the count, the coins and the
// banner follow after the wait of 2.
Routine GameControl::pointCheckDelay(int winner) {
  if (inHammer) {
    // The hammer's loser speaks instead of the winner.
    prefs().setInt(keys::PlayerWhoSoundHit, winner == 1 ? 2 : 1);
    invoke("waitOverSound", 0.1f);
  }
  const bool voiced = voicedGame();
  if (voiced) {
    // Does not overwrite the hammer's value written above, because voicedGame is false for the
    // hammer.
    prefs().setInt(keys::PlayerWhoSoundHit, winner);
    StopGameNewGames = true;
    WinnerSoundEfect();
    if (inBomber) {
      const Ref<PlayerSettings>& who = winner == 1 ? playerSettings1 : inBot ? botPlayerSettings : playerSettings2;
      with(who, "bomber winner", [this](PlayerSettings& p) {
        with(p.winnerAnim, "bomber winner's winnerAnim", [](Animation& a) { a.play(); });
      });
    }
  }
  co_await waitSeconds(2);
  // Stored at once because the next round is a scene load. FightAgain and Menu set it back to 0.
  ++whatPlay;
  prefs().setInt(keys::whatPlay, whatPlay);
  if (voiced) invoke("PanelOpenSound", 0.85f);
  if (winner == 1)
    roundCheck1();
  else
    roundCheck2();
}

// Raises the member only; countRound stores it. The bomber needs its own branch ahead of paidGame,
// which is false for it, or its win would bring neither coins nor a banner.
void GameControl::roundCheck1() {
  with(PD_REF(camControl), [](cameraFollow& c) { c.finishCamMove(); });
  ++playerRounds1;
  if (inBomber) {
    MoneyEarn();
    show(PD_REF(roundWinPanelBlue), true);
  } else if (paidGame()) {
    MoneyEarn();
    if (inBot)
      show(PD_REF(roundWinPanelYou), true);
    else
      show(PD_REF(roundWinPanel1), true);
  }
  countRound(1);
}

void GameControl::roundCheck2() {
  with(PD_REF(camControl), [](cameraFollow& c) { c.finishCamMove(); });
  ++playerRounds2;
  if (inBomber) {
    // Same rule as for the paid games below: a win by the computer shows its banner but earns no
    // coins.
    if (!inBot) MoneyEarn();
    show(PD_REF(roundWinPanelRed), true);
  } else if (paidGame()) {
    // The computer's wins pay nothing.
    if (inBot) {
      show(PD_REF(roundWinPanelCPU), true);
    } else {
      MoneyEarn();
      show(PD_REF(roundWinPanel2), true);
    }
  }
  countRound(2);
}

// Stores the side's new count and goes on to the next round or the end room.
void GameControl::countRound(int side) {
  const int rounds = side == 1 ? playerRounds1 : playerRounds2;
  // Asks for playing_, the game as it was set up, and not the stored number. The two differ for a
  // stored 9, which is played here as the car drop and so needs that row's number of rounds.
  const bool matchWon = rounds >= roundsToWin(playing_);
  if (game_) game_->roundCounted(*this, side, matchWon);
  with(side == 1 ? pointAnim1 : pointAnim2, "pointAnim",
       [matchWon](Animator& a) { a.setTrigger(matchWon ? "Goal2" : "Goal1"); });
  with(PD_REF(camControl), [matchWon](cameraFollow& c) {
    if (matchWon)
      c.finishFight();
    else
      c.finishRound();
  });
  // Must come before checkRounds, which reads both counts back from the store. With the two lines
  // swapped, a first win would raise the member to 1 and then lose it again to the stored 0.
  prefs().setInt(keys::roundsOf(side), rounds);
  checkRounds();
  MatchEvents& events = engine().module<MatchEvents>();
  // Announced after checkRounds, so listeners get the same counts as the store holds. A deciding
  // round sends RoundCounted first and MatchEnded second, both before the closing routine starts.
  events.announce(RoundCounted{playing_, side, playerRounds1, playerRounds2});
  if (matchWon) events.announce(MatchEnded{playing_, side, playerRounds1, playerRounds2});
  if (!matchWon)
    waitNext = startRoutine(waitNextCor());
  else if (side == 1)
    waitRound1 = startRoutine(waitRoundCor1());
  else
    waitRound2 = startRoutine(waitRoundCor2());
}

// Takes the store as the truth for both sides, with negative counts read as 0, and only then
// lights the stars from the members.
void GameControl::checkRounds() {
  playerRounds1 = storedRounds(keys::p1Rounds);
  playerRounds2 = storedRounds(keys::p2Rounds);
  showStars();
  if (prefs().getInt(keys::whatSound, 0) == 1) with(PD_REF(roundWinSound), [](AudioSource& s) { s.play(); });
}

Routine GameControl::waitNextCor() {
  if (inHammer) show(PD_REF(KO_Panel), true);
  // Together with currentTime this switches on the slow motion in update(), and it also makes
  // pauseFight and resumeFight return at once, so nobody can pause during the change of round.
  inDead = true;
  currentTime = finishTime;
  with(PD_REF(musicAnimator), [](Animator& a) { a.setBool("down", true); });
  co_await waitRealSeconds(2);
  with(PD_REF(loadingAnim), [](Animator& a) {
    a.setBool("loadDown", false);
    a.setBool("loadUp", true);
  });
  show(PD_REF(gamePanel), false);
  show(PD_REF(coinpanel), false);
  currentTime = normalTime;
  // Gives the curtain a second to close before the load. In all, the next round loads 3 real
  // seconds after the count.
  co_await waitRealSeconds(1);
  loadSameScene();
  inDead = false;
}

// The first scene's roots are switched off for every game, but the last four only when the stored
// game belongs to the second party scene.
void GameControl::hideGameRoots() {
  const std::pair<const Ref<GameObject>*, const char*> firstScene[] = {
      {&hammerGame, "hammerGame"},   {&slicerGame, "slicerGame"},   {&hunterGame, "hunterGame"},
      {&soccerGame, "soccerGame"},   {&catcherGame, "catcherGame"}, {&bomberGame, "bomberGame"},
      {&shooterGame, "shooterGame"}, {&finderGame, "finderGame"},   {&dropGame, "dropGame"}};
  for (const auto& [root, name] : firstScene) show(*root, name, false);
  if (playsInSecondPartyScene(storedGame(prefs()))) {
    show(PD_REF(burgerGame), false);
    show(PD_REF(runnerGame), false);
    show(PD_REF(fighterGame), false);
    show(PD_REF(sniperGame), false);
  }
}

Routine GameControl::waitRoundCor1() { return matchEndCor(1); }

Routine GameControl::waitRoundCor2() { return matchEndCor(2); }

// Side `winner` has won the match: the loading curtain covers the switch to
// the end room, then the 3D banner follows.
Routine GameControl::matchEndCor(int winner) {
  inDead = true;
  currentTime = finishTime;
  co_await waitRealSeconds(2.3f);
  if (inHammer) show(PD_REF(KO_Panel), true);
  show(PD_REF(gamePanel), false);
  show(PD_REF(coinpanel), false);
  co_await waitRealSeconds(0.5f);
  with(PD_REF(loadingAnim), [](Animator& a) {
    a.setBool("loadDown", false);
    a.setBool("loadUp", true);
  });
  co_await waitRealSeconds(1);
  openEndRoom(winner);
  co_await waitRealSeconds(0.5f);
  show(PD_REF(introPanel), false);
  with(PD_REF(loadingAnim), [](Animator& a) {
    a.setBool("loadUp", false);
    a.setBool("loadDown", true);
  });
  co_await waitRealSeconds(0.5f);
  inDead = false;
  show(PD_REF(KO_Panel), false);
  invoke(winner == 1 ? "Delay3DWinPanel" : "Delay3DWinPanel2", 2);
}

// The scene turns into the end room, with `winner` 1 or 2 on the podium.
void GameControl::openEndRoom(int winner) {
  show(PD_REF(EndRoom), true);
  // A game whose rig stays put hands the view back to the main camera.
  if (const CameraFollow rig = cameraOf(storedGame(prefs())); rigStaysPut(rig)) {
    if (rig == CameraFollow::RoofFixed)
      show(PD_REF(RoofFighterCamera), false);
    else
      show(PD_REF(SniperCamera), false);
    show(PD_REF(MainCamera), true);
  }
  if (winner == 1) prefs().setInt(keys::FirstGun, 0);
  show(PD_REF(ControlUI), false);
  show(PD_REF(gamePanel), false);
  show(PD_REF(coinpanel), false);
  with(PD_REF(endRoomControl), [this, winner](pd::endRoomControl& e) {
    if (winner == 1)
      e.endSetPl1(whatGame);
    else if (inBot)
      e.endSetBot(whatGame);
    else
      e.endSetPl2(whatGame);
  });
  const std::pair<const Ref<nameFollow>*, const char*> labels[] = {{&nameFollowOneP1, "nameFollowOneP1"},
                                                                   {&nameFollowOneP2, "nameFollowOneP2"},
                                                                   {&nameFollowTwoP1, "nameFollowTwoP1"},
                                                                   {&nameFollowTwoP2, "nameFollowTwoP2"}};
  // All four labels go, whichever mode was played, although setUpMode switches on only one pair of
  // them.
  for (const auto& [label, name] : labels) with(*label, name, [](nameFollow& l) { l.gameObject().setActive(false); });
  hideGameRoots();
  show(PD_REF(winPartGame), true);
  currentTime = normalTime;
}

// Runs by name from matchEndCor when side 1 has won. Against the computer side 1 is the person
// playing, hence the YOU banner in place of the numbered one.
void GameControl::Delay3DWinPanel() {
  if (inBot)
    show(PD_REF(winPanel3D_YOU), true);
  else
    show(PD_REF(winPanel3D_1), true);
}

// Side 2's counterpart: the CPU banner in a one-player game, player 2's otherwise.
void GameControl::Delay3DWinPanel2() {
  if (inBot)
    show(PD_REF(winPanel3D_CPU), true);
  else
    show(PD_REF(winPanel3D_2), true);
}

}  // namespace pd
