#pragma once
// The car drop pier of "2_GameScene": a wooden platform standing over deep
// water, wooden edges that crack as a car goes over them, a mark in the
// middle that the computer's car keeps to, the deep water that sinks what
// falls in, and the four cars with their drivers. The root "dropGame"
// starts hidden; the match controller shows it for game 10 (and 9).
#include "scenes/cars/car_build.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;

struct DropFieldLayout {
  float halfWidth = 9;     // metres from the middle to the left and right edges
  float halfDepth = 6;     // metres to the near and far edges
  float thickness = 0.6f;  // metres of deck
  float waterY = -5;       // metres, the water's surface below the deck
  float deepY = -7.5f;     // metres; a car this deep has sunk, driver and all
  float startX = 5;        // metres; the cars start at -startX and +startX
};

// Builds the pier under a new hidden root and wires the match controller's
// drop references: the root, the triplet, `playerSettingsPoliceDrop` and
// `DropBot`.
GameObject* buildDropField(Engine& e, GameControl& gc, const DropFieldLayout& layout = {},
                           const CarSticks& sticks = {});

}  // namespace pd
