#pragma once
// The zone in front of one side's door. An avatar of the door's side that
// comes in carrying a chicken and facing into the door throws it over into
// the cage 0.2 s later, and the cage scores it. One delivery at a time.
#include "platform/core/component.h"

namespace pd {

class PlayerSettings;
class chickenCatchControl;

class doorControl : public ComponentOf<doorControl> {
 public:
  int whatDoor = 1;  // 1: player 1's door ("player1"), 2: side 2's ("player2")
  Ref<chickenCatchControl> catchControl;
  Ref<PlayerSettings> playerSettings;  // the avatar that came in
  bool inDoor = false;                 // a delivery is under way

  // Whether a local yaw of the carrier's root, in degrees, faces into door
  // `door`: strictly inside (220, 320) for door 1, (40, 140) for door 2.
  static bool facesDoor(int door, float yaw);

  void onTriggerEnter(Collider& other) override;
  void registerMethods(MethodTable& m) override;

 private:
  void waitPoint(int door);
};

}  // namespace pd
