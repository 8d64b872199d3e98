#pragma once
// A display figure: the party avatar's thirteen parts as a model without
// physics, for the rooms that show the players (the end room; later the
// menu room, the wardrobe and the boxing select). Like the avatar's, every
// part but the root has its costume anchor as its first child.
//
// The parts nest as the avatar's joints connect them, and each part object
// sits at its joint, so a clip that turns a part swings it about the joint
// and carries the parts beyond it along.
#include <array>
#include <string>

#include "core/avatar/body_parts.h"
#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class Transform;
class MeshRenderer;

struct DisplayFigureOptions {
  std::string name;
  int side = 1;               // 1 blue, 2 red (player 2 or the computer)
  Vec3 position{0};           // between the feet, local to `parent`
  float yawDegrees = 0;       // about up; 0 faces +z
  Transform* parent = nullptr;
  bool active = true;
};

struct DisplayFigure {
  GameObject* root = nullptr;
  std::array<GameObject*, body_part::Count> parts{};  // body-part order
  std::array<GameObject*, body_part::Count> anchors{};  // none on the root
  std::array<MeshRenderer*, body_part::Count> views{};
};

// The figure in its side colour, standing at rest.
DisplayFigure buildDisplayFigure(Engine& e, const DisplayFigureOptions& options);

// The path of a part below the figure's root, for clip curves:
// "Root/Body/UpperRightArm".
std::string displayPartPath(int part);

// A part's local position at rest: its joint, from its parent's joint (the
// root's from the point between the feet).
Vec3 displayRestPosition(int part);

}  // namespace pd
