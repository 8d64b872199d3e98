#pragma once
// The match controller of the two party scenes: sets up the stored game and
// mode, runs the intro, pause and rounds, keeps the score bars and decides the
// round, pays coins and either reloads the scene for the next round or turns
// it into the end room after three won rounds.
//
// What differs by game comes from two places: the game table
// (core/match/game_table.h) for the facts, and the game's plug-in
// (core/match/match_game.h, registered in the engine's MatchGames) for what
// its own objects do at set-up, start and round end. The controller reaches a
// game's components only through those plug-ins and through the links of
// core/links/, never through their headers.
//
// The code is split by job: set-up (game_control_setup.cpp), intro, pause and
// buttons (game_control_flow.cpp), round reports and round ends
// (game_control_rounds.cpp), coins and voices (game_control_coins.cpp), score
// bars and combos (game_control_bars.cpp) and the per-game deciders
// (game_control_deciders.cpp).
#include <functional>
#include <string>
#include <vector>

#include "core/links/link_ref.h"
#include "core/match/game_table.h"
#include "core/match/missing_refs.h"
#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"

namespace pd {

class PlayerSettings;
class cameraFollow;
class nameFollow;
class endRoomControl;
class settingsSet;
class GoogleAdMobController;
class SoundSettingsLink;
class InterstitialLink;
class BotFlagLink;
class MatchGame;
class BotController;
class GunControl;
class slicerBotController;
class hunterBotController;
class arbaletControl;
class PinSpawnControl;
class soccerBotController;
class chickenBotController;
class roofBomb;
class bomberControl;
class tankControl;
class ShooterBotController;
class finderBotController;
class finderControl;
class bombShapeControl;
class burgerControl;
class areaControl;
class BurgerBotController;
class runnerControl;
class RunnerBotController;
class fighterControl;
class figthCapsuleControl;
class FighterBotController;
class sniperControl;
class gunPressControl;
class SniperBotController;
class Animator;
class Animation;
class AudioSource;
class Image;
class Text;

class GameControl : public ComponentOf<GameControl> {
 public:
  // ---- Mode and state ----
  int whatGame = 1;
  int withBot = 0;
  bool inBot = false;
  bool inHammer = false, inSlicer = false, inHunter = false, inSoccer = false, inCatcher = false, inBomber = false,
       inShooter = false, inFinder = false, inDrop = false, inBurger = false, inRunner = false, inFighter = false,
       inSniper = false;
  bool isStarted = false;
  bool inDead = false;
  bool inOver = false;
  bool isPaused = false;
  bool pausepress = false;
  bool StopGameNewGames = false;
  int playerRounds1 = 0, playerRounds2 = 0;
  int roundCount = 0;
  int whatPlay = 0;  // scene value
  int gameStartCount = 0;
  int whatMusic = 1;
  float finishTime = 0.65f, normalTime = 1, currentTime = 1;  // scene values
  int WhoKostumOkP1 = 6, WhoKostumOkP2 = 6;
  RoutineHandle waitNext, waitRound1, waitRound2;
  // A round counts once per scene load; later reports of either side are
  // ignored.
  bool roundReported = false;

  // ---- Players ----
  Ref<PlayerSettings> playerSettings1, playerSettings2, botPlayerSettings;
  Ref<PlayerSettings> playerSettingsHammer1, playerSettingsHammer2, playerSettingsHammerBot;
  Ref<PlayerSettings> playerSettingsSlicer1, playerSettingsSlicer2, playerSettingsSlicerBot;
  Ref<PlayerSettings> playerSettingsHunter1, playerSettingsHunter2, playerSettingsHunterBot;
  Ref<PlayerSettings> playerSettingsSoccer1, playerSettingsSoccer2, playerSettingsSoccerBot;
  Ref<PlayerSettings> playerSettingsChicken1, playerSettingsChicken2, playerSettingsChickenBot;
  Ref<PlayerSettings> playerSettingsBomber1, playerSettingsBomber2, playerSettingsBomberBot;
  Ref<PlayerSettings> playerSettingsShooter1, playerSettingsShooter2, playerSettingsShooterBot;
  Ref<PlayerSettings> playerSettingsFinder1, playerSettingsFinder2, playerSettingsFinderBot;
  Ref<PlayerSettings> playerSettingsDrop1, playerSettingsDrop2, playerSettingsDropBot;
  Ref<PlayerSettings> playerSettingsSniper1, playerSettingsSniper2, playerSettingsSniperBot;
  Ref<PlayerSettings> playerSettingsBurger1, playerSettingsBurger2, playerSettingsBurgerBot;
  Ref<PlayerSettings> playerSettingsFighter1, playerSettingsFighter2, playerSettingsFighterBot;
  Ref<PlayerSettings> playerSettingsRunner1, playerSettingsRunner2, playerSettingsRunnerBot;
  Ref<PlayerSettings> playerSettingsPolice, playerSettingsPoliceDrop;

