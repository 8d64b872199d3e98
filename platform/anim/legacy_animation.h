#pragma once
// The legacy clip player: named clips, one playing at a time.
// Time is scaled time x speed; poses are written in the animation phase,
// over any script writes of that frame.
#include <string>
#include <vector>

#include "platform/anim/clip_playback.h"
#include "platform/core/component.h"

namespace pd {

class Animation final : public ComponentOf<Animation> {
 public:
  std::string defaultClip;  // empty: the first clip
  bool playAutomatically = true;  // the default clip plays on each activation
  float speed = 1;

  void addClip(AnimationClip clip);
  ClipPtr getClip(const std::string& name) const;
  const std::vector<ClipPtr>& clips() const { return clips_; }

  // Plays the default clip.
  bool play();
  // Stops the other clips. A clip already playing carries on (no rewind); a
  // stopped one starts at 0. Unknown names return false with a diagnostic.
  bool play(const std::string& name);
  // Keeps the current pose.
  void stop();
  void stop(const std::string& name);
  bool isPlaying() const { return state_.playing; }
  bool isPlaying(const std::string& name) const;
  // The clip playing or last played, and its time.
  std::string currentClip() const { return state_.clip ? state_.clip->name : std::string(); }
  float time() const { return static_cast<float>(state_.time); }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimationModule;
  void tick(float dt);
  std::vector<ClipPtr> clips_;
  ClipPlayback state_;
};

}  // namespace pd
