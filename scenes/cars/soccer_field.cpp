/*
 * Assembles the car soccer pitch in code: it makes a hidden root, hangs the floor, markings,
 * walls, goals and puck under it, then adds the cars and stores the references the match
 * controller needs. The helpers work from the same layout and place their pieces around the
 * pitch's middle, so changing one layout number moves the parts that depend on it together. The
 * puck is built before the cars because the computer's driver is given the puck's transform as its
 * target. The building happens between beginBuild and endBuild, and the finished root is returned
 * still inactive.
 */
#include "scenes/cars/soccer_field.h"

#include <memory>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/puck_control.h"
#include "minigames_first/cars/random_soccer_field.h"
#include "minigames_first/cars/soccer_bot_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/cars/car_tuning.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

// Walls are centred half this far outside the line they guard, so their inner faces stand exactly
// on the pitch's edges and the playing area keeps its full layout size.
constexpr float kWallThickness = 0.5f;
// Metres cut off each corner along both walls: a wide cut leaves no pocket
// a puck could be pinned in, and room for a car to come along it.
constexpr float kCorner = 3.2f;
constexpr Color kWallColour{0.85f, 0.85f, 0.88f};
// The same grey as the other walls, but at 0.3 alpha so the pitch shows through.
constexpr Color kNearWallColour{0.85f, 0.85f, 0.88f, 0.3f};
constexpr Color kLineColour{0.95f, 0.95f, 0.95f};
constexpr Color kNetColour{0.9f, 0.9f, 0.9f, 0.5f};
constexpr Color kPuckColour{0.95f, 0.95f, 0.9f};

// The grass: five pairs of stripe shades; the board: three advert colours.
constexpr Color kStripes[][2] = {
    {{0.36f, 0.62f, 0.28f}, {0.30f, 0.54f, 0.23f}}, {{0.42f, 0.66f, 0.30f}, {0.34f, 0.57f, 0.25f}},
    {{0.30f, 0.58f, 0.33f}, {0.25f, 0.50f, 0.28f}}, {{0.46f, 0.64f, 0.26f}, {0.38f, 0.55f, 0.21f}},
    {{0.33f, 0.60f, 0.38f}, {0.27f, 0.52f, 0.32f}},
};
constexpr Color kBoards[] = {{0.9f, 0.3f, 0.2f}, {0.2f, 0.45f, 0.9f}, {0.95f, 0.75f, 0.15f}};

// Makes one wall as a tall collider with a low visible box as its child. Only x and z of `size`
// are used, since the heights come from the layout, which is why callers pass 0 for y. `centre` is
// a point on the ground; the collider is lifted by half its height to stand there. The yaw turns
// the parent, so the visible box turns with it.
void wall(Engine& e, Transform& root, const std::string& name, const Vec3& centre, const Vec3& size,
          const SoccerFieldLayout& l, bool near = false, float yaw = 0) {
  GameObject* g = taggedBox(e, root, name, "Wall", centre + Vec3(0, l.wallHeight / 2, 0),
                            Vec3(size.x, l.wallHeight, size.z), false);
  g->transform().setLocalRotation(euler(0, yaw, 0));
  GameObject* v = e.createObject("View", &g->transform());
  // The child is placed relative to the collider's middle, so it has to come down to rest on the
  // ground. By default the offset is 0.4 - 1.5 = -1.1 m, and the 0.8 m view then covers heights 0
  // to 0.8 while the collider goes on up to 3 m.
  v->transform().setLocalPosition(Vec3(0, l.wallViewHeight / 2 - l.wallHeight / 2, 0));
  // The camera looks over the near wall; drawn solid it would hide the
  // strip of pitch behind it.
  addView(*v, PrimitiveKind::Box, Vec3(size.x, l.wallViewHeight, size.z), near ? kNearWallColour : kWallColour);
}

// The side walls, and the end walls either side of each goal mouth.
void buildWalls(Engine& e, Transform& root, const SoccerFieldLayout& l) {
  // With the default layout a corner piece is centred at x 9.4, z 5.4 and its centre line crosses
  // the walls' inner faces at (7.8, 7) and (11, 3.8). It therefore ends clear of the goal mouth,
  // which reaches z 2.4; a larger cut or a wider goal has to keep that gap. The extra wall
  // thickness in its length pushes the ends into the straight walls, so no slit is left.
  const float w = l.halfWidth, d = l.halfDepth, t = kWallThickness, g = l.goalHalfWidth;
  // The long walls run one thickness past the pitch at both ends, which closes the outer corners
  // against the end walls.
  wall(e, root, "WallFar", Vec3(0, 0, d + t / 2), Vec3(2 * w + 2 * t, 0, t), l);
  wall(e, root, "WallNear", Vec3(0, 0, -d - t / 2), Vec3(2 * w + 2 * t, 0, t), l, true);
  // What is left of an end wall on one side of the goal mouth: 7 - 2.4 = 4.6 m by default, centred
  // at z 4.7, so it runs from 2.4 to 7. The goal must be narrower than the pitch for this to stay
  // positive.
  const float endLength = d - g;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      wall(e, root, std::string(sx < 0 ? "WallLeft" : "WallRight") + (sz < 0 ? "Near" : "Far"),
           Vec3(sx * (w + t / 2), 0, sz * (g + endLength / 2)), Vec3(t, 0, endLength), l);
  // The corners are cut off, so the puck cannot be pinned in one.
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      wall(e, root, std::string("Corner") + (sx < 0 ? "Left" : "Right") + (sz < 0 ? "Near" : "Far"),
           Vec3(sx * (w - kCorner / 2), 0, sz * (d - kCorner / 2)), Vec3(kCorner * 1.414f + t, 0, t), l, sz < 0,
           sx * sz < 0 ? -45.0f : 45.0f);
}

