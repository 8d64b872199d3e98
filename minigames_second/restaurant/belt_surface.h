#pragma once
// The belts' scrolling surfaces and the order markers kept upright.
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class Renderer;

class texture_offset1 : public ComponentOf<texture_offset1> {
 public:
  bool run = true;
  float OffsetX = 0, OffsetY = 0;
  float ScrollY = 0.5f;
  float textureTargetVel = 0.5f, textureTargetUpVel = 1, textureTargetDownVel = 0.25f;
  Ref<Renderer> surface;  // defaults to the object's own renderer

  void speedUpBant() { ScrollY = textureTargetUpVel; }
  void speedDownBant() { ScrollY = textureTargetDownVel; }
  void speedResetBant() { ScrollY = textureTargetVel; }
  void waitRun() { run = true; }
  void update() override;
};

// Holds an order marker at the rotation it started with until the round is
// over, then switches it off.
class orderRot : public ComponentOf<orderRot> {
 public:
  Ref<Transform> orderBaseRot;
  Quat baseRot{1, 0, 0, 0};
  void start() override;
  void update() override;
};

}  // namespace pd
