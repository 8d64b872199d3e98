/*
 * Builds the restaurant mini-game as one inactive object tree and wires its controllers together.
 * buildRestaurantField makes the root, the main control and the computer's controller first, then
 * passes them through the room, belts, areas, stations, stick, bonuses, items, avatars and
 * customers, each of which hangs objects under the root and fills in references. The order
 * matters: the stick must exist before the avatars' hands look it up, and the computer's avatar
 * before bot() copies from it. Most measures derive from the layout, and the reach constants are
 * tuned against one another, so changing one can stop a zone from being touched.
 */
#include "scenes/restaurant/restaurant_field.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/avatar/apr_controller.h"
#include "core/avatar/body_parts.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "frontend/looks/skin_control.h"
#include "minigames_second/restaurant/area_control.h"
#include "minigames_second/restaurant/automat_control.h"
#include "minigames_second/restaurant/bant_control.h"
#include "minigames_second/restaurant/belt_surface.h"
#include "minigames_second/restaurant/burger_bot_controller.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/restaurant/customer_control.h"
#include "minigames_second/restaurant/head_stick_control.h"
#include "minigames_second/restaurant/serving_stations.h"
#include "minigames_second/restaurant/stick_control.h"
#include "minigames_second/restaurant/wanderers.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/party/key_stick.h"

