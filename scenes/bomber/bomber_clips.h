#pragma once
// The bomber's grow and shrink clips: the bomb's and the guns' pickups, the
// freeze ice.
#include "platform/anim/clip.h"

namespace pd::bomber_clips {

inline AnimationClip scale(const char* name, float from, float to, float length) {
  AnimationClip clip{name, length, WrapMode::Once};
  clip.curves().localScale = {{0, Vec3(from)}, {length, Vec3(to)}};
  return clip;
}

}  // namespace pd::bomber_clips
