// A knock-out: the other side's round is counted and announced, coins are
// paid, and the round plays out in slow motion before either the next
// round's reload or the end room. The round-end routines wait in real
// time, so the slow motion does not stretch them.
#include <algorithm>
#include <string>

#include "boxing/bot_controller.h"
#include "boxing/camera_follow.h"
#include "boxing/game_control.h"
#include "boxing/game_story.h"
#include "boxing/player_controller.h"
#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "core/match/game_table.h"
#include "core/match/match_events.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/particles.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text.h"

namespace pd {

namespace {
// Upper limit on how many entries at the front of overSounds the random pick draws from.
constexpr int kOverSoundPicks = 3;
constexpr int kCoins = 10;
constexpr float kCoinFlash = 0.1f;  // s, scaled

void playIf(const Ref<AudioSource>& s) {
  if (s) s->play();
}

// A key that was never written, or a negative stored count, reads as 0 rounds.
int storedRounds(const char* key) { return std::max(0, prefs().getInt(key, 0)); }
}  // namespace

// The number passed on is the side that went down, so player 1's check leads to a round for side
// 2.
void GameControlBoxing::player1RagdollCheck() { knockOut(1); }
void GameControlBoxing::player2RagdollCheck() { knockOut(2); }

// Counts the round for the side opposite the loser before the loser goes limp. roundReported is
// set ahead of every other call, so a second knock-out, even one raised from inside these calls,
// cannot count another round.
void GameControlBoxing::knockOut(int loser) {
  if (roundReported) {
    log::debug("boxing", "a second knock-out (side " + std::to_string(loser) + ") in this round ignored");
    return;
  }
  roundReported = true;
  // The range shrinks with the list: two sounds give min(3, 2) = 2, so a short list is not indexed
  // as if it held three.
  if (!overSounds.empty())
    playIf(overSounds[static_cast<size_t>(
        rnd().rangeInt(0, std::min(kOverSoundPicks, static_cast<int>(overSounds.size()))))]);
  if (loser == 1) {
    roundCheck2();
    with(PD_REF(player1), [](playerControllerBoxing& p) { p.ragdollCheck(); });
  } else {
    roundCheck1();
    if (playerControllerBoxing* p = side2()) p->ragdollCheck();
  }
  // A bomb rain of the story ends with the round; bombs already falling
  // still fall.
  if (inBombLevel) with(PD_REF(gamestory), [](gameStoryBoxing& g) { g.stopAllRoutines(); });
}

void GameControlBoxing::roundCheck1() {
  with(PD_REF(camControl), [](cameraFollowBoxing& c) { c.deadPunchMove(); });
  ++playerRounds1;
  // Decided from the raised count before countRound stores it and reads it back. With roundsToWin
  // at 2, a count going from 1 to 2 wins the match, while 0 to 1 only wins the round.
  const bool matchWon = playerRounds1 >= roundsToWin(GameId::Boxing);
  if (matchWon) {
    prefs().setInt(keys::punchness, 0);
    MoneyEarn();
    with(PD_REF(player1), [](playerControllerBoxing& p) { p.fightWin(); });
    with(PD_REF(camControl), [](cameraFollowBoxing& c) { c.finishFight(1); });
  } else {
    playIf(roundWinSound);
    with(PD_REF(camControl), [](cameraFollowBoxing& c) { c.finishRound(1); });
    MoneyEarn();
    with(PD_REF(player1), [](playerControllerBoxing& p) { p.roundWin(); });
  }
  countRound(1, matchWon);
}

// The computer's wins pay nothing here; player 2's first round pays through
// its winner pose.
void GameControlBoxing::roundCheck2() {
  with(PD_REF(camControl), [](cameraFollowBoxing& c) { c.deadPunchMove(); });
  ++playerRounds2;
  const bool matchWon = playerRounds2 >= roundsToWin(GameId::Boxing);
  playerControllerBoxing* winner = side2();
  // A missing side 2 fighter is noted, yet the round still counts; only its pose and its brain's
  // stop are skipped.
  if (!winner) refs_.note(inBot ? "botPlayer2" : "player2");
  auto brainStops = [winner] {
    if (winner && winner->botcontroller) winner->botcontroller->finishFight();
  };
  if (matchWon) {
    prefs().setInt(keys::punchness, 0);
    with(PD_REF(camControl), [](cameraFollowBoxing& c) { c.finishFight(2); });
    if (!inBot) MoneyEarn();
    if (winner) winner->fightWin();
    if (inBot) brainStops();
  } else {
    playIf(roundWinSound);
    with(PD_REF(camControl), [](cameraFollowBoxing& c) { c.finishRound(2); });
    if (winner) winner->roundWin();
    if (inBot) brainStops();
  }
  countRound(2, matchWon);
}

void GameControlBoxing::countRound(int side, bool matchWon) {
  // Must come before checkRounds, which overwrites both counters from the store. Without this
  // write the round just won would be lost again.
  prefs().setInt(keys::roundsOf(side), side == 1 ? playerRounds1 : playerRounds2);
  checkRounds();
  MatchEvents& events = engine().module<MatchEvents>();
  // Sent after the re-read, so listeners get the stored counts. A decided match sends this event
  // first and MatchEnded second.
  events.announce(RoundCounted{GameId::Boxing, side, playerRounds1, playerRounds2});
  if (matchWon) events.announce(MatchEnded{GameId::Boxing, side, playerRounds1, playerRounds2});
  if (!matchWon)
    waitNext = startRoutine(waitNextCor());
  else if (side == 1)
    waitRound1 = startRoutine(waitRoundCor1());
  else
    waitRound2 = startRoutine(waitRoundCor2());
}

// At most once per load, so a round pays at most once.
void GameControlBoxing::MoneyEarn() {
  if (teksefer2) return;
  teksefer2 = true;
  with(PD_REF(MoneyTextGame), [](GameObject& g) {
    g.setActive(true);
    if (Text* t = g.getComponent<Text>()) t->text = "+ 10";
    if (Animator* a = g.getComponent<Animator>()) a->setBool("earnmoney", true);
  });
  // The flag is lowered again after 0.1 scaled seconds, which is about 0.13 real seconds at a time
  // scale of 0.75.
  invoke("DelayMoneyEarnAni", kCoinFlash);
  prefs().setInt(keys::moneyPR, prefs().getInt(keys::moneyPR, 0) + kCoins);
}

void GameControlBoxing::DelayMoneyEarnAni() {
  with(PD_REF(MoneyTextGame), [](GameObject& g) {
    if (Animator* a = g.getComponent<Animator>()) a->setBool("earnmoney", false);
  });
}

void GameControlBoxing::checkRounds() {
  playerRounds1 = storedRounds(keys::p1Rounds);
  playerRounds2 = storedRounds(keys::p2Rounds);
  showRoundImages();
}

void GameControlBoxing::showRoundImages() {
  auto stars = [](const std::vector<Ref<GameObject>>& images, int won) {
    // Sets each image on or off, so stale stars go dark too: with one round won, index 0 lights
    // and index 1 does not. A count beyond the list simply lights them all.
    for (size_t i = 0; i < images.size(); ++i)
      if (images[i]) images[i]->setActive(static_cast<int>(i) < won);
  };
  stars(roundImages1, playerRounds1);
  stars(roundImages2, playerRounds2);
}

Routine GameControlBoxing::waitNextCor() {
  playIf(fightWinSound);
  show(PD_REF(KO_Panel), true);
  show(PD_REF(controlPanel), false);
  // With gamePanel hidden, escapeKey no longer starts a pause during the knock-out.
  show(PD_REF(gamePanel), false);
  showBombPanel(false);
  // From here update lets slowMotion act and skips the stamina step. currentTime is not the time
  // scale itself: slowMotion compares the two and writes 0.75 when they differ by more than 0.1.
  inDead = true;
  currentTime = finishTime;
  with(PD_REF(musicAnimator), [](Animator& a) { a.setBool("down", true); });
  co_await waitRealSeconds(1.5f);
  currentTime = normalTime;
  co_await waitRealSeconds(1);
  // Reached after 1.5 + 1 = 2.5 real seconds. nextRound starts its own routine, whose one-second
  // delay is scaled, so at 0.75 the load follows about 1.33 real seconds later.
  nextRound();
  inDead = false;
}

Routine GameControlBoxing::waitRoundCor1() { return matchEndCor(1); }
Routine GameControlBoxing::waitRoundCor2() { return matchEndCor(2); }

// The winner's moment, then the loading curtain covers the turn into the
// end room. The time scale stays slowed until a button loads a scene.
Routine GameControlBoxing::matchEndCor(int winner) {
  // The waits up to the end room add up to 3.5 real seconds, and the whole routine takes 4.5.
  inDead = true;
  currentTime = finishTime;
  show(PD_REF(ControlUI), false);
  co_await waitRealSeconds(0.5f);

  playIf(fightWinSound);
  show(PD_REF(KO_Panel), true);
  show(PD_REF(controlPanel), false);
  show(PD_REF(gamePanel), false);
  showBombPanel(false);
  co_await waitRealSeconds(0.5f);

  // Read one real second into the routine, so the spot is where the winner's body is now, not
  // where it was at the knock-out.
  const Ref<Transform>& body = winner == 1 ? body1 : inBot ? botBody2 : body2;
  if (winMainTransform && body) winMainTransform->setPosition(body->position());
  for (const Ref<ParticleSystem>* p : {&confetiPart, &godRayPart})
    if (*p) (*p)->play();
  currentTime = normalTime;
  co_await waitRealSeconds(1);

  show(PD_REF(KO_Panel), false);
  currentTime = finishTime;
  co_await waitRealSeconds(0.5f);

  // Hidden a second time because resumeFight shows both again, and the real-time waits run on
  // during a pause.
  show(PD_REF(gamePanel), false);
  showBombPanel(false);
  co_await waitRealSeconds(0.5f);

  with(PD_REF(loadingAnim), [](Animator& a) {
    // loadUp and loadDown are kept opposite; the later block swaps them once the end room is set.
    a.setBool("loadDown", false);
    a.setBool("loadUp", true);
  });
  co_await waitRealSeconds(0.5f);

  // The room is switched on before endRoomControl is told who won, and both happen while loadUp is
  // set.
  show(PD_REF(EndRoom), true);
  show(PD_REF(ControlUI), false);
  const int boxing = number(GameId::Boxing);
  with(PD_REF(endRoomControl), [this, winner, boxing](pd::endRoomControl& e) {
    if (winner == 1)
      e.endSetPl1(boxing);
    else if (inBot)
      e.endSetBot(boxing);
    else
      e.endSetPl2(boxing);
  });
  show(PD_REF(winPartGame), true);
  currentTime = normalTime;
  co_await waitRealSeconds(0.5f);

  with(PD_REF(loadingAnim), [](Animator& a) {
    a.setBool("loadUp", false);
    a.setBool("loadDown", true);
  });
  co_await waitRealSeconds(0.5f);

  // Stops slowMotion from rewriting the time scale and lets the stamina step run again; the scale
  // itself is left as it is.
  inDead = false;
  show(PD_REF(KO_Panel), false);
  // The panel is chosen at run time, so its name is chosen by the same test and passed beside it.
  // A side 2 win against the computer shows winPanel3D_CPU.
  if (winner == 1)
    show(inBot ? winPanel3D_YOU : winPanel3D_1, inBot ? "winPanel3D_YOU" : "winPanel3D_1", true);
  else
    show(inBot ? winPanel3D_CPU : winPanel3D_2, inBot ? "winPanel3D_CPU" : "winPanel3D_2", true);
  for (const Ref<GameObject>& g : falseObjectWinPanel)
    if (g) g->setActive(false);
}

}  // namespace pd
