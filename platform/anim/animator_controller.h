#pragma once
// A small authored state graph, shared by every animator that uses it.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->parameters = {{"jump", AnimatorParameter::Trigger}, {"speed", AnimatorParameter::Float, 1}};
//   c->states = {{"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}},
//                {"Jump", jumpClip}};
//   c->transitions = {{"Idle", "Jump", {{"jump"}}},
//                     {"Jump", "Idle", {}, /*exitTime*/ 1.0f}};
//
// A state plays its clip: the clip's length, wrap, curves and events are the
// state's. A clip with no curves is just a timed state with events.
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/clip.h"

namespace pd {

struct AnimatorParameter {
  enum Type { Bool, Int, Float, Trigger };
  AnimatorParameter(std::string n, Type t = Bool, float def = 0) : name(std::move(n)), type(t), defaultValue(def) {}
  std::string name;
  Type type = Bool;
  float defaultValue = 0;  // bools and ints read it as 0 / non-zero, truncated
};

struct AnimatorCondition {
  enum Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  AnimatorCondition(std::string p, Mode m = If, float th = 0) : parameter(std::move(p)), mode(m), threshold(th) {}
  std::string parameter;
  Mode mode = If;  // If suits bools and triggers
  float threshold = 0;
};

struct AnimatorTransition {
  AnimatorTransition(std::string f, std::string t, std::vector<AnimatorCondition> c = {},
                     std::optional<float> exit = std::nullopt, bool toSelf = false)
      : from(std::move(f)), to(std::move(t)), conditions(std::move(c)), exitTime(exit), canTransitionToSelf(toSelf) {}
  std::string from;  // "" = from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // Normalized time of `from` after which the transition may run.
  std::optional<float> exitTime;
  // From any state only: may it restart the state it is already in?
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  AnimatorState(std::string n, AnimationClip m = {}, float s = 1, std::string speedParam = {})
      : name(std::move(n)), motion(std::move(m)), speed(s), speedParameter(std::move(speedParam)) {}
  std::string name;
  AnimationClip motion;
  float speed = 1;
  std::string speedParameter;  // a float multiplying `speed`, when set
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string entryState;  // empty: the first state
  // Cosmetic graphs: any parameter name is taken and kept, nothing plays.
  bool recordOnly = false;

  const AnimatorParameter* parameter(const std::string& name) const {
    for (auto& p : parameters)
      if (p.name == name) return &p;
    return nullptr;
  }
  int stateIndex(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].name == name) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace pd
