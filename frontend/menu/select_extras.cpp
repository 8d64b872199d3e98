/*
 * Holds a coroutine that counts timed steps and a strip of logos. The strip casts a 2D ray every
 * frame at the x of its centre, enlarges the logo it meets and plays a click when a new one
 * arrives.
 */
#include "frontend/menu/select_extras.h"

#include "core/keys/store_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/world.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {
constexpr float kStepSeconds = 0.1f;
const Vec3 kSmall(0.9f, 0.9f, 0), kLarge(1.1f, 1.1f, 0);
}  // namespace

Routine RandomGameSelect::randomtime() {
  for (int i = 0; i < random; ++i) {
    co_await waitSeconds(kStepSeconds);
    ++gamelevel;
  }
}

void scrolpanel::start() {
  if (ortapnale) ortakonum = ortapnale->position();
  shrinkAll();
}

void scrolpanel::shrinkAll() {
  for (const Ref<GameObject>& l : logo)
    if (l) l->transform().setLocalScale(kSmall);
}

void scrolpanel::update() {
  // The x was taken at start, so moving the centre object later does not move the ray.
  auto hit = engine().module<PhysicsWorld>().raycast2D({ortakonum.x, 0}, {0, 1});
  GameObject* g = hit && hit->collider ? &hit->collider->gameObject() : nullptr;
  if (!g) {
    if (lastHit_) lastHit_->transform().setLocalScale(kSmall);
    shrinkAll();
    return;
  }
  g->transform().setLocalScale(kLarge);
  lastHit_ = g;
  if (clickedName_.empty()) {
    if (prefs().getInt(keys::sfx, 0) == 0 && ses && click) ses->playOneShot(click);
    clickedName_ = g->name;
  } else if (g->name != clickedName_) {
    // A change of logo takes two frames: this one shrinks everything and clears the name, and the
    // next, finding the name empty, enlarges the new logo and reaches the click.
    g->transform().setLocalScale(kSmall);
    shrinkAll();
    clickedName_.clear();
  }
}

}  // namespace pd
