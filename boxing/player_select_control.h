#pragma once
// The boxing menu's select room: each player steps through the boxer looks
// with the arrows or the look keys, switches the story option and starts
// the match. Against the computer a short roulette draws the opponent's
// look first (never player 1's). The start stores the picks and the mode,
// the boxers walk towards the door while the camera follows, and the match
// scene loads.
#include <vector>

#include "platform/core/component.h"
#include "platform/input/key_code.h"
#include "platform/math/vec.h"
#include "platform/render/material.h"

namespace pd {

class Animation;
class Animator;
class AudioSource;
class ParticleRepoBoxing;
class Renderer;
class Toggle;
class Transform;
class playerControllerBoxing;
class switchPartBoxing;

class playerSelectControlBoxing : public ComponentOf<playerSelectControlBoxing> {
 public:
  // The boxers shown in the room, and their rigs, switched on at a start.
  Ref<GameObject> player1, player2, botPlayer;
  Ref<playerControllerBoxing> pl1, pl2, bot2;
  Ref<Transform> p1TargetPos, p2TargetPos;
  Vec3 p1Target{0}, p2Target{0};

  // Looks: one material and one hat slot (maybe empty) per look.
  int totalPlayer = 0;
  std::vector<MaterialPtr> skinMaterials;
  std::vector<Ref<GameObject>> hats1, hats2, botHats2;
  Ref<Renderer> baseMesh1, baseMesh2, botBaseMesh2;
  int whatPlayerSelected1 = 0, whatPlayerSelected2 = 0, whatBotSelected2 = 0;
  MaterialPtr targetMat1, targetMat2, botTargetMat2, whatMat1, whatMat2, whatBotMat2;

  KeyCode left1Keycode = KeyCode::A, right1Keycode = KeyCode::D;
  KeyCode left2Keycode = KeyCode::LeftArrow, right2Keycode = KeyCode::RightArrow;
  bool inSelect = false;  // the look keys act

  Ref<GameObject> selectPanel1p, selectPanel2p, searchBotPanel, foundBotPanel, vsLoadPanel, loadingBlock;
  Ref<Toggle> storyToggle1p, storyToggle2p;
  Ref<Animator> p1Anim, p2Anim, botAnim;  // trigger "inChange"
  Ref<Animator> loadingAnim;              // bool "loadUp"
  Ref<Animation> roomsLoadAnim;

  Ref<Transform> camMain, camLoadBase, camLoadTarget;
  float camLoadLerp = 1;
  bool inLoad = false;

  // Seconds (scaled) and the roulette's length.
  float sceneWaitTime = 1, botSearchTime = 0.5f, timeReducer = 1.2f, searchTime = 0.1f;
  int searchCountMin = 10, searchCountMax = 16, searchCount = 0;

  Ref<AudioSource> charSwitchSound1, charSwitchSound2, opponentFoundSound, doorCloseSound;
  Ref<ParticleRepoBoxing> partRepo;
  Ref<switchPartBoxing> switchPart1, switchPart2;
  RoutineHandle loadCor, randomBotCor;

  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;

  void onepSelectSet();
  void twopSelectSet();
  void menuSet();
  void left1P();
  void right1P();
  void left2P();
  void right2P();
  void startFightButton1p();
  void startFightButton2p();
  void callSwitchPart1();
  void callSwitchPart2();
  void searchNewBot();

  // The look a stored pick stands for: outside the looks it reads as 0.
  int storedLook(const char* key) const;
  // `look` one step left (-1) or right (+1), wrapping at both ends.
  int stepLook(int look, int step) const;

 private:
  void showLook(int look, const std::vector<Ref<GameObject>>& hats, Renderer* mesh);
  void changeLook(int player, int step);
  void enableRig(playerControllerBoxing* p);
  void startMatch(playerControllerBoxing* second, const Ref<Toggle>& story);
  void startsToLoad(GameObject* panel);
  Routine opponentRoulette();
  Routine loadMatch();
  void glide(float dt);
  bool inSearch_ = false;  // the roulette runs
};

}  // namespace pd
