#pragma once
// The menu scene's controllers: the ten game buttons, the start and boxing
// buttons, the loading sequence that ends in a game scene, and the settings
// and go panels. `MenuControl` is the full one; `MenuControl1` is a reduced
// twin (no button groups, materials, grow effect or clicks, and no branch of
// its own for the second party scene).
//
// A controller in the menu scene keeps the chosen game in `whatButton` and
// stores it at once; in any other scene it keeps it in `whatgameint` and
// stores it when the launch begins.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace pd {

class Animator;
class Renderer;
class settingControl;

class MenuControlCommon : public Component {
 public:
  Ref<settingControl> settingscontrol;
  Ref<Animator> musicAnimator;  // not read
  bool inBot = false;           // not read
  Ref<GameObject> settingsPanel, goPanel;
  Ref<Animator> loadingAnim;  // the curtain: "loadDown", "loadUp"
  int whatButton = 0;
  RoutineHandle loadCor;
  bool intoGame = false;  // a launch is under way
  std::vector<Ref<GameObject>> buttonShowGames, buttonSelectGroups;
  std::vector<Ref<Renderer>> baseMeshes0, baseMeshes2;
  MaterialPtr resetMat0, resetMat2, selectMat0, selectMat2;
  std::string scene;  // the scene active when the object started
  int whatgameint = 0;
  Ref<GameObject> LoadingPanel;

  // The menu's own game buttons, index 0 to 9, store 1 to 10.
  static constexpr int kGameButtons = 10;

  void start() override;
  void registerMethods(MethodTable& m) override;

  virtual void gameButton(int whatint) = 0;
  virtual void buttonControl() = 0;
  virtual void loadScene() = 0;
  void singlePlayer();
  void twoPlayer();
  void playButton();
  void oneOrtwoPlayer();
  void GameButtonBoxing1P();
  void GameButtonBoxing2P();
  void GameButtonBoxingGO();
  // Opens the boxing menu, with its demo fight and character select.
  void GameButtonBoxingMenu();
  void settingsOpen();
  void settingsClose();
  void afterAds();
  void goButton();
  void setSoundAfterAds();

  Routine oneToTwoPlayerGamePlay();
  Routine loadCorot();

 protected:
  bool inMenuScene() const;
  // The chosen number into `whatButton` (menu scene) or `whatgameint`.
  void choose(int number);
  int chosen() const { return inMenuScene() ? whatButton : whatgameint; }
  // Outside the menu the chosen number is stored as a launch begins; a
  // controller whose buttons were never pressed keeps the stored one.
  void storeChoiceOutsideMenu();
  virtual bool hasSecondSceneBranch() const = 0;
  virtual void firstRunDefaults() {}
};

class MenuControl final : public ComponentOf<MenuControl, MenuControlCommon> {
 public:
  std::vector<Ref<GameObject>> AllGameButton;  // grown and shrunk by ButtonBiggerAndSmall

  // The name of a controller that always loads the first party scene.
  static constexpr const char* kEndName = "MenuControlEnd";

  void registerMethods(MethodTable& m) override;
  void gameButton(int whatint) override;
  void buttonControl() override;
  void loadScene() override;
  void ButtonBiggerAndSmall(int whatint);

 protected:
  bool hasSecondSceneBranch() const override { return true; }
  void firstRunDefaults() override;
};

class MenuControl1 final : public ComponentOf<MenuControl1, MenuControlCommon> {
 public:
  void gameButton(int whatint) override;
  void buttonControl() override;
  void loadScene() override;

 protected:
  bool hasSecondSceneBranch() const override { return false; }
};

}  // namespace pd
