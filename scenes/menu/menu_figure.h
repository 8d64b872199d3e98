#pragma once
// A menu character: a display figure of the party avatar in its side's
// colour, with a pose that greets and looks at the time, the pieces its
// looks put on it (costume parts and hats, all off), and a box for the drag
// that turns it. The wardrobe dresses it through its hidden body mesh.
#include <string>

#include "platform/math/vec.h"
#include "scenes/avatar/display_figure.h"
#include "scenes/avatar/look_pieces.h"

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
  GameObject* root = nullptr;  // the character: turned by drags, carries its animator
  GameObject* pose = nullptr;  // animator with "timeLook" and "hello"
  SkinnedMeshRenderer* skin = nullptr;  // the hidden body the wardrobe dresses and tints
  DisplayFigure figure;
  LookPieces pieces;
  GameObject* sparkle = nullptr;  // over the character while browsing costumes; off
};

MenuFigure buildMenuFigure(Engine& e, const MenuFigureOptions& options);

// The costume anchors of a display figure, head first.
std::array<GameObject*, body_part::AnchorCount> costumeAnchors(const DisplayFigure& f);

}  // namespace pd
