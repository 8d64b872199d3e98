/*
 * Gives the menu components null-tolerant steps on scene references. The list helpers go through
 * show one entry at a time, so an empty entry does not stop the rest.
 */
#include "frontend/menu/menu_refs.h"

#include "platform/anim/animator.h"
#include "platform/diag/log.h"

namespace pd::menu {

void show(const Ref<GameObject>& obj, bool on) {
  if (GameObject* g = obj.get())
    g->setActive(on);
  else
    log::debug("menu", "an object the scene did not give is left alone");
}

void showAll(const std::vector<Ref<GameObject>>& list, bool on) {
  for (const Ref<GameObject>& obj : list) show(obj, on);
}

// The count must not be negative: the cast to size_t would make it huge and the whole list would
// be set.
void showFirst(const std::vector<Ref<GameObject>>& list, int count, bool on) {
  for (size_t k = 0; k < list.size() && k < static_cast<size_t>(count); ++k) show(list[k], on);
}

// Only an index out of range is logged. An empty reference within the list comes back as null, so
// callers test the result.
GameObject* entry(const std::vector<Ref<GameObject>>& list, int index, const char* listName) {
  if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)].get();
  log::debug("menu", std::string(listName) + " has no entry " + std::to_string(index));
  return nullptr;
}

void setBool(const Ref<GameObject>& obj, const char* name, bool value) {
  Animator* a = obj ? obj->getComponent<Animator>() : nullptr;
  if (a)
    a->setBool(name, value);
  else
    log::debug("menu", std::string("no animator for '") + name + "'");
}

// The table entry owns the moved callback. An argument of another type runs nothing.
void addIntMethod(MethodTable& m, const std::string& name, std::function<void(int)> fn) {
  m.addWithArg(name, [name, fn = std::move(fn)](const MethodArg& a) {
    if (const int* v = std::get_if<int>(&a))
      fn(*v);
    else
      log::warning("menu", "'" + name + "' was bound without a whole number; ignored");
  });
}

}  // namespace pd::menu
