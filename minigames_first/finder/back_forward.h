#pragma once
// A stand-alone trigger that no scene holds: player 1's zone hops player 1's
// body to (2, 0, 0) when "BoxP2" comes in, player 2's zone player 2's body
// when "BoxP1" does.
#include "platform/core/component.h"

namespace pd {

class Rigidbody;

class BackForward : public ComponentOf<BackForward> {
 public:
  Ref<Rigidbody> Player1, Player2;

  void onTriggerEnter(Collider& other) override;
};

// Does nothing; scenes may hold it as a note.
class noteControl : public ComponentOf<noteControl> {};

}  // namespace pd
