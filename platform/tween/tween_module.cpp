/*
 * Holds every added tween core in one list and steps the active ones each pass. Kill, replacement
 * and loss of the target only clear a core's active flag, or let it finish; the entry stays listed
 * until the sweep at the end of onTweens. Code that walks the list must therefore test the flag
 * itself. The handle returned by add refers to the same core as the list.
 */
#include "platform/tween/tween_module.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

namespace {
// A wanted name matches itself and its dotted parts: "position" takes in "position.y" but not
// "positions", because a dot must follow the prefix. Wanting "position.y" does not match
// "position".
bool propertyMatches(const std::string& have, const std::string& want) {
  return have == want || (have.size() > want.size() && have.compare(0, want.size(), want) == 0 &&
                          have[want.size()] == '.');
}
}  // namespace

TweenHandle TweenModule::add(std::shared_ptr<detail::TweenCore> core) {
  // Comes before the apply test, since tween::to passes a core without apply when its target is
  // gone, and that should not be reported as a missing value.
  if (core && core->targetGone()) {
    log::debug("tween", "tween on a missing or destroyed target was ignored");
    return {};
  }
  if (!core || !core->apply) {
    log::warning("tween", "a tween without a value was ignored");
    return {};
  }
  core->seq = nextSeq_++;
  tweens_.push_back(core);
  return TweenHandle(core);
}

void TweenModule::onTweens() {
  const TimeState& time = engine_.time();
  // Tweens made during this pass (completions chaining on) start next frame.
  size_t n = tweens_.size();
  // Indexing is needed because a step may add tweens and reallocate the vector, which would
  // invalidate iterators.
  for (size_t i = 0; i < n; ++i) {
    auto core = tweens_[i];
    if (!core->active) continue;
    if (core->targetGone()) {
      core->active = false;
      continue;
    }
    core->step(core->unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  // remove_if keeps the survivors in order, which the rule that the newest tween writes last
  // depends on.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& c) { return !c->active; }),
                tweens_.end());
}

template <class Pred>
int TweenModule::stopWhere(Pred pred, bool complete) {
  // Copy: a completion may start or kill tweens.
  auto snapshot = tweens_;
  int count = 0;
  for (auto& core : snapshot) {
    // The flag is read at each core's turn, so one ended by an earlier completion is neither
    // stopped twice nor counted.
    if (!core->active || !pred(*core)) continue;
    ++count;
    if (complete && !core->targetGone())
      core->finish();
    else
      core->active = false;
  }
  return count;
}

int TweenModule::kill(const Object* target, bool complete) {
  // Target-less tweens carry a null key, so a null target would otherwise match all of them.
  if (!target) return 0;
  return stopWhere([&](const detail::TweenCore& c) { return c.targetKey == target; }, complete);
}

int TweenModule::kill(const Object* target, const std::string& property, bool complete) {
  if (!target) return 0;
  return stopWhere(
      [&](const detail::TweenCore& c) { return c.targetKey == target && propertyMatches(c.property, property); },
      complete);
}

// The property must be equal here, unlike in kill: replacing a "position" tween leaves
// "position.y" running. The others end without completion.
TweenHandle TweenModule::replace(TweenHandle h) {
  auto keep = h.live();
  if (!keep || !keep->targetKey) return h;
  for (auto& c : tweens_)
    if (c != keep && c->active && c->targetKey == keep->targetKey && c->property == keep->property)
      c->active = false;
  return h;
}

// Also leaves out tweens whose target is gone but which no pass has marked yet.
size_t TweenModule::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](const auto& c) { return c->active && !c->targetGone(); }));
}

}  // namespace pd
