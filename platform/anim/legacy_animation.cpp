/*
 * Plays one named clip at a time on an object. play() looks the clip up, starts the playback state
 * and registers with the AnimationModule; tick() then advances that state and sends the events it
 * passed.
 */
#include "platform/anim/legacy_animation.h"

#include "platform/anim/animation_module.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

void Animation::addClip(AnimationClip clip) {
  for (auto& c : clips_)
    if (c->name == clip.name) {
      // Replacing in place keeps the clip's position, which matters when the first clip is the
      // default. A playback under way holds its own pointer and finishes the old clip.
      c = std::make_shared<const AnimationClip>(std::move(clip));
      return;
    }
  clips_.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
}

ClipPtr Animation::getClip(const std::string& name) const {
  for (auto& c : clips_)
    if (c->name == name) return c;
  return nullptr;
}

bool Animation::play() {
  if (!defaultClip.empty()) return play(defaultClip);
  if (clips_.empty()) {
    log::debug("anim", "'" + gameObject().name + "' has no clip to play");
    return false;
  }
  return play(clips_.front()->name);
}

bool Animation::play(const std::string& name) {
  ClipPtr clip = getClip(name);
  if (!clip) {
    log::warning("anim", "no clip '" + name + "' on '" + gameObject().name + "'");
    return false;
  }
  // Pointers are compared, not names, so a clip replaced by addClip() starts from 0 here.
  if (state_.playing && state_.clip == clip) return true;
  state_.begin(clip);
  engine().module<AnimationModule>().track(*this);
  return true;
}

void Animation::stop() { state_.playing = false; }

void Animation::stop(const std::string& name) {
  if (state_.clip && state_.clip->name == name) state_.playing = false;
}

bool Animation::isPlaying(const std::string& name) const {
  return state_.playing && state_.clip && state_.clip->name == name;
}

void Animation::onEnable() {
  engine().module<AnimationModule>().track(*this);
  if (playAutomatically && !clips_.empty()) play();
}

void Animation::onDisable() { stop(); }

void Animation::tick(float dt) {
  if (!state_.playing) return;
  std::vector<AnimationEvent> fired;
  state_.advance(dt * speed, gameObject(), fired);
  // Events go out after advance() has finished, so a handler may call play() or stop() without
  // disturbing the step.
  fireEvents(gameObject(), fired);
}

}  // namespace pd
