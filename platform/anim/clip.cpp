/*
 * Maps running time onto a clip, writes its curve values to a transform tree and collects the
 * events passed between two moments. sample uses its time as given, without wrapping, while
 * eventsBetween needs the unwrapped running time to tell one cycle from the next.
 */
#include "platform/anim/clip.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/core/transform.h"
#include "platform/math/mathf.h"

namespace pd {

namespace {

// Needs at least one key, sorted by time. Outside the keyed range the end values hold; with keys
// at 0 and 2, t = 0.5 mixes them at u = 0.25.
template <class Key, class Mix>
std::decay_t<decltype(Key::value)> evaluate(const std::vector<Key>& keys, float t, Mix mix) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The two tests above guarantee a key after t and one before it, so `hi - 1` is valid.
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  float u = span > 0 ? (t - lo->time) / span : 1.0f;
  return mix(lo->value, hi->value, u);
}

// Loops run long clips of tiny length at most this many times per update.
constexpr int64_t kMaxLoopsPerUpdate = 1000;

}  // namespace

// The reference lasts only until a new path is added, as push_back may move the tracks.
TransformCurves& AnimationClip::curves(const std::string& path) {
  for (auto& t : tracks)
    if (t.path == path) return t;
  tracks.push_back(TransformCurves{path, {}, {}, {}});
  return tracks.back();
}

float AnimationClip::wrapTime(double t) const {
  if (length <= 0) return 0;
  float ft = static_cast<float>(t);
  switch (wrap) {
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return mathf::clamp(ft, 0.0f, length);
    case WrapMode::Loop:
      // Worked in double to keep precision after long play. With length 2, t = 5 gives 1, and t =
      // 4 gives 0 rather than 2.
      return static_cast<float>(t - std::floor(t / length) * length);
    case WrapMode::PingPong:
      return mathf::pingPong(ft, length);
  }
  return 0;
}

void AnimationClip::sample(float t, Transform& root) const {
  for (const TransformCurves& c : tracks) {
    Transform* target = c.path.empty() ? &root : root.find(c.path);
    if (!target) continue;
    if (!c.localPosition.empty())
      target->setLocalPosition(evaluate(c.localPosition, t, [](const Vec3& a, const Vec3& b, float u) {
        return lerpUnclamped(a, b, u);
      }));
    if (!c.localRotation.empty())
      target->setLocalRotation(
          evaluate(c.localRotation, t, [](const Quat& a, const Quat& b, float u) { return slerp(a, b, u); }));
    if (!c.localScale.empty())
      target->setLocalScale(evaluate(c.localScale, t, [](const Vec3& a, const Vec3& b, float u) {
        return lerpUnclamped(a, b, u);
      }));
  }
}

// The window excludes `from` and includes `to`, so back-to-back calls neither repeat nor skip an
// event. One at time 0 therefore needs a negative `from` to fire on the first pass.
void AnimationClip::eventsBetween(double from, double to, std::vector<AnimationEvent>& out) const {
  if (events.empty() || to < from) return;
  bool once = wrap == WrapMode::Once || wrap == WrapMode::ClampForever;
  if (once || length <= 0) {
    // One pass: events fire when the clamped time reaches them.
    double end = length <= 0 ? 0.0 : std::min(to, static_cast<double>(length));
    std::vector<const AnimationEvent*> hit;
    for (const auto& e : events)
      if (e.time >= 0 && e.time <= std::max(length, 0.0f) && e.time > from && e.time <= end) hit.push_back(&e);
    std::stable_sort(hit.begin(), hit.end(), [](auto* a, auto* b) { return a->time < b->time; });
    for (auto* e : hit) out.push_back(*e);
    return;
  }
  double L = length;
  // Cycles count from 0, so a negative `from` must not yield cycle -1.
  int64_t first = std::max<int64_t>(0, static_cast<int64_t>(std::floor(from / L)));
  int64_t last = static_cast<int64_t>(std::floor(to / L));
  last = std::min(last, first + kMaxLoopsPerUpdate);
  std::vector<std::pair<double, const AnimationEvent*>> hit;
  for (int64_t k = first; k <= last; ++k) {
    // Odd ping-pong cycles run in reverse: with length 2, an event at 0.5 falls at 0.5, 3.5 and
    // 4.5.
    bool backwards = wrap == WrapMode::PingPong && k % 2 == 1;
    for (const auto& e : events) {
      if (e.time < 0 || e.time > length) continue;
      double at = static_cast<double>(k) * L + (backwards ? L - e.time : e.time);
      if (at > from && at <= to) hit.emplace_back(at, &e);
    }
  }
  // Hits were gathered in authored order within each cycle; the stable sort puts them in time
  // order and keeps authored order for ties.
  std::stable_sort(hit.begin(), hit.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [at, e] : hit) out.push_back(*e);
}

}  // namespace pd
