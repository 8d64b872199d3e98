#pragma once
// Shorthands for rendering state. A material tween belongs to the material
// (a renderer's instance dies with the renderer), a camera tween to the camera.
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween_to.h"

namespace pd::tween {

TweenHandle color(const MaterialPtr& m, const Color& to, float duration);
// The renderer's own material instance (made now if needed).
TweenHandle color(Renderer& r, const Color& to, float duration);
TweenHandle color(SpriteRenderer& r, const Color& to, float duration);
TweenHandle fade(const MaterialPtr& m, float alpha, float duration);
TweenHandle fieldOfView(Camera& c, float to, float duration);

}  // namespace pd::tween
