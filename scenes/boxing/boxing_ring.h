#pragma once
// The ring of "2_GameSceneBoxing", centred on the world origin (the hit
// pushes aim at it): a floor tagged "Ground", ropes that keep the boxers
// in, a "Corner" zone at each end and the light. The camera is the boxing
// camera's (boxing_camera.h).
namespace pd {

class Engine;
class GameObject;

struct BoxingRingLayout {
  float halfWidth = 5;     // m, inner x extent of the ropes
  float halfDepth = 2;     // m, z extent of the floor
  float ropeHeight = 2.5f; // m
  float wallHeight = 8;    // m: the ropes' hold reaches far above them, so no knock-back and hop clears it
  float cornerDepth = 0.8f;  // m, how far a "Corner" zone reaches in from the ropes
  float startX = 1.6f;     // m, the boxers start at -startX and +startX
};

GameObject* buildBoxingRing(Engine& e, const BoxingRingLayout& layout = {});

}  // namespace pd
