#pragma once
// A shooter avatar's ground sensor: a short ray straight down says whether
// the capsule stands on the roof, a touch of the roof raises landing dust, a
// touch of the other avatar hops it back, and a fall into the "Wall" zone
// loses the round. The computer's sensor also reports its two edge zones.
#include "core/links/shooter_links.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"  // Ray
#include "platform/core/component.h"
#include "platform/physics/collision.h"

namespace pd {

class GameControl;
class PlayerSettings;
class ParticleSystem;
class ShooterBotController;
class torqController;

class groundCheck : public ComponentOf<groundCheck, GroundSensorLink> {
 public:
  int whatPlayer = 1;  // 1 or 2; the computer's avatar is 2
  bool isBot = false;
  Ref<ShooterBotController> botController;
  Ref<GameControl> gameControl;
  Ref<pd::torqController> torqController;
  Ref<PlayerSettings> playerSettings;
  Ref<Transform> rayBase;     // the ray starts here (the capsule's centre when unset)
  float balanceHeight = 1.2f;  // metres of ray
  RaycastHit hit;
  Ray ray;
  Ref<ParticleSystem> dustPart;
  Ref<AudioSource> dusmeSound;
  AudioClipPtr dusmeSoundClip;
  bool teksefer = false;  // the falling sound has played

  void update() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void playJumpPart() override;

 private:
  void fellOff();
};

}  // namespace pd
