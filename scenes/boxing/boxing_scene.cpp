// "2_GameSceneBoxing": the match controller with its tuning, the effect
// pool, the ring and its camera, player 1, player 2 and the computer boxer
// (switched off), their start marks, the on-screen controls, the interface,
// the sounds, the sound settings, the advert broker and the end room.
#include <string>

#include "boxing/camera_follow.h"
#include "boxing/game_control.h"
#include "boxing/game_settings.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "core/endroom/end_room_control.h"
#include "frontend/ads/ads_manager_boxing.h"
#include "frontend/looks/random_skin_set.h"
#include "frontend/looks/skin_control.h"
#include "frontend/looks/skin_control_boxing.h"
#include "frontend/settings/settings_set.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/graphic.h"
#include "scenes/boxing/boxer.h"
#include "scenes/boxing/boxer_tuning.h"
#include "scenes/boxing/boxing_camera.h"
#include "scenes/boxing/boxing_controls.h"
#include "scenes/boxing/boxing_effects.h"
#include "scenes/boxing/boxing_interface.h"
#include "scenes/boxing/boxing_ring.h"
#include "scenes/boxing/boxing_rooms.h"
#include "scenes/boxing/boxing_story.h"
#include "scenes/looks/figure_looks.h"
#include "scenes/endroom/end_room_stage.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/party/party_scene_kit.h"
#include "scenes/scene_builders.h"

