/*
 * Keeps lists of references to legacy players and animators and advances them in each animation
 * phase, players first. Nothing is removed on disable: a tick skips inactive entries and purges
 * dead references before it starts.
 */
#include "platform/anim/animation_module.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"

namespace pd {

namespace {
template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
  if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == &item; }))
    list.emplace_back(&item);
}
}  // namespace

template <class T>
void AnimationModule::tickAll(std::vector<Ref<T>>& list, float dt) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
  // Index loop: an event may start another player, which joins at the end.
  size_t n = list.size();
  // The count is taken beforehand, so a player added by an event gets its first tick next frame.
  for (size_t i = 0; i < n; ++i) {
    T* t = list[i].get();
    if (t && !t->pendingDestroy() && t->isActiveAndEnabled()) t->tick(dt);
  }
}

void AnimationModule::track(Animation& a) { addOnce(players_, a); }
void AnimationModule::track(Animator& a) { addOnce(animators_, a); }

void AnimationModule::onAnimation() {
  float dt = engine_.time().deltaTime;
  tickAll(players_, dt);
  tickAll(animators_, dt);
}

}  // namespace pd
