// The doors and cages on the two side fences.
#include <string>

#include "core/match/game_control.h"
#include "minigames_first/catcher/chicken_catch_control.h"
#include "minigames_first/catcher/door_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/nav/navigation_world.h"
#include "platform/physics/collider.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/catcher/catcher_field.h"
#include "scenes/catcher/catcher_parts.h"
#include "scenes/catcher/catcher_tuning.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr float kCageWallHeight = 1.2f;  // m; a thrown chicken does not hop out
constexpr float kZoneHeight = 2.5f;      // m; the whole avatar passes through it
constexpr float kDoorAlpha = 40 / 255.0f;  // how a door shows while it does not blink
constexpr Color kCageColour{0.62f, 0.5f, 0.36f};
constexpr Color kFlagColour{0.95f, 0.85f, 0.3f};

// The cage's flag hops when a chicken comes in.
Animation* cageFlag(Engine& e, Transform& cage, float height) {
  GameObject* flag = e.createObject("CageFlag", &cage);
  // The clip's keys are full local positions, not offsets, so they are built from this rest point;
  // otherwise the flag would drop to the cage's floor when it plays. Over 1.2 m walls it rests at
  // 1.6 m and hops to 2.2 m.
  const Vec3 rest(0, height + 0.4f, 0);
  flag->transform().setLocalPosition(rest);
  addView(*flag, PrimitiveKind::Box, Vec3(0.5f, 0.3f, 0.05f), kFlagColour);
  auto* anim = flag->addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip hop{"cageGoal", 0.5f, WrapMode::Once};
  hop.curves().localPosition = {{0, rest}, {0.15f, rest + Vec3(0, 0.6f, 0)}, {0.5f, rest}};
  anim->addClip(std::move(hop));
  anim->defaultClip = "cageGoal";
  return anim;
}

}  // namespace

// Builds both pens with one loop, mirrored by `sign`: side 1 at negative x, side 2 at positive x.
// One catch control is shared by the two doors, and results are stored at index side - 1.
CatcherPens buildPens(Engine& e, Transform& root, GameControl& gc, const CatcherFieldLayout& l) {
  CatcherPens pens;
  auto* catchControl = e.createObject("chickenCatchControl", &root)->addComponent<chickenCatchControl>();
  catchControl->gameControl = &gc;
  pens.catchControl = catchControl;
  NavigationWorld& nav = e.module<NavigationWorld>();
  const float t = l.fenceThickness, h = l.fenceHeight;
  for (int side = 1; side <= 2; ++side) {
    const float sign = side == 1 ? -1.0f : 1.0f;
    const std::string n = std::to_string(side);
    // The middle of the fence's thickness, 8.2 m out by default, so the door lines up with the
    // fence pieces on either side of it.
    const float fenceX = sign * (l.halfWidth + t / 2);

    GameObject* door = taggedBox(e, root, "Door" + n, side == 1 ? "LeftWall" : "RightWall", Vec3(fenceX, h / 2, 0),
                                 Vec3(t, h, 2 * l.doorHalfWidth), false);
    Color c = sideColour(side);
    c.a = kDoorAlpha;
    addView(*door, PrimitiveKind::Box, Vec3(t, h, 2 * l.doorHalfWidth), c);
    pens.doors[static_cast<size_t>(side - 1)] = door;

    // Lies wholly inside the field, against the door: by default centred 7.25 m out and covering
    // 6.5 to 8 m. It is as wide as the door.
    GameObject* zone = taggedBox(e, root, "DoorZone" + n, "Door", Vec3(sign * (l.halfWidth - l.doorZoneDepth / 2), kZoneHeight / 2, 0),
                                 Vec3(l.doorZoneDepth, kZoneHeight, 2 * l.doorHalfWidth), true);
    auto* control = zone->addComponent<doorControl>();
    // The two zones differ in this number and their place, and it must match the side numbering
    // used for the pens.
    control->whatDoor = side;
    control->catchControl = catchControl;

    GameObject* front = e.createObject("DoorFront" + n, &root);
    // At ground level on the fence's inner face. The computer's brain takes the one at index 1 as
    // its door target.
    front->transform().setLocalPosition(Vec3(sign * l.halfWidth, 0, 0));
    pens.doorFronts[static_cast<size_t>(side - 1)] = &front->transform();

    // Behind the door: a walled cage whose floor the chickens walk once
    // thrown in. The field fence with the door is its inner side.
    const float cageX = sign * (l.halfWidth + t + l.cageDepth / 2);
    GameObject* cage = e.createObject("Cage" + n, &root);
    cage->transform().setLocalPosition(Vec3(cageX, 0, 0));
    Transform& ct = cage->transform();
    // Measured from the cage's own middle. By default the back wall is centred 1.7 m out and ends
    // at 1.9 m.
    const float outerX = sign * (l.cageDepth / 2 + t / 2);
    // The side walls are one thickness longer than the cage and shifted outwards by half of it, so
    // they run from the fence to the back wall's outer face. The back wall is wide enough to span
    // both, which leaves no gap at the corners.
    const Vec3 across(t, kCageWallHeight, 2 * l.cageHalfWidth + 2 * t), along(l.cageDepth + t, kCageWallHeight, t);
    struct Wall {
      const char* name;
      Vec3 centre, size;
    };
    for (const Wall& w : {Wall{"CageBack", Vec3(outerX, kCageWallHeight / 2, 0), across},
                          Wall{"CageSideA", Vec3(sign * t / 2, kCageWallHeight / 2, l.cageHalfWidth + t / 2), along},
                          Wall{"CageSideB", Vec3(sign * t / 2, kCageWallHeight / 2, -l.cageHalfWidth - t / 2), along}})
      addView(*taggedBox(e, ct, w.name, "Wall", w.centre, w.size, false), PrimitiveKind::Box, w.size, kCageColour);
    // Given in the field's coordinates, not the cage's, with half sizes. By default it covers 8.4
    // to 11.4 m, while the field's own box ends at 8, so the strip under the fence is not declared
    // walkable.
    nav.addWalkableBox(Vec3(cageX, -0.25f, 0), Vec3(l.cageDepth / 2, 0.25f, l.cageHalfWidth));
    pens.cages[static_cast<size_t>(side - 1)] = &ct;
    // The flag's animation goes to the slot of the side whose cage it stands on, so a catch there
    // can make the right flag hop.
    Animation* goal = cageFlag(e, ct, kCageWallHeight);
    (side == 1 ? catchControl->chickenGoalAnim1 : catchControl->chickenGoalAnim2) = goal;
  }
  catchControl->whatPoint = catcher_tuning::whatPoint;
  return pens;
}

}  // namespace pd
