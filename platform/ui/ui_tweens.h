#pragma once
// UI tweens on the generic tween API. The target is the component tweened,
// so destroying it drops the tween and killTweens(component) stops it.
#include "platform/tween/tween_to.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace pd::tween {

TweenHandle anchorPos(RectTransform& r, Vec2 to, float duration);
TweenHandle anchorPosX(RectTransform& r, float x, float duration);
TweenHandle anchorPosY(RectTransform& r, float y, float duration);
// Image, raw image or text colour.
TweenHandle color(Graphic& g, const Color& to, float duration);
// Alpha only (text fades).
TweenHandle fade(Graphic& g, float alpha, float duration);
TweenHandle fade(CanvasGroup& g, float alpha, float duration);
TweenHandle value(Slider& s, float to, float duration);

}  // namespace pd::tween
