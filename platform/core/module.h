#pragma once
// Engine modules (physics, tweens, navigation, animation, ...) hook into the
// frame at fixed phases.
namespace pd {

class Engine;

class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void onInputSnapshot() {}
  virtual void onPhysicsStep(float /*dt*/) {}
  virtual void onTweens() {}
  virtual void onNavigation() {}
  virtual void onAnimation() {}
  virtual void onVisibility() {}
  virtual void onRender() {}
  virtual void onEndOfFrame() {}
  // Before the objects of the outgoing scene are destroyed.
  virtual void onSceneUnloading() {}
  virtual void onSceneLoaded() {}
};

}  // namespace pd