  // ---- Mini-game roots (inactive in the scene) ----
  Ref<GameObject> hammerGame, slicerGame, hunterGame, soccerGame, catcherGame, bomberGame, shooterGame, finderGame,
      dropGame, burgerGame, runnerGame, fighterGame, sniperGame;
  Ref<GameObject> EndRoom;

  // ---- Per-game controllers and computer opponents ----
  Ref<BotController> hammerBot;
  Ref<slicerBotController> slicerBot;
  LinkRef<GunControl, BotFlagLink> gunControl;
  Ref<hunterBotController> hunterBot;
  Ref<arbaletControl> arbalet1, arbalet2, arbaletBot;
  LinkRef<PinSpawnControl, BotFlagLink> pinSpawnControl;
  Ref<soccerBotController> soccerBot, DropBot;
  Ref<pd::chickenBotController> chickenBotController;
  Ref<pd::roofBomb> roofBomb;
  Ref<pd::bomberControl> bomberControl;
  Ref<tankControl> botTankControl;
  Ref<ShooterBotController> shooterBotController;
  Ref<pd::finderBotController> finderBotController;
  Ref<pd::finderControl> finderControl;
  std::vector<Ref<bombShapeControl>> bombShapes;
  Ref<pd::burgerControl> burgerControl;
  std::vector<Ref<areaControl>> areaControls;
  int areaControlCount = 0;
  Ref<BurgerBotController> burgerBotController;
  Ref<pd::runnerControl> runnerControl;
  Ref<Transform> camRunnerPos;
  Ref<RunnerBotController> runnerBotController;
  Ref<pd::fighterControl> fighterControl;
  Ref<GameObject> fighterPowerPanel;
  std::vector<Ref<GameObject>> p1Powers, p2Powers;
  Ref<Animator> p1PowerAnimator, p2PowerAnimator;
  Ref<figthCapsuleControl> fightCapsuleControl1, fightCapsuleControl2, fightCapsuleControlBot;
  Ref<FighterBotController> fighterBotController;
  Ref<pd::sniperControl> sniperControl;
  Ref<gunPressControl> gunPressControl1, gunPressControl2, gunPressControlBot;
  Ref<GameObject> sniperTargetFollow2, sniperTargetFollowBot, sniperBulletPanel;
  Ref<SniperBotController> sniperBotController;
  Ref<GameObject> chicken;  // template read by the crates
  std::vector<Ref<AudioSource>> barrelHitSounds;
  std::vector<Ref<GameObject>> walls;

  // ---- Cameras and labels ----
  Ref<GameObject> MainCamera, RoofFighterCamera, SniperCamera;
  Ref<cameraFollow> camControl, camControlRoof, camControlSniper;
  Ref<nameFollow> nameFollowOneP1, nameFollowOneP2, nameFollowTwoP1, nameFollowTwoP2;
  Ref<Transform> nameChildOneP1, nameChildOneP2, nameChildTwoP1, nameChildTwoP2;

