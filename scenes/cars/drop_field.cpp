/*
 * Builds the pier game under one inactive root: a deck on posts, strips along its edges, the
 * shared cars and the water below. The cars come before the target mark and the water, since both
 * keep pointers into them. The root, the drivers' hubs and the computer's steering are stored in
 * the match controller, which is how the rest of the match reaches this field.
 */
#include "scenes/cars/drop_field.h"

#include <string>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/cars/car_boom_water_deep.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/drop_target_mark.h"
#include "minigames_first/cars/soccer_bot_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/cars/splash_spot.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr Color kDeck{0.62f, 0.45f, 0.28f};
constexpr Color kPlank{0.52f, 0.37f, 0.22f};
constexpr Color kPost{0.4f, 0.3f, 0.2f};
constexpr Color kWater{0.15f, 0.4f, 0.7f, 0.92f};
constexpr float kTargetKeepOff = 2;  // metres
// Metres per second: slower than on the pitch, or no one could get round it.
constexpr float kHunterSpeed = 6;
constexpr Color kSplash{0.8f, 0.9f, 1};
constexpr float kEdgeZone = 0.8f;  // metres beyond the edge the wood cracks in
constexpr float kWaterReach = 40;  // metres the water spreads out from the pier

void buildDeck(Engine& e, Transform& root, const DropFieldLayout& l) {
  const Vec3 size(2 * l.halfWidth, l.thickness, 2 * l.halfDepth);
  addView(*buildGroundFloor(e, Vec3(0), size, &root), PrimitiveKind::Box, size, kDeck);
  // Planks across the deck, and the posts it stands on.
  for (int i = 0; i * 2 < static_cast<int>(2 * l.halfWidth); ++i) {
    GameObject* p = e.createObject("Plank" + std::to_string(i), &root);
    // Strips lie 2 m apart, starting 1 m in from the left edge: a half width of 8 gives eight,
    // from x = -7 to 7. Centred at half their 1 cm height, they rest on y = 0.
    p->transform().setLocalPosition(Vec3(-l.halfWidth + 1 + 2.0f * static_cast<float>(i), 0.005f, 0));
    addView(*p, PrimitiveKind::Box, Vec3(0.1f, 0.01f, 2 * l.halfDepth), kPlank);
  }
  // The water level is negative, measured from the deck, and the posts run 1 m past it: a level of
  // -3 gives posts 4 m long, centred at -2, with their tops at y = 0.
  const float postHeight = -l.waterY + 1;
  int n = 0;
  for (float x : {-l.halfWidth + 0.5f, 0.0f, l.halfWidth - 0.5f})
    for (float z : {-l.halfDepth + 0.5f, l.halfDepth - 0.5f}) {
      GameObject* post = e.createObject("Post" + std::to_string(n++), &root);
      post->transform().setLocalPosition(Vec3(x, -postHeight / 2, z));
      addView(*post, PrimitiveKind::Cylinder, Vec3(0.5f, postHeight, 0.5f), kPost);
    }
}

// A strip just past each edge: a car going over it cracks the wood.
void buildEdges(Engine& e, Transform& root, const DropFieldLayout& l) {
  // The strips reach from 1.3 m below the deck's level to 0.3 m above it. The left and right ones
  // are longer by the zone's width at both ends and so cover the corners; the far and near ones
  // span just the deck, which leaves no overlap.
  const float w = l.halfWidth, d = l.halfDepth, z = kEdgeZone, y = -0.5f, h = 1.6f;
  taggedBox(e, root, "EdgeLeft", "woodCrash", Vec3(-w - z / 2, y, 0), Vec3(z, h, 2 * d + 2 * z), true);
  taggedBox(e, root, "EdgeRight", "woodCrash", Vec3(w + z / 2, y, 0), Vec3(z, h, 2 * d + 2 * z), true);
  taggedBox(e, root, "EdgeFar", "woodCrash", Vec3(0, y, d + z / 2), Vec3(2 * w, h, z), true);
  taggedBox(e, root, "EdgeNear", "woodCrash", Vec3(0, y, -d - z / 2), Vec3(2 * w, h, z), true);
}

GameObject* splash(Engine& e, Transform& root, const std::string& name, carController& car, float surfaceY) {
  ParticleSystem* p = particles(e, root, name, false);
  p->main.startColor = kSplash;
  p->main.startSize = 0.6f;
  p->main.startSpeed = 5;
  p->main.startLifetime = 1;
  p->emission.burstCount = 40;
  // The splash hangs under the field's root, not under the car, so the spot is given the car and
  // the water's height to work from.
  auto* spot = p->gameObject().addComponent<SplashSpot>();
  spot->car = &car.transform();
  spot->surfaceY = surfaceY;
  p->gameObject().setActive(false);
  return &p->gameObject();
}

