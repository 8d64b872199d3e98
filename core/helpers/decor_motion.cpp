/*
 * Moves decor a little on each update, mostly scaled by frame time so that speed does not depend
 * on frame rate. The interface jitter instead runs as a routine with its own wait.
 */
#include "core/helpers/decor_motion.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"

namespace pd {

void texture_offset2::start() {
  // The object's own MeshRenderer replaces the scene's reference, which is kept only when there is
  // none.
  if (Renderer* r = gameObject().getComponent<MeshRenderer>()) thisrenderer = r;
}

void texture_offset2::update() {
  if (!run) return;
  float dt = Time::deltaTime();
  // At the defaults, 0.5 falls by 3 per second and reaches 0 after about 0.17 seconds.
  if (ScrollX > targetVel) ScrollX -= 3 * dt;
  OffsetX += ScrollX * dt;
  if (Renderer* r = thisrenderer.get())
    if (MaterialPtr m = r->material()) m->mainTextureOffset = Vec2(OffsetX, OffsetY);
}

void LightFlicker::update() {
  if (light) light->intensity = engine().random().rangeFloat(minIntensity, maxIntensity);
}

void randomMove::start() {
  targetRect = rectTransform;
  moveCor = startRoutine(movePass());
}

Routine randomMove::movePass() {
  for (;;) {
    Random& r = engine().random();
    randX = r.rangeFloat(-3, 3);
    randY = r.rangeFloat(-3, 3);
    if (RectTransform* rect = rectTransform.get()) {
      Vec3 p = rect->position();
      // Each offset adds to the current position, so the element wanders instead of returning to a
      // fixed centre.
      rect->setPosition(Vec3(p.x + randX, p.y + randY, 0));
    }
    co_await waitSeconds(waitTime);
  }
}

void FollowObje::update() {
  Transform* target = takipEdilecekObje.get();
  if (!target) return;
  Vec3 to = target->position() - transform().position();
  // Avoids normalizing a zero-length direction once the target is reached.
  if (magnitude(to) < 0.00001f) return;
  transform().setPosition(transform().position() + normalized(to) * hiz * Time::deltaTime());
}

void wheelRot::update() { transform().rotate(vec3::up, rotFloat * Time::deltaTime()); }

void carMove::update() { transform().translate(vec3::forward * (moveFloat * Time::deltaTime())); }

void bladeTurn::update() { transform().rotate(vec3::right, turnForce); }

void lightFollow::update() {
  if (target) transform().lookAt(*target);
}

}  // namespace pd
