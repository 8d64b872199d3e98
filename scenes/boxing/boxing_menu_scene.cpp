// "BoxingMenuScene": the menu room, where two computer boxers spar behind
// the menu panel and the title lies on the ring, and the select room, where
// the players' boxers wear the looks they pick; one camera, the menu's
// sounds and sound settings, the effect pool, the advert broker and the
// menu's own jump and hit puffs.
#include <string>

#include "boxing/bot_controller.h"
#include "boxing/effect_parts.h"
#include "boxing/menu_control.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "boxing/player_select_control.h"
#include "frontend/ads/ads_manager_boxing.h"
#include "frontend/settings/setting_control.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "scenes/boxing/boxer.h"
#include "scenes/boxing/boxer_look.h"
#include "scenes/boxing/boxer_tuning.h"
#include "scenes/boxing/boxing_effects.h"
#include "scenes/boxing/boxing_menu_canvas.h"
#include "scenes/boxing/boxing_menu_looks.h"
#include "scenes/boxing/boxing_ring.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/party/party_scene_kit.h"
#include "scenes/scene_builders.h"

namespace pd {

namespace {

constexpr float kCameraHeight = 1.6f, kCameraDepth = -8, kCameraPitch = 4;  // m, m, degrees
// From the start at height 1.6 and depth -8 the camera thus comes 3.5 m closer and sinks by 0.2 m.
constexpr float kLoadCameraHeight = 1.4f, kLoadCameraDepth = -4.5f;          // m, where the load glide ends
constexpr float kDoorX = 0.7f, kDoorZ = 1.2f;  // m, where the boxers walk while loading
constexpr int kPuffs = 3;

// Position and rotation are set in world space after parenting, so `at` means scene coordinates
// wherever the parent stands.
Transform* place(Engine& e, const char* name, Transform* parent, const Vec3& at, const Quat& rot = quat::identity) {
  Transform& t = e.createObject(name, parent)->transform();
  t.setPosition(at);
  t.setRotation(rot);
  return &t;
}

// The camera belongs to neither room, so it and its listener keep working while the rooms are
// switched. The returned transform becomes the select controller's camMain.
Transform* buildCamera(Engine& e) {
  GameObject* cam = e.createObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().setPosition(Vec3(0, kCameraHeight, kCameraDepth));
  cam->transform().setLocalEulerAngles(Vec3(kCameraPitch, 0, 0));
  cam->addComponent<Camera>()->fieldOfView = 45;
  cam->addComponent<AudioListener>();
  return &cam->transform();
}

// The title: one physical block lying on the ring behind the boxers.
void buildNameGroup(Engine& e, MenuControlBoxing& menu, Transform& room) {
  GameObject* name = e.createObject("NameGroup", &room);
  name->transform().setPosition(Vec3(0, 2.5f, 1.3f));
  // One size feeds the collider and the view, so the block rests on what the player sees.
  const Vec3 size(3.2f, 0.7f, 0.3f);
  name->addComponent<BoxCollider>()->setSize(size);
  auto* body = name->addComponent<Rigidbody>();
  body->setMass(3);
  addBoxerView(e, *name, boxer_rig::Shape::Box, size, 1, Material::create("boxingTitle", Color(1, 0.78f, 0.2f)));
  menu.nameGroup = name;
  menu.nameGroupRigid = body;
}

// Fills the menu controller's paired fields, one boxer for each side. The source positions record
// where and how each boxer stood at the start; they are children of the room, not of the boxer, so
// they stay behind when it moves.
void buildDemo(Engine& e, MenuControlBoxing& menu, Transform& room, ParticleRepoBoxing* repo) {
  const BoxingRingLayout ring;
  for (int side : {1, 2}) {
    const bool one = side == 1;
    const float x = one ? -ring.startX : ring.startX;
    BoxerOptions o;
    o.side = side;
    // The bot flag is needed for more than behaviour: the brain is read from the built boxer and
    // used at once below, so a boxer without one would fail there.
    o.bot = o.inMenu = true;
    o.position = Vec3(x, 0, 0);
    o.name = one ? "BotPlayer1" : "BotPlayer2";
    o.parent = &room;
    o.partRepo = repo;
    playerControllerBoxing* p = buildBoxer(e, o);
    p->menucontrol = &menu;
    BotControllerBoxing* brain = p->botcontroller.get();
    // The menu hands its brains plain distances.
    brain->minDistance = boxer_tuning::botReach;
    (one ? menu.botPlayer1 : menu.botPlayer2) = p;
    (one ? menu.menuBot1 : menu.menuBot2) = brain;
    (one ? menu.bot1Base : menu.bot2Base) = &p->mainRigid->transform();
    (one ? menu.botBody1 : menu.botBody2) = p->ragdoll;
    (one ? menu.botRigid1 : menu.botRigid2) = p->mainRigid;
    (one ? menu.botCapsuleRigid1 : menu.botCapsuleRigid2) = p->ragdollRigid;
    (one ? menu.body1SourcePos : menu.body2SourcePos) =
        place(e, one ? "body1SourcePos" : "body2SourcePos", &room, Vec3(x, 0, 0), p->transform().rotation());
  }
}

// The menu's own puffs: jump puffs that hand themselves in a second after
// they show, hit puffs handed in at once, and a template for each list.
void buildPuffs(Engine& e, MenuControlBoxing& menu) {
  GameObject* root = e.createObject("MenuParts");
  GameObject* jump = e.createObject("AirJumpPartTemplate", &root->transform());
  particles(e, jump->transform(), "airJump", false);
  jump->addComponent<airJumpPartBoxing>()->menucontrol = &menu;
  // The templates are switched off, so they serve for copying and are not seen themselves.
  jump->setActive(false);
  menu.airJumpPartTemplate = jump;
  GameObject* hit = e.createObject("HitPartTemplate", &root->transform());
  particles(e, hit->transform(), "menuHit", false);
  hit->setActive(false);
  menu.hitPartTemplate = hit;
  for (int i = 0; i < kPuffs; ++i) {
    GameObject* j = e.createObject("AirJumpPart" + std::to_string(i), &root->transform());
    particles(e, j->transform(), "airJump", false);
    // The pooled jump puffs get the same component as their template and stay active, which lets
    // them hand themselves in.
    j->addComponent<airJumpPartBoxing>()->menucontrol = &menu;
    GameObject* h = e.createObject("HitPart" + std::to_string(i), &root->transform());
    particles(e, h->transform(), "menuHit", false);
    // Hit puffs have no component that would hand them in, so without this call they would never
    // reach the menu's list.
    menu.AddHitPart(h);
  }
}

// A select-room boxer: it stands still, dressed, until a start lets its rig
// run for the walk out.
playerControllerBoxing* selectBoxer(Engine& e, Transform& room, ParticleRepoBoxing* repo, int side, bool bot,
                                    const char* name) {
  BoxerOptions o;
  o.side = side;
  o.bot = bot;
  o.inMenu = true;
  o.position = Vec3(side == 1 ? -BoxingRingLayout{}.startX : BoxingRingLayout{}.startX, 0, 0);
  o.name = name;
  o.parent = &room;
  o.partRepo = repo;
  playerControllerBoxing* p = buildBoxer(e, o);
  // Standing still rests on three switches: both bodies are kinematic, so gravity and blows do not
  // move them, and the controller is disabled. Whatever sets the boxer walking has to deal with
  // each of them.
  p->mainRigid->setKinematic(true);
  p->ragdollRigid->setKinematic(true);
  p->setEnabled(false);
  return p;
}

void buildSelectRoom(Engine& e, playerSelectControlBoxing& select, Transform& room, ParticleRepoBoxing* repo) {
  PartySceneKit kit(e);
  select.skinMaterials = boxingSelectLooks();
  // Taken from the list itself, so the number of choices follows the skins. The hats are listed in
  // the same order, one slot for each skin.
  select.totalPlayer = static_cast<int>(select.skinMaterials.size());
  // The reference members point into the select controller, so the loop below writes straight to
  // its fields and needs no separate code for each figure.
  struct Figure {
    int side;
    bool bot;
    const char* name;
    Ref<GameObject>& object;
    Ref<playerControllerBoxing>& rig;
    std::vector<Ref<GameObject>>& hats;
    Ref<Renderer>& mesh;
    Ref<Animator>& anim;
  };
  // Player2 and BotPlayer are both built for side 2 and stand on the same spot, so only one of
  // them should be shown at a time.
  Figure figures[] = {
      {1, false, "Player1", select.player1, select.pl1, select.hats1, select.baseMesh1, select.p1Anim},
      {2, false, "Player2", select.player2, select.pl2, select.hats2, select.baseMesh2, select.p2Anim},
      {2, true, "BotPlayer", select.botPlayer, select.bot2, select.botHats2, select.botBaseMesh2, select.botAnim},
  };
  for (Figure& f : figures) {
    playerControllerBoxing* p = selectBoxer(e, room, repo, f.side, f.bot, f.name);
    DressableBoxer look = dressableBoxer(e, *p);
    f.object = &p->gameObject();
    f.rig = p;
    f.hats = look.hats;
    f.mesh = look.baseMesh;
    f.anim = kit.animator(&p->gameObject(), {}, {"inChange"});
    // Done last, once the boxer is built, dressed and given its animator. The room thus opens
    // without figures until they are switched on one by one.
    p->gameObject().setActive(false);
  }
  select.p1TargetPos = place(e, "p1TargetPos", &room, Vec3(-kDoorX, 0, kDoorZ));
  select.p2TargetPos = place(e, "p2TargetPos", &room, Vec3(kDoorX, 0, kDoorZ));
  // Copies of the positions at build time: moving a marker later changes the transform but not the
  // stored target.
  select.p1Target = select.p1TargetPos->position();
  select.p2Target = select.p2TargetPos->position();
  // Made from the same constants as the camera's own start, so the glide begins where the camera
  // already stands and does not jump. Change the two together.
  select.camLoadBase = place(e, "camLoadBase", &room, Vec3(0, kCameraHeight, kCameraDepth));
  select.camLoadTarget = place(e, "camLoadTarget", &room, Vec3(0, kLoadCameraHeight, kLoadCameraDepth));
  select.camLoadLerp = 1.5f;
  select.sceneWaitTime = 0.6f;
  select.botSearchTime = 0.5f;
  select.searchTime = 0.5f;
  select.timeReducer = 1.25f;
  select.searchCountMin = 8;
  select.searchCountMax = 13;
}

void buildSounds(PartySceneKit& kit, MenuControlBoxing& menu, settingControl& sound) {
  GameObject* root = kit.object("BoxingMenuSounds");
  AudioSource* music = kit.sound("boxingMenuMusic", root, true, 60);
  music->playOnAwake = true;
  // The settings hold the music source itself, so they can act on it while it plays.
  sound.menuMusic = music;
  menu.charSwitchSound = kit.sound("charSwitchSound", root, false, 0.2f);
  menu.opponentFoundSound = kit.sound("opponentFoundSound", root, false, 0.8f);
  menu.doorCloseSound = kit.sound("doorCloseSound", root, false, 0.6f);
  // Makes a list of two sources. The names passed in end in an underscore to part side from
  // number: side 1's punches become punchSounds1_1 and punchSounds1_2.
  auto list = [&](const std::string& name) {
    return std::vector<Ref<AudioSource>>{kit.sound(name + "1", root, false, 0.4f),
                                         kit.sound(name + "2", root, false, 0.4f)};
  };
  // Each side has sources of its own, so a sound from one boxer does not cut off the same sound
  // from the other.
  for (int side : {1, 2}) {
    const std::string n = std::to_string(side);
    const bool one = side == 1;
    (one ? menu.bonusSound1 : menu.bonusSound2) = kit.sound("bonusSound" + n, root, false, 0.6f);
    (one ? menu.groundJumpSound1 : menu.groundJumpSound2) = kit.sound("groundJumpSound" + n, root, false, 0.4f);
    (one ? menu.punchSounds1 : menu.punchSounds2) = list("punchSounds" + n + "_");
    (one ? menu.hitSounds1 : menu.hitSounds2) = list("hitSounds" + n + "_");
    (one ? menu.ahhSounds1 : menu.ahhSounds2) = list("ahhSounds" + n + "_");
  }
  // The exception: one source in one list, shared by both sides.
  menu.lowEnergyPunch = {kit.sound("lowEnergyPunch", root, false, 0.4f)};
}

}  // namespace

// The controllers are made first because the later steps fill their fields, and the effect pool
// comes before the boxers, which take it in their options. Everything that belongs to one room is
// put under that room's object, so switching the object switches it all.
void buildBoxingMenuScene(Engine& e) {
  PartySceneKit kit(e);
  auto* menu = kit.add<MenuControlBoxing>("MenuControlBoxing", nullptr);
  auto* select = kit.add<playerSelectControlBoxing>("PlayerSelectControlBoxing", nullptr);
  menu->selectControl = select;
  auto* sound = kit.add<settingControl>("SettingControl", nullptr);
  menu->settingscontrol = sound;
  ParticleRepoBoxing* repo = buildBoxingEffects(e);
  select->partRepo = repo;
  select->camMain = buildCamera(e);

  GameObject* menuRoom = kit.object("MenuRoom");
  buildBoxingRing(e)->transform().setParent(&menuRoom->transform());
  buildDemo(e, *menu, menuRoom->transform(), repo);
  buildNameGroup(e, *menu, menuRoom->transform());
  menu->menuRoom = menuRoom;

  GameObject* selectRoom = kit.object("SelectRoom");
  // A second ring, built in the same place as the menu room's. The two rooms overlap, boxers
  // included, so only one of them may be active at a time.
  buildBoxingRing(e)->transform().setParent(&selectRoom->transform());
  buildSelectRoom(e, *select, selectRoom->transform(), repo);
  menu->selectRoom = selectRoom;
  // Switched off only after the room is filled, leaving the menu room as the one seen first.
  selectRoom->setActive(false);

  buildSounds(kit, *menu, *sound);
  buildPuffs(e, *menu);
  // Comes after the controllers and the sound settings, since its buttons and switches are tied to
  // all three.
  buildBoxingMenuCanvas(e, *menu, *select, *sound);
  kit.object("AdsManagerBoxing")->addComponent<AdsManagerBoxing>();
}

}  // namespace pd
