#pragma once
// The boxing match controller of "2_GameSceneBoxing". A match is first to
// two won rounds and every round is one load of the scene; the won rounds
// live in the store between loads. A knock-out gives the round to the other
// side. The controller sets up the mode (one player against the computer or
// two on one device, the mirrored two-player layout), the controls and the
// tutorial, starts the fight at the end of the intro, pauses, pays coins,
// slows a decided round and either reloads the scene for the next round or
// opens the end room. Each counted round and each won match is announced on
// the engine's MatchEvents.
//
// The code is split by job: the scene start (game_control_start.cpp), the
// frame, pause and buttons (game_control_flow.cpp), the knock-outs and round
// ends (game_control_rounds.cpp) and what the fighters report
// (game_control.cpp). Stamina, the side check and the bomb counters come
// with their own parts of the game.
#include <utility>
#include <vector>

#include "core/match/missing_refs.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/vec.h"

namespace pd {

class playerControllerBoxing;
class gameSettingsBoxing;
class cameraFollowBoxing;
class ParticleRepoBoxing;
class settingsSet;
class endRoomControl;
class Image;
class Text;
class Animation;
class Animator;
class AudioSource;
class ParticleSystem;

class GameControlBoxing : public ComponentOf<GameControlBoxing> {
 public:
  // ---- Fighters ----
  Ref<playerControllerBoxing> player1, player2, botPlayer2;
  Ref<Transform> body1, body2, botBody2;  // where the winner's moment is shown
  Ref<Transform> body1SourcePos, body2SourcePos, body2FirstSourcePos;  // start marks

  // ---- Companions ----
  Ref<gameSettingsBoxing> gamesettings;
  Ref<cameraFollowBoxing> camControl;
  Ref<settingsSet> settingsset;
  Ref<pd::endRoomControl> endRoomControl;
  Ref<ParticleRepoBoxing> partRepo;

  // ---- Interface ----
  Ref<GameObject> introPanel, gamePanel, pausePanel, KO_Panel, winPanel1, winPanel2, goPanel, controlPanel,
      tutorPanelMain, tutorPanel2, EndRoom, ControlUI, winPartGame, winPanel3D_1, winPanel3D_2, winPanel3D_YOU,
      winPanel3D_CPU, MoneyTextGame, MoneyTextADD;
  std::vector<Ref<GameObject>> falseObjectWinPanel, ReverseObje;
  // The five control groups; the mode and layout choose which show.
  std::vector<Ref<GameObject>> ControlUIP1, ControlUIP1Reverse, ControlUIP1vsBot, ControlUIAlt, ControlUIAltReverse;
  std::vector<Ref<GameObject>> roundImages1, roundImages2;  // at least 2 each
  Ref<Text> EndGameP2OrCpu;
  Ref<Image> healthFill1, healthFill2;  // health bars
  Ref<Animation> tutorPanelAnim;        // clip "gamePanelDown"
  Ref<Animator> musicAnimator;          // bool "down"
  Ref<Animator> loadingAnim;            // bools "loadUp", "loadDown"
  Ref<Transform> winMainTransform;      // moves to the match winner
  Ref<ParticleSystem> confetiPart, godRayPart;

  // ---- Sounds ----
  Ref<AudioSource> music, gongSound, roundWinSound, fightWinSound;
  std::vector<Ref<AudioSource>> overSounds;  // at least 3
  // Handed to the fighters at the start: set 1 to player 1, set 2 to
  // player 2 and the computer, the shared ones to all three.
  Ref<AudioSource> lowEnergySound1, lowEnergySound2, bonusSound1, bonusSound2, groundJumpSound1, groundJumpSound2;
  std::vector<Ref<AudioSource>> groundJumpSounds1, groundJumpSounds2, fuseHeadSounds1, fuseHeadSounds2,
      punchSounds1, punchSounds2, hitSounds1, hitSounds2, ahhSounds1, ahhSounds2;
  std::vector<Ref<AudioSource>> superPunchSounds, lowEnergyPunch;

  // ---- Time (scene values) ----
  float finishTime = 0.75f, normalTime = 1, currentTime = 1;

  // ---- State ----
  int withBot = 0;  // the stored mode
  bool inBot = false;    // against the computer
  bool isStarted = false;
  bool inDead = false;   // the round is decided
  int playerRounds1 = 0, playerRounds2 = 0;
  int gameStartCount = 0;  // the stored tutorial count
  int whatMusic = 1;
  bool teksefer2 = false;  // this load's coins are paid
  bool teksefer = false;   // a replay load is under way
  bool inBombLevel = false;
  static inline bool pausepress = false;  // shared by every instance
  RoutineHandle waitNext, waitRound1, waitRound2, nextCor;
  // A round counts once per load: a later knock-out, of either side, is
  // ignored.
  bool roundReported = false;
  // Written by the fighters: a side holds a punch (its stamina drains) or
  // may refill.
  bool inPunch1 = false, inPunch2 = false;
  bool strengthCheck1 = false, strengthCheck2 = false;

  // ---- Lifecycle ----
  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;

  // ---- Scene start and the fight ----
  void StartDelay();
  void startCheckRounds();
  void checkSounds();
  void startFight();

  // ---- Pause and buttons ----
  void pauseFight();
  void resumeButton();
  void resumeFight();
  void afterAds();
  void goButton();
  void setSoundAfterAds();
  void FightAgain();
  void Menu();
  void waitAgain();
  void waitMenu();

  // ---- Knock-outs and rounds ----
  void player1RagdollCheck();
  void player2RagdollCheck();
  void roundCheck1();
  void roundCheck2();
  void MoneyEarn();
  void DelayMoneyEarnAni();
  void checkRounds();
  void nextRound();
  Routine waitNextCor();
  Routine waitRoundCor1();
  Routine waitRoundCor2();

  // ---- What the fighters report ----
  // A side's health keeper reports its health (0 at a knock-out).
  void player1HealthCheck(float whatHealth);
  void player2HealthCheck(float whatHealth);
  // A super blow landed on side 1, on side 2.
  void player1DeadPunch();
  void player2DeadPunch();
  // A side's fighter landed at `pos`.
  void checkSide1(const Vec3& pos);
  void checkSide2(const Vec3& pos);
  // The intro's fighter reset.
  void waitSetSide();

  // The fighter of side 2: the computer's in one-player mode.
  playerControllerBoxing* side2() const;
  bool paused() const { return paused_; }
  const MissingRefs& missing() const { return refs_; }

 private:
  void show(const Ref<GameObject>& obj, const char* name, bool on);
  template <class T, class F>
  bool with(const Ref<T>& ref, const char* name, F&& f) {
    return refs_.with(ref, name, std::forward<F>(f));
  }
  // Scene start.
  void setUpMode();
  void mirrorForTwo();
  void showControls();
  void registerWithAdverts();
  // Frame steps.
  void slowMotion();
  void escapeKey();
  // Rounds.
  void knockOut(int loser);
  void countRound(int side, bool matchWon);
  Routine matchEndCor(int winner);
  Routine loadScene(float delay);
  Routine replay();
  void showRoundImages();
  void clearRounds();

  MissingRefs refs_;
  bool paused_ = false;  // by the pause button or Escape
};

}  // namespace pd
