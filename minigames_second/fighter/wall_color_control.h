#pragma once
// The fighter's back wall: one of its box groups and one of its colours are
// drawn at the start of the round and again before each further bout; every
// ground hit bursts the next box of the shown group.
#include <vector>

#include "minigames_second/fighter/list_bounds.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace pd {

class Rigidbody;
class SpriteRenderer;
class ParticleSystem;

class wallColorControl : public ComponentOf<wallColorControl> {
 public:
  std::vector<Ref<GameObject>> wallObjectGroups;
  int objectGroupsCount = 0;
  int whatGroup = 0;
  std::vector<Color> wallColors;
  int colorCount = 0;
  int whatColor = 0;
  MaterialPtr topMat;
  std::vector<Ref<SpriteRenderer>> wallSprites;
  int spriteCount = 0;
  std::vector<Ref<Rigidbody>> boxRbs;  // the bodies of the shown group's boxes
  int boxCount = 0;
  Ref<ParticleSystem> boxExplodePart;
  int whatBox = 0;  // boxes burst so far

  void start() override;
  void registerMethods(MethodTable& m) override;

  // A new group and colour 0.5 s from now.
  void resetBack();
  // The next box of the shown group bursts; nothing once all are gone.
  void explodeBox();
  void waitReset();

 private:
  void drawGroupAndColour();
  ListBounds bounds_{"wallColorControl"};
};

}  // namespace pd
