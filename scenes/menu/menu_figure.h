#pragma once
// A standing display figure for the menu room: the party avatar's shape
// without its physics, in its side's colours, with a pose that greets and
// looks at the time. Its skin (head and hands) is the body the wardrobe
// tints; its clothes keep the side colour.
#include <string>

#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class Transform;
class SkinnedMeshRenderer;

struct MenuFigureOptions {
  std::string name;
  int side = 1;          // 1 blue, 2 red
  Vec3 position{0};      // between the feet, on the floor
  float yawDegrees = 0;  // 0 faces +z
  Transform* parent = nullptr;
};

struct MenuFigure {
  GameObject* root;           // the character: turned by drags, carries its animator
  GameObject* pose;           // animator with "timeLook" and "hello"
  SkinnedMeshRenderer* skin;  // the body the wardrobe tints
};

MenuFigure buildMenuFigure(Engine& e, const MenuFigureOptions& options);

}  // namespace pd
