#pragma once
// The looks of the boxing menu's select room: the sixteen wardrobe skins,
// taken in turn from the blue and the red side so that neighbours differ,
// each with its hat (some have none), worn by the select room's boxers.
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace pd {

class Engine;
class SkinnedMeshRenderer;
class playerControllerBoxing;

std::vector<MaterialPtr> boxingSelectLooks();

struct DressableBoxer {
  SkinnedMeshRenderer* baseMesh = nullptr;  // material 0 is the look the body views show
  std::vector<Ref<GameObject>> hats;        // one slot per select look
};

// Makes a built boxer dressable: a hidden body mesh whose look its body and
// gloves follow (the head keeps its skin tone), and the hats on its head.
DressableBoxer dressableBoxer(Engine& e, playerControllerBoxing& boxer);

}  // namespace pd