// A goal box behind each end: back and side walls, a net, and the zone the
// puck scores in. "LeftWall" is side 1's goal.
void buildGoals(Engine& e, Transform& root, const SoccerFieldLayout& l) {
  const float w = l.halfWidth, g = l.goalHalfWidth, deep = l.goalDepth, t = kWallThickness;
  for (float sx : {-1.0f, 1.0f}) {
    const std::string side = sx < 0 ? "Left" : "Right";
    // Two thicknesses wider than the mouth, so the back wall also covers the ends of both side
    // walls.
    wall(e, root, side + "GoalBack", Vec3(sx * (w + deep + t / 2), 0, 0), Vec3(t, 0, 2 * g + 2 * t), l);
    for (float sz : {-1.0f, 1.0f})
      wall(e, root, side + "GoalSide" + (sz < 0 ? "Near" : "Far"), Vec3(sx * (w + deep / 2), 0, sz * (g + t / 2)),
           Vec3(deep, 0, t), l);
    // The whole puck is over the line when it touches the zone.
    const float past = 2 * car_tuning::puckRadius;
    // The zone starts one puck diameter behind the line and ends at the back wall. A puck rolling
    // in first touches it with its front, when its rear is just leaving the line. The goal must be
    // deeper than a puck's diameter, or the zone's depth would drop to zero or below.
    taggedBox(e, root, side + "Goal", sx < 0 ? "LeftWall" : "RightWall",
              Vec3(sx * (w + past + (deep - past) / 2), 1, 0), Vec3(deep - past, 2, 2 * g), true);
    GameObject* net = e.createObject(side + "Net", &root);
    net->transform().setLocalPosition(Vec3(sx * (w + deep / 2), 1.3f, 0));
    addView(*net, PrimitiveKind::Box, Vec3(deep, 0.05f, 2 * g), kNetColour);
  }
}

// The markings lie slightly above the grass, whose top is at height 0, and the centre line sits a
// little higher than the circle, so that overlapping surfaces do not share a plane and flicker.
void buildLines(Engine& e, Transform& root, const SoccerFieldLayout& l) {
  auto line = [&](const std::string& name, const Vec3& at, const Vec3& size, PrimitiveKind kind = PrimitiveKind::Box) {
    GameObject* g = e.createObject(name, &root);
    g->transform().setLocalPosition(at);
    addView(*g, kind, size, kLineColour);
  };
  line("CentreLine", Vec3(0, 0.01f, 0), Vec3(0.12f, 0.01f, 2 * l.halfDepth));
  line("CentreCircle", Vec3(0, 0.005f, 0), Vec3(5, 0.01f, 5), PrimitiveKind::Cylinder);
  for (float sx : {-1.0f, 1.0f})
    line(sx < 0 ? "LeftGoalLine" : "RightGoalLine", Vec3(sx * l.halfWidth, 0.01f, 0),
         Vec3(0.12f, 0.01f, 2 * l.goalHalfWidth));
}

// The grass and the advert board, coloured by the pitch's own draw.
void buildLook(Engine& e, Transform& root, const SoccerFieldLayout& l) {
  // The component that draws the colours sits on the pitch's root and is handed the renderers and
  // materials to choose from. The grass renderer goes into `baseBoardMesh`, the advert board's
  // into `boardMesh`.
  auto* look = root.gameObject().addComponent<randomSoccerField>();
  GameObject* grass = e.createObject("Grass", &root);
  grass->transform().setLocalPosition(Vec3(0, -0.01f, 0));
  addView(*grass, PrimitiveKind::Box, Vec3(2 * l.halfWidth + 2 * l.goalDepth, 0.02f, 2 * l.halfDepth),
          kStripes[0][0]);
  auto* grassView = grass->getComponent<MeshRenderer>();
  look->baseBoardMesh = grassView;
  // Entry i of `oMats` and entry i of `dMats` come from the same row and form one pair, so both
  // lists must keep the same order. kStripes needs at least kPairs rows, or this loop would read
  // past its end.
  for (int i = 0; i < randomSoccerField::kPairs; ++i) {
    look->oMats.push_back(Material::create("grass" + std::to_string(i), kStripes[i][0]));
    look->dMats.push_back(Material::create("grassDark" + std::to_string(i), kStripes[i][1]));
  }
  GameObject* board = e.createObject("Board", &root);
  // Stands behind the far wall, whose outer face is at z 7.5 by default against the board's 8.5.
  // It covers heights 0.4 to 2, so most of it shows above the 0.8 m visible wall.
  board->transform().setLocalPosition(Vec3(0, 1.2f, l.halfDepth + 1.5f));
  addView(*board, PrimitiveKind::Box, Vec3(2 * l.halfWidth, 1.6f, 0.2f), kBoards[0]);
  look->boardMesh = board->getComponent<MeshRenderer>();
  for (size_t i = 0; i < std::size(kBoards); ++i)
    look->boardMats.push_back(Material::create("board" + std::to_string(i), kBoards[i]));
}

