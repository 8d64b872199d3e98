/*
 * Steps one clip through time for whoever owns the playback: begin() arms it, each advance() moves
 * the clock, writes the pose and gathers the events passed, and the caller then hands these to
 * fireEvents().
 */
#include "platform/anim/clip_playback.h"

#include "platform/core/game_object.h"

namespace pd {

void ClipPlayback::begin(ClipPtr c) {
  clip = std::move(c);
  time = 0;
  playing = clip != nullptr;
  justStarted = playing;
}

void ClipPlayback::advance(float dt, GameObject& root, std::vector<AnimationEvent>& fired) {
  if (!playing || !clip) return;
  // A start of -1 lets the first step take in events at 0; later steps go on from the previous
  // time.
  double from = justStarted ? -1.0 : time;
  justStarted = false;
  time += dt;
  if (time < 0) time = 0;
  clip->sample(clip->wrapTime(time), root.transform());
  clip->eventsBetween(from, time, fired);
  if (clip->wrap == WrapMode::Once && time >= clip->length) playing = false;
}

float ClipPlayback::normalizedTime() const {
  if (!clip || clip->length <= 0) return 1;
  return static_cast<float>(time / clip->length);
}

void fireEvents(GameObject& obj, const std::vector<AnimationEvent>& events) {
  Ref<GameObject> keep(&obj);
  for (const AnimationEvent& e : events) {
    if (!keep || obj.pendingDestroy() || !obj.activeInHierarchy()) return;
    sendMessage(&obj, e.method, e.arg, true);
  }
}

}  // namespace pd
