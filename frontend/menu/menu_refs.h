#pragma once
// Small steps the menu components take on scene references: show or hide an
// object, set an animator bool on it, read a button's whole-number argument.
// A reference the scene left empty is skipped with a debug line.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/methods.h"

namespace pd::menu {

void show(const Ref<GameObject>& obj, bool on);
void showAll(const std::vector<Ref<GameObject>>& list, bool on);
// The first `count` entries, or as many as the scene gave.
void showFirst(const std::vector<Ref<GameObject>>& list, int count, bool on);
// Entry `index` of a scene list, or none (logged) when the list is shorter.
GameObject* entry(const std::vector<Ref<GameObject>>& list, int index, const char* listName);
// The animator on `obj` gets `value` for the bool `name`.
void setBool(const Ref<GameObject>& obj, const char* name, bool value);
// A button method taking the whole number the scene bound to it.
void addIntMethod(MethodTable& m, const std::string& name, std::function<void(int)> fn);

// The buttons both main-menu controllers answer: the wardrobes and the
// two-player switch.
template <class Dresser>
void addDressMethods(MethodTable& m, Dresser& d) {
  m.add("twoplayermodeOn", [&d] { d.twoplayermodeOn(); });
  m.add("twoplayermodeOff", [&d] { d.twoplayermodeOff(); });
  m.add("SelectPlayer1Dress", [&d] { d.SelectPlayer1Dress(); });
  m.add("SelectPlayer2Dress", [&d] { d.SelectPlayer2Dress(); });
  m.add("SelectPlayerDressBack", [&d] { d.SelectPlayerDressBack(); });
}

}  // namespace pd::menu
