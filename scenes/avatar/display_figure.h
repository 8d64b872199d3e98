#pragma once
// A display figure: the party avatar's thirteen parts as a model without
// physics, for the rooms that show the players (the end room, the menu room
// and its wardrobes; later the boxing select). Like the avatar's, every part
// but the root has its costume anchor as its first child, and its body mesh
// stays hidden: the looks and tints put on it show on the part views.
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
class SkinnedMeshRenderer;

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
  SkinnedMeshRenderer* body = nullptr;  // hidden; its material is the look, its colour the tint
};

// The figure in its side colour, standing at rest.
DisplayFigure buildDisplayFigure(Engine& e, const DisplayFigureOptions& options);

// The path of a part below the figure's root, for clip curves:
// "Root/Body/UpperRightArm".
std::string displayPartPath(int part);

// A part's local position at rest: its joint, from its parent's joint (the
// root's from the point between the feet).
Vec3 displayRestPosition(int part);

// An animator on the figure's root with the bools "timeLook" (the head looks
// left and right) and "hello" (the right arm waves). With `restWhenIdle` the
// idle state holds head and arm at rest; without it the idle state writes
// nothing, so the figure's other clips keep the pose.
void addGreetingPoses(DisplayFigure& figure, bool restWhenIdle);

}  // namespace pd
