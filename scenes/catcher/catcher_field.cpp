/*
 * Puts the whole chicken-catching game together under one hidden root and hands its parts to the
 * match controller. The pens come first because the avatars need their doors and cages, and the
 * computer's brain needs a spot in front of its door. The avatars and the brain come before the
 * chickens, since each chicken is given references to them and is added to the brain's list. The
 * navigation mesh is baked last, once the field and cage floors are declared and the flock is
 * known, so that the agents can be switched off if it fails.
 */
#include "scenes/catcher/catcher_field.h"

#include <array>
#include <string>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/catcher/chicken_bot_controller.h"
#include "minigames_first/catcher/chicken_move.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/joystick.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/navigation_world.h"
#include "platform/physics/configurable_joint.h"
#include "scenes/avatar/carry_arms.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/catcher/catcher_parts.h"
#include "scenes/catcher/catcher_tuning.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/party/key_stick.h"

namespace pd {

namespace {

constexpr Color kFloorColour{0.55f, 0.68f, 0.38f};
constexpr Color kFenceColour{0.72f, 0.6f, 0.42f};
constexpr Color kNearFenceColour{0.72f, 0.6f, 0.42f, 0.3f};
// Arms held out in front, a chicken between the hands.
const Quat kHoldArm = angleAxis(80, vec3::right);
// Where the chicken sits: in front of the chest, from the body's root.
constexpr Vec3 kHoldAt{0, 0.22f, 0.48f};

// The fence round the field, left open where the doors stand.
void buildFence(Engine& e, Transform& root, const CatcherFieldLayout& l) {
  // The pieces are centred half a thickness outside the field, so their inner faces stand on its
  // edges. The far and near pieces run over the ends of the side pieces and close the corners.
  const float w = l.halfWidth, d = l.halfDepth, t = l.fenceThickness, h = l.fenceHeight;
  struct Piece {
    const char* name;
    Vec3 centre, size;
  };
  // By default a side piece is 5 - 1.5 = 3.5 m long and centred at 3.25, so it runs from z 1.5 to
  // 5. The 3 m left between two such pieces is exactly the width of the door that buildPens puts
  // there.
  const float sideLength = d - l.doorHalfWidth;
  const float sideCentre = l.doorHalfWidth + sideLength / 2;
  const Piece pieces[] = {
      {"FenceFar", {0, h / 2, d + t / 2}, {2 * w + 2 * t, h, t}},
      {"FenceNear", {0, h / 2, -d - t / 2}, {2 * w + 2 * t, h, t}},
      {"FenceLeftFar", {-w - t / 2, h / 2, sideCentre}, {t, h, sideLength}},
      {"FenceLeftNear", {-w - t / 2, h / 2, -sideCentre}, {t, h, sideLength}},
      {"FenceRightFar", {w + t / 2, h / 2, sideCentre}, {t, h, sideLength}},
      {"FenceRightNear", {w + t / 2, h / 2, -sideCentre}, {t, h, sideLength}},
  };
  for (const Piece& p : pieces) {
    // The camera looks over the near fence; drawn solid it would hide the
    // strip of field behind it.
    const bool near = p.centre.z < -d;
    // Only "FenceNear" has its centre beyond -halfDepth (-5.2 by default); the near halves of the
    // side fences are centred at -3.25 and stay solid.
    addView(*taggedBox(e, root, p.name, "Wall", p.centre, p.size, false), PrimitiveKind::Box, p.size,
            near ? kNearFenceColour : kFenceColour);
  }
}

// Where the chickens stand at load: a loose grid in the middle of the
// field, clear of the avatars' starts.
std::vector<Vec3> chickenStarts(const CatcherFieldLayout& l) {
  std::vector<Vec3> at;
  // Two chickens to a column, rounded up, so an odd count leaves the last column with one.
  const int columns = (catcher_tuning::chickenCount + 1) / 2;
  const float spanX = l.startX - 1.5f;
  for (int i = 0; i < catcher_tuning::chickenCount; ++i) {
    const int col = i / 2, row = i % 2;
    // Spreads the columns evenly from -spanX to +spanX, which is 3.5 m by default. Three columns
    // would stand at -3.5, 0 and 3.5. A single column goes to the middle, which also avoids
    // dividing by zero.
    const float x = columns > 1 ? -spanX + 2 * spanX * col / (columns - 1) : 0;
    const float z = (row == 0 ? -0.5f : 0.5f) * l.halfDepth;
    at.emplace_back(x, 0, z);
  }
  return at;
}

// The pose is written after carryWithArms, so it has the last word on both arm targets.
void holdWithArms(PlayerSettings& hub) {
  carryWithArms(hub);
  hub.targetQuatRight = hub.targetQuatLeft = kHoldArm;
}

// Builds one avatar ready to carry chickens. `side` must be 1 or 2, because side - 1 picks its
// pen. The computer's avatar plays side 2 and gets the same pen as player 2.
PlayerSettings* avatar(Engine& e, GameControl& gc, Transform& root, int side, bool bot, float x, Joystick* stick,
                       const CatcherPens& pens, Transform& chickens) {
  const std::string name = bot ? "CatcherBot" : (side == 1 ? "CatcherPlayer1" : "CatcherPlayer2");
  GameObject* g = buildPartyAvatar(e, {.side = side,
                                       .bot = bot,
                                       .position = Vec3(x, 0, 0),
                                       .game = 5,
                                       .name = name,
                                       .parent = &root,
                                       .gameControl = &gc,
                                       .joystick = stick});
  auto* hub = g->getComponent<PlayerSettings>();
  // With no stick passed in, as for the computer's avatar, this link is skipped.
  if (stick && hub->aprController) steerWith(*stick, *hub->aprController);
  holdWithArms(*hub);
  Transform* body = hub->rootTransform.get();
  // The forward and reverse hold points are separate objects at the same offset. Both are children
  // of the body's root, so a held chicken's place moves and turns with the avatar.
  for (Ref<Transform>* hold : {&hub->chickenHoldPos, &hub->chickenHoldPosReverse}) {
    GameObject* at = e.createObject(hold == &hub->chickenHoldPos ? "ChickenHold" : "ChickenHoldReverse", body);
    at->transform().setLocalPosition(kHoldAt);
    *hold = &at->transform();
  }
  hub->chickenMainParent = &chickens;
  hub->baseCage = pens.cages[static_cast<size_t>(side - 1)];
  hub->door = pens.doors[static_cast<size_t>(side - 1)];
  // The computer's avatar starts at the same spot as player 2, so it is built switched off to keep
  // the two bodies from standing inside each other.
  if (bot) g->setActive(false);
  return hub;
}

// The computer's brain rides on its avatar's root, so "nearest" is measured
// from the body.
chickenBotController* buildBot(PlayerSettings& body, const CatcherPens& pens) {
  using namespace catcher_tuning;
  // Needs an avatar whose root transform is already set, since it is used without a check.
  auto* bot = body.rootTransform->gameObject().addComponent<chickenBotController>();
  bot->aprController = body.aprController;
  bot->rootTransform = body.rootTransform;
  bot->rootRigid = body.rootRigid;
  bot->rootJoint = body.rootTransform->gameObject().getComponent<ConfigurableJoint>();
  // Index 1 is side 2's door, the side this avatar was built for.
  bot->doorTarget = pens.doorFronts[1];
  bot->moveSpeed = botMoveSpeed;
  bot->moveLerp = botMoveLerp;
  bot->turnSpeed = botTurnSpeed;
  // The link back, so the avatar's hub can reach its brain as well.
  body.chickenBotController = bot;
  return bot;
}

// Without a mesh the agents would each complain; they stay off and the
// chickens stand where they are.
void bake(Engine& e, const CatcherFieldLayout& l, const std::vector<chickenMove*>& flock) {
  // Expects buildPens to have declared the cage floors already; floors added after the bake would
  // not be in this mesh.
  NavigationWorld& nav = e.module<NavigationWorld>();
  // The box is given as centre and half sizes: its middle is at -0.25 and it reaches 0.25 up, so
  // the walkable top is at height 0.
  nav.addWalkableBox(Vec3(0, -0.25f, 0), Vec3(l.halfWidth, 0.25f, l.halfDepth));
  if (nav.bake(l.bake)) return;
  for (chickenMove* c : flock)
    if (c->agent) c->agent->setEnabled(false);
}

}  // namespace

GameObject* buildCatcherField(Engine& e, GameControl& gc, const CatcherFieldLayout& l, const CatcherSticks& sticks) {
  e.beginBuild();
  GameObject* root = e.createObject("catcherGame");
  root->setActive(false);
  Transform& t = root->transform();
  gc.catcherGame = root;
  // The distance from the middle to the outside of a cage's back wall: fence, cage and wall add up
  // to 8 + 0.4 + 3 + 0.4 = 11.8 m by default. The floor adds 1 m beyond that at each end.
  const float outerX = l.halfWidth + 2 * l.fenceThickness + l.cageDepth;
  const Vec3 floorSize(2 * outerX + 2, 1, 2 * l.halfDepth + 2);
  addView(*buildGroundFloor(e, Vec3(0), floorSize, &t), PrimitiveKind::Box, floorSize, kFloorColour);
  buildFence(e, t, l);
  const CatcherPens pens = buildPens(e, t, gc, l);
  AudioSource* background = soundSource(e, t, "chikenBackGroudnSOund", 20);
  background->loop = true;
  background->playOnAwake = true;
  background->volume = 0.5f;
  gc.chikenBackGroudnSOund = background;

  // A common parent for the flock, made before the avatars because each of them keeps it as
  // `chickenMainParent`.
  Transform& chickens = e.createObject("Chickens", &t)->transform();
  PlayerSettings* p1 = avatar(e, gc, t, 1, false, -l.startX, sticks.player1, pens, chickens);
  PlayerSettings* p2 = avatar(e, gc, t, 2, false, l.startX, sticks.player2, pens, chickens);
  PlayerSettings* cpu = avatar(e, gc, t, 2, true, l.startX, nullptr, pens, chickens);
  gc.playerSettingsChicken1 = p1;
  gc.playerSettingsChicken2 = p2;
  gc.playerSettingsChickenBot = cpu;
  chickenBotController* bot = buildBot(*cpu, pens);
  gc.chickenBotController = bot;

  // Made once and handed to each chicken, so the flock shares three clips instead of making its
  // own.
  const ChickenSounds sounds{{AudioClip::make("cluck1", 0.4f), AudioClip::make("cluck2", 0.5f),
                              AudioClip::make("cluck3", 0.3f)}};
  std::vector<chickenMove*> flock;
  for (const Vec3& at : chickenStarts(l)) {
    chickenMove* c = buildChicken(e, chickens, at, sounds);
    c->player1 = p1->rootTransform;
    c->player2 = p2->rootTransform;
    c->playerBot = cpu->rootTransform;
    c->gameControl = &gc;
    c->chickenBotController = bot;
    // The brain's list of chickens is filled here as each one is built; a chicken added elsewhere
    // would have to be added to it too.
    bot->chickens.emplace_back(&c->transform());
    flock.push_back(c);
  }
  bake(e, l, flock);
  e.endBuild();
  return root;
}

}  // namespace pd