  // ---- Interface ----
  Ref<GameObject> introPanel, gamePanel, pausePanel, KO_Panel, goPanel, coinpanel, ControlUI, winPartGame,
      bombTimePanel;
  Ref<GameObject> roundWinPanelYou, roundWinPanelCPU, roundWinPanel1, roundWinPanel2, roundWinPanelBlue,
      roundWinPanelRed;
  Ref<GameObject> winPanel3D_1, winPanel3D_2, winPanel3D_YOU, winPanel3D_CPU;
  std::vector<Ref<GameObject>> roundImages1, roundImages1N, roundImages2, roundImages2N;
  Ref<GameObject> roundImages1obje, roundImages2obje, roundImages1Nobje, roundImages2Nobje, roundImages1NobjeBgr,
      roundImages2NobjeBgr;
  Ref<Animator> pointAnim1, pointAnim2;
  Ref<GameObject> barMain1, barMain2, CupP1, CupP2;
  Ref<GameObject> tutorPanelMain, tutorPanel1, tutorPanel2, tutorPanelFor1p, tutorPanelForBomber1p,
      tutorPanelForShooter1p, tutorBombPanel1, tutorBombPanel2, tutorShooterPanel1, tutorShooterPanel2,
      tutorRunnerPanel1, tutorRunnerPanel2, tutorRunnerPanel1Ekstra, tutorFighterPanel1, tutorFighterPanel2,
      tutorFighterPanel1Ekstra, tutorSniperPanel1, tutorSniperPanel2, tutorSniperPanel1Ekstra;
  Ref<Animation> tutorPanelAnim;
  Ref<Text> roundText, LightPlayer2orCpu, EndGamePlayer2orCpu;
  Ref<GameObject> MoneyTextGame, MoneyTextADD;
  Ref<Animator> loadingAnim, musicAnimator;

  // ---- Sound ----
  Ref<AudioSource> gongSound, PanelSound, roundWinSound, moneySound, moneySoundCollect, music, chikenBackGroudnSOund;
  AudioClipPtr moneySoundClip, moneySoundCollectClip;
  std::vector<Ref<AudioSource>> overSounds, overSoundsUnicorn, overSoundsRobot, overSoundsDino, overSoundsPlumbo,
      overSoundsCubrik;
  Ref<AudioSource> winnerSound, winnerSoundUnicorn, winnerSoundRobo, winnerSoundDino, winnerSoundPlumbo,
      winnerSoundCubrik;

  // ---- Services ----
  LinkRef<settingsSet, SoundSettingsLink> settingsset;
  LinkRef<GoogleAdMobController, InterstitialLink> googleAdMobController;
  Ref<pd::endRoomControl> endRoomControl;

  // ---- Score bars ----
  float sliceFill1 = 0, sliceFill2 = 0;
  float targetSlice1 = 0, targetSlice2 = 0;
  bool inSlice1 = false, inSlice2 = false;
  Ref<Image> fruitImage1, fruitImage2;
  float fillLerp = 5;  // scene value
  Ref<Image> barImage1, barImage2;
  std::vector<Color> healthColors;  // scene value, 5 entries
  float h1 = 0, h2 = 25, h3 = 50, h4 = 75, h5 = 100;
  Ref<Animation> healthBarAnim1, healthBarAnim2;
  bool teksefer = false, teksefer2 = false;

  // ---- Combos ----
  float comboPoint = 10, comboXcaple = -1;  // scene values
  Ref<AudioSource> comboSound1, comboSound2;
  Ref<Animation> comboAnim1, comboAnim2;
  Ref<Text> comboText1, comboText2;
  float fruitComboTime = 0.6f, fruitTime1 = 10, fruitTime2 = 10;
  bool inFruitCombo1 = false, inFruitCombo2 = false;
  int whatFruitCombo1 = 0, whatFruitCombo2 = 0;
  float pinComboTime = 0.6f, pinataTime1 = 10, pinataTime2 = 10;
  bool inPinCombo1 = false, inPinCombo2 = false;
  int whatPinCombo1 = 0, whatPinCombo2 = 0;

  // ---- Soccer and fighter ----
  Ref<Animator> goalTextMoveAnim, goalTextScaleAnim;
  int whatPower1 = 2, whatPower2 = 2;

