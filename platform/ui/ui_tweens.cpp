/*
 * Wraps single properties of UI components in a getter and a setter and hands them to the generic
 * tween with an end value and a duration. The lambdas capture a raw pointer, while a Ref made from
 * the same pointer names the component as the tween's target.
 */
#include "platform/ui/ui_tweens.h"

namespace pd::tween {

TweenHandle anchorPos(RectTransform& r, Vec2 to, float d) {
  RectTransform* p = &r;
  return tween::to<Vec2>(
      Ref<Object>(p), "anchoredPosition", [p] { return p->anchoredPosition(); },
      [p](const Vec2& v) { p->setAnchoredPosition(v); }, to, d);
}

TweenHandle anchorPosX(RectTransform& r, float x, float d) {
  RectTransform* p = &r;
  // The setter rereads y on each step, so a tween of y on the same rectangle can run alongside it.
  return tween::to<float>(
      Ref<Object>(p), "anchoredPosition.x", [p] { return p->anchoredPosition().x; },
      [p](const float& v) { p->setAnchoredPositionX(v); }, x, d);
}

TweenHandle anchorPosY(RectTransform& r, float y, float d) {
  RectTransform* p = &r;
  return tween::to<float>(
      Ref<Object>(p), "anchoredPosition.y", [p] { return p->anchoredPosition().y; },
      [p](const float& v) { p->setAnchoredPositionY(v); }, y, d);
}

TweenHandle color(Graphic& g, const Color& to, float d) {
  Graphic* p = &g;
  return tween::to<Color>(
      Ref<Object>(p), "color", [p] { return p->color; }, [p](const Color& c) { p->color = c; }, to, d);
}

// Carries the same "color" label as the whole-colour tween but writes alpha alone, leaving red,
// green and blue as they are.
TweenHandle fade(Graphic& g, float alpha, float d) {
  Graphic* p = &g;
  return tween::to<float>(
      Ref<Object>(p), "color", [p] { return p->color.a; }, [p](const float& a) { p->color.a = a; }, alpha, d);
}

TweenHandle fade(CanvasGroup& g, float alpha, float d) {
  CanvasGroup* p = &g;
  return tween::to<float>(
      Ref<Object>(p), "alpha", [p] { return p->alpha(); }, [p](const float& a) { p->setAlpha(a); }, alpha, d);
}

// Uses the notifying setter, so onValueChanged listeners hear the steps in between as well as the
// end value.
TweenHandle value(Slider& s, float to, float d) {
  Slider* p = &s;
  return tween::to<float>(
      Ref<Object>(p), "value", [p] { return p->value(); }, [p](const float& v) { p->setValue(v); }, to, d);
}

}  // namespace pd::tween
