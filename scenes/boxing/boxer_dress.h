#pragma once
// A boxer's legs and looks: the four leg segments and the feet under its
// legs part (drawn only; the legs part carries the boxer), the wardrobe's
// materials and hats, and the story's head, leg and speed-trail set-up on
// its hit controller.
#include "platform/render/material.h"

namespace pd {

class Engine;
class GameObject;
class GameControlBoxing;
class hitControllerBoxing;
class SkinControlBoxing;

struct BoxerFigure {
  GameObject* root = nullptr;
  GameObject* legs = nullptr;  // the legs part
  GameObject* body = nullptr;
  GameObject* head = nullptr;
  GameObject* upperLeftArm = nullptr;
  GameObject* lowerLeftArm = nullptr;
  GameObject* upperRightArm = nullptr;
  GameObject* lowerRightArm = nullptr;
  // Filled by addBoxerLegs.
  GameObject *upperLeftLeg = nullptr, *lowerLeftLeg = nullptr, *upperRightLeg = nullptr, *lowerRightLeg = nullptr;
  GameObject *leftFoot = nullptr, *rightFoot = nullptr;
};

// Builds the leg segments and feet, drawn in `look`.
void addBoxerLegs(Engine& e, BoxerFigure& f, hitControllerBoxing& hc, const MaterialPtr& look);
// The wardrobe's share: the looks of the boxer's side and its hats.
SkinControlBoxing* addBoxerLooks(Engine& e, const BoxerFigure& f, int side, GameControlBoxing* gc,
                                 hitControllerBoxing& hc);
// The story's share of the hit controller: growth effect and speed trail.
void addBoxerStoryParts(Engine& e, const BoxerFigure& f, hitControllerBoxing& hc);

}  // namespace pd
