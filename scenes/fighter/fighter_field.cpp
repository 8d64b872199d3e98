/*
 * Assembles the whole fighter field beneath one inactive root and registers it with GameControl.
 * The floor, walls and back wall come first, then the referee, the three capsules, the bot's brain
 * and the bonus, after which the buttons are bound and the roof camera is framed. The ceiling's
 * material passes from buildWalls to the back wall, which colours it. The referee is the meeting
 * point: it receives the capsules, their homes and the bonus, and the capsules in turn are given
 * the referee.
 */
#include "scenes/fighter/fighter_field.h"

#include <cmath>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_second/fighter/fighter_bot_controller.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "minigames_second/fighter/wall_color_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/math/mathf.h"
#include "platform/physics/world.h"
#include "platform/render/camera.h"
#include "platform/ui/events.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/fighter/fighter_back_wall.h"
#include "scenes/fighter/fighter_capsule.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr Color kFloorColour{0.4f, 0.42f, 0.5f};
constexpr Color kWallColour{0.55f, 0.58f, 0.68f};

// The roof rig's camera looks straight along +z at the field's middle from
// far enough back to hold the floor, the ceiling and both walls.
constexpr float kCameraFov = 24;     // degrees
constexpr float kCameraMargin = 1.6f;  // m above and below the field

// The collider and the view share one size, so what is drawn is what a capsule hits; the tag tells
// one surface from another.
GameObject* wall(Engine& e, Transform& root, const char* name, const char* tag, const Vec3& centre, const Vec3& size,
                 Color colour) {
  GameObject* g = e.createObject(name, &root);
  g->tag = tag;
  g->transform().setLocalPosition(centre);
  g->addComponent<BoxCollider>()->setSize(size);
  addView(*g, PrimitiveKind::Box, size, colour);
  return g;
}

// The floor, with a view that shakes when it is hit.
Animation* buildFloor(Engine& e, Transform& root, const FighterFieldLayout& l) {
  // The floor reaches under both side walls: a half width of 4 and walls 0.5 thick give a floor 9
  // wide.
  const Vec3 size(2 * l.halfWidth + 2 * l.wallThickness, 1, l.backZ - l.frontZ);
  GameObject* ground = buildGroundFloor(e, Vec3(0, 0, (l.frontZ + l.backZ) / 2), size, &root);
  // The view is a separate child so that the shake moves only the picture while the collider stays
  // still under the capsules.
  GameObject* view = e.createObject("GroundView", &ground->transform());
  addView(*view, PrimitiveKind::Box, size, kFloorColour);
  auto* shake = ground->addComponent<Animation>();
  // Otherwise the floor would shake as soon as the field is shown.
  shake->playAutomatically = false;
  AnimationClip hit{"groundHit", 0.25f, WrapMode::Once};
  hit.curves("GroundView").localPosition = {{0, Vec3(0)}, {0.06f, Vec3(0, -0.12f, 0)}, {0.25f, Vec3(0)}};
  shake->addClip(std::move(hit));
  return shake;
}

// Side walls, tagged for the capsules to stick to, and the ceiling they
// bounce off, drawn in the colour the back wall draws.
MaterialPtr buildWalls(Engine& e, Transform& root, const FighterFieldLayout& l) {
  const float w = l.halfWidth, t = l.wallThickness, h = l.height;
  const float depth = l.backZ - l.frontZ, z = (l.frontZ + l.backZ) / 2;
  // The extra t closes the corners. With h = 6 and t = 1 the side walls are 7 high about y = 3,
  // from -0.5 to 6.5, overlapping the ceiling that begins at 6. Their inner faces stay at exactly
  // -w and w.
  const Vec3 side(t, h + t, depth);
  wall(e, root, "LeftWall", "LeftWall", Vec3(-w - t / 2, h / 2, z), side, kWallColour);
  wall(e, root, "RightWall", "RightWall", Vec3(w + t / 2, h / 2, z), side, kWallColour);
  GameObject* top = wall(e, root, "Ceiling", "Wall", Vec3(0, h + t / 2, z), Vec3(2 * w + 2 * t, t, depth), kWallColour);
  // The ceiling gets a material of its own, so recolouring it later leaves the side walls alone.
  MaterialPtr topMat = Material::create("fighterTop", kWallColour);
  top->getComponent<MeshRenderer>()->setSharedMaterial(topMat);
  return topMat;
}

