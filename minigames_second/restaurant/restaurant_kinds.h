#pragma once
// Order kinds of the restaurant and the small helpers its pieces share.
#include <algorithm>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/ref.h"

namespace pd::restaurant {

// 0 none, then fanta, coke, burger: index kind - 1 selects from per-kind arrays.
enum Kind : int { None = 0, Fanta = 1, Coke = 2, Burger = 3 };

inline bool isKind(int k) { return k >= Fanta && k <= Burger; }

// Plays a scene sound when effects are on.
void playSound(const Ref<AudioSource>& s);
void pauseSound(const Ref<AudioSource>& s);

template <class T>
bool listed(const std::vector<Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; });
}

// Appends unless listed; true when it was added.
template <class T>
bool addOnce(std::vector<Ref<T>>& list, T* item) {
  if (!item || listed(list, item)) return false;
  list.emplace_back(item);
  return true;
}

// Removes every entry of `item`; true when one was there.
template <class T>
bool removeAll(std::vector<Ref<T>>& list, const T* item) {
  return std::erase_if(list, [item](const Ref<T>& r) { return r.get() == item; }) > 0;
}

}  // namespace pd::restaurant
