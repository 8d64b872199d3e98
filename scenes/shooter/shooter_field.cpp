#include "scenes/shooter/shooter_field.h"

#include <cmath>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/endroom/end_room_control.h"
#include "core/match/game_control.h"
#include "core/shooter/torq_controller.h"
#include "minigames_first/shooter/ground_check.h"
#include "minigames_first/shooter/rocket_control.h"
#include "minigames_first/shooter/shooter_bot_controller.h"
#include "minigames_first/shooter/shooter_control.h"
#include "minigames_first/shooter/shooter_layers.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/world.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/avatar/shooter_avatar.h"
#include "scenes/avatar/shooter_tuning.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/shooter/shooter_buttons.h"
#include "scenes/shooter/shooter_guns.h"
#include "scenes/shooter/shooter_look.h"

namespace pd {

namespace {

constexpr float kRoofSlab = 1;  // metres: thick enough that no shot slips through in one step
constexpr float kZoneDepth = 6;  // along z, well beyond the roof
constexpr float kWallReach = 30;  // how far the "Wall" zones extend outward
constexpr float kEdgeZoneHeight = 3;
constexpr Color kRoofColour{0.42f, 0.42f, 0.44f};
constexpr Color kParapetColour{0.55f, 0.55f, 0.53f};
constexpr Color kTntColour{0.8f, 0.72f, 0.15f};

// The computer's timing, in seconds. Its gun fires two seconds after it
// rises and the arm swings every two seconds, so a pause of about two
// seconds before each aim keeps its shots near the bottom of the swing,
// where the gun points at the other side; a wider spread fires at random
// and wins far fewer matches.
constexpr float kBotJump[2] = {1.5f, 3.5f};
constexpr float kBotCornerJump[2] = {0.3f, 0.6f};
constexpr float kBotGun[2] = {1.8f, 2.2f};
constexpr float kBotWait[2] = {0.1f, 0.4f};

GameObject* zone(Engine& e, Transform& root, const std::string& name, const char* tag, const Vec3& centre,
                 const Vec3& size) {
  GameObject* g = e.createObject(name, &root);
  g->tag = tag;
  g->transform().setLocalPosition(centre);
  auto* c = g->addComponent<BoxCollider>();
  c->setSize(size);
  c->setTrigger(true);
  return g;
}

// The roof's top is at y = 0; a low parapet strip marks each edge.
void buildRoof(Engine& e, Transform& root, const ShooterFieldLayout& l) {
  const Vec3 size(2 * l.roofHalfWidth, kRoofSlab, l.roofDepth);
  GameObject* roof = buildGroundFloor(e, Vec3(0), size, &root);
  roof->name = "Roof";
  addView(*roof, PrimitiveKind::Box, size, kRoofColour);
  for (float side : {-1.0f, 1.0f}) {
    GameObject* edge = e.createObject(side < 0 ? "RoofEdgeLeft" : "RoofEdgeRight", &root);
    edge->transform().setLocalPosition(Vec3(side * (l.roofHalfWidth - 0.15f), 0.04f, 0));
    addView(*edge, PrimitiveKind::Box, Vec3(0.3f, 0.08f, l.roofDepth), kParapetColour);
  }
}

// "Wall" closes the field on every side: beside and below the roof, where
// a capsule falls, and above it, where shots leave. The computer's edge
// zones stand on the roof's two ends.
void buildZones(Engine& e, Transform& root, const ShooterFieldLayout& l) {
  const float w = l.roofHalfWidth, r = kWallReach;
  const float height = l.wallBelow + l.wallAbove + 2 * r;
  const float midY = (l.wallAbove - l.wallBelow) * 0.5f;
  zone(e, root, "WallLeft", "Wall", Vec3(-(w + l.wallGap + r * 0.5f), midY, 0), Vec3(r, height, kZoneDepth));
  zone(e, root, "WallRight", "Wall", Vec3(w + l.wallGap + r * 0.5f, midY, 0), Vec3(r, height, kZoneDepth));
  const float across = 2 * (w + l.wallGap);
  zone(e, root, "WallBelow", "Wall", Vec3(0, -l.wallBelow - r * 0.5f, 0), Vec3(across, r, kZoneDepth));
  zone(e, root, "WallAbove", "Wall", Vec3(0, l.wallAbove + r * 0.5f, 0), Vec3(across, r, kZoneDepth));
  const Vec3 edge(l.edgeZone, kEdgeZoneHeight, l.roofDepth);
  zone(e, root, "RightWall", "RightWall", Vec3(w - l.edgeZone * 0.5f, kEdgeZoneHeight * 0.5f, 0), edge);
  zone(e, root, "LeftWall", "LeftWall", Vec3(-w + l.edgeZone * 0.5f, kEdgeZoneHeight * 0.5f, 0), edge);
}

void buildCrate(Engine& e, Transform& root, const ShooterFieldLayout& l) {
  GameObject* crate = e.createObject("tntBox", &root);
  crate->tag = "tntBox";
  crate->transform().setLocalPosition(Vec3(0, l.crateSize * 0.5f, 0));
  crate->addComponent<BoxCollider>()->setSize(Vec3(l.crateSize));
  addView(*crate, PrimitiveKind::Box, Vec3(l.crateSize), kTntColour);
}

PlayerSettings* avatar(Engine& e, GameControl& gc, Transform& root, int side, bool bot, float x) {
  AvatarOptions o;
  o.side = side;
  o.bot = bot;
  o.game = 7;
  o.position = Vec3(x, 0, 0);
  o.parent = &root;
  o.gameControl = &gc;
  o.name = bot ? "ShooterBot" : (side == 1 ? "ShooterPlayer1" : "ShooterPlayer2");
  GameObject* g = buildShooterAvatar(e, o);
  g->layer = shooter_layers::avatarLayer(e.module<PhysicsWorld>().layers(), side);
  auto* hub = g->getComponent<PlayerSettings>();
  return hub;
}

// The contact parts a touch hops away from. Only their right axes matter:
// player 1 hops along "Player2Jump"'s, the other side against
// "Player1Jump"'s, each away from the other and a little up.
void buildJumpMarks(Engine& e, Transform& root, const ShooterFieldLayout& l, PlayerSettings& p1,
                    PlayerSettings& p2, PlayerSettings& bot) {
  auto mark = [&](const char* name, float x, const Vec3& right) {
    GameObject* g = e.createObject(name, &root);
    g->transform().setLocalPosition(Vec3(x, 1, 0));
    // A turn about z takes the right axis to `right`.
    g->transform().setRotation(angleAxis(glm::degrees(std::atan2(right.y, right.x)), vec3::forward));
    return &g->transform();
  };
  Transform* mark1 = mark("Player1Jump", -l.startX, normalized(Vec3(-1, -0.5f, 0)));
  Transform* mark2 = mark("Player2Jump", l.startX, normalized(Vec3(-1, 0.5f, 0)));
  p1.Enemy = mark2;
  p2.Enemy = mark1;
  bot.Enemy = mark1;
}

void buildBot(GameControl& gc, PlayerSettings& body) {
  auto* bot = body.gameObject().addComponent<ShooterBotController>();
  bot->playerSettings = &body;
  bot->torqController = body.torqController;
  bot->jumpTimeMin = kBotJump[0];
  bot->jumpTimeMax = kBotJump[1];
  bot->cornerJumpTimeMin = kBotCornerJump[0];
  bot->cornerJumpTimeMax = kBotCornerJump[1];
  bot->gunTimeMin = kBotGun[0];
  bot->gunTimeMax = kBotGun[1];
  bot->waitTimeMin = kBotWait[0];
  bot->waitTimeMax = kBotWait[1];
  body.shooterBot = bot;
  if (auto* sensor = body.gameObject().getComponent<groundCheck>()) sensor->botController = bot;
  gc.shooterBotController = bot;
}

}  // namespace

GameObject* buildShooterField(Engine& e, GameControl& gc, const ShooterFieldLayout& l) {
  shooter_layers::ensure(e.module<PhysicsWorld>().layers());
  e.beginBuild();
  GameObject* root = e.createObject("shooterGame");
  root->setActive(false);
  Transform& t = root->transform();
  gc.shooterGame = root;
  // The roof rig is this game's camera: the end room hides it when it opens.
  if (endRoomControl* room = gc.endRoomControl.get()) room->mainCamera = gc.RoofFighterCamera;
  auto* look = root->addComponent<ShooterControl>();
  buildRoof(e, t, l);
  buildZones(e, t, l);
  buildCrate(e, t, l);
  buildShooterLook(e, t, *look, l);

  PlayerSettings* p1 = avatar(e, gc, t, 1, false, -l.startX);
  PlayerSettings* p2 = avatar(e, gc, t, 2, false, l.startX);
  PlayerSettings* bot = avatar(e, gc, t, 2, true, l.startX);
  gc.playerSettingsShooter1 = p1;
  gc.playerSettingsShooter2 = p2;
  gc.playerSettingsShooterBot = bot;
  p1->otherPlayer = p2;
  p1->otherBot = bot;
  p2->otherPlayer = p1;
  bot->otherPlayer = p1;
  buildJumpMarks(e, t, l, *p1, *p2, *bot);
  look->player1 = p1;
  look->player2 = p2;
  look->playerBot = bot;
  look->guns1 = dressGunArm(e, *p1);
  look->guns2 = dressGunArm(e, *p2);
  look->gunsBot = dressGunArm(e, *bot);

  ShotStock* shots = buildShots(e, t, l.shotsPerKind);
  shots->shooters = {p1, p2, bot};
  for (auto* list : {&shots->bullets, &shots->bullets2, &shots->rockets})
    for (Ref<RocketControl>& s : *list) s->gameControl = &gc;
  buildBot(gc, *bot);
  bindShooterButtons(e, gc, *p1, *p2);
  bot->gameObject().setActive(false);
  e.endBuild();
  return root;
}

}  // namespace pd
