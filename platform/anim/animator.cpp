/*
 * Runs one animator's state graph. Setters check name and type through writable and store every
 * value as a float in params_; tick then advances the current state's clip, fires its events and
 * tests transitions against those floats. The controller is a public field that may be swapped at
 * any time, so the setters, play and tick call ensureBound before using it. state_ is an index
 * into the bound controller's states, or -1 when nothing plays.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/anim/animation_module.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

namespace {
const char* typeName(AnimatorParameter::Type t) {
  switch (t) {
    case AnimatorParameter::Bool:
      return "bool";
    case AnimatorParameter::Int:
      return "integer";
    case AnimatorParameter::Float:
      return "float";
    case AnimatorParameter::Trigger:
      return "trigger";
  }
  return "?";
}
}  // namespace

// Spots a swapped controller by address and starts over on it. A null controller changes nothing
// here, so putting the same one back resumes where it was.
void Animator::ensureBound() {
  if (controller && boundTo_ != controller.get()) rebind();
}

void Animator::rebind() {
  params_.clear();
  state_ = -1;
  playback_ = {};
  boundTo_ = controller.get();
  if (!controller) return;
  for (const auto& p : controller->parameters) params_[p.name] = p.defaultValue;
  // Defaults are already filled in at this point, so these graphs can still be read; with state_
  // left at -1, tick has nothing to play.
  if (controller->recordOnly || controller->states.empty()) return;
  int entry = controller->entryState.empty() ? 0 : controller->stateIndex(controller->entryState);
  if (entry < 0) {
    log::warning("anim", "entry state '" + controller->entryState + "' missing on '" + gameObject().name + "'");
    // Index 0 exists, because an empty state list returned above.
    entry = 0;
  }
  enter(entry);
}

// Needs a valid index; callers rule out -1 first.
void Animator::enter(int state) {
  state_ = state;
  // Aliases the controller, which owns the state's clip.
  playback_.begin(ClipPtr(controller, &controller->states[static_cast<size_t>(state)].motion));
}

// Gate shared by the setters: true means params_ may be written. `what` only names the calling
// setter in the log.
bool Animator::writable(const std::string& name, AnimatorParameter::Type type, const char* what) {
  if (!gameObject().activeInHierarchy()) {
    log::debug("anim", std::string(what) + " '" + name + "' on inactive '" + gameObject().name + "' ignored");
    return false;
  }
  if (!controller) {
    log::debug("anim", "animator of '" + gameObject().name + "' has no controller; '" + name + "' ignored");
    return false;
  }
  // Must come before the write. Otherwise the next tick would rebind, clear params_ and lose the
  // new value.
  ensureBound();
  if (controller->recordOnly) return true;
  const AnimatorParameter* p = controller->parameter(name);
  if (!p) {
    log::warning("anim", "unknown animator parameter '" + name + "' on '" + gameObject().name + "'");
    return false;
  }
  if (p->type != type) {
    log::warning("anim", "parameter '" + name + "' is a " + typeName(p->type) + ", not a " + typeName(type));
    return false;
  }
  return true;
}

void Animator::setBool(const std::string& name, bool v) {
  if (writable(name, AnimatorParameter::Bool, "setBool")) params_[name] = v ? 1.0f : 0.0f;
}
void Animator::setInteger(const std::string& name, int v) {
  // Integers share the float store, so they are exact only up to 16777216 in magnitude.
  if (writable(name, AnimatorParameter::Int, "setInteger")) params_[name] = static_cast<float>(v);
}
void Animator::setFloat(const std::string& name, float v) {
  // A NaN would fail every comparison but NotEqual, and through a speed parameter it would spread
  // into the playback time.
  if (!std::isfinite(v)) {
    log::warning("anim", "non-finite value for '" + name + "' ignored");
    return;
  }
  if (writable(name, AnimatorParameter::Float, "setFloat")) params_[name] = v;
}
void Animator::setTrigger(const std::string& name) {
  // Held as 1 rather than counted, so setting it twice before a transition uses it still allows
  // one transition.
  if (writable(name, AnimatorParameter::Trigger, "setTrigger")) params_[name] = 1.0f;
}
void Animator::resetTrigger(const std::string& name) {
  if (writable(name, AnimatorParameter::Trigger, "resetTrigger")) params_[name] = 0.0f;
}

// Being const, this cannot bind, so before the first binding it falls back to the controller's
// authored default.
float Animator::value(const std::string& name) const {
  auto it = params_.find(name);
  if (it != params_.end()) return it->second;
  if (!controller) return 0;
  if (const AnimatorParameter* p = controller->parameter(name)) return p->defaultValue;
  if (!controller->recordOnly)
    log::warning("anim", "unknown animator parameter '" + name + "' on '" + gameObject().name + "'");
  return 0;
}

bool Animator::getBool(const std::string& name) const { return value(name) != 0; }
// Truncates toward zero: 2.9 reads as 2 and -2.9 as -2.
int Animator::getInteger(const std::string& name) const { return static_cast<int>(value(name)); }
float Animator::getFloat(const std::string& name) const { return value(name); }

AnimatorStateInfo Animator::currentState(int) const {
  AnimatorStateInfo info;
  // The binding check keeps state_, an index into the old controller, from being used on a newly
  // assigned one. Until they match, the result has an empty name and zero times.
  if (!controller || boundTo_ != controller.get() || state_ < 0) return info;
  const AnimatorState& s = controller->states[static_cast<size_t>(state_)];
  info.name = s.name;
  info.length = s.motion.length;
  info.normalizedTime = playback_.normalizedTime();
  return info;
}

void Animator::play(const std::string& stateName) {
  if (!controller) return;
  // Binding first matters: a later rebind would replace the requested state with the entry state.
  ensureBound();
  int i = controller->stateIndex(stateName);
  if (i < 0) {
    log::warning("anim", "no animator state '" + stateName + "' on '" + gameObject().name + "'");
    return;
  }
  enter(i);
}

// All conditions must hold, so an empty list passes at once and leaves only the exit time to
// decide. A parameter absent from params_ fails its condition, even for IfNot.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    auto it = params_.find(c.parameter);
    if (it == params_.end()) return false;
    float v = it->second;
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::If:
        ok = v != 0;
        break;
      case AnimatorCondition::IfNot:
        ok = v == 0;
        break;
      case AnimatorCondition::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorCondition::Less:
        ok = v < c.threshold;
        break;
      case AnimatorCondition::Equals:
        ok = v == c.threshold;
        break;
      case AnimatorCondition::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  if (t.exitTime && playback_.normalizedTime() < *t.exitTime) return false;
  return true;
}

void Animator::tick(float dt) {
  ensureBound();
  if (!controller || controller->recordOnly || state_ < 0) return;
  const AnimatorState& s = controller->states[static_cast<size_t>(state_)];
  // The factors multiply: with dt 0.1, animator speed 2, state speed 0.5 and a parameter of 3, the
  // clip advances by 0.3.
  float mult = s.speed * (s.speedParameter.empty() ? 1.0f : value(s.speedParameter));
  std::vector<AnimationEvent> fired;
  playback_.advance(dt * speed * mult, gameObject(), fired);
  // Event handlers may destroy or disable this animator or call play, so its life and state are
  // checked again below and the state name is read afresh.
  Ref<Animator> self(this);
  fireEvents(gameObject(), fired);
  if (!self || !isActiveAndEnabled() || state_ < 0) return;

  // One transition per update: any-state ones first, then the current state's.
  const std::string& current = controller->states[static_cast<size_t>(state_)].name;
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : controller->transitions) {
      bool fromAny = t.from.empty();
      // The first pass takes only any-state transitions, the second only those leaving the current
      // state.
      if (pass == 0 ? !fromAny : (fromAny || t.from != current)) continue;
      // Without this, an any-state transition whose bool stays true would restart its target on
      // every tick.
      if (fromAny && t.to == current && !t.canTransitionToSelf) continue;
      if (!conditionsHold(t)) continue;
      int target = controller->stateIndex(t.to);
      if (target < 0) {
        log::warning("anim", "transition to missing state '" + t.to + "'");
        continue;
      }
      // Clears only the triggers this transition names; other set triggers keep waiting.
      for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = controller->parameter(c.parameter);
        if (p && p->type == AnimatorParameter::Trigger) params_[c.parameter] = 0;
      }
      enter(target);
      // Leaves both loops, since `current` still names the state just left.
      return;
    }
}

void Animator::onEnable() {
  engine().module<AnimationModule>().track(*this);
  // A fresh activation starts over; toggling the component alone resumes.
  if (objectWentInactive_ || boundTo_ != controller.get() || !controller) rebind();
  objectWentInactive_ = false;
}

// Tells deactivation of the object or a parent from switching off the component alone; onEnable
// restarts after the first and resumes after the second. It relies on activeInHierarchy already
// being false when a deactivation gets here.
void Animator::onDisable() { objectWentInactive_ = !gameObject().activeInHierarchy(); }

}  // namespace pd
