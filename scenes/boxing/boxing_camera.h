#pragma once
// The boxing camera: a rig that slides along x after the boxers, with the
// camera under it looking along +z at their sides, and the camera's two
// jolt clips.
namespace pd {

class Engine;
class cameraFollowBoxing;

struct BoxingCameraLayout {
  float height = 1.6f, depth = -8;              // m, during play
  float winnerHeight = 1.5f, winnerDepth = -5;  // m, showing a winner
  float pitch = 4;                              // degrees down
  float fieldOfView = 45;                       // degrees, vertical
  float followRate = 3, zoomRate = 2;           // per second
  float jolt = 0.4f;                            // m sideways on a super blow
  float joltTurn = 3;                           // degrees of yaw in a jolt clip
};

// The rig "BoxingCamera" with its follow and the child "Main Camera".
cameraFollowBoxing* buildBoxingCamera(Engine& e, const BoxingCameraLayout& layout = {});

}  // namespace pd
