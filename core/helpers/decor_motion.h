#pragma once
// Decor that moves, turns, scrolls or flickers every frame.
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class Renderer;
class Light;
class RectTransform;

// Scrolls its material's texture, easing the speed down to `targetVel`,
// once a scene binding has called waitRun.
class texture_offset2 : public ComponentOf<texture_offset2> {
 public:
  bool run = false;
  float OffsetX = 0, OffsetY = 0;
  float ScrollX = 0.5f;
  Ref<Renderer> thisrenderer;
  float targetVel = 0;

  void start() override;
  void update() override;
  void waitRun() { run = true; }
  void registerMethods(MethodTable& m) override { m.add("waitRun", [this] { waitRun(); }); }
};

class LightFlicker : public ComponentOf<LightFlicker> {
 public:
  float minIntensity = 2, maxIntensity = 3;
  Ref<Light> light;

  void update() override;
};

// Jitters an interface element by up to 3 pixels every `waitTime` seconds.
class randomMove : public ComponentOf<randomMove> {
 public:
  float randX = 0, randY = 0;
  Ref<RectTransform> rectTransform, targetRect;
  float moveLerp = 0;
  float waitTime = 0.5f;
  RoutineHandle moveCor;

  void start() override;

 private:
  Routine movePass();
};

// Walks towards a target at a steady speed.
class FollowObje : public ComponentOf<FollowObje> {
 public:
  Ref<Transform> takipEdilecekObje;
  float hiz = 5;

  void update() override;
};

class wheelRot : public ComponentOf<wheelRot> {
 public:
  float rotFloat = 0;  // degrees per second about local y
  void update() override;
};

class carMove : public ComponentOf<carMove> {
 public:
  float moveFloat = 0;  // units per second along local forward
  void update() override;
};

// Turns a fixed angle per frame, so it spins faster at a higher frame rate.
class bladeTurn : public ComponentOf<bladeTurn> {
 public:
  float turnForce = 0;  // degrees per frame about local x
  void update() override;
};

class lightFollow : public ComponentOf<lightFollow> {
 public:
  Ref<Transform> target;
  void update() override;
};

}  // namespace pd