// Does nothing when the roof rig or its child camera is absent, so the field can be built without
// them.
void frameField(GameControl& gc, const FighterFieldLayout& l) {
  cameraFollow* rig = gc.camControlRoof.get();
  Transform* cam = rig ? rig->childCam.get() : nullptr;
  if (!cam) return;
  const float halfView = l.height / 2 + kCameraMargin;
  // Half the view's height over the tangent of half the angle. A field 8 high gives 5.6 / tan 12°,
  // about 26.3 back from z = 0.
  const float distance = halfView / std::tan(kCameraFov / 2 * mathf::Deg2Rad);
  const Vec3 rigAt = rig->transform().position();
  // Subtracting the rig's position turns the wanted world point into a local one, which holds as
  // long as the rig is neither turned nor scaled.
  cam->setLocalPosition(Vec3(0, l.height / 2 + 0.2f, -distance) - rigAt);
  cam->setLocalEulerAngles(Vec3(0));
  if (auto* c = cam->gameObject().getComponent<Camera>()) c->fieldOfView = kCameraFov;
  // Must come after the move above, since it records the new pose as the one to reset to.
  rig->zoomResetPos = cam->localPosition();
  // A short shake about this pose when a bout is won.
  if (Animation* shakes = rig->camAnim.get()) {
    AnimationClip clip{"camShootDeadRot", 0.4f, WrapMode::Once};
    // Degrees: the view tips by the full kick at 0.1 s, by half of it the other way at 0.25 s, and
    // is level again at 0.4 s.
    const Vec3 kick(1.5f, 0, 2.5f);
    clip.curves().localRotation = {eulerKey(0, Vec3(0)), eulerKey(0.1f, kick), eulerKey(0.25f, -kick * 0.5f),
                                   eulerKey(0.4f, Vec3(0))};
    shakes->addClip(std::move(clip));
  }
}

// Down on a fighter button holds the capsule's aim; up lets it leap.
void bind(GameObject* button, figthCapsuleControl& capsule) {
  // A button may be missing; it is then skipped.
  if (!button) return;
  auto* trigger = button->getComponent<EventTrigger>();
  if (!trigger) trigger = button->addComponent<EventTrigger>();
  // The handlers are found by name, so renaming these methods on the control means changing the
  // strings too.
  trigger->pointerDown.bind(&capsule, "KeyForceCodeActive");
  trigger->pointerUp.bind(&capsule, "KeyForceCodePasif");
}

void tuneReferee(fighterControl& f, const FighterTuning& t) {
  f.slowDiff = t.slowDiff;
  f.slowTime = t.slowTime;
  f.curTime = t.curTime;
  f.resetTime = t.resetTime;
  f.winnerDist = t.winnerDist;
  f.overForce = t.overForce;
  f.overTorq = t.overTorq;
  f.wallCloseDiff = t.wallCloseDiff;
}

void tuneBot(FighterBotController& b, const FighterTuning& t) {
  b.minPressTime = t.minPressTime;
  b.maxPressTime = t.maxPressTime;
  b.minWaitTime = t.minWaitTime;
  b.maxWaitTime = t.maxWaitTime;
  b.minSuddenWaitTime = t.minSuddenWaitTime;
  b.maxSuddenWaitTime = t.maxSuddenWaitTime;
}

Transform* homeParent(Engine& e, Transform& root, const char* name, float x, const FighterFieldLayout& l) {
  GameObject* g = e.createObject(name, &root);
  g->transform().setLocalPosition(Vec3(x, l.homeHeight, 0));
  // Forward along +x: a capsule lies across its wall, pointing at the field.
  g->transform().setLocalEulerAngles(Vec3(0, 90, 0));
  return &g->transform();
}

}  // namespace

