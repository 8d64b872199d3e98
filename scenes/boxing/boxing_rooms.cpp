/*
 * Builds two independent trees of scenery, each with its controller on the root. The rooms are all
 * made up front and switched off, then listed in roomControlBoxing. The cars are three
 * switched-off templates, given to carControlBoxing with two spawn poses and an interval. Nothing
 * here shows a room or sends a car; that is left to the controllers.
 */
#include "scenes/boxing/boxing_rooms.h"

#include <array>
#include <string>

#include "boxing/car_control.h"
#include "boxing/room_control.h"
#include "core/helpers/decor_motion.h"
#include "platform/core/engine.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

// Each room is a back wall with a floor strip and a few props in its own
// colours, far enough behind the ring to frame the boxers.
struct RoomLook {
  const char* name;
  Color wall, floor, prop;
};
// Muted colours: no room may read as either side's blue or red.
constexpr std::array<RoomLook, 6> kRooms = {{
    {"Gym", {0.62f, 0.62f, 0.58f}, {0.45f, 0.38f, 0.3f}, {0.9f, 0.8f, 0.25f}},
    {"Arena", {0.22f, 0.22f, 0.26f}, {0.25f, 0.25f, 0.25f}, {0.95f, 0.85f, 0.3f}},
    {"Beach", {0.7f, 0.78f, 0.8f}, {0.9f, 0.85f, 0.65f}, {0.3f, 0.65f, 0.3f}},
    {"Street", {0.55f, 0.52f, 0.5f}, {0.3f, 0.3f, 0.32f}, {0.6f, 0.6f, 0.2f}},
    {"Temple", {0.6f, 0.5f, 0.42f}, {0.5f, 0.42f, 0.32f}, {0.95f, 0.9f, 0.7f}},
    {"Garden", {0.45f, 0.6f, 0.4f}, {0.35f, 0.5f, 0.3f}, {0.85f, 0.75f, 0.55f}},
}};
constexpr float kWallZ = 9;       // m behind the ring's centre line
constexpr float kWallWidth = 30;  // m
constexpr float kWallHeight = 12;
constexpr float kRoadZ = 6.5f;  // where the cars pass
// At this speed the 28 m from one road end to the other take 5.6 s, longer than the kCarEvery
// interval.
constexpr float kCarSpeed = 5;  // m/s
constexpr float kCarEvery = 3;  // s
constexpr float kRoadEnd = 14;  // m either side of the middle

GameObject* room(Engine& e, Transform& parent, const RoomLook& r, int index) {
  GameObject* g = e.createObject(std::string("Room") + r.name, &parent);
  GameObject* wall = e.createObject("Wall", &g->transform());
  // The centre at y = 5 puts the wall's foot at -1, below the floor strip, and its top at 11.
  wall->transform().setLocalPosition(Vec3(0, kWallHeight / 2 - 1, kWallZ));
  addView(*wall, PrimitiveKind::Box, Vec3(kWallWidth, kWallHeight, 0.2f), r.wall);
  GameObject* floor = e.createObject("Floor", &g->transform());
  // Centre 5.5 and depth 7 make the strip run from z = 2, where the default ring floor ends, back
  // to the wall at 9. Its top is at y = -0.5, the height the cars spawn at.
  floor->transform().setLocalPosition(Vec3(0, -0.55f, (kWallZ + 2) / 2));
  addView(*floor, PrimitiveKind::Box, Vec3(kWallWidth, 0.1f, kWallZ - 2), r.floor);
  // Props differ from room to room in number and place.
  for (int i = 0; i <= index % 3 + 1; ++i) {
    GameObject* prop = e.createObject("Prop" + std::to_string(i), &g->transform());
    // The loop's bound is inclusive, so index % 3 + 1 counts the gaps and there is one prop more.
    // Index 1 gives x = -9, 0, 9; index 2 gives -9, -3, 3, 9. The divisor is at least 1.
    const float x = -9.0f + 18.0f * static_cast<float>(i) / static_cast<float>(index % 3 + 1);
    prop->transform().setLocalPosition(Vec3(x, 1.5f, kWallZ - 0.6f));
    addView(*prop, index % 2 ? PrimitiveKind::Cylinder : PrimitiveKind::Box, Vec3(1.2f, 3, 1.2f), r.prop);
  }
  g->setActive(false);
  return g;
}

// The origin is at road level and the long side lies along z, so a spawn pose needs only a ground
// point and a yaw. The cabin's underside (0.8) sinks slightly into the body's top (0.9), leaving
// no gap.
GameObject* car(Engine& e, Transform& parent, const char* name, Color body) {
  GameObject* g = e.createObject(name, &parent);
  GameObject* shell = e.createObject("Body", &g->transform());
  shell->transform().setLocalPosition(Vec3(0, 0.5f, 0));
  addView(*shell, PrimitiveKind::Box, Vec3(1.6f, 0.8f, 3.6f), body);
  GameObject* top = e.createObject("Cabin", &g->transform());
  top->transform().setLocalPosition(Vec3(0, 1.1f, -0.2f));
  addView(*top, PrimitiveKind::Box, Vec3(1.4f, 0.6f, 1.8f), Color(0.7f, 0.85f, 0.95f));
  g->addComponent<carMove>()->moveFloat = kCarSpeed;
  g->setActive(false);
  return g;
}

}  // namespace

roomControlBoxing* buildFightRooms(Engine& e) {
  GameObject* root = e.createObject("FightRooms");
  auto* control = root->addComponent<roomControlBoxing>();
  for (size_t i = 0; i < kRooms.size(); ++i) {
    control->rooms.emplace_back(room(e, root->transform(), kRooms[i], static_cast<int>(i)));
    // Each entry is the index of the room just added to rooms, so the two lists must be filled
    // together.
    control->roomsint.push_back(static_cast<int>(i));
  }
  return control;
}

carControlBoxing* buildBackgroundCars(Engine& e) {
  GameObject* root = e.createObject("BackgroundCars");
  auto* control = root->addComponent<carControlBoxing>();
  GameObject* templates = e.createObject("CarTemplates", &root->transform());
  control->cars = {car(e, templates->transform(), "CarWhite", Color(0.9f, 0.9f, 0.88f)),
                   car(e, templates->transform(), "CarYellow", Color(0.95f, 0.8f, 0.15f)),
                   car(e, templates->transform(), "CarGreen", Color(0.2f, 0.6f, 0.3f))};
  for (int s : {-1, 1}) {
    GameObject* place = e.createObject(s < 0 ? "SpawnLeft" : "SpawnRight", &root->transform());
    // The two directions use separate lines, z = 6.5 from the left and 7.7 from the right.
    place->transform().setPosition(Vec3(s * kRoadEnd, -0.5f, kRoadZ + (s < 0 ? 0 : 1.2f)));
    // A yaw of 90 turns the car's z axis to +x, so cars from either end head for the middle.
    place->transform().setRotation(angleAxis(s < 0 ? 90.0f : -90.0f, vec3::up));
    control->spawnPoses.emplace_back(&place->transform());
  }
  control->spawnTime = kCarEvery;
  return control;
}

}  // namespace pd
