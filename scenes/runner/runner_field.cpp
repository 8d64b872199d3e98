#include "scenes/runner/runner_field.h"

#include <string>
#include <vector>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_second/runner/obs_trigger_control.h"
#include "minigames_second/runner/runner_bot_controller.h"
#include "minigames_second/runner/runner_control.h"
#include "minigames_second/runner/water_detector.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/ui/events.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/party/key_stick.h"
#include "scenes/runner/runner_camera.h"
#include "scenes/runner/runner_obstacles.h"
#include "scenes/runner/runner_tiles.h"

namespace pd {

Vec3 RunnerFieldLayout::tileCentre(int column, int row) const {
  return Vec3((static_cast<float>(column) - (columns - 1) * 0.5f) * tileSpacing, 0,
              (static_cast<float>(row) - (rows - 1) * 0.5f) * tileSpacing);
}

Vec3 RunnerFieldLayout::startOf(int side) const { return tileCentre(side == 1 ? 0 : columns - 1, rows / 2); }

RunnerLayers runnerLayers(Engine& e) {
  Layers& layers = e.module<PhysicsWorld>().layers();
  const bool known = layers.layerFromName("RunnerVolume") >= 0 && layers.layerFromName("RunnerSensor") >= 0;
  RunnerLayers r{layers.add("RunnerVolume"), layers.add("RunnerSensor")};
  // Without free layers everything stays on the default one: slower, the same play.
  if (r.volumes < 0 || r.sensors < 0) return {Layers::Default, Layers::Default};
  if (known) return r;
  for (int other = 0; other < Layers::Count; ++other) {
    layers.setCollides(r.volumes, other, other == r.sensors);
    if (other != r.volumes) layers.setCollides(r.sensors, other, false);
  }
  return r;
}

namespace {

// Teal, so the water never reads as either side's colour.
constexpr Color kWaterColour{0.12f, 0.5f, 0.58f};
constexpr Color kRingColour{1, 0.55f, 0.1f};
constexpr Color kRingColour2{1, 1, 1};

// A runner jumps high enough to clear the sweeping bars, and its ground ray
// is short enough to lose the floor in the jump, so a held button jumps
// again at each landing.
constexpr float kJumpForce = 30;      // m/s on the root; the body shares it
constexpr float kGroundRay = 1.25f;   // m below the root, which stands about 1 m up
// An obstacle's knock: enough to stagger a runner by a step, not to throw
// him across the floor.
constexpr float kBumpPush = 2.5f, kBumpTurn = 3.5f;  // m/s on every part, and more on the root

// The computer's walking and its pauses between moves.
constexpr float kBotSpeed = 5, kBotLerp = 0.2f, kBotTurn = 6;
constexpr float kBotArrival = 0.4f;      // m
constexpr float kBotMovePause = 1.5f;    // s, plus up to 1 s more

GameObject* trigger(Engine& e, Transform& parent, const std::string& name, const char* tag, const Vec3& at,
                    const Vec3& size) {
  GameObject* g = e.createObject(name, &parent);
  g->tag = tag;
  g->transform().setLocalPosition(at);
  auto* c = g->addComponent<BoxCollider>();
  c->setSize(size);
  c->setTrigger(true);
  return g;
}

// The water the floor stands in, and the volume over the floor whose exit
// means a fall.
Transform* buildWater(Engine& e, Transform& root, const RunnerFieldLayout& l) {
  GameObject* water = e.createObject("Water", &root);
  water->transform().setLocalPosition(Vec3(0, -l.waterDepth, 0));
  addView(*water, PrimitiveKind::Box, Vec3(80, 0.05f, 80), kWaterColour);
  const float top = 12;
  const Vec3 size(2 * (l.halfWidth() + l.finishMargin), top + l.finishDepth,
                  2 * (l.halfDepth() + l.finishMargin));
  trigger(e, root, "Finish", "Finish", Vec3(0, (top - l.finishDepth) * 0.5f, 0), size)->layer =
      runnerLayers(e).volumes;
  return &water->transform();
}

// The runner's body parts drawn in the side's colour: the parts share the
// body mesh's material (and its flash), and the mesh itself stands aside.
void sideColours(PlayerSettings& hub) {
  SkinnedMeshRenderer* skin = hub.baseMesh.get();
  if (!skin) return;
  MaterialPtr colour = skin->material();
  for (int i = 0; i < body_part::Count; ++i)
    if (Transform* part = hub.transform().find(body_part::names[i]))
      if (auto* view = part->gameObject().getComponent<MeshRenderer>()) view->setSharedMaterial(colour);
  skin->setEnabled(false);
}

struct Runner {
  PlayerSettings* hub;
  waterDetector* detector;
  std::vector<Ref<GameObject>> rings;
};

// The water sensor rides on the root; the splash marks its own place.
waterDetector* sensor(Engine& e, Transform& field, PlayerSettings& hub, GameControl& gc, runnerControl& floor) {
  Transform* root = hub.rootTransform.get();
  GameObject* g = e.createObject("WaterDetector", root);
  g->layer = runnerLayers(e).sensors;
  auto* c = g->addComponent<SphereCollider>();
  c->setRadius(0.15f);
  c->setTrigger(true);
  auto* d = g->addComponent<waterDetector>();
  d->whatPlayer = hub.whatPlayer;
  d->gameControl = &gc;
  d->runnerControl = &floor;
  GameObject* head = hub.Head.get();
  GameObject* top = e.createObject("HeadTop", head ? &head->transform() : root);
  top->transform().setLocalPosition(Vec3(0, 0.15f, 0));
  d->headTop = &top->transform();
  GameObject* splashAt = e.createObject(hub.gameObject().name + "Splash", &field);
  d->waterPos = &splashAt->transform();
  ParticleSystem* splash = particles(e, splashAt->transform(), "WaterSplash", false);
  splash->main.startColor = Color(0.8f, 0.9f, 1);
  splash->main.startSpeed = 5;
  d->waterParticle = splash;
  d->waterSound = soundSource(e, splashAt->transform(), "waterSplash", 1);
  d->waterClips = {AudioClip::make("waterSplash1", 1), AudioClip::make("waterSplash2", 1),
                   AudioClip::make("waterSplash3", 1)};
  return d;
}

// Two float rings round the waist, shown only for a winner in the water.
std::vector<Ref<GameObject>> rings(Engine& e, PlayerSettings& hub) {
  std::vector<Ref<GameObject>> out;
  const Color colours[] = {kRingColour, kRingColour2};
  for (int i = 0; i < 2; ++i) {
    GameObject* r = e.createObject("FloatRing" + std::to_string(i + 1), hub.rootTransform.get());
    addView(*r, PrimitiveKind::Cylinder, Vec3(1.1f, 0.2f, 1.1f), colours[i]);
    r->setActive(false);
    out.emplace_back(r);
  }
  return out;
}

void moves(Engine& e, APRController& body) {
  body.runnerJumpForce = kJumpForce;
  body.balanceHeight = kGroundRay;
  body.bumpDirectForce = kBumpPush;
  body.bumpTorqForce = kBumpTurn;
  Transform& t = body.transform();
  body.jumpSound = soundSource(e, t, "runnerJump", 0.4f);
  body.jumpClips = {AudioClip::make("runnerJump1", 0.4f), AudioClip::make("runnerJump2", 0.4f)};
  body.jumpClipCounts = 2;
  body.bumpSound = soundSource(e, t, "runnerBump", 0.4f);
  body.bumpParticle = particles(e, t, "BumpSpark", false);
}

Runner runner(Engine& e, GameControl& gc, Transform& root, runnerControl& floor, int side, bool bot, const Vec3& at,
              Joystick* stick) {
  AvatarOptions o;
  o.side = side;
  o.bot = bot;
  o.game = 13;
  o.position = at;
  o.parent = &root;
  o.gameControl = &gc;
  o.name = bot ? "RunnerBot" : (side == 1 ? "RunnerPlayer1" : "RunnerPlayer2");
  o.joystick = stick;
  GameObject* g = buildPartyAvatar(e, o);
  auto* hub = g->getComponent<PlayerSettings>();
  if (stick && hub->aprController) steerWith(*stick, *hub->aprController);
  sideColours(*hub);
  if (hub->aprController) moves(e, *hub->aprController);
  Runner r{hub, sensor(e, root, *hub, gc, floor), rings(e, *hub)};
  if (bot) g->setActive(false);
  return r;
}

void buildBot(Engine& e, Transform& root, GameControl& gc, runnerControl& floor, const Runner& body,
              const std::vector<Ref<Transform>>& tiles) {
  auto* bot = e.createObject("runnerBot", &root)->addComponent<RunnerBotController>();
  PlayerSettings& hub = *body.hub;
  bot->aprController = hub.aprController;
  bot->rootTransform = hub.rootTransform;
  bot->rootRigid = hub.rootRigid;
  if (APRController* apr = hub.aprController.get()) bot->rootJoint = apr->RootJoint;
  bot->groundPoses = tiles;
  bot->moveSpeed = kBotSpeed;
  bot->moveLerp = kBotLerp;
  bot->turnSpeed = kBotTurn;
  bot->maxDiff = kBotArrival;
  bot->groundMoveTime = kBotMovePause;
  // Its obstacle sensor rides on its root.
  GameObject* s = e.createObject("ObstacleSensor", hub.rootTransform.get());
  s->layer = runnerLayers(e).sensors;
  auto* c = s->addComponent<SphereCollider>();
  c->setRadius(0.3f);
  c->setTrigger(true);
  s->addComponent<obsTriggerControl>()->runnerBotController = bot;
  floor.runnerBoController = bot;
  gc.runnerBotController = bot;
}

// A finger on a jump button holds the jump; lifting it lets go.
void jumpButton(GameObject* button, PlayerSettings& hub) {
  APRController* body = hub.aprController.get();
  if (!button || !body) return;
  auto* t = button->addComponent<EventTrigger>();
  Ref<APRController> ref(body);
  t->pointerDown.add([ref] {
    if (ref) ref->jumpButtonActive();
  });
  t->pointerUp.add([ref] {
    if (ref) ref->jumpButtonPasif();
  });
}

void floorSounds(Engine& e, Transform& at, runnerControl& floor) {
  floor.groundWarnSound = soundSource(e, at, "groundWarn", 0.15f);
  floor.groundMoveSound = soundSource(e, at, "groundMove", 0.6f);
}

void wireFloater(const Runner& r, Ref<waterDetector>& detector, std::vector<Ref<GameObject>>& floats,
                 Ref<Rigidbody>& rb, Ref<Transform>& root) {
  detector = r.detector;
  floats = r.rings;
  rb = r.hub->rootRigid;
  root = r.hub->rootTransform;
}

}  // namespace

GameObject* buildRunnerField(Engine& e, GameControl& gc, const RunnerControls& controls, const RunnerFieldLayout& l) {
  e.beginBuild();
  GameObject* root = e.createObject("runnerGame");
  root->setActive(false);
  Transform& t = root->transform();
  gc.runnerGame = root;

  auto* floor = e.createObject("runnerControl", &t)->addComponent<runnerControl>();
  gc.runnerControl = floor;
  floor->groundDownTime = l.groundDownTime;
  floor->speedUpTimer = l.speedUpTimer;
  floor->speedMult = l.speedMult;
  floorSounds(e, floor->transform(), *floor);
  GameObject* tiles = e.createObject("Floor", &t);
  const std::vector<Ref<Transform>> places = buildRunnerTiles(e, tiles->transform(), *floor, l);
  floor->waterLevel = buildWater(e, t, l);
  buildRunnerObstacles(e, t, *floor, l);

  const Runner p1 = runner(e, gc, t, *floor, 1, false, l.startOf(1), controls.stick1);
  const Runner p2 = runner(e, gc, t, *floor, 2, false, l.startOf(2), controls.stick2);
  const Runner cpu = runner(e, gc, t, *floor, 2, true, l.startOf(2), nullptr);
  gc.playerSettingsRunner1 = p1.hub;
  gc.playerSettingsRunner2 = p2.hub;
  gc.playerSettingsRunnerBot = cpu.hub;
  wireFloater(p1, floor->waterDetector1, floor->winnerFloats1, floor->rootRb1, floor->root1);
  wireFloater(p2, floor->waterDetector2, floor->winnerFloats2, floor->rootRb2, floor->root2);
  wireFloater(cpu, floor->waterDetectorBot, floor->winnerFloatsBot, floor->rootRbBot, floor->rootBot);
  buildBot(e, t, gc, *floor, cpu, places);

  jumpButton(controls.jump1, *p1.hub);
  jumpButton(controls.jump1Reverse, *p1.hub);
  jumpButton(controls.jump2, *p2.hub);
  jumpButton(controls.jump2Reverse, *p2.hub);

  frameRunnerCamera(e, gc, *root, {p1.hub, p2.hub, cpu.hub}, l);
  e.endBuild();
  return root;
}

}  // namespace pd
