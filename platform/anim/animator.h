#pragma once
// Drives an authored state graph from named parameters.
// - A trigger stays set until a transition consumes it.
// - At most one transition runs per update (transitions from any state are
//   tried first, then the current state's, in authored order).
// - Unknown parameters are logged and ignored. Parameters set on an inactive
//   object are ignored (a debug line); activation restarts the graph at its
//   entry state with default parameters.
// - Time is scaled time x speed; clips write poses in the animation phase;
//   state events call methods by name on the object's components.
#include <map>
#include <memory>
#include <string>

#include "platform/anim/animator_controller.h"
#include "platform/anim/clip_playback.h"
#include "platform/core/component.h"

namespace pd {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  float length = 0;
  bool isName(const std::string& n) const { return name == n; }
};

class Animator final : public ComponentOf<Animator> {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;

  void setBool(const std::string& name, bool v);
  void setInteger(const std::string& name, int v);
  void setFloat(const std::string& name, float v);
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  bool getBool(const std::string& name) const;
  int getInteger(const std::string& name) const;
  float getFloat(const std::string& name) const;

  AnimatorStateInfo currentState(int layer = 0) const;
  // Jumps straight to a state, from its start.
  void play(const std::string& stateName);
  // Restarts at the entry state with default parameters.
  void rebind();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimationModule;
  void ensureBound();
  bool writable(const std::string& name, AnimatorParameter::Type type, const char* what);
  float value(const std::string& name) const;
  bool conditionsHold(const AnimatorTransition& t) const;
  void enter(int state);
  void tick(float dt);
  std::map<std::string, float> params_;
  int state_ = -1;
  ClipPlayback playback_;
  const AnimatorController* boundTo_ = nullptr;
  bool objectWentInactive_ = false;
};

}  // namespace pd
