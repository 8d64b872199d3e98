#pragma once
// A pooled shooter shot (a bullet of either kind, or a rocket): it flies
// until it meets the roof, a TNT crate, the "Wall" zone or an avatar of the
// other side, then bursts, knocks that avatar back and returns to its pool.
// It passes its own side's avatar. A rocket turns to face its flight.
#include "core/links/shooter_links.h"
#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/physics/collision.h"

namespace pd {

class ParticleRepo;
class GameControl;
class PlayerSettings;
class bombPart;
class bulletFirePart;

class RocketControl : public ComponentOf<RocketControl, ShotLink> {
 public:
  bool isRocket = false;
  bool isBullet2 = false;
  Ref<ParticleRepo> partRepo;  // the scene's when unset
  Ref<GameControl> gameControl;
  Vec3 hitPos{0};
  Ref<PlayerSettings> playerSettings;  // the avatar hit last
  Ref<pd::bombPart> bombPart;
  Ref<pd::bulletFirePart> bulletFirePart;
  Vec3 velDirect{0};

  // Fired: the shot takes its side's layer, which its own avatar ignores,
  // and starts a fresh trail.
  void onEnable() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& c) override;

 private:
  void stopBody();
  void explode();
  ParticleRepo* repo();
};

}  // namespace pd