GameObject* buildFighterField(Engine& e, GameControl& gc, const FighterButtons& buttons, const FighterFieldLayout& l,
                              const FighterTuning& t) {
  ensureAvatarPhysics(e);
  // The three capsules and the bonus are all given this one layer.
  const int capsuleLayer = e.module<PhysicsWorld>().layers().add("Fighter");
  e.beginBuild();
  GameObject* root = e.createObject("fighterGame");
  // Switched off before any child is made, so the components added below sit under an inactive
  // parent while their fields are still being filled in.
  root->setActive(false);
  Transform& rt = root->transform();
  gc.fighterGame = root;

  Animation* groundShake = buildFloor(e, rt, l);
  MaterialPtr topMat = buildWalls(e, rt, l);
  wallColorControl* backWall = buildFighterBackWall(e, rt, l, topMat);

  auto* referee = e.createObject("fighterControl", &rt)->addComponent<fighterControl>();
  gc.fighterControl = referee;
  referee->gameControl = &gc;
  referee->wallColorControl = backWall;
  referee->groundAnim = groundShake;
  if (cameraFollow* rig = gc.camControlRoof.get()) referee->camAnim = rig->camAnim;
  tuneReferee(*referee, t);
  referee->timeSlowSound = soundSource(e, referee->transform(), "fighterTimeSlow", 1);

  // Half a capsule's length in from the wall puts its rear end against the wall's face: with a
  // half width of 5 and a length of 2, homeX is 4 and the capsule covers 3 to 5.
  const float homeX = l.halfWidth - l.capsuleLength / 2;
  Transform* main1 = homeParent(e, rt, "fighterMain1", -homeX, l);
  Transform* main2 = homeParent(e, rt, "fighterMain2", homeX, l);
  // The same spot as player 2's home, so the bot and player 2 would overlap if both were active;
  // the bot starts switched off.
  Transform* mainBot = homeParent(e, rt, "botFighterMain2", homeX, l);
  auto capsule = [&](const char* name, int side, bool bot, Transform* home) {
    // The values are matched by position, so they must keep the order of the fields in
    // FighterCapsuleOptions.
    return buildFighterCapsule(e, {side, bot, name, home, &gc, capsuleLayer}, l, t);
  };
  FighterCapsule one = capsule("FighterPlayer1", 1, false, main1);
  FighterCapsule two = capsule("FighterPlayer2", 2, false, main2);
  FighterCapsule bot = capsule("FighterBot", 2, true, mainBot);
  bot.object->setActive(false);
  gc.playerSettingsFighter1 = one.hub;
  gc.playerSettingsFighter2 = two.hub;
  gc.playerSettingsFighterBot = bot.hub;
  gc.fightCapsuleControl1 = one.control;
  gc.fightCapsuleControl2 = two.control;
  gc.fightCapsuleControlBot = bot.control;

  referee->fighter1 = &one.object->transform();
  referee->fighter2 = &two.object->transform();
  referee->botFighter2 = &bot.object->transform();
  referee->fighterMain1 = main1;
  referee->fighterMain2 = main2;
  referee->botFighterMain2 = mainBot;
  referee->fighter1Rb = one.body;
  referee->fighter2Rb = two.body;
  referee->fighterBotRb = bot.body;
  referee->fighterCapsule1 = one.control;
  referee->fighterCapsule2 = two.control;
  referee->fighterCapsuleBot = bot.control;
  // Player 2 and the bot both target player 1, who starts out targeting player 2 rather than the
  // bot.
  one.control->targetTransform = &two.object->transform();
  two.control->targetTransform = &one.object->transform();
  bot.control->targetTransform = &one.object->transform();

  // The brain has its own object beside the bot's capsule, so deactivating the capsule does not
  // deactivate the brain.
  auto* brain = e.createObject("fighterBot", &rt)->addComponent<FighterBotController>();
  tuneBot(*brain, t);
  brain->fightCapsuleControl = bot.control;
  brain->botTransform = &bot.object->transform();
  brain->targetTransform = &one.object->transform();
  referee->fighterBotController = brain;
  bot.control->fighterBotController = brain;
  gc.fighterBotController = brain;

  // Must run before the loop below, which copies the referee's bonusControl into each capsule.
  buildFighterBonus(e, rt, *referee, l, t, capsuleLayer);
  for (const FighterCapsule* c : {&one, &two, &bot}) {
    c->control->fighterControl = referee;
    c->control->bonusControl = referee->bonusControl;
  }
  // The ordinary and the reverse button drive the same capsule.
  bind(buttons.player1, *one.control);
  bind(buttons.player1Reverse, *one.control);
  bind(buttons.player2, *two.control);
  bind(buttons.player2Reverse, *two.control);
  frameField(gc, l);
  e.endBuild();
  // Still inactive; it is up to the caller to switch the field on.
  return root;
}

}  // namespace pd
