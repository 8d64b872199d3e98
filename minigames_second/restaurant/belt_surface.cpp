/*
 * Scrolls the belt textures a little each frame and holds an order marker at its starting rotation
 * until a stored value says the round has finished.
 */
#include "minigames_second/restaurant/belt_surface.h"

#include "core/keys/store_keys.h"
#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

void texture_offset1::update() {
  if (!run) return;
  OffsetY += Time::deltaTime() * ScrollY;
  Renderer* r = surface ? surface.get() : gameObject().getComponent<MeshRenderer>();
  if (r) r->material()->mainTextureOffset = Vec2(OffsetX, OffsetY);
}

void orderRot::start() {
  if (orderBaseRot) baseRot = orderBaseRot->rotation();
}

void orderRot::update() {
  // A missing key reads as 0, so the marker stays up until something stores another value under
  // BurgerFinish.
  if (prefs().getInt(keys::BurgerFinish, 0) == 0) {
    if (orderBaseRot) orderBaseRot->setRotation(baseRot);
    return;
  }
  log::debug("restaurant", "order silme");
  gameObject().setActive(false);
}

}  // namespace pd
