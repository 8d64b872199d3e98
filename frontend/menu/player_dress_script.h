#pragma once
// The main-menu controller: the room with the two characters, the
// two-player switch, the wardrobe buttons of either player, the characters'
// idle and greeting loops, the more-games panel, and its launch of the
// stored game. The same component sits on the party scenes' end-room canvas
// ("CanvasMainMenu-EndRoom"), where the switch does nothing, each character
// looks up once, and the two play buttons start the next game in a chosen
// mode.
//
// The two-player state lives in three places that the switch keeps
// together: the static `Open2Player` (read by the menu controllers' launch),
// the stored "inbotMainMenu" (restored when this component starts) and
// whether player 2's objects show.
#include <vector>

#include "frontend/menu/select_launch.h"
#include "platform/audio/clip.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/ui/graphic.h"

namespace pd {

class AudioSource;

class PlayerDressScript : public ComponentOf<PlayerDressScript, SelectLaunch> {
 public:
  // The menu's two-player mode, for the life of the process.
  inline static bool Open2Player = false;

  static constexpr const char* kEndRoomCanvas = "CanvasMainMenu-EndRoom";

  // ---- The room ----
  Ref<GameObject> player1, player2;            // animators "dressgo", "playerDress"; the wardrobe's tint target
  Ref<GameObject> player1Anima, player2Anima;  // animators "timeLook", "hello"
  Ref<GameObject> CameraEfetAnim;              // "dressPlayer1", "dressPlayer2", "gotogamemenu"
  Ref<GameObject> Dress1Player, Dress2Player;  // "dressgo" false when a wardrobe closes
  Ref<GameObject> Dress2Playereks, playerremovep2, playeraddp2, playerdressp2;
  std::vector<Ref<GameObject>> Dress1CanvasFalse;  // hidden while a wardrobe is open
  std::vector<Ref<GameObject>> DressCanvasTrue;    // shown when a wardrobe closes
  Ref<GameObject> DressPlayer1Menu, DressPlayer2Menu;
  Ref<GameObject> Logo;       // an image and an animator with "logo2player"
  Ref<GameObject> MoreGames;  // animator "moregames"
  bool saysMoreGames = false;
  Ref<GameObject> BackGroundMoney;  // the coin display; its anchored y is tweened
  Ref<AudioSource> Add2player, Remove2player;
  bool tekseferSoundTwoplayermod = false;  // the next switch call makes no sound

  // ---- Launch ----
  int GameValueLevel = 0;  // the game-select index last opened

  // ---- Game select ----
  Ref<GameObject> GameSelectPanel;             // animator "goback"
  Ref<GameObject> GameSelectPanelBackButton;   // a button; animator "GameBack"
  Ref<GameObject> RandomGameSelectPanel;       // animator "random"
  Ref<GameObject> popupGameInfo;               // a GamePopUpinfo; animator "popupInfo"
  Ref<GameObject> GotoGamePanelAnim;           // animator "gotopanel"
  Ref<GameObject> MainMenuPlay;                // a button
  // Per game-select index: the card button (a button and an image), its
  // picture (an image and a shine), its preview video (a raw image) and its
  // roulette frame.
  std::vector<Ref<GameObject>> GameSelectButtonUIObje, GameSelectButtonObje, GameSelectVideo, RandomSelectButtonBG;
  std::vector<Ref<GameObject>> GameBackGroundProb;  // one prop per index
  std::vector<Ref<GameObject>> BackGroundKapaAc;    // hidden while the popup is open
  Ref<Image> BackGround, ArkaPlan;                  // tinted with the game's effect colour
  Ref<Image> BackgroundLight, ArkaPlanLight;        // tinted with its light colour
  std::vector<Color> GameBackGroundEfetkColor, GameBackGroundLightColor;
  Color GameBackGroundMain, GameBackGroundMainLight;
  Ref<AudioSource> SelectedSound, SelectedSoundFin;
  AudioClipPtr menuSlide;
  bool teksefer2 = false;  // a roulette runs
  int random = 0;          // the running roulette's steps
  int sonrandom = 0;       // its current pick
  bool teksefer3 = false;  // the attract loop is to stop
  bool teksefer = false;   // a return to the room runs
  int gamelevel = 0;       // not used

  void start() override;
  void registerMethods(MethodTable& m) override;

  void twoplayermodeOn();
  void twoplayermodeOff();
  void SelectPlayer1Dress();
  void SelectPlayer2Dress();
  void SelectPlayerDressBack();
  void MoreGamesButton();
  Routine Hello(int who);
  Routine timeCheck1();
  Routine timeCheck2();
  Routine HelloCheck1();
  Routine HelloCheck2();

  void PlayButtonEndRoomP1();
  void PlayButtonEndRoomP2();
  void oneOrtwoPlayer();

  bool onEndRoomCanvas() const;

  void GotoGameinfoPanel();
  void GameSelectButton(int GameValue);
  void RandomSelectButton();
  void GameSelectButtonClose();
  void GameSelectBacKBtn();
  void MenuSlide();
  void PopupInfoPanelClose();
  Routine RandomVideoPlayer();
  Routine randomtime();
  Routine GameSelectBack();

 private:
  void registerSelectMethods(MethodTable& m);
  void showLogo(bool on);
  void moveCoinsTo(float y, float seconds);
  void showSecondPlayerExtras(bool on);
  void lockCards(bool locked);
  void settleVideos();
  void pulsePick();
  void switchSound(const Ref<AudioSource>& sound);
  void showSecondPlayer(bool on);
  void openWardrobe(int who);
  void endRoomPlay(bool onePlayer);
  Routine idleLook(const Ref<GameObject>& anima, const char* flag, int firstFrom, int thenFrom);
};

}  // namespace pd