namespace pd {

namespace {

// The mirrored start turns each boxer 20 degrees; the marks are turned the
// other way, so a boxer placed on them stands square to the ring (its rig
// keeps to the plane it stands in).
constexpr float kMirrorTurn = 20;  // degrees
constexpr int kOverSounds = 3;
constexpr float kFinishTime = 0.75f;

void tuneMatch(gameSettingsBoxing& s) {
  using namespace boxer_tuning;
  s.gravityNormal = gravityNormal;
  s.gravityMax = gravityMax;
  s.playerHealth = playerHealth;
  s.damageNormal = damageNormal;
  s.damageMax = damageMax;
  s.damageBomb = damageBomb;
  s.punchDashForce = punchDashForce;
  s.punchGetForce = punchGetForce;
  s.punchGetSuperForce = punchGetSuperForce;
  s.springAir = springAir;
  s.springGround = springGround;
  s.airDrag = airDrag;
  s.resetDrag = resetDrag;
}

// Stamina: a held punch costs 40 a second (a tap about 4), so some twenty
// quick punches in a row empty a full bar to the low mark; the refill
// starts at 6 a second, or 2 after going low, and speeds up as it goes.
void tuneStamina(GameControlBoxing& gc) {
  gc.strength1 = gc.strength2 = 100;
  gc.reduceStrength = 25;
  gc.strengthFill1 = gc.strengthFill2 = gc.strengthFillReset1 = gc.strengthFillReset2 = 6;
  gc.strengthFillLow = 2;
  gc.strengthColorReset = Color(0.15f, 0.15f, 0.15f, 0.6f);
  gc.strengthColorLow = Color(0.9f, 0.1f, 0.1f, 0.9f);
}

// Health bands, red to green as the health rises.
void tuneHealth(GameControlBoxing& gc) {
  gc.h1 = 0, gc.h2 = 25, gc.h3 = 50, gc.h4 = 75, gc.h5 = 100;
  gc.healthColors = {Color::white(), Color(0.85f, 0.15f, 0.1f), Color(0.95f, 0.5f, 0.1f), Color(0.95f, 0.85f, 0.2f),
                     Color(0.3f, 0.8f, 0.3f)};
}

Transform* mark(Engine& e, const char* name, float x, float yaw) {
  Transform& t = e.createObject(name)->transform();
  t.setPosition(Vec3(x, 0, 0));
  t.setRotation(angleAxis(yaw, vec3::up));
  return &t;
}

// The sounds the match hands each side's boxer, and its own.
void buildSounds(PartySceneKit& kit, GameControlBoxing& gc) {
  GameObject* root = kit.object("Sounds");
  AudioSource* music = kit.sound("music", root, true, 90);
  music->playOnAwake = true;
  gc.music = music;
  gc.gongSound = kit.sound("gongSound", root, false, 1.2f);
  gc.roundWinSound = kit.sound("roundWinSound", root, false, 1.5f);
  gc.fightWinSound = kit.sound("fightWinSound", root, false, 1.5f);
  auto list = [&](const std::string& name, int count) {
    std::vector<Ref<AudioSource>> out;
    for (int i = 0; i < count; ++i) out.push_back(kit.sound(name + std::to_string(i), root, false, 0.5f));
    return out;
  };
  gc.overSounds = list("overSounds", kOverSounds);
  gc.superPunchSounds = list("superPunchSounds", 2);
  gc.lowEnergyPunch = list("lowEnergyPunch", 1);
  for (int side = 1; side <= 2; ++side) {
    const std::string n = std::to_string(side);
    const bool one = side == 1;
    (one ? gc.lowEnergySound1 : gc.lowEnergySound2) = kit.sound("lowEnergySound" + n, root, false, 1);
    (one ? gc.bonusSound1 : gc.bonusSound2) = kit.sound("bonusSound" + n, root, false, 0.6f);
    (one ? gc.groundJumpSound1 : gc.groundJumpSound2) = kit.sound("groundJumpSound" + n, root);
    (one ? gc.groundJumpSounds1 : gc.groundJumpSounds2) = list("groundJumpSounds" + n + "_", 3);
    (one ? gc.fuseHeadSounds1 : gc.fuseHeadSounds2) = list("fuseHeadSounds" + n + "_", 2);
    (one ? gc.punchSounds1 : gc.punchSounds2) = list("punchSounds" + n + "_", 2);
    (one ? gc.hitSounds1 : gc.hitSounds2) = list("hitSounds" + n + "_", 2);
    (one ? gc.ahhSounds1 : gc.ahhSounds2) = list("ahhSounds" + n + "_", 2);
  }
}

// Where the match winner's moment shows: confetti and a ray of light.
void buildWinnerMoment(Engine& e, GameControlBoxing& gc) {
  GameObject* at = e.createObject("winMainTransform");
  gc.winMainTransform = &at->transform();
  gc.confetiPart = particles(e, at->transform(), "confetiPart", false);
  gc.godRayPart = particles(e, at->transform(), "godRayPart", false);
}

}  // namespace

void buildBoxingScene(Engine& e) {
  const BoxingRingLayout layout;
  // The match controller comes first, so it starts before everything else.
  GameObject* match = e.createObject("GameControlBoxing");
  auto* gc = match->addComponent<GameControlBoxing>();
  gc->finishTime = kFinishTime;
  tuneStamina(*gc);
  tuneHealth(*gc);
  gc->normalTime = gc->currentTime = 1;
  auto* settings = match->addComponent<gameSettingsBoxing>();
  gc->gamesettings = settings;
  tuneMatch(*settings);
  ParticleRepoBoxing* repo = buildBoxingEffects(e);
  gc->partRepo = repo;
  buildBoxingRing(e, layout);
  cameraFollowBoxing* cam = buildBoxingCamera(e);
  gc->camControl = cam;

  auto boxer = [&](int side, bool bot) {
    BoxerOptions o;
    o.side = side;
    o.bot = bot;
    o.position = Vec3(side == 1 ? -layout.startX : layout.startX, 0, 0);
    o.gamecontrol = gc;
    o.partRepo = repo;
    return buildBoxer(e, o);
  };
  gc->player1 = settings->player1 = boxer(1, false);
  gc->player2 = settings->player2 = boxer(2, false);
  gc->botPlayer2 = settings->botPlayer = boxer(2, true);
  gc->botPlayer2->gameObject().setActive(false);
  settings->health1 = gc->player1->healthControl;
  settings->health2 = gc->player2->healthControl;
  settings->botHealth = gc->botPlayer2->healthControl;
  gc->body1 = gc->player1->ragdoll;
  gc->body2 = gc->player2->ragdoll;
  gc->botBody2 = gc->botPlayer2->ragdoll;
  // Side 1 faces +x, side 2 -x (angles about the vertical).
  gc->body1SourcePos = mark(e, "body1SourcePos", -layout.startX, 90 - kMirrorTurn);
  gc->body2SourcePos = mark(e, "body2SourcePos", layout.startX, -90 + kMirrorTurn);
  gc->body2FirstSourcePos = mark(e, "body2FirstSourcePos", layout.startX, -90 + kMirrorTurn);
  // The legs carry each boxer: its root body for the reset, its base for
  // the computer's distance.
  gc->fighterRigid1 = gc->player1->mainRigid;
  gc->fighterRigid2 = gc->player2->mainRigid;
  gc->botFighterRigid2 = gc->botPlayer2->mainRigid;
  gc->player1Base = &gc->player1->mainRigid->transform();
  gc->botBase = &gc->botPlayer2->mainRigid->transform();

  // The camera follows the legs, which carry each boxer, and smooths the
  // loser's main body as it falls.
  cam->player1 = &gc->player1->mainRigid->transform();
  cam->player2 = &gc->player2->mainRigid->transform();
  cam->botPlayer2 = &gc->botPlayer2->mainRigid->transform();
  cam->player1Body = gc->player1->ragdoll;
  cam->player2Body = gc->player2->ragdoll;
  cam->botBody = gc->botPlayer2->ragdoll;

  BoxingControls controls = buildBoxingControls(e, *gc->player1, *gc->player2);
  gc->ControlUI = controls.canvas;
  gc->controlPanel = controls.panel;
  gc->ControlUIP1 = {controls.p1};
  gc->ControlUIP1Reverse = {controls.p1Reverse};
  gc->ControlUIP1vsBot = {controls.p1VsBot};
  gc->ControlUIAlt = {controls.alt};
  gc->ControlUIAltReverse = {controls.altReverse};

  BoxingHud hud = buildBoxingInterface(e, *gc);
  gc->player1->radialimage = hud.superRing1;
  gc->player2->radialimage = gc->botPlayer2->radialimage = hud.superRing2;
  PartySceneKit kit(e);
  buildSounds(kit, *gc);
  buildWinnerMoment(e, *gc);
  gc->settingsset = kit.object("SettingsSet")->addComponent<settingsSet>();
  kit.object("AdsManagerBoxing")->addComponent<AdsManagerBoxing>();
  endRoomControl* room = buildEndRoomStage(e, &cam->gameObject());
  gc->EndRoom = &room->gameObject();
  gc->endRoomControl = room;
  // The end room's figures dress by the boxing match's mode.
  for (SkinControl* figure : room->gameObject().getComponentsInChildren<SkinControl>(true))
    figure->GameControlBoxingSc = gc;

  buildBoxingStory(e, *gc, *repo);
  buildFightRooms(e);
  buildBackgroundCars(e);
  // The boxers dress themselves; the scene's dresser places their costume parts.
  randomSkinSet* dresser = buildLookDresser(e, nullptr, "RandomSkinSet");
  dresser->skinControlP1BOX = gc->player1->gameObject().getComponent<SkinControlBoxing>();
  dresser->skinControlP2BOX = gc->player2->gameObject().getComponent<SkinControlBoxing>();
  dresser->skinControlBotBOX = gc->botPlayer2->gameObject().getComponent<SkinControlBoxing>();
}

}  // namespace pd
