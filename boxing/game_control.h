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
// (game_control.cpp), the punch stamina (game_control_stamina.cpp) and the
// side check with its fighter reset (game_control_sides.cpp) and the bomb
// counters of the story's bomb rain (game_control_bombs.cpp).
#include <utility>
#include <vector>

#include "core/match/missing_refs.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace pd {

class playerControllerBoxing;
class gameSettingsBoxing;
class gameStoryBoxing;
class bombPartBoxing;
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
class CanvasGroup;
class Rigidbody;

class GameControlBoxing : public ComponentOf<GameControlBoxing> {
 public:
  // ---- Fighters ----
  Ref<playerControllerBoxing> player1, player2, botPlayer2;
  Ref<Transform> body1, body2, botBody2;  // where the winner's moment is shown
  Ref<Transform> body1SourcePos, body2SourcePos, body2FirstSourcePos;  // start marks

  // ---- Companions ----
  Ref<gameSettingsBoxing> gamesettings;
  Ref<gameStoryBoxing> gamestory;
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
  Ref<Image> healthFill1, healthFill2;    // health bars
  Ref<Image> healthImage1, healthImage2;  // their colour carriers
  // Band colours: element 0 unused, 1 to 4 between the rising limits h1..h5.
  std::vector<Color> healthColors;
  float h1 = 0, h2 = 25, h3 = 50, h4 = 75, h5 = 100;
  Ref<Animation> punchColorAnim1, punchColorAnim2;  // a health bar's hit flash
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

  // ---- Punch stamina (scene values) ----
  float strength1 = 100, strength2 = 100;  // 0 to 100
  float reduceStrength = 30;               // lost per second of held punch
  float strengthFill1 = 0, strengthFill2 = 0;  // refill per second; grows by 1 per second
  float strengthFillReset1 = 0, strengthFillReset2 = 0, strengthFillLow = 0;
  Ref<Image> strengthImage1, strengthImage2;            // the bars
  Ref<Image> strengthColorImage1, strengthColorImage2;  // their colour carriers
  Color strengthColorReset = Color::white(), strengthColorLow = Color::red();
  Ref<Animation> barAnim1, barAnim2;  // the low bar's animation
  Ref<CanvasGroup> barCanvas1, barCanvas2;
  Ref<Image> thunderp1, thunderp2;  // stamina icons: red when low, cyan when full

  // ---- Side check and fighter reset ----
  Ref<Transform> player1Base, botBase;  // the computer's distance to player 1
  Ref<Rigidbody> fighterRigid1, fighterRigid2, botFighterRigid2;  // root bodies
  std::vector<Ref<Rigidbody>> rigids1, rigids2;  // filled at the first reset when empty
  Ref<GameObject> reversePanel;                   // the side-swap notice
  bool inReverse = false;
  Vec3 body1Pos{0}, body2Pos{0};  // last landing points
  RoutineHandle setCor, getBackCor;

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
  // ---- Bomb counters (the story's bomb rain) ----
  Ref<GameObject> bombCountPanel;
  std::vector<Ref<GameObject>> bombImages1, bombImages2;  // at least bombCountMax each
  int bombCount1 = 0, bombCount2 = 0;                     // blows each side's fighter took
  int bombCountMax = 3;
  bool isBombing1 = false, isBombing2 = false;  // a rain waits to drop its first bomb
  Ref<bombPartBoxing> bombSpawned;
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
  // The side-swap notice's animation puts both fighters back on their marks.
  void waitSetSide();
  // Scene-bound: both bodies on; every listed body kinematic exactly when
  // it is named "Hips_jnt".
  void waitSet();
  // Stamina drain, low state and refill of both sides, once per frame of
  // an undecided fight.
  void strengthBarCheck();
  // The bomb rain: a blow taken by a side's fighter, a cleared counter, a
  // blast where a bomb met something.
  void bombPlus1();
  void bombPlus2();
  void resetBomb1();
  void resetBomb2();
  void bombExplodeGround(const Vec3& pos);
  // -1 when player 1 stands right of the other fighter, else 1.
  int wherePl1() const;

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
  // Stamina.
  struct Stamina;
  Stamina stamina(int side);
  void staminaStep(Stamina s);
  void limpArms(int side);
  void activeArms(int side);
  void staminaLow(Stamina& s, int side);
  void deadPunch(int side);
  void healthBar(int side, float whatHealth);
  // Side check and reset.
  Routine sideCheck();
  Routine getBack();
  void freeze();
  // Frame steps.
  void slowMotion();
  void escapeKey();
  // Bombs.
  void bombPlus(int side);
  void resetBomb(int side);
  void showBombPanel(bool on);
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
