/*
 * Each shorthand hands a getter and a setter for one public field to the generic tween, with the
 * object that owns the field as target. The lambdas hold bare pointers, so they may run only while
 * that target lives, and a material tween does not keep its material alive.
 */
#include "platform/tween/render_tweens.h"

namespace pd::tween {

TweenHandle color(const MaterialPtr& m, const Color& end, float duration) {
  Material* mp = m.get();
  return to<Color>(Ref<Object>(mp), "color", [mp] { return mp->color; }, [mp](const Color& c) { mp->color = c; },
                   end, duration);
}

TweenHandle color(Renderer& r, const Color& end, float duration) { return color(r.material(), end, duration); }

TweenHandle color(SpriteRenderer& r, const Color& end, float duration) {
  SpriteRenderer* rp = &r;
  return to<Color>(Ref<Object>(rp), "color", [rp] { return rp->color; },
                   [rp](const Color& c) { rp->color = c; }, end, duration);
}

// Writes alpha alone, leaving r, g and b to other code; a color tween on the same material writes
// alpha as well.
TweenHandle fade(const MaterialPtr& m, float alpha, float duration) {
  Material* mp = m.get();
  return to<float>(Ref<Object>(mp), "color.a", [mp] { return mp->color.a; },
                   [mp](const float& a) { mp->color.a = a; }, alpha, duration);
}

TweenHandle fieldOfView(Camera& c, float end, float duration) {
  Camera* cp = &c;
  return to<float>(Ref<Object>(cp), "fieldOfView", [cp] { return cp->fieldOfView; },
                   [cp](const float& v) { cp->fieldOfView = v; }, end, duration);
}

}  // namespace pd::tween
