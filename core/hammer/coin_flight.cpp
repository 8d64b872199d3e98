// The coin flight from a taken coin to the wallet on the interface.
#include "core/hammer/bonus_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/effects.h"

namespace pd {

// Maps the coin's place on screen to a canvas position, clones the particle there and aims it at
// the wallet target. If the spot, the target, the camera or the canvas is missing, it returns
// before cloning anything.
void flyCoinToWallet(const GameObject& coin, const GameObject& coinParticle) {
  Engine& e = coin.engine();
  GameObject* canvasSpot = e.findByName("CanvasCoinEffect");
  GameObject* target = e.findByName("TargetCoinEffect");
  Camera* cam = Camera::main();
  Canvas* canvas = canvasSpot ? canvasSpot->getComponentInParent<Canvas>() : nullptr;
  if (!canvasSpot || !target || !cam || !canvas) {
    log::debug("hammer", "no coin flight: the scene lacks its canvas spot, target or main camera");
    return;
  }
  Vec3 v = cam->worldToViewportPoint(coin.transform().position());
  Vec2 size = canvas->size();
  GameObject* flight = e.instantiate(coinParticle, &canvasSpot->transform());
  // Viewport x and y run from 0 to 1, so subtracting half the size moves the origin to the middle:
  // x 0.75 on an 800-wide canvas gives 600 - 400 = 200.
  flight->transform().setLocalPosition(Vec3(v.x * size.x - size.x / 2, v.y * size.y - size.y / 2, 0));
  flight->setActive(true);
  if (UIParticle* p = flight->getComponentInChildren<UIParticle>()) {
    p->attractTarget = &target->transform();
    p->play();
  }
}

}  // namespace pd
