#pragma once
// Advances every legacy player and animator in the animation phase, after
// the frame's scripts and tweens, so animated properties win that frame.
#include <vector>

#include "platform/core/module.h"
#include "platform/core/ref.h"

namespace pd {

class Engine;
class Animation;
class Animator;

class AnimationModule final : public EngineModule {
 public:
  explicit AnimationModule(Engine& e) : engine_(e) {}
  void track(Animation& a);
  void track(Animator& a);
  void onAnimation() override;

 private:
  template <class T>
  static void tickAll(std::vector<Ref<T>>& list, float dt);
  Engine& engine_;
  std::vector<Ref<Animation>> players_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace pd