namespace pd {

// Sizes the pool for the longest match: with 15 points a hit, 100 / 15 rounds up to 7 hits, so two
// sides can land at most 7 + 6 = 13 before one reaches 100, and customerCountMax more may be out
// at that time. burgerPoint must be above zero, because the quotient is cast to int.
int RestaurantLayout::customerPool() const {
  const int hits = static_cast<int>(std::ceil(100.0f / burgerPoint));
  return 2 * hits - 1 + customerCountMax;
}

// Side 1 stands left of the middle and any other value right of it, 1.4 m apart. The second human
// and the computer are both built with side 2, so they share one starting place.
Vec3 RestaurantLayout::startOf(int side) const { return onFloor(side == 1 ? -0.7f : 0.7f, -0.4f); }

namespace {

// The three item colours are used for the automats, the items in the hand, the thrown items and
// the icons over customers, so a player can match an order to its source by colour.
constexpr Color kFantaColour{1, 0.55f, 0.05f}, kCokeColour{0.35f, 0.12f, 0.05f}, kBurgerColour{0.85f, 0.6f, 0.3f};
constexpr Color kFloorColour{0.93f, 0.9f, 0.82f}, kCounterColour{0.55f, 0.38f, 0.25f}, kBeltColour{0.25f, 0.25f, 0.28f};
constexpr Color kSpeedColour{0.2f, 0.85f, 0.3f}, kSlowColour{0.3f, 0.6f, 1}, kTrashColour{0.4f, 0.45f, 0.4f};

// The computer's walking. Its arrival distance lies inside every station's
// reach, so it is in the zone when it stops, and beyond the stick's, so a
// parked computer does not walk off.
constexpr float kBotSpeed = 5.5, kBotLerp = 0.2f, kBotTurn = 6, kBotArrival = 0.9f, kBotCheck = 0.3f;
// Both reaches below are worked out from it. The stick gets 0.9 - 0.3 - 0.05 = 0.55, which with
// the hands makes 0.85, just under the arrival distance; an automat's half side gets 0.7, which
// makes 1.0, just over it.
constexpr float kHandsRadius = 0.3f;      // the trigger body that carries a player's hands
// The stick's trigger radius: with the hands it reaches just inside the
// computer's arrival distance, so a computer that stops by the stick touches
// it, and once parked on it stands within that distance and stays.
constexpr float kStickReach = kBotArrival - kHandsRadius - 0.05f;
// Automats, half size of their zones: small, so that only a player who
// walks up to one fills there, and with the hands still reaching past the
// computer's arrival distance.
constexpr float kStationHalf = kBotArrival - kHandsRadius + 0.1f;
constexpr float kHeadReach = 0.5f;        // a thrown item counts within this of a head
constexpr float kThrow = 16;              // m/s a served item leaves the hand
constexpr float kTurnDepth = 1.0f;        // of a turn zone, from the corner's centre on
// The cosine and sine of 45 degrees, about 0.707: the two non-zero parts of a quaternion for a
// quarter turn, as the side belts' facings need.
const float kHalf = std::sqrt(0.5f);

// Indices into the physics world's layer table. They are either all valid or all 0, so callers can
// assign them without a check.
struct RestaurantLayers {
  int wall, mover, item, head, customer;
};

// Walls meet everything; the stick and bonus meet only walls; thrown items
// meet walls, the floor and heads; head sensors meet only thrown items.
// Customers pass through one another: a felled customer left lying on the
// belt, or a rider that has caught up, must not hold up the riders behind.
RestaurantLayers restaurantLayers(Engine& e) {
  Layers& layers = e.module<PhysicsWorld>().layers();
  // Must be read before the adds, since afterwards the name exists in any case. The table belongs
  // to the engine's physics world and not to the field, so a second build finds the layers there
  // and leaves the collision rules as they are.
  const bool known = layers.layerFromName("RestaurantWall") >= 0;
  RestaurantLayers l{layers.add("RestaurantWall"), layers.add("RestaurantMover"), layers.add("RestaurantItem"),
                     layers.add("RestaurantHead"), layers.add("RestaurantCustomer")};
  // All or nothing: if one layer could not be made, every object goes to layer 0 and no rule is
  // changed, so a negative index never reaches an object or the table.
  if (l.wall < 0 || l.mover < 0 || l.item < 0 || l.head < 0 || l.customer < 0) return {0, 0, 0, 0, 0};
  if (known) return l;
  const int ground = ensureGroundLayer(e);
  // Goes over the whole table, so layers added by other games are shut out too. A layer added
  // after this loop has run is not covered by it.
  for (int other = 0; other < Layers::Count; ++other) {
    layers.setCollides(l.mover, other, other == l.wall);
    layers.setCollides(l.item, other, other == l.wall || other == ground || other == l.head);
    // The item row above decides the pair of item and head. Clearing that pair here could leave
    // thrown items unable to reach the head sensors.
    if (other != l.item) layers.setCollides(l.head, other, false);
  }
  // Only contacts among customers and with the movers are cleared; nothing here takes away their
  // contact with walls, which the rails beside the belts depend on.
  layers.setCollides(l.customer, l.customer, false);
  layers.setCollides(l.customer, l.mover, false);
  return l;
}

// Makes an invisible trigger box. The position is the centre of the box in world space whatever
// the parent, so callers raise it by half the height to stand it on the floor. The layer stays as
// created, so neither the stick's solid body nor a bonus's can meet it.
GameObject* zone(Engine& e, Transform& parent, const std::string& name, const char* tag, const Vec3& at,
                 const Vec3& size) {
  GameObject* g = e.createObject(name, &parent);
  g->tag = tag;
  g->transform().setPosition(at);
  auto* c = g->addComponent<BoxCollider>();
  c->setSize(size);
  c->setTrigger(true);
  return g;
}

// The collider and the view get the same size, so things stop where the wall is seen. The position
// is the centre in world space, as for zone().
GameObject* wall(Engine& e, Transform& parent, const std::string& name, const Vec3& at, const Vec3& size, Color colour,
                 int layer) {
  GameObject* g = e.createObject(name, &parent);
  g->tag = "Wall";
  g->layer = layer;
  g->transform().setPosition(at);
  g->addComponent<BoxCollider>()->setSize(size);
  addView(*g, PrimitiveKind::Box, size, colour);
  return g;
}

// Takes a position local to the parent, unlike zone() and wall(). A caller that has a world
// position and hangs the view on the root must subtract the root's position first, as areas()
// does.
GameObject* view(Engine& e, Transform& parent, const std::string& name, const Vec3& local, PrimitiveKind kind,
                 const Vec3& size, Color colour) {
  GameObject* g = e.createObject(name, &parent);
  g->transform().setLocalPosition(local);
  addView(*g, kind, size, colour);
  return g;
}

// Gives game code a bool to set by name. The graph has a single looping state and no transitions,
// so the flag changes no pose. Each call makes its own graph, so no two objects share one.
Animator* flagAnimator(GameObject& g, const char* flag) {
  auto graph = std::make_shared<AnimatorController>();
  graph->parameters = {{flag, AnimatorParameter::Bool}};
  graph->states.push_back({"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}});
  auto* a = g.addComponent<Animator>();
  a->controller = graph;
  return a;
}

// The clips hold just a name, a length of half a second and the play-once mode. Game code can
// therefore start them by name and wait for their end, though they move nothing themselves.
Animation* clipPlayer(GameObject& g, std::initializer_list<const char*> names) {
  auto* a = g.addComponent<Animation>();
  for (const char* n : names) a->addClip(AnimationClip{n, 0.5f, WrapMode::Once});
  return a;
}

// What the build steps share. The layout is a copy, while root and control point at objects in the
// tree being built; stick() also stores its result in the control, where hands() picks it up.
struct Floor {
  Transform* root;
  burgerControl* control;
  RestaurantLayout l;
  RestaurantLayers layers;
};

// ---- the room ----

void room(Engine& e, Floor& f) {
  Transform& t = *f.root;
  const RestaurantLayout& l = f.l;
  // The outer walls stand 3.5 m beyond the belt's outer edge. With a belt line at 5 and a width of
  // 1.5 that gives 5 + 0.75 + 3.5 = 9.25, which leaves a strip behind the rails where a served
  // customer can come down.
  const float outerX = l.belt.x + l.beltWidth * 0.5f + 3.5f, outerZ = l.belt.y + l.beltWidth * 0.5f + 3.5f;
  // The slab is 2 m longer than the distance between the walls, so it runs 1 m past each wall's
  // centre line and leaves no gap at the foot. The view below has to keep the same size.
  GameObject* ground = buildGroundFloor(e, l.onFloor(0, 0), Vec3(2 * outerX + 2, 1, 2 * outerZ + 2), &t);
  addView(*ground, PrimitiveKind::Box, Vec3(2 * outerX + 2, 1, 2 * outerZ + 2), kFloorColour);
  const float h = 3;
  // The third argument of onFloor is the height of the centre, so half the wall's own height
  // stands it on the floor: 1.5 for a wall of 3.
  wall(e, t, "WallBack", l.onFloor(0, outerZ, h / 2), Vec3(2 * outerX, h, 0.5f), kCounterColour, f.layers.wall);
  wall(e, t, "WallFront", l.onFloor(0, -outerZ, 0.25f), Vec3(2 * outerX, 0.5f, 0.5f), kCounterColour, f.layers.wall);
  wall(e, t, "WallLeft", l.onFloor(-outerX, 0, h / 2), Vec3(0.5f, h, 2 * outerZ), kCounterColour, f.layers.wall);
  wall(e, t, "WallRight", l.onFloor(outerX, 0, h / 2), Vec3(0.5f, h, 2 * outerZ), kCounterColour, f.layers.wall);
  // Low counters between the players and the belts: items fly over them.
  const float c = 0.6f, x = l.inner.x + 0.25f, z = l.inner.y + 0.25f;
  // The centre line lies 0.25 outside l.inner and the counters are 0.5 thick, so their inner faces
  // fall exactly on l.inner, the edge of the players' floor. The front and back ones are 0.5
  // longer to close the corners.
  wall(e, t, "CounterFront", l.onFloor(0, -z, c / 2), Vec3(2 * x + 0.5f, c, 0.5f), kCounterColour, f.layers.wall);
  wall(e, t, "CounterBack", l.onFloor(0, z, c / 2), Vec3(2 * x + 0.5f, c, 0.5f), kCounterColour, f.layers.wall);
  wall(e, t, "CounterLeft", l.onFloor(-x, 0, c / 2), Vec3(0.5f, c, 2 * z), kCounterColour, f.layers.wall);
  wall(e, t, "CounterRight", l.onFloor(x, 0, c / 2), Vec3(0.5f, c, 2 * z), kCounterColour, f.layers.wall);
}

// The belt loop: front (+x), right (+z), back (-x), left (-z). Each corner
// turns a customer onto the next belt and is a spawn area.
void belts(Engine& e, Floor& f) {
  Transform& t = *f.root;
  const RestaurantLayout& l = f.l;
  burgerControl& b = *f.control;
  const float bx = l.belt.x, bz = l.belt.y, w = l.beltWidth;
  // bx and bz are the centre lines of the belts, so adding one width makes each belt cover the
  // corner squares at both its ends. Even indices run along x and odd ones along z, hence the i %
  // 2 below.
  const Vec3 sizes[] = {Vec3(2 * bx + w, 0.05f, w), Vec3(w, 0.05f, 2 * bz + w)};
  const Vec3 centres[] = {l.onFloor(0, -bz, 0.03f), l.onFloor(bx, 0, 0.03f), l.onFloor(0, bz, 0.03f),
                          l.onFloor(-bx, 0, 0.03f)};
  for (int i = 0; i < 4; ++i) {
    GameObject* g = e.createObject("Belt" + std::to_string(i + 1), &t);
    g->transform().setPosition(centres[i]);
    addView(*g, PrimitiveKind::Box, sizes[i % 2], kBeltColour);
    if (auto* r = g->getComponent<MeshRenderer>()) r->material()->texture = "belt";
    b.textureOffsets[static_cast<size_t>(i)] = g->addComponent<texture_offset1>();
  }
  // Facings per spawn area as root-joint targets: the inverse of the look.
  b.quat1 = Quat(1, 0, 0, 0);
  // A quarter turn about the upright axis. As this is the inverse of the look, a rider on the
  // right belt, who starts out facing +z, ends up facing -x, towards the counters; the other three
  // facings also point inwards.
  b.quat2 = Quat(kHalf, 0, kHalf, 0);
  b.quat3 = Quat(0, 0, 1, 0);
  b.quat4 = Quat(kHalf, 0, -kHalf, 0);
  // Low rails outside the belts keep a rider on its belt while it turns;
  // a served customer flies over them.
  const float rx = bx + w * 0.5f + 0.2f, rz = bz + w * 0.5f + 0.2f;
  // The rail's centre is 0.2 outside the belt and the rail is 0.3 thick, so its inner face stands
  // 0.05 clear of the belt's edge.
  wall(e, t, "RailFront", l.onFloor(0, -rz, 0.2f), Vec3(2 * rx, 0.4f, 0.3f), kCounterColour, f.layers.wall);
  wall(e, t, "RailBack", l.onFloor(0, rz, 0.2f), Vec3(2 * rx, 0.4f, 0.3f), kCounterColour, f.layers.wall);
  wall(e, t, "RailLeft", l.onFloor(-rx, 0, 0.2f), Vec3(0.3f, 0.4f, 2 * rz), kCounterColour, f.layers.wall);
  wall(e, t, "RailRight", l.onFloor(rx, 0, 0.2f), Vec3(0.3f, 0.4f, 2 * rz), kCounterColour, f.layers.wall);
  // turns, corners, arrivals and the belts above share one order: corner i is where belt i starts,
  // and its facing is that of belt i. Reordering one list alone would turn riders the wrong way.
  const Quat turns[] = {b.quat1, b.quat2, b.quat3, b.quat4};
  const Vec3 corners[] = {l.onFloor(-bx, -bz), l.onFloor(bx, -bz), l.onFloor(bx, bz), l.onFloor(-bx, bz)};
  // The way riders come into each corner along the loop.
  const Vec3 arrivals[] = {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0)};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    // The turn zone is the corner's far half: a rider's root reaches it at
    // the next belt's centre line, so it turns onto the middle of that belt
    // (a whole-corner zone turned it a metre early, into the counters).
    const Vec3 in = arrivals[i];
    // Swapping x and z gives the direction across the way of arrival; the absolute values keep it
    // usable as a size. Arriving along (1, 0, 0), for example, gives (0, 0, 1).
    const Vec3 across(std::abs(in.z), 0, std::abs(in.x));
    // Across, it reaches from the counters to the rails: a rider pushed off
    // the middle by its own limbs still turns.
    const Vec3 reach = across * (w + 1) + Vec3(std::abs(in.x), 0, std::abs(in.z)) * kTurnDepth + Vec3(0, 2, 0);
    // The box is sized in its own axes, which the zone's facing turns: on the
    // two side corners a world-sized box lay crosswise and riders on the
    // belt's outer edge passed it by, into the rails.
    const Vec3 local = inverse(turns[i]) * reach;
    // Turning a size can make parts of it negative, so the signs are dropped. At the second corner
    // with w = 1.5 the reach is (1, 2, 2.5) in the world, and the quarter turn makes it (2.5, 2,
    // 1) in the box's own axes.
    const Vec3 size(std::abs(local.x), std::abs(local.y), std::abs(local.z));
    // Moving the centre on by half the depth puts the near face on the corner's centre and the far
    // face 1 m beyond it.
    GameObject* turn = zone(e, t, "Turn" + n, "Barrel", corners[i] + in * (kTurnDepth * 0.5f) + Vec3(0, 1, 0), size);
    turn->transform().setLocalRotation(turns[i]);
    // The spawn area covers the whole corner square and is not turned, unlike the turn zone that
    // overlaps its far half. Its component and the spawn point go in at the same index, so entry i
    // of both arrays means the same corner.
    GameObject* spawnArea = zone(e, t, "SpawnArea" + n, "WallOff", corners[i] + Vec3(0, 1, 0), Vec3(w, 2, w));
    b.fullControls[static_cast<size_t>(i)] = spawnArea->addComponent<fullControl>();
    GameObject* at = e.createObject("SpawnPos" + n, &t);
    at->transform().setPosition(corners[i]);
    b.customerSpawnPos[static_cast<size_t>(i)] = &at->transform();
  }
}

// Order areas 1..4 along the loop, each a strip of belt and of floor, with
// its marker at the start of its belt, its table and two pads.
void areas(Engine& e, Floor& f, GameControl& gc, BurgerBotController& bot) {
  Transform& t = *f.root;
  const RestaurantLayout& l = f.l;
  const float bx = l.belt.x, bz = l.belt.y;
  struct Side {
    // One side of the room: the order zone and its size, the marker on the belt and its size, the
    // middle standing place at root height, the unit direction along the counter, and the table
    // top. Pads and poses are both set out from pose along across.
    Vec3 centre, size, marker, markerSize, pose, across, table;
  };
  const float ax = 4, az = 3;  // the front and back areas reach x = +-ax; the side ones z = +-az
  // Each zone starts 1.5 m outside its belt's centre line and runs inwards, 6 m deep at front and
  // back and 5 m at the sides. With bz = 5 the front one spans z from -6.5 to -0.5, so it takes in
  // both the riders and the players serving them. Markers span 1.2 to 3.2 m past the corner's
  // centre.
  const Side sides[] = {
      {l.onFloor(0, -(bz + 1.5f) + 3.0f), Vec3(2 * ax, 3, 6), l.onFloor(-bx + 2.2f, -bz), Vec3(2, 3, l.beltWidth),
       l.onFloor(0, -l.inner.y + 0.7f, l.rootHeight), Vec3(1, 0, 0), l.onFloor(0, -l.inner.y - 0.25f, 0.62f)},
      {l.onFloor(bx + 1.5f - 2.5f, 0), Vec3(5, 3, 2 * az), l.onFloor(bx, -bz + 2.2f), Vec3(l.beltWidth, 3, 2),
       l.onFloor(l.inner.x - 0.7f, 0, l.rootHeight), Vec3(0, 0, 1), l.onFloor(l.inner.x + 0.25f, 0, 0.62f)},
      {l.onFloor(0, bz + 1.5f - 3.0f), Vec3(2 * ax, 3, 6), l.onFloor(bx - 2.2f, bz), Vec3(2, 3, l.beltWidth),
       l.onFloor(0, l.inner.y - 0.7f, l.rootHeight), Vec3(1, 0, 0), l.onFloor(0, l.inner.y + 0.25f, 0.62f)},
      {l.onFloor(-(bx + 1.5f) + 2.5f, 0), Vec3(5, 3, 2 * az), l.onFloor(-bx, bz - 2.2f), Vec3(l.beltWidth, 3, 2),
       l.onFloor(-l.inner.x + 0.7f, 0, l.rootHeight), Vec3(0, 0, 1), l.onFloor(-l.inner.x - 0.25f, 0, 0.62f)},
  };
  auto matOf = [](const char* n, Color c) { return Material::create(n, c); };
  for (int i = 0; i < 4; ++i) {
    const Side& s = sides[i];
    const std::string n = std::to_string(i + 1);
    GameObject* box = zone(e, t, "OrderArea" + n, "Box", s.centre + Vec3(0, 1.5f, 0), s.size);
    auto* area = box->addComponent<areaControl>();
    // Areas are numbered from 1 while the arrays count from 0. The marker on the belt gets the
    // same number further down, and the two have to agree for a rider to be matched to its area.
    area->whatArea = i + 1;
    area->playerSearchTime = 0.5f;
    // view() wants a local position and s.table is in world space, so the root's position comes
    // off. The same holds for the table below.
    GameObject* sign = view(e, t, "AreaSign" + n, s.table + Vec3(0, 2.4f, 0) - t.position(), PrimitiveKind::Sphere,
                            Vec3(0.35f), Color(1, 0.9f, 0.2f));
    sign->setActive(false);
    area->areaSign = sign;
    GameObject* table = view(e, t, "Table" + n, s.table - t.position(), PrimitiveKind::Box,
                             i % 2 == 0 ? Vec3(2.5f, 0.06f, 0.6f) : Vec3(0.6f, 0.06f, 2.5f), kCounterColour);
    area->tableMesh = table->getComponent<MeshRenderer>();
    area->tableResetMat = matOf("tableReset", kCounterColour);
    area->tablePressMat = matOf("tablePress", Color(1, 0.85f, 0.3f));
    area->tableSpeedMat = matOf("tableSpeed", kSpeedColour);
    area->tableSlowMat = matOf("tableSlow", kSlowColour);
    gc.areaControls.emplace_back(area);
    GameObject* marker = zone(e, t, "AreaMarker" + n, "Marker", s.marker + Vec3(0, 1.5f, 0), s.markerSize);
    marker->addComponent<areaSet>()->whatArea = i + 1;
    for (bool speeder : {true, false}) {
      // The pads lie 2.6 m either side of the middle pose, and taking off rootHeight brings them
      // down to the floor. across has the same sign on opposite sides of the room, so the speed
      // pad is always towards -x or -z, whichever way the belt runs.
      const Vec3 at = s.pose + s.across * (speeder ? -2.6f : 2.6f) - Vec3(0, l.rootHeight, 0);
      GameObject* pad = zone(e, t, std::string(speeder ? "SpeedPad" : "SlowPad") + n, "Effects", at + Vec3(0, 0.5f, 0),
                             Vec3(1, 1, 1));
      // The pad's zone is centred 0.5 above the floor, so -0.47 puts the plate's centre at 0.03
      // and its underside 0.01 clear of the floor.
      view(e, pad->transform(), "PadView", Vec3(0, -0.47f, 0), PrimitiveKind::Box, Vec3(1, 0.04f, 1),
           speeder ? kSpeedColour : kSlowColour);
      auto* p = pad->addComponent<speederControl>();
      p->isSpeeder = speeder;
      p->areaControl = area;
      p->burgerControl = f.control;
    }
    auto& poses = bot.areaPoses[static_cast<size_t>(i)];
    // Three standing places for the computer at -1.2, 0 and 1.2 m along the counter. The outer
    // ones end 0.9 short of a pad's inner edge, which lies at 2.6 - 0.5 = 2.1.
    for (int k = -1; k <= 1; ++k) {
      GameObject* pose = e.createObject("Area" + n + "Pose" + std::to_string(k + 2), &t);
      pose->transform().setPosition(s.pose + s.across * (1.2f * static_cast<float>(k)));
      poses.emplace_back(&pose->transform());
    }
  }
  gc.areaControlCount = 2;
}

// ---- stations ----

void stations(Engine& e, Floor& f, BurgerBotController& bot) {
  Transform& t = *f.root;
  const RestaurantLayout& l = f.l;
  const float s = 2 * kStationHalf;
  const struct {
    // One row for each drink automat. drink uses the numbering that thrown items carry in
    // whatOrder, 1 for fanta and 2 for coke, and place points at the computer's field, which the
    // loop fills in.
    const char* name;
    int drink;
    float x;
    Color colour;
    Ref<Transform>* place;
  } drinks[] = {{"FantaAutomat", 1, -1, kFantaColour, &bot.fantaAutomatPos},
                {"CokeAutomat", 2, 1, kCokeColour, &bot.cokeAutomatPos}};
  // In the back corners of the floor, between the back area and the side
  // ones: nobody's way to the stick or to an area leads through them.
  const float cornerZ = l.inner.y - kStationHalf - 0.1f;
  for (const auto& d : drinks) {
    // d.x is only a sign that picks the left or right corner. The zone keeps 0.2 clear of the side
    // counter and 0.1 of the back one.
    const Vec3 at = l.onFloor(d.x * (l.inner.x - kStationHalf - 0.2f), cornerZ);
    GameObject* g = zone(e, t, d.name, "Automat", at + Vec3(0, 1, 0), Vec3(s, 2, s));
    view(e, g->transform(), "Machine", Vec3(0, -0.1f, 0), PrimitiveKind::Box, Vec3(0.9f, 1.8f, 0.9f), d.colour);
    GameObject* mascot = view(e, g->transform(), "Mascot", Vec3(0, 1.1f, 0), PrimitiveKind::Sphere, Vec3(0.3f), d.colour);
    auto* drink = g->addComponent<drinkControl>();
    drink->whatDrink = d.drink;
    drink->automatAnimator = flagAnimator(*g, "inAutomat");
    drink->drinkMaskotAnimator = flagAnimator(*mascot, "drinkFill");
    GameObject* place = e.createObject(std::string(d.name) + "Place", &t);
    // The target is the middle of the machine, at the height of an avatar's root. The computer
    // stops up to 0.9 short of it, where its hands reach in to 0.6, inside the zone's half size of
    // 0.7.
    place->transform().setPosition(at + Vec3(0, l.rootHeight, 0));
    *d.place = &place->transform();
  }
  // In a corner of the floor, clear of every order area and of the ways from
  // the automats to them: a holder must not walk through the bin and lose
  // his item.
  const Vec3 trashAt = l.onFloor(-l.inner.x + 1, -l.inner.y + 0.7f);
  GameObject* bin = zone(e, t, "Trash", "Chicken", trashAt + Vec3(0, 1, 0), Vec3(1.6f, 2, 1.6f));
  view(e, bin->transform(), "Bin", Vec3(0, -0.55f, 0), PrimitiveKind::Cylinder, Vec3(0.7f, 0.9f, 0.7f), kTrashColour);
  GameObject* lid = view(e, bin->transform(), "Lid", Vec3(0, -0.05f, 0), PrimitiveKind::Cylinder, Vec3(0.75f, 0.08f, 0.75f),
                         kTrashColour);
  auto* trash = bin->addComponent<trashControl>();
  // The lid has a trigger of its own, apart from the bin's zone, and it starts switched off.
  // trashControl gets this one, so switching it does not affect the zone that notices a player.
  auto* lidCollider = lid->addComponent<BoxCollider>();
  lidCollider->setSize(Vec3(0.75f, 0.08f, 0.75f));
  lidCollider->setTrigger(true);
  lidCollider->setEnabled(false);
  trash->automatColl = lidCollider;
  trash->trashAnimation = clipPlayer(*lid, {"trashShake"});
  trash->automatAnimator = flagAnimator(*bin, "inAutomat");
  trash->automatSound = soundSource(e, bin->transform(), "trashLid", 0.3f);
  GameObject* place = e.createObject("TrashPlace", &t);
  place->transform().setPosition(trashAt + Vec3(0, l.rootHeight, 0));
  bot.trashPoses.emplace_back(&place->transform());
}

// Must run before any hands() call, because hands() takes the burger's parent from
// f.control->burgerStickControl. The stick has two colliders on different layers: a solid one for
// walls and a trigger for hands.
burgerStickControl* stick(Engine& e, Floor& f, GameControl& gc, BurgerBotController& bot) {
  const RestaurantLayout& l = f.l;
  GameObject* g = e.createObject("BurgerStick", f.root);
  g->tag = "Puck";
  g->layer = f.layers.mover;
  g->transform().setPosition(l.onFloor(0, -1.5f, l.rootHeight));
  auto* rb = g->addComponent<Rigidbody>();
  // Without gravity it keeps its height, as there is no floor contact to hold it up: its layer
  // meets only walls.
  rb->setUseGravity(false);
  rb->setMass(20);
  // The reach sits on a child of the default layer: on the stick's own
  // layer, which meets only walls, no hands would ever touch it.
  GameObject* reachZone = e.createObject("StickReach", &g->transform());
  reachZone->tag = "Puck";
  auto* reach = reachZone->addComponent<SphereCollider>();
  reach->setRadius(kStickReach);
  reach->setTrigger(true);
  auto* s = g->addComponent<burgerStickControl>();
  s->burgerRb = rb;
  s->gmControl = &gc;
  s->fillAnim = clipPlayer(*g, {"burgerFill"});
  s->floorCentre = l.onFloor(0, 0);
  // It wanders the middle of the floor only: a rider or a player chasing it
  // stays clear of the automats in the corners.
  s->floorHalf = l.inner - Vec2(2.9f, 2.5f);
  // This child has no body of its own and so belongs to the stick's. It sits on the mover layer,
  // where the counters and walls can stop it while players pass through.
  GameObject* solid = e.createObject("StickSolid", &g->transform());
  solid->layer = f.layers.mover;
  solid->transform().setLocalPosition(Vec3(0, -0.6f, 0));
  solid->addComponent<BoxCollider>()->setSize(Vec3(0.4f, 0.4f, 0.4f));
  solid->addComponent<burgerCollisionDetect>()->burgerStickControl = s;
  view(e, g->transform(), "Pole", Vec3(0, -0.4f, 0), PrimitiveKind::Cylinder, Vec3(0.12f, 1.2f, 0.12f), kCounterColour);
  view(e, g->transform(), "Burger", Vec3(0, 0.3f, 0), PrimitiveKind::Cylinder, Vec3(0.6f, 0.3f, 0.6f), kBurgerColour);
  // The stick's own transform and not a fixed place as at the automats: the computer has to follow
  // the stick as it moves.
  bot.burgerAutomatPos = &g->transform();
  f.control->burgerStickControl = s;
  return s;
}

// Built like the stick: a solid sphere on the mover layer that only walls stop, and a larger
// trigger on a child with the layer it was created with, so that hands can meet it.
GameObject* bonus(Engine& e, Floor& f, bool fire) {
  GameObject* g = e.createObject(fire ? "FireBonus" : "IceBonus", f.root);
  g->layer = f.layers.mover;
  g->transform().setPosition(f.l.onFloor(0, 0, 0.8f));
  auto* rb = g->addComponent<Rigidbody>();
  rb->setUseGravity(false);
  auto* solid = g->addComponent<SphereCollider>();
  solid->setRadius(0.3f);
  GameObject* pick = e.createObject("BonusTrigger", &g->transform());
  pick->tag = "bonus";
  auto* trigger = pick->addComponent<SphereCollider>();
  trigger->setRadius(0.6f);
  trigger->setTrigger(true);
  // Both this trigger and the whole object start switched off, so game code has to switch on the
  // two of them before the bonus can be taken.
  trigger->setEnabled(false);
  addView(*g, PrimitiveKind::Sphere, Vec3(0.3f), fire ? Color(1, 0.3f, 0.05f) : Color(0.5f, 0.85f, 1));
  auto* b = g->addComponent<burgerBonusControl>();
  b->burgerControl = f.control;
  b->mainBonusGame = g;
  b->isFireBonus = fire;
  b->isIceBonus = !fire;
  b->bonusRb = rb;
  b->triggerCol = trigger;
  g->addComponent<bonusCollisionDetect>()->burgerBonusControl = b;
  g->setActive(false);
  return g;
}

// ---- thrown items ----

void items(Engine& e, Floor& f, GameControl& gc) {
  GameObject* repo = e.createObject("ItemRepo", f.root);
  // The third argument is a height, so unused items wait 3 m below the floor.
  repo->transform().setPosition(f.l.onFloor(0, 0, -3));
  const Color colours[] = {kFantaColour, kCokeColour, kBurgerColour};
  for (int kind = 1; kind <= 3; ++kind) {
    // A reference, so the push at the end of the loop lands in the control's own list. The kinds
    // are 1 fanta, 2 coke and 3 burger, and the value also becomes whatOrder.
    auto& pool = kind == 1 ? f.control->fantaControls : kind == 2 ? f.control->cokeControls : f.control->burgerControls;
    for (int i = 0; i < f.l.itemsPerKind; ++i) {
      GameObject* g = e.createObject("Item" + std::to_string(kind) + "_" + std::to_string(i), &repo->transform());
      g->layer = f.layers.item;
      auto* rb = g->addComponent<Rigidbody>();
      rb->setMass(0.3f);
      g->addComponent<SphereCollider>()->setRadius(0.14f);
      addView(*g, kind == 3 ? PrimitiveKind::Cylinder : PrimitiveKind::Capsule,
              kind == 3 ? Vec3(0.3f, 0.15f, 0.3f) : Vec3(0.1f, 0.3f, 0.1f), colours[kind - 1]);
      auto* s = g->addComponent<stickControl>();
      s->burgerControl = f.control;
      // The same figure customerPool() divides into 100. If items scored less than the layout
      // says, a match could need more customers than were built.
      s->burgerPoint = f.l.burgerPoint;
      s->repoParent = &repo->transform();
      s->rb = rb;
      s->whatOrder = kind;
      s->gameControl = &gc;
      // Switched off last, once every reference is set. Each pool holds exactly itemsPerKind
      // items, and nothing here adds to it later.
      g->setActive(false);
      pool.emplace_back(s);
    }
  }
}

// ---- avatars ----

Quat armTurn(float degrees) { return angleAxis(degrees, vec3::right); }

// The joints come out null when the avatar lacks that upper arm. The rotations are joint targets
// about the x axis in degrees; both arms get the same -170 for the burger, so they rise together.
void arms(PlayerSettings& hub) {
  auto jointOf = [](const Ref<GameObject>& part) { return part ? part->getComponent<ConfigurableJoint>() : nullptr; };
  hub.rightArmJoint = jointOf(hub.UpperRightArm);
  hub.leftArmJoint = jointOf(hub.UpperLeftArm);
  hub.targetQuatRight3 = armTurn(-100);
  hub.targetQuatForSend = armTurn(-160);
  hub.burgerQuatRight = armTurn(-170);
  hub.burgerQuatLeft = armTurn(-170);
}

// A held item, shown while the hand holds it; the throw starts from the fanta's place.
GameObject* handItem(Engine& e, Transform& holder, const char* name, PrimitiveKind kind, const Vec3& size, Color c) {
  // Every held item has the same local place, so a throw that starts from the fanta's place also
  // fits the coke and the burger.
  GameObject* g = view(e, holder, name, Vec3(0.3f, 0.85f, 0.3f), kind, size, c);
  g->setActive(false);
  return g;
}

// Gives an avatar its hands trigger, order display, sounds and held items, and links them to its
// hub. bot is null for human players. hub.rootTransform must be set, as everything here hangs on
// it and so moves with the body.
automatControl* hands(Engine& e, Floor& f, PlayerSettings& hub, BurgerBotController* bot) {
  Transform* root = hub.rootTransform.get();
  GameObject* g = e.createObject("Hands", root);
  auto* c = g->addComponent<SphereCollider>();
  c->setRadius(kHandsRadius);
  c->setTrigger(true);
  auto* a = g->addComponent<automatControl>();
  a->whatPlayer = hub.whatPlayer;
  a->isBot = hub.isBot;
  a->burgerBotController = bot;
  a->aprController = hub.aprController;
  a->playerSettings = &hub;
  a->orderFillTime = f.l.orderFillTime;
  a->trashFillTime = f.l.trashFillTime;
  GameObject* icon = e.createObject("OrderShow", root);
  icon->transform().setLocalPosition(Vec3(0, 1.6f, 0));
  a->orderShadow = icon->addComponent<Image>();
  GameObject* fill = e.createObject("OrderFill", &icon->transform());
  a->whatOrderImage = fill->addComponent<Image>();
  // Hiding the icon hides the fill image as well, since that is its child.
  icon->setActive(false);
  a->orderShow = icon;
  a->automatSound = soundSource(e, *root, "automatDoor", 0.3f);
  a->fillSound = soundSource(e, *root, "orderFilling", 1.2f);
  a->orderFillSound = soundSource(e, *root, "orderReady", 0.3f);
  a->orderThrowSound = soundSource(e, *root, "orderThrow", 0.3f);
  hub.automatControl = a;
  hub.burgerControl = f.control;
  // The burger belongs to the moving stick, so its parent is the stick's transform. It stays null
  // if the stick has not been built yet.
  hub.burgerParent = f.control->burgerStickControl ? &f.control->burgerStickControl->transform() : nullptr;
  hub.rootParent = &hub.transform();
  hub.orderForce = kThrow;
  // Held items sit on a holder of their own, apart from the body's views.
  Transform& held = e.createObject("HeldItems", root)->transform();
  hub.fantaGame = handItem(e, held, "HandFanta", PrimitiveKind::Capsule, Vec3(0.1f, 0.3f, 0.1f), kFantaColour);
  hub.cokeGame = handItem(e, held, "HandCoke", PrimitiveKind::Capsule, Vec3(0.1f, 0.3f, 0.1f), kCokeColour);
  hub.burgerGame = handItem(e, held, "HandBurger", PrimitiveKind::Cylinder, Vec3(0.3f, 0.15f, 0.3f), kBurgerColour);
  hub.trashSound = soundSource(e, *root, "trashDrop", 0.3f);
  arms(hub);
  return a;
}

// Builds one playable avatar and returns its hub. The computer goes through the same steps as a
// human except for the input, so both have the same hands, held items and arm targets.
PlayerSettings* player(Engine& e, Floor& f, GameControl& gc, int side, bool isBot, Joystick* stick,
                       BurgerBotController* bot) {
  AvatarOptions o;
  o.side = side;
  o.bot = isBot;
  o.game = 12;
  o.position = f.l.startOf(side);
  o.parent = f.root;
  o.gameControl = &gc;
  o.name = isBot ? "BurgerBot" : (side == 1 ? "BurgerPlayer1" : "BurgerPlayer2");
  o.joystick = stick;
  GameObject* g = buildPartyAvatar(e, o);
  auto* hub = g->getComponent<PlayerSettings>();
  APRController* body = hub->aprController.get();
  if (body && !isBot) {
    // A walker body reads its stick; the finder flag is the one with no other effect.
    body->isFinder = true;
    if (stick) steerWith(*stick, *body);
    // Copied after steerWith has run, so the hub gets what that call left in the body. Without a
    // joystick the body's values as built are taken over.
    hub->forward = body->forward;
    hub->backward = body->backward;
    hub->left = body->left;
    hub->right = body->right;
    hub->forwardFor1p = body->forwardFor1p;
    hub->backwardFor1p = body->backwardFor1p;
    hub->leftFor1p = body->leftFor1p;
    hub->rightFor1p = body->rightFor1p;
  }
  if (body) body->moveSpeed = isBot ? kBotSpeed : f.control->normalMoveSpeed;
  hands(e, f, *hub, isBot ? bot : nullptr);
  if (isBot) {
    hub->burgerBotController = bot;
    // The computer stands on the second player's starting place, so it starts switched off to keep
    // the two bodies from being active inside each other.
    g->setActive(false);
  }
  return hub;
}

// Fills the three references it is given, which are fields of the control, so one function serves
// both players and the computer. The clips sit on the avatar's top object, while the particles
// hang on the root and follow the body.
void bonusLooks(Engine& e, burgerControl& b, PlayerSettings& hub, Ref<Animation>& anim, Ref<ParticleSystem>& fire,
                Ref<ParticleSystem>& ice) {
  Transform& root = *hub.rootTransform;
  anim = clipPlayer(hub.gameObject(), {"bodyFireAnim", "bodyIceAnim", "bodyIdleAnim"});
  fire = particles(e, root, "FireBonusPart", true);
  fire->main.startColor = Color(1, 0.4f, 0.1f);
  ice = particles(e, root, "IceBonusPart", true);
  ice->main.startColor = Color(0.6f, 0.9f, 1);
  (void)b;
}

// ---- customers ----

Color customerColour(int i) {
  const Color palette[] = {{0.95f, 0.8f, 0.3f}, {0.4f, 0.8f, 0.5f}, {0.8f, 0.5f, 0.85f}, {0.95f, 0.6f, 0.45f},
                           {0.55f, 0.75f, 0.9f}, {0.7f, 0.7f, 0.7f}};
  // Wraps round after six colours, so customer index 6 looks like index 0. The index must not be
  // negative, since the cast would make it a huge number.
  return palette[static_cast<size_t>(i) % std::size(palette)];
}

// Builds one customer from the party avatar: a body that slides on the belt, a sensor on the head
// for thrown items and an order bubble above it. The customer, its ride and its hub are linked
// both ways, so either side can reach the other.
void customer(Engine& e, Floor& f, GameControl& gc, int i) {
  AvatarOptions o;
  o.bot = true;
  o.game = 12;
  // Waiting customers stand in a row far in front of the room, 2 m apart: index 0 at z = -30 and
  // index 5 at z = -40. None of them overlaps another.
  o.position = f.l.onFloor(0, -30.0f - 2.0f * static_cast<float>(i));
  o.parent = f.root;
  o.gameControl = &gc;
  o.name = "Customer" + std::to_string(i + 1);
  GameObject* g = buildPartyAvatar(e, o);
  auto* hub = g->getComponent<PlayerSettings>();
  // The avatar is built with the bot option, which needs no joystick, and the flag is cleared
  // afterwards so that code checking isBot does not take a customer for the computer player.
  hub->isBot = false;
  hub->isBurger = false;
  g->tag = "Player";
  const MaterialPtr look = Material::create("customer", customerColour(i));
  // The belt drives the root alone: feet that grip the belt would hold the
  // rider back to under half its speed.
  PhysicMaterial slides;
  slides.dynamicFriction = slides.staticFriction = 0;
  // Minimum makes the lower friction of the two surfaces count, so the zero set here wins whatever
  // the belt or floor has.
  slides.frictionCombine = CombineMode::Minimum;
  // Visits only direct children, which are the body parts. Views and sensors deeper down keep
  // their own tag and layer.
  for (Transform* part : g->transform().children()) {
    GameObject& p = part->gameObject();
    p.tag = "Player";
    p.layer = f.layers.customer;
    if (auto* r = p.getComponent<MeshRenderer>()) r->setSharedMaterial(look);
    for (Collider* c : p.getComponents<Collider>())
      if (!c->isTrigger()) c->setMaterial(slides);
  }
  // Root and head are used without a null check, so the avatar must have both; only the upper arms
  // further down may be absent.
  GameObject* root = hub->Root.get();
  GameObject* head = hub->Head.get();
  auto* ride = root->addComponent<bantControl>();
  ride->RootRigid = hub->rootRigid;
  ride->rootJoint = root->getComponent<ConfigurableJoint>();
  auto* c = g->addComponent<customerControl>();
  c->burgerControl = f.control;
  c->bantControl = ride;
  ride->customerControl = c;
  c->skinControl = g->getComponent<SkinControl>();
  c->headPos = &head->transform();
  c->headRb = head->getComponent<Rigidbody>();
  GameObject* sensor = e.createObject("HeadSensor", &head->transform());
  sensor->tag = "tntBox";
  // On this layer the sensor meets nothing but thrown items, so hands, walls and other customers
  // cannot set it off.
  sensor->layer = f.layers.head;
  auto* reach = sensor->addComponent<SphereCollider>();
  reach->setRadius(kHeadReach);
  reach->setTrigger(true);
  auto* hs = sensor->addComponent<headStickControl>();
  hs->playerSettings = hub;
  hs->headRb = c->headRb;
  GameObject* bubble = e.createObject("OrderBase", &head->transform());
  bubble->transform().setLocalPosition(Vec3(0, 0.7f, 0));
  bubble->addComponent<orderRot>()->orderBaseRot = &bubble->transform();
  view(e, bubble->transform(), "Bubble", Vec3(0), PrimitiveKind::Sphere, Vec3(0.32f), Color::white());
  const struct {
    PrimitiveKind kind;
    Vec3 size;
    Color colour;
  } icons[] = {{PrimitiveKind::Capsule, Vec3(0.1f, 0.35f, 0.1f), kFantaColour},
               {PrimitiveKind::Capsule, Vec3(0.1f, 0.35f, 0.1f), kCokeColour},
               {PrimitiveKind::Cylinder, Vec3(0.3f, 0.15f, 0.3f), kBurgerColour}};
  // Icon k stands for order k + 1, the same numbering as the items' whatOrder. All start hidden
  // and sit on the -z side of the bubble so as not to be buried in its middle.
  for (int k = 0; k < 3; ++k) {
    GameObject* icon = view(e, bubble->transform(), "Order" + std::to_string(k + 1), Vec3(0, 0, -0.2f), icons[k].kind,
                            icons[k].size, icons[k].colour);
    icon->setActive(false);
    c->orderList[static_cast<size_t>(k)] = icon;
  }
  bubble->setActive(false);
  c->orderBase = bubble;
  c->rightArmJoint = hub->UpperRightArm ? hub->UpperRightArm->getComponent<ConfigurableJoint>() : nullptr;
  c->leftArmJoint = hub->UpperLeftArm ? hub->UpperLeftArm->getComponent<ConfigurableJoint>() : nullptr;
  c->targetQuatRight = armTurn(-160);
  hub->customerControl = c;
  hub->bantControl = ride;
  hub->customerHeadStickControl = hs;
  hub->burgerControl = f.control;
  hub->collisionSound = soundSource(e, head->transform(), "customerHit", 0.4f);
  hub->collisionClips = {AudioClip::make("customerHit1", 0.4f), AudioClip::make("customerHit2", 0.4f)};
  // Has to match the number of clips in the list above.
  hub->collisionClipCounts = 2;
  hub->customerCollisionPart = particles(e, head->transform(), "CustomerHitPart", false);
  g->setActive(false);
  burgerControl& b = *f.control;
  // Four lists filled in step: one index means the same customer in all of them, so nothing may be
  // added to or taken from one list alone.
  b.customers.emplace_back(g);
  b.customerRoots.emplace_back(&root->transform());
  b.customerJoints.emplace_back(ride->rootJoint);
  b.allCustomerControls.emplace_back(c);
}

// Completes the computer's controller from its finished avatar. The places it walks to were filled
// in earlier by areas(), stations() and stick().
void bot(BurgerBotController& bot, Floor& f, PlayerSettings& hub) {
  bot.burgerControl = f.control;
  bot.aprController = hub.aprController;
  bot.playerSettings = &hub;
  bot.rootTransform = hub.rootTransform;
  bot.rootRigid = hub.rootRigid;
  if (APRController* body = hub.aprController.get()) bot.rootJoint = body->RootJoint;
  bot.checkTime = kBotCheck;
  bot.moveSpeed = kBotSpeed;
  bot.moveLerp = kBotLerp;
  bot.turnSpeed = kBotTurn;
  bot.maxDiff = kBotArrival;
  f.control->burgerBotController = &bot;
  // The walking speed is held in three places: here, in the controller and in the body, where
  // player() set it. All come from kBotSpeed, so change the constant and not one copy.
  f.control->botNormalMoveSpeed = kBotSpeed;
}

}  // namespace

GameObject* buildRestaurantField(Engine& e, GameControl& gc, Joystick* stick1, Joystick* stick2,
                                 const RestaurantLayout& l) {
  e.beginBuild();
  GameObject* root = e.createObject("burgerGame");
  // Switched off before anything hangs below it, so no part of the field is active while
  // references are still missing. The caller gets the root back in this state and has to switch it
  // on.
  root->setActive(false);
  gc.burgerGame = root;
  auto* control = e.createObject("burgerControl", &root->transform())->addComponent<burgerControl>();
  gc.burgerControl = control;
  Floor f{&root->transform(), control, l, restaurantLayers(e)};
  control->customerCountMin = l.customerCountMin;
  control->customerCountMax = l.customerCountMax;
  control->customerSpawnTime = 2;
  Transform& ct = control->transform();
  control->customerPointSound = soundSource(e, ct, "customerServed", 0.5f);
  control->speederSound = soundSource(e, ct, "beltFaster", 0.4f);
  control->slowerSound = soundSource(e, ct, "beltSlower", 0.4f);
  control->bonusTakeSound = soundSource(e, ct, "bonusTake", 0.4f);
  control->spawnPart = particles(e, ct, "CustomerSpawnPart", false);
  control->speederShad = view(e, ct, "SpeederShad", Vec3(0, -6.7f, 0), PrimitiveKind::Box, Vec3(1.5f, 0.02f, 1.5f),
                              kSpeedColour);
  control->slowerShad = view(e, ct, "SlowerShad", Vec3(0, -6.7f, 0), PrimitiveKind::Box, Vec3(1.5f, 0.02f, 1.5f),
                             kSlowColour);
  control->speederShad->setActive(false);
  control->slowerShad->setActive(false);

  // Made ahead of the room because areas(), stations() and stick() write their places into it,
  // while its avatar comes much later.
  auto* computer = e.createObject("burgerBot", &root->transform())->addComponent<BurgerBotController>();
  gc.burgerBotController = computer;
  room(e, f);
  belts(e, f);
  areas(e, f, gc, *computer);
  stations(e, f, *computer);
  stick(e, f, gc, *computer);
  control->fireBonusGame = bonus(e, f, true);
  control->iceBonusGame = bonus(e, f, false);
  // Two places for bonuses, at the height of 0.8 at which bonus() builds them.
  for (const Vec3& at : {l.onFloor(-2, -2, 0.8f), l.onFloor(2, 2.5f, 0.8f)}) {
    GameObject* place = e.createObject("BonusPos", &root->transform());
    place->transform().setPosition(at);
    control->bonusPoses.emplace_back(&place->transform());
  }
  items(e, f, gc);

  // Humans first, then the computer on side 2 with its controller. These calls need the stick,
  // which hands() reads.
  PlayerSettings* p1 = player(e, f, gc, 1, false, stick1, nullptr);
  PlayerSettings* p2 = player(e, f, gc, 2, false, stick2, nullptr);
  PlayerSettings* cpu = player(e, f, gc, 2, true, nullptr, computer);
  gc.playerSettingsBurger1 = p1;
  gc.playerSettingsBurger2 = p2;
  gc.playerSettingsBurgerBot = cpu;
  // Needs the computer's hub, so it can only follow player().
  bot(*computer, f, *cpu);
  control->aprController1 = p1->aprController;
  control->aprController2 = p2->aprController;
  // Each call passes one avatar's own set of fields. A set passed twice would leave the other
  // avatar's fields empty.
  bonusLooks(e, *control, *p1, control->bodyAnim1, control->firePart1, control->icePart1);
  bonusLooks(e, *control, *p2, control->bodyAnim2, control->firePart2, control->icePart2);
  bonusLooks(e, *control, *cpu, control->bodyAnimBot, control->firePartBot, control->icePartBot);

  // Every customer a match can need is built here, each with a full body, so the cost of building
  // grows with the pool: a smaller burgerPoint means more hits and more avatars.
  for (int i = 0; i < l.customerPool(); ++i) customer(e, f, gc, i);
  e.endBuild();
  return root;
}

}  // namespace pd
