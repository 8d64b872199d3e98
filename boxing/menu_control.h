#pragma once
// The boxing menu's controller. Only what the fighters and the air-jump puff
// call exists yet: the menu's demo fight and character select are built
// with the boxing menu.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class MenuControlBoxing : public ComponentOf<MenuControlBoxing> {
 public:
  std::vector<Ref<GameObject>> airJumpParts;

  // A demo fighter landed at `pos` (the menu's side checks).
  void checkSide1(const Vec3& pos);
  void checkSide2(const Vec3& pos);
  // Takes a spent jump puff back: appended to `airJumpParts` and switched off.
  void AddJumpPart(GameObject* obj);
};

}  // namespace pd