  // ---- Lifecycle ----
  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;

  // ---- Match flow ----
  void startFight();
  void player1PointCheck();
  void player2PointCheck();
  void MoneyEarn();
  void pauseFight();
  void resumeFight();
  void FightAgain();
  void Menu();
  void goButton();
  void afterAds();
  void setSoundAfterAds();

  // Delayed-call targets.
  void DelayMoneyEarnAni();
  void DelayMoneyEarnAniSound();
  void PanelOpenSound();
  void waitOverSound();
  void Delay3DWinPanel();
  void Delay3DWinPanel2();
  void waitAgain();
  void waitMenu();

  // Steps, public as other parts reach some of them.
  void startCheckRounds();
  void checkRounds();
  void roundCheck1();
  void roundCheck2();
  void WinnerSoundEfect();
  Routine waitGamePanelOpen(float time);
  Routine WaitTutorDelay();
  Routine Player1PointCheckDelay();
  Routine Player2PointCheckDelay();
  Routine waitNextCor();
  Routine waitRoundCor1();
  Routine waitRoundCor2();

  // ---- Score methods (bar games) ----
  void burgerPoint1(float whatPoint);
  void burgerPoint2(float whatPoint);
  void fruitSlice1(float whatSlice);
  void fruitSlice2(float whatSlice);
  void bombSlice1(float whatSlice);
  void bombSlice2(float whatSlice);
  void pinata1(float whatPinata);
  void pinata2(float whatPinata);
  void HealtHunterEfect(int whoplayer);
  void chickenPoint1(float whatChicken);
  void chickenPoint2(float whatChicken);
  void shapePoint1(float whatShape);
  void shapePoint2(float whatShape);
  void sniperPoint1(float whatPoint);
  void sniperPoint2(float whatPoint);
  void sniperBombPoint1(float whatPoint);
  void sniperBombPoint2(float whatPoint);

  // ---- End methods ----
  void point1();
  void point2();
  void point1Drop();
  void point2Drop();
  void ShootOver1();
  void ShootOver2();
  void waterFinish1();
  void waterFinish2();
  void FighterPowerCheck1();
  void FighterPowerCheck2();
  void wallOffDead1();
  void wallOffDead2();
  void openWallsForHammer();

  // ---- Deciders, colour checks and combos ----
  void burgerGameCheck();
  void fruitGameCheck();
  void chickenGameCheck();
  void shapeGameCheck();
  void waitGameEnd();
  void sniperGameCheck();
  void pinataGameCheck();
  void player1ColorCheck(float whatBar);
  void player2ColorCheck(float whatBar);
  void player1ColorCheckHunter(float whatBar);
  void player2ColorCheckHunter(float whatBar);
  void checkFruitCombo1();
  void checkFruitCombo2();
  void giveComboPointF1(float whatCombo);
  void giveComboPointF2(float whatCombo);
  void checkPinataCombo1();
  void checkPinataCombo2();
  void giveComboPointP1(float whatCombo);
  void giveComboPointP2(float whatCombo);
  void setNextFight();
  void setRoundOver1();
  void setRoundOver2();
  void startPowerCheck1();
  void startPowerCheck2();

  // The side-2 avatar: the computer's in one-player mode, else player 2's.
  PlayerSettings* side2() const;
  // Games with voices on a decided round: all but hammer and soccer.
  bool voicedGame() const;
  // Games whose round check pays and shows a banner: all but soccer, drop
  // and bomber.
  bool paidGame() const;
  const MissingRefs& missing() const { return refs_; }
  // The side-2 avatar's reference: the computer's in one-player mode.
  const Ref<PlayerSettings>& side2Ref() const { return inBot ? botPlayerSettings : playerSettings2; }

