/*
 * Each time it is enabled, the splash takes its car's x and z, puts itself at the water's height
 * there and plays its particles. If the reference yields no car, it plays where it already stands.
 */
#include "scenes/cars/splash_spot.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/particles.h"

namespace pd {

void SplashSpot::onEnable() {
  if (Transform* c = car.get()) {
    Vec3 at = c->position();
    at.y = surfaceY;
    transform().setPosition(at);
  }
  if (auto* p = gameObject().getComponent<ParticleSystem>()) p->play();
}

}  // namespace pd
