#include "scenes/hunter/hunter_field.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/hunter/arbalet_control.h"
#include "minigames_first/hunter/collider_control_ekstra.h"
#include "minigames_first/hunter/hunter_bot_controller.h"
#include "minigames_first/hunter/pin_spawn_control.h"
#include "minigames_first/hunter/pinata_checker.h"
#include "minigames_first/finder/power_up_spawn.h"
#include "minigames_first/finder/shape_bonus_control.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/world.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/crates/prop_templates.h"
#include "scenes/finder/finder_parts.h"
#include "scenes/hammer/hammer_field.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/hunter/hunter_parts.h"
#include "scenes/hunter/hunter_pools.h"
#include "scenes/hunter/hunter_tuning.h"
#include "scenes/party/key_stick.h"

namespace pd {

namespace {

constexpr float kWallThickness = 0.5f;
constexpr float kOffReach = 6;    // metres the out-of-field zones reach beyond the gap
constexpr float kOffDepth = 10;   // metres below the floor they go
constexpr int kPinataBursts = 6;  // every pinata of a crate set bursting at once
// Pinatas hold arrows beyond an arrow's own 3 s: a shot one for 1.5 s, a bomb
// up to its `maxArrow` until it goes off.
constexpr int kArrowsInPinatas = 10;

constexpr Color kFloorColour{0.62f, 0.55f, 0.38f};
constexpr Color kWallColour{0.55f, 0.42f, 0.3f};
constexpr Color kNearWallColour{0.55f, 0.42f, 0.3f, 0.3f};
constexpr Color kTntColour{0.8f, 0.72f, 0.15f};

// Low walls keep pinatas and walkers in and stop arrows; a body thrown over
// one falls into the "WallOff" zone beyond it, and one under the floor
// catches anything that falls through.
void buildBounds(Engine& e, Transform& root, const HunterFieldLayout& l) {
  const float w = l.halfWidth, d = l.halfDepth, t = kWallThickness, h = l.wallHeight;
  struct Side {
    const char* name;
    Vec3 centre, size, outward;
  };
  const Side sides[] = {
      {"WallLeft", {-w - t / 2, h / 2, 0}, {t, h, 2 * d + 2 * t}, {-1, 0, 0}},
      {"WallRight", {w + t / 2, h / 2, 0}, {t, h, 2 * d + 2 * t}, {1, 0, 0}},
      {"WallTop", {0, h / 2, d + t / 2}, {2 * w + 2 * t, h, t}, {0, 0, 1}},
      {"WallBottom", {0, h / 2, -d - t / 2}, {2 * w + 2 * t, h, t}, {0, 0, -1}},
  };
  for (const Side& s : sides) {
    GameObject* wall = taggedBox(e, root, s.name, "Wall", s.centre, s.size, false);
    // The camera looks over the near wall; drawn solid it would hide the
    // strip of field behind it.
    addView(*wall, PrimitiveKind::Box, s.size, s.outward.z < 0 ? kNearWallColour : kWallColour);
    const Vec3 along = Vec3(1) - glm::abs(s.outward);
    const float reachOut = t / 2 + l.offGap + kOffReach / 2;
    const Vec3 zone = along * (2 * std::max(w, d) + 4 * kOffReach) + glm::abs(s.outward) * kOffReach +
                      Vec3(0, kOffDepth + 4, 0);
    Vec3 centre = s.centre + s.outward * reachOut;
    centre.y = (4 - kOffDepth) / 2;
    taggedBox(e, root, std::string(s.name) + "Off", "WallOff", centre, zone, true);
  }
  const Vec3 under(2 * w + 4 * kOffReach, kOffDepth, 2 * d + 4 * kOffReach);
  taggedBox(e, root, "FloorOff", "WallOff", Vec3(0, -2 - kOffDepth / 2, 0), under, true);
}

HunterSounds buildSounds(Engine& e, Transform& root) {
  GameObject* holder = e.createObject("HunterSounds", &root);
  Transform& t = holder->transform();
  HunterSounds s;
  s.shots = {soundSource(e, t, "arrowShot1", 0.3f), soundSource(e, t, "arrowShot2", 0.3f)};
  s.box = {soundSource(e, t, "boxHit1"), soundSource(e, t, "boxHit2")};
  s.chickenPop = soundSource(e, t, "chickenPop");
  s.chickenPop2 = soundSource(e, t, "chickenPop2");
  s.bonusTake = soundSource(e, t, "bonusTake");
  s.gold = soundSource(e, t, "arrowGold");
  return s;
}

PlayerSettings* avatar(Engine& e, GameControl& gc, Transform& root, int side, bool bot, float x, Joystick* stick) {
  const std::string name = bot ? "HunterBot" : (side == 1 ? "HunterPlayer1" : "HunterPlayer2");
  GameObject* g = buildPartyAvatar(e, {.side = side,
                                       .bot = bot,
                                       .position = Vec3(x, 0, 0),
                                       .game = 3,
                                       .name = name,
                                       .parent = &root,
                                       .gameControl = &gc,
                                       .joystick = stick});
  auto* hub = g->getComponent<PlayerSettings>();
  if (stick && hub->aprController) steerWith(*stick, *hub->aprController);
  hub->checkTime = hunter_tuning::radarCheckTime;
  arbaletControl* bow = buildCrossbow(e, *hub, bot ? hunter_tuning::botSpawnTime : hunter_tuning::playerSpawnTime);
  hub->arbaletControl = bow;
  if (APRController* body = hub->aprController.get()) body->arbaletControl = bow;
  // The torso tells of a fall off the field.
  if (GameObject* torso = hub->Body.get()) {
    auto* fall = torso->addComponent<ColliderControlEkstra>();
    fall->whatPlayer = side;
    fall->gameControl = &gc;
  }
  return hub;
}

// A zone around the walker that lists the normal pinatas near it. It meets
// pinatas only, not the body it rides on or the field.
pinataChecker* buildRadar(Engine& e, PlayerSettings& hub, GameObject& pinataTag) {
  Layers& layers = e.module<PhysicsWorld>().layers();
  const int pinatas = layers.add(kPinataLayer), radars = layers.add("PinataRadar");
  for (int l = 0; l < Layers::Count; ++l) layers.setCollides(radars, l, l == pinatas);
  GameObject* zone = e.createObject("PinataRadar", hub.rootTransform.get());
  zone->layer = radars;
  auto* c = zone->addComponent<SphereCollider>();
  c->setRadius(hunter_tuning::radarRadius);
  c->setTrigger(true);
  auto* radar = zone->addComponent<pinataChecker>();
  radar->playerSettings = &hub;
  radar->EnemyplayerTagObje = &pinataTag;
  return radar;
}

void buildBot(Engine& e, Transform& root, GameControl& gc, PlayerSettings& body, PlayerSettings& target) {
  using namespace hunter_tuning;
  auto* bot = e.createObject("hunterBot", &root)->addComponent<hunterBotController>();
  bot->targetHunt = target.rootTransform;
  bot->Root = body.rootTransform;
  bot->rootRigid = body.rootRigid;
  bot->rootJoint = body.rootTransform ? body.rootTransform->gameObject().getComponent<ConfigurableJoint>() : nullptr;
  bot->aprController = body.aprController;
  bot->arbaletControl = dynamic_cast<arbaletControl*>(body.arbaletControl.get());
  bot->moveSpeed = botMoveSpeed;
  bot->moveLerp = botMoveLerp;
  bot->turnSpeed = botTurnSpeed;
  gc.hunterBot = bot;
}

int arrowStock() {
  using namespace hunter_tuning;
  // An arrow flies up to 3 s: each of the two crossbows in play (player 1's
  // and player 2's or the computer's) needs one more than it fires in that
  // time, and the pinatas hold some longer.
  auto perBow = [](float spawnTime) { return static_cast<int>(std::ceil(3 / spawnTime)) + 1; };
  return perBow(playerSpawnTime) + std::max(perBow(playerSpawnTime), perBow(botSpawnTime)) + kArrowsInPinatas;
}

// The fire-arrow, health and speed-up pickups, dropped in one by one.
void buildPickups(Engine& e, Transform& root, const HunterAvatars& a, const HunterFieldLayout& l) {
  GameObject* holder = e.createObject("PowerUpSpawn", &root);
  auto* spawn = holder->addComponent<PowerUpSpawn>();
  spawn->bonusWaitMin = hunter_tuning::bonusWaitMin;
  spawn->bonusWaitMax = hunter_tuning::bonusWaitMax;
  const FinderAvatars avatars{a.p1, a.p2, a.bot};
  for (PickupKind kind : {PickupKind::FireArrow, PickupKind::Health, PickupKind::SpeedUp})
    spawn->bonuses.emplace_back(&buildPickup(e, holder->transform(), kind, avatars)->gameObject());
  for (const Vec3& at : {Vec3(-0.4f, 0, -0.5f), Vec3(0.4f, 0, 0.5f), Vec3(0, 0, 0)}) {
    GameObject* spot = e.createObject("BonusSpot", &root);
    spot->transform().setLocalPosition(Vec3(at.x * l.halfWidth, 0, at.z * l.halfDepth));
    spawn->bonusBornPoses.emplace_back(&spot->transform());
  }
}

}  // namespace

GameObject* buildHunterField(Engine& e, GameControl& gc, const HunterFieldLayout& l, const HunterSticks& sticks) {
  e.beginBuild();
  // Crates release pinatas only into a field of this name.
  GameObject* root = e.createObject("3_Hunter");
  root->setActive(false);
  Transform& t = root->transform();
  gc.hunterGame = root;
  if (gc.chicken) fillChickenTemplate(e, *gc.chicken);
  const Vec3 floorSize(2 * l.halfWidth + 2 * kWallThickness, 1, 2 * l.halfDepth + 2 * kWallThickness);
  addView(*buildGroundFloor(e, Vec3(0), floorSize, &t), PrimitiveKind::Box, floorSize, kFloorColour);
  buildBounds(e, t, l);
  HunterSounds sounds = buildSounds(e, t);

  PlayerSettings* p1 = avatar(e, gc, t, 1, false, -l.startX, sticks.player1);
  PlayerSettings* p2 = avatar(e, gc, t, 2, false, l.startX, sticks.player2);
  PlayerSettings* bot = avatar(e, gc, t, 2, true, l.startX, nullptr);
  bot->gameObject().setActive(false);
  gc.playerSettingsHunter1 = p1;
  gc.playerSettingsHunter2 = p2;
  gc.playerSettingsHunterBot = bot;
  // Each walker aims at the other side's body: player 2's, or the computer's.
  auto rootOf = [](PlayerSettings* p) { return p->rootTransform ? &p->rootTransform->gameObject() : nullptr; };
  p1->aprController->player = rootOf(p2);
  p1->aprController->playerbot = rootOf(bot);
  p2->aprController->player = rootOf(p1);
  bot->aprController->player = rootOf(p1);
  gc.arbalet1 = dynamic_cast<arbaletControl*>(p1->arbaletControl.get());
  gc.arbalet2 = dynamic_cast<arbaletControl*>(p2->arbaletControl.get());
  gc.arbaletBot = dynamic_cast<arbaletControl*>(bot->arbaletControl.get());

  auto* field = e.createObject("PinSpawn", &t)->addComponent<PinSpawnControl>();
  field->pinataNormalPoint = hunter_tuning::normalPoint;
  field->pinataGoldPoint = hunter_tuning::goldPoint;
  field->pinataBombPoint = hunter_tuning::bombPoint;
  field->gameControl = &gc;
  gc.pinSpawnControl = field;
  // The radars list what carries this object's tag.
  GameObject* pinataTag = e.createObject("RadarTag", &t);
  pinataTag->setActive(false);
  pinataTag->tag = "Pinata";
  field->pinChecker1 = buildRadar(e, *p1, *pinataTag);
  field->pinChecker2 = buildRadar(e, *p2, *pinataTag);

  const HunterAvatars avatars{p1, p2, bot};
  buildCrateSets(e, t, *field, avatars);
  addView(*buildTnt(e, t, Vec3(0, 0.5f, l.halfDepth - 1.2f)), PrimitiveKind::Box, Vec3(1), kTntColour);
  auto* pools = root->addComponent<HunterPools>();
  buildArrows(e, t, arrowStock(), sounds, avatars, *field, *pools);
  buildBursts(e, t, kPinataBursts, *pools);
  buildBot(e, t, gc, *bot, *p1);
  field->botController = gc.hunterBot;
  buildPickups(e, t, avatars, l);
  e.endBuild();
  return root;
}

}  // namespace pd