Animator* goalBoard(Engine& e, Transform& root, const SoccerFieldLayout& l) {
  GameObject* g = e.createObject("GoalBoard", &root);
  g->transform().setLocalPosition(Vec3(0, 3, l.halfDepth + 1.6f));
  auto graph = std::make_shared<AnimatorController>();
  graph->parameters = {{"Goal1", AnimatorParameter::Trigger}, {"Goal2", AnimatorParameter::Trigger}};
  graph->states.push_back({"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}});
  auto* a = g->addComponent<Animator>();
  a->controller = graph;
  return a;
}

puckControl* buildPuck(Engine& e, Transform& root, GameControl& gc, const SoccerFieldLayout& l) {
  using namespace car_tuning;
  GameObject* g = e.createObject("Puck", &root);
  g->tag = "Puck";
  // The puck starts 2 cm clear of the ground, so it does not begin overlapping the floor's
  // collider.
  g->transform().setLocalPosition(Vec3(0, puckRadius + 0.02f, 0));
  g->addComponent<SphereCollider>()->setRadius(puckRadius);
  addView(*g, PrimitiveKind::Sphere, Vec3(2 * puckRadius), kPuckColour);
  auto* rb = g->addComponent<Rigidbody>();
  rb->setMass(1);
  rb->setDrag(puckDrag);
  rb->setAngularDrag(0.5f);
  // A fast puck could otherwise pass right through a thin wall between two physics steps.
  rb->setContinuousCollision(true);
  auto* p = g->addComponent<puckControl>();
  p->rb = rb;
  p->gravityForce = puckGravity;
  p->wallVel = puckWallVel;
  p->wallForce = puckWallForce;
  p->gameControl = &gc;
  // The sounds and the goal burst hang from the pitch's root instead of the puck, so they do not
  // roll and spin with it.
  GameObject* fx = e.createObject("PuckSounds", &root);
  for (int i = 1; i <= 2; ++i) p->wallSound.push_back(soundSource(e, fx->transform(), "puckWall" + std::to_string(i)));
  p->goalSound = soundSource(e, fx->transform(), "goalHorn", 1.5f);
  p->peopleSound = soundSource(e, fx->transform(), "crowdCheer", 2.5f);
  ParticleSystem* burst = particles(e, root, "GoalParticle", false);
  burst->transform().setLocalPosition(Vec3(0, 2, 0));
  burst->main.startSize = 0.5f;
  burst->main.startSpeed = 6;
  burst->main.startLifetime = 1.2f;
  burst->emission.burstCount = 60;
  p->goalParticle = burst;
  p->goalAnim = goalBoard(e, root, l);
  return p;
}

}  // namespace

GameObject* buildSoccerField(Engine& e, GameControl& gc, const SoccerFieldLayout& l, const CarSticks& sticks) {
  e.beginBuild();
  GameObject* root = e.createObject("soccerGame");
  root->setActive(false);
  Transform& t = root->transform();
  gc.soccerGame = root;
  // Wide enough to reach under the outer faces of the goal back walls: 2 * (11 + 2.2 + 0.5) = 27.4
  // m by default. In depth it extends 1 m past the pitch on both sides, which takes in the 0.5 m
  // walls.
  buildGroundFloor(e, Vec3(0), Vec3(2 * (l.halfWidth + l.goalDepth + kWallThickness), 1, 2 * (l.halfDepth + 1)), &t);
  buildLook(e, t, l);
  buildLines(e, t, l);
  buildWalls(e, t, l);
  buildGoals(e, t, l);
  puckControl* puck = buildPuck(e, t, gc, l);

  CarPlaces places;
  places.startX = l.startX;
  // Two metres in from the side walls' inner face, 5 m from the middle by default.
  places.policeZ = l.halfDepth - 2;
  CarSet cars = buildCarSet(e, gc, t, 4, places, sticks);
  gc.playerSettingsSoccer1 = cars.driver1;
  gc.playerSettingsSoccer2 = cars.driver2;
  gc.playerSettingsSoccerBot = cars.driverBot;
  gc.playerSettingsPolice = cars.policeHub;
  gc.soccerBot = cars.bot;
  cars.bot->targetPuck = &puck->transform();
  e.endBuild();
  return root;
}

}  // namespace pd