  // ---- Set-up helpers for the games' plug-ins ----
  // Shows or hides a scene reference; a missing one is noted once.
  void show(const Ref<GameObject>& obj, const char* name, bool on);
  // Calls `f` on the target of a scene reference; a missing one is noted once.
  template <class T, class F>
  bool with(const Ref<T>& ref, const char* name, F&& f) {
    return refs_.with(ref, name, std::forward<F>(f));
  }
  template <class T, class L, class F>
  bool with(const LinkRef<T, L>& ref, const char* name, F&& f) {
    return refs_.with(ref, name, std::forward<F>(f));
  }
  // The game's avatar triplet becomes the active one.
  void useTriplet(const Ref<PlayerSettings>& p1, const Ref<PlayerSettings>& p2, const Ref<PlayerSettings>& bot);
  // Stars without bars: cups, bar frames and the bar stars hidden, the
  // stand-alone stars and their backgrounds shown.
  void noBarLayout();
  // Hunter bars: full, counting down, without cups.
  void setUpHunterBars();
  // The rig the game table names for the game becomes the active one; a rig
  // that stays put has its follow switched off.
  void useGameCamera();
  // The four name labels turned to face a side view.
  void turnLabels();
  // Player 1 starts with `start`, then in one-player mode the computer's
  // avatar and its controller (`startBot`, after the avatar or before it, as
  // the game needs), otherwise player 2.
  enum class BotStart { AfterItsAvatar, BeforeItsAvatar };
  void startAvatars(void (PlayerSettings::*start)(), const std::function<void()>& startBot,
                    BotStart order = BotStart::AfterItsAvatar);
  // The tutorial of the joystick games: with one player the one-player panel
  // replaces player 2's.
  void joystickTutorial(bool onePlayer);
  // A game's own pair of tutorial panels in place of the joystick games'
  // pair; with one player `onePlayerPanel` shows in place of player 2's.
  void ownTutorialPair(const Ref<GameObject>& p1, const char* p1Name, const Ref<GameObject>& p2, const char* p2Name,
                       const Ref<GameObject>& onePlayerPanel, const char* onePlayerName, bool onePlayer);
  // The same for the second scene's button games: with one player the
  // joystick games' one-player panel shows, and `extra` beside player 1's.
  void ownTutorialWithExtra(const Ref<GameObject>& p1, const char* p1Name, const Ref<GameObject>& p2,
                            const char* p2Name, const Ref<GameObject>& extra, const char* extraName, bool onePlayer);

 private:
  static int storedRounds(const char* key);
  // Set-up by game number and mode.
  void setUpGame();
  void setUpMode();
  void setUpTutorial();
  void switchCamera(const Ref<cameraFollow>& to, const char* name);
  void ownTutorialPair(const Ref<GameObject>& p1, const char* p1Name, const Ref<GameObject>& p2, const char* p2Name);
  void showStars();
  // Tells the active game's plug-in that a decider has decided the round.
  void decided(int winner);
  // Frame steps.
  void slowMotion();
  void escapeKey();
  void easeBars();
  void comboTimers();
  // Bars.
  void scoreBar(int side, float amount, bool overStops, void (GameControl::*decider)());
  void addToBar(int side, float amount);
  void hitHunterBar(int side, float amount);
  void setBarValue(int side, float value);
  void paintBar(const Ref<Image>& image, const char* name, float bar, const int (&colour)[4], bool hunterTop);
  void shakeCup(const Ref<GameObject>& cup, const char* name, float strength);
  void comboStep(float& time, bool chained, int& count, const Ref<Text>& text, const Ref<Animation>& anim,
                 int lastPaying, void (GameControl::*pay)(float));
  void fruitChain(int side);
  void pinataChain(int hitSide);
  void goalFor(int scorer);
  void carSank(int side);
  void startLives(int side);
  void loseLife(int side);
  void reportRound(int winner);
  Routine pointCheckDelay(int winner);
  void countRound(int side);
  Routine matchEndCor(int winner);
  void openEndRoom(int winner);
  void hideGameRoots();
  void loadSameScene();
  void leaveScene();
  void resetLives();
  void resetRounds();

  MissingRefs refs_;
  // The plug-in of the game being played, and the number it was set up as.
  MatchGame* game_ = nullptr;
  GameId playing_ = GameId::Hammer;
};

}  // namespace pd
