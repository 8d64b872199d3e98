#include "boxing/menu_control.h"

#include "platform/core/game_object.h"

namespace pd {

void MenuControlBoxing::checkSide1(const Vec3&) {}
void MenuControlBoxing::checkSide2(const Vec3&) {}

void MenuControlBoxing::AddJumpPart(GameObject* obj) {
  if (!obj) return;
  airJumpParts.emplace_back(obj);
  obj->setActive(false);
}

}  // namespace pd