CarBoomWaterDeep* buildWater(Engine& e, Transform& root, GameControl& gc, const DropFieldLayout& l,
                             const CarSet& cars) {
  // The surface is only drawn. The component that deals with fallen cars sits on the separate box
  // below, whose top is at deepY.
  GameObject* surface = e.createObject("WaterSurface", &root);
  surface->transform().setLocalPosition(Vec3(0, l.waterY, 0));
  addView(*surface, PrimitiveKind::Box, Vec3(2 * kWaterReach, 0.05f, 2 * kWaterReach), kWater);
  // The box's centre is put half this depth under deepY, so its top lies exactly there. Its
  // thickness keeps a fast-falling car inside it for more than one physics step.
  const float depth = 10;
  GameObject* deep = taggedBox(e, root, "DeepWater", "Untagged", Vec3(0, l.deepY - depth / 2, 0),
                               Vec3(2 * kWaterReach, depth, 2 * kWaterReach), true);
  auto* water = deep->addComponent<CarBoomWaterDeep>();
  water->gameControl = &gc;
  // The cars are handed over as whole objects, each with a splash of its own, so two cars falling
  // together do not share one.
  water->Player = &cars.car1->gameObject();
  water->Playerp2 = &cars.car2->gameObject();
  water->Bot = &cars.carBot->gameObject();
  water->Botpolice = &cars.police->gameObject();
  water->SplashPartical = splash(e, root, "SplashP1", *cars.car1, l.waterY);
  water->SplashParticalp2 = splash(e, root, "SplashP2", *cars.car2, l.waterY);
  water->SplashParticalbot = splash(e, root, "SplashBot", *cars.carBot, l.waterY);
  water->SplashParticalpolice = splash(e, root, "SplashPolice", *cars.police, l.waterY);
  water->SplashSoundSource = soundSource(e, deep->transform(), "splash", 1.2f);
  ParticleSystem* burst = particles(e, root, "DropResultParticle", false);
  burst->transform().setLocalPosition(Vec3(0, 3, 0));
  burst->main.startSize = 0.5f;
  burst->main.startSpeed = 6;
  burst->main.startLifetime = 1.2f;
  burst->emission.burstCount = 60;
  water->goalParticle = burst;
  return water;
}

}  // namespace

GameObject* buildDropField(Engine& e, GameControl& gc, const DropFieldLayout& l, const CarSticks& sticks) {
  // Must be matched by endBuild below, so an early return in between would leave the build open.
  e.beginBuild();
  GameObject* root = e.createObject("dropGame");
  // Switched off before it has children, so what is added below is inactive in the scene until the
  // root is shown.
  root->setActive(false);
  Transform& t = root->transform();
  gc.dropGame = root;
  buildDeck(e, t, l);
  buildEdges(e, t, l);
  CarPlaces places;
  places.startX = l.startX;
  // Replaces the default with a spot 2 m inside the far edge. The ground height stays at its
  // default 0, the level the planks rest on.
  places.policeZ = l.halfDepth - 2;
  // The game number 10 also makes the car builder add the wood-cracking sounds.
  CarSet cars = buildCarSet(e, gc, t, 10, places, sticks);
  // followMatchAvatars reads the first three of these for the Drop game, so it has to run after
  // this point to find them.
  gc.playerSettingsDrop1 = cars.driver1;
  gc.playerSettingsDrop2 = cars.driver2;
  gc.playerSettingsDropBot = cars.driverBot;
  gc.playerSettingsPoliceDrop = cars.policeHub;
  gc.DropBot = cars.bot;
  // The computer's car hunts player 1's but aims inside the edges.
  GameObject* mark = e.createObject("CarTarget", &t);
  auto* aim = mark->addComponent<dropTargetMark>();
  aim->quarry = &cars.car1->transform();
  aim->halfWidth = l.halfWidth;
  aim->halfDepth = l.halfDepth;
  aim->keepOff = kTargetKeepOff;
  // There is no puck in this game, so the steering component's puck slot takes the mark instead.
  cars.bot->targetPuck = &mark->transform();
  // Overrides the 8 that buildCarSet gave the computer's car, so it must come after that call.
  cars.bot->moveSpeed = kHunterSpeed;
  buildWater(e, t, gc, l, cars);
  e.endBuild();
  return root;
}

}  // namespace pd
