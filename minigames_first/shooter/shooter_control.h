#pragma once
// The roof shooter's round look, chosen when the scene starts: one building,
// one sky with the back buildings in its tint, and one gun kind for every
// avatar (the rocket launcher in the first round after a fresh install or a
// finished match). The cloud layer turns slowly all round.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace pd {

class PlayerSettings;
class SpriteRenderer;
class MeshRenderer;

class ShooterControl : public ComponentOf<ShooterControl> {
 public:
  std::vector<Ref<GameObject>> building;           // variants; one is shown
  std::vector<Ref<GameObject>> guns1, guns2, gunsBot;  // three models each, inactive
  Ref<PlayerSettings> player1, player2, playerBot;
  int randomGun = 0;  // 0..2
  Ref<SpriteRenderer> skySprite1, skySprite2;
  std::vector<Color> skyColors1, skyColors2;  // one entry per sky variant
  int randomSky = 0;
  std::vector<Ref<MeshRenderer>> backBuildings;
  std::vector<MaterialPtr> backMats;  // one per sky variant
  int backBuildCount = 0;
  Ref<Transform> cloudMain;
  float rot = 1;  // degrees per second about the vertical

  void start() override;
  void update() override;

  // The gun index of a round from the stored "FirstGun" marker, writing the
  // marker when it starts a match.
  static int chooseGun();

 private:
  void showBuilding();
  void handOutGuns();
  void paintSky();
};

}  // namespace pd
