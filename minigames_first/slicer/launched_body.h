#pragma once
// What a fruit and a bomb share from the moment a gun launches them: extra
// gravity, a shadow kept flat, the trail, slipping through the field's wall
// as a trigger and turning solid 0.3 s after leaving it, and the bounces off
// the ground and the walls.
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/physics/collision.h"

namespace pd {

class Rigidbody;
class GameControl;
class ParticleRepo;
class GunControl;

class LaunchedBody : public Component {
 public:
  Ref<Transform> shadTransform;  // world rotation reset every frame
  Ref<AudioSource> jumpSound;    // ground bounce
  Ref<Rigidbody> rb;
  float gravityNorm = 0;  // extra downward force while rising, newtons
  float gravityHigh = 0;  // and while falling
  float hitVel = 0;       // speed at the last ground contact
  float minVel = 1;       // a faster ground contact sounds and raises dust, m/s
  Vec3 collisionPoint{0}, lastVelocity{0};
  bool canCollision = true;  // wall bounces re-arm 0.2 s after each
  bool canBeTrailed = false;
  Ref<GameObject> trailGame;
  Ref<GunControl> gunControl;
  Ref<GameControl> gameControl;
  Ref<ParticleRepo> partRepo;

  void start() override;
  void update() override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& c) override;
  void registerMethods(MethodTable& m) override;

  // Delayed-call targets.
  void waitInside();
  void waitCollision() { canCollision = true; }

 protected:
  // The body's own collider: a trigger until it is inside the field.
  virtual Collider* flightCollider() const = 0;
  virtual void enteredField() {}
  virtual void landed() {}
  // A solid contact with anything but the ground or a wall.
  virtual void touched(const Collision&) {}

 private:
  void groundContact(const Collision& c);
  void wallBounce(const Collision& c);
};

}  // namespace pd
