/*
 * Supplies the small factories that create named scene objects with their components, and uses
 * them to assemble the part both party scenes share. The kit carries the shared state: building
 * the controller sets kit.gc, building the interface sets kit.canvas, and the later steps read
 * both. The builders mostly create an object and store it in a field of the controller, which is
 * how the match reaches it. The factories return plain pointers, and the engine creates the
 * objects behind them.
 */
#include "scenes/party/party_scene_kit.h"

#include <memory>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "frontend/ads/google_admob_controller.h"
#include "frontend/settings/settings_set.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/l10n/localization.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/ads/advert_pieces.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/camera/camera_rigs.h"
#include "scenes/endroom/end_room_stage.h"
#include "scenes/menu/party_menu_pieces.h"
#include "scenes/text/interface_text.h"

namespace pd {

// Without a parent the object becomes a root of the scene. It is hidden before it is returned, so
// components added by the caller join an object that is already inactive.
GameObject* PartySceneKit::object(const std::string& name, GameObject* parent, bool active) {
  GameObject* g = engine.createObject(name, parent ? &parent->transform() : nullptr);
  if (!active) g->setActive(false);
  return g;
}

// The clip takes its name from the object. Playing on awake is switched off here, so a caller that
// wants it, as the music does, has to turn it on afterwards.
AudioSource* PartySceneKit::sound(const std::string& name, GameObject* parent, bool loop, float length) {
  auto* s = object(name, parent)->addComponent<AudioSource>();
  s->clip = AudioClip::make(name, length);
  s->loop = loop;
  s->playOnAwake = false;
  return s;
}

// Each call makes its own graph with a single looping "Idle" state and no transitions. The
// parameters can therefore be set by name, but setting them changes no state.
Animator* PartySceneKit::animator(GameObject* on, std::initializer_list<const char*> bools,
                                  std::initializer_list<const char*> triggers) {
  auto graph = std::make_shared<AnimatorController>();
  for (const char* b : bools) graph->parameters.push_back({b, AnimatorParameter::Bool});
  for (const char* t : triggers) graph->parameters.push_back({t, AnimatorParameter::Trigger});
  graph->states.push_back({"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}});
  auto* a = on->addComponent<Animator>();
  a->controller = graph;
  return a;
}

Animation* PartySceneKit::clipPlayer(GameObject* on, const std::string& clip, float length) {
  auto* a = on->addComponent<Animation>();
  a->playAutomatically = false;
  a->addClip(AnimationClip{clip, length, WrapMode::Once});
  return a;
}

Text* PartySceneKit::text(const std::string& name, GameObject* parent, const std::string& value, bool active) {
  auto* t = object(name, parent, active)->addComponent<Text>();
  t->text = value;
  return t;
}

// Binds to the controller that `gc` holds at this moment, so no button may be made before
// buildMatchController has run. The method is looked up by its name as text.
GameObject* PartySceneKit::button(const std::string& name, GameObject* parent, const std::string& method) {
  GameObject* g = object(name, parent);
  g->addComponent<Button>()->onClick.bind(gc, method);
  return g;
}

namespace {
constexpr float kStandInApart = 2;      // metres either side of the game root
constexpr float kStandInHeight = 1.75f;  // metres, the party body's height
}  // namespace

// Names are the game's name plus the role, so "Runner" gives RunnerPlayer1, RunnerPlayer2 and
// RunnerBot. Player 2 and the computer are both side 2 and stand on the same spot, which works
// because the computer's avatar starts hidden.
AvatarTriplet PartySceneKit::avatars(GameObject* root, const std::string& game) {
  auto make = [&](const std::string& who, int side, bool bot) {
    GameObject* g = object(game + who, root, !bot);
    g->transform().setLocalPosition(Vec3(side == 1 ? -kStandInApart : kStandInApart, 0, 0));
    auto* p = g->addComponent<PlayerSettings>();
    p->whatPlayer = side;
    p->isBot = bot;
    p->gameControl = gc;
    GameObject* body = object("Root", g);
    p->rootTransform = &body->transform();
    p->winnerAnim = clipPlayer(g, "winnerAnim", 1.5f);
    // A stand-in body in the side's colour until the game builds its avatars.
    GameObject* view = object("StandIn", body);
    // Lifts the body's middle to 1.75 / 2 = 0.875, so that its foot rests at the height of "Root".
    view->transform().setLocalPosition(Vec3(0, kStandInHeight / 2, 0));
    wearSideColour({addPartView(*view, avatar_rig::Shape::Capsule, Vec3(0.25f, kStandInHeight, 0))}, side);
    return p;
  };
  // A braced list is evaluated from left to right, so the avatars are created in this order.
  return {make("Player1", 1, false), make("Player2", 2, false), make("Bot", 2, true)};
}

// Writes the root and the three avatars into the controller's fields through the references, and
// returns the same objects for further building. Since the root is hidden, the active players
// under it stay unseen too.
GameRoot PartySceneKit::gameRoot(const std::string& rootName, Ref<GameObject>& rootField, const std::string& game,
                                 Ref<PlayerSettings>& p1, Ref<PlayerSettings>& p2, Ref<PlayerSettings>& bot) {
  GameObject* root = object(rootName, nullptr, false);
  rootField = root;
  AvatarTriplet t = avatars(root, game);
  p1 = t.p1;
  p2 = t.p2;
  bot = t.bot;
  return {root, t};
}

void buildMatchCore(PartySceneKit& kit) {
  // The texts the match writes itself ("ROUND").
  interface_text::registerShared(kit.engine.module<Localization>());
  // The order matters. The controller sets kit.gc, which the following steps dereference; the
  // interface sets kit.canvas and the sounds set gc.music, and buildMatchServices reads both.
  buildMatchController(kit);
  buildMatchInterface(kit);
  buildMatchSounds(kit);
  buildMatchCameras(kit);
  buildMatchServices(kit);
  buildPartyMenuPieces(kit);
}

void buildMatchController(PartySceneKit& kit) {
  GameControl* gc = kit.object("GameControl")->addComponent<GameControl>();
  kit.gc = gc;
  // Tuning of the slow motion, bars and combos.
  gc->finishTime = 0.65f;
  gc->normalTime = 1;
  gc->currentTime = 1;
  gc->whatPlay = 0;
  gc->fillLerp = 5;
  // Five colours from red to green stand beside the five levels h1 to h5, which climb from 0 to
  // 100 in steps of 25. Keep the two sets equally long.
  gc->healthColors = {Color(0.9f, 0.1f, 0.1f), Color(1, 0.45f, 0.1f), Color(1, 0.85f, 0.1f), Color(0.6f, 0.9f, 0.2f),
                      Color(0.1f, 0.85f, 0.3f)};
  gc->h1 = 0;
  gc->h2 = 25;
  gc->h3 = 50;
  gc->h4 = 75;
  gc->h5 = 100;
  gc->comboPoint = 10;
  gc->comboXcaple = -1;  // a hunter chain hurts the side being hit
  gc->fruitComboTime = 0.6f;
  gc->pinComboTime = 0.6f;
  gc->fruitTime1 = gc->fruitTime2 = 10;
  gc->pinataTime1 = gc->pinataTime2 = 10;
}

void buildMatchSounds(PartySceneKit& kit) {
  GameControl& gc = *kit.gc;
  GameObject* root = kit.object("Sounds");
  gc.gongSound = kit.sound("gongSound", root, false, 1.2f);
  gc.PanelSound = kit.sound("PanelSound", root, false, 0.4f);
  gc.roundWinSound = kit.sound("roundWinSound", root, false, 1.5f);
  gc.moneySound = kit.sound("moneySound", root, false, 0.5f);
  gc.moneySoundCollect = kit.sound("moneySoundCollect", root, false, 0.5f);
  gc.moneySoundClip = AudioClip::make("moneySoundClip", 0.5f);
  gc.moneySoundCollectClip = AudioClip::make("moneySoundCollectClip", 0.6f);
  // The one source here that starts by itself. buildMatchServices later hands it to the settings,
  // so it must exist by then.
  AudioSource* music = kit.sound("music", root, true, 90);
  music->playOnAwake = true;
  gc.music = music;
  gc.chikenBackGroudnSOund = kit.sound("chikenBackGroudnSOund", root, true, 20);
  gc.comboSound1 = kit.sound("comboSound1", root, false, 0.5f);
  gc.comboSound2 = kit.sound("comboSound2", root, false, 0.7f);
  // Appends three one-second sources numbered 0 to 2, so the index in the list matches the number
  // in the object's name.
  auto voices = [&](std::vector<Ref<AudioSource>>& list, const std::string& name) {
    for (int i = 0; i < 3; ++i) list.push_back(kit.sound(name + std::to_string(i), root, false, 1));
  };
  voices(gc.overSounds, "overSounds");
  voices(gc.overSoundsUnicorn, "overSoundsUnicorn");
  voices(gc.overSoundsRobot, "overSoundsRobot");
  voices(gc.overSoundsDino, "overSoundsDino");
  voices(gc.overSoundsPlumbo, "overSoundsPlumbo");
  voices(gc.overSoundsCubrik, "overSoundsCubrik");
  voices(gc.barrelHitSounds, "barrelHitSound");
  gc.winnerSound = kit.sound("winnerSound", root, false, 1.5f);
  gc.winnerSoundUnicorn = kit.sound("winnerSoundUnicorn", root, false, 1.5f);
  gc.winnerSoundRobo = kit.sound("winnerSoundRobo", root, false, 1.5f);
  gc.winnerSoundDino = kit.sound("winnerSoundDino", root, false, 1.5f);
  gc.winnerSoundPlumbo = kit.sound("winnerSoundPlumbo", root, false, 1.5f);
  gc.winnerSoundCubrik = kit.sound("winnerSoundCubrik", root, false, 1.5f);
}

void buildMatchCameras(PartySceneKit& kit) {
  GameControl& gc = *kit.gc;
  // ---- camera rigs (scenes/camera): three rigs with child cameras and clips ----
  CameraRigs rigs = buildCameraRigs(kit.engine);
  gc.MainCamera = rigs.MainCamera;
  gc.camControl = rigs.camControl;
  gc.RoofFighterCamera = rigs.RoofFighterCamera;
  gc.camControlRoof = rigs.camControlRoof;
  gc.SniperCamera = rigs.SniperCamera;
  gc.camControlSniper = rigs.camControlSniper;
  // ---- end camera rigs ----

  auto label = [&](const std::string& name, const std::string& shown, Ref<Transform>& child) {
    // Each label is a hidden root object with its text in a child called "Name". The child's
    // transform goes to the controller through `child`, so it can be handled apart from the label
    // that follows.
    GameObject* g = kit.object(name, nullptr, false);
    child = &kit.text("Name", g, shown)->transform();
    return g->addComponent<nameFollow>();
  };
  // The "One" pair reads P1 and CPU, the "Two" pair P1 and P2, so switching between them needs no
  // change of text.
  gc.nameFollowOneP1 = label("nameFollowOneP1", "P1", gc.nameChildOneP1);
  gc.nameFollowOneP2 = label("nameFollowOneP2", "CPU", gc.nameChildOneP2);
  gc.nameFollowTwoP1 = label("nameFollowTwoP1", "P1", gc.nameChildTwoP1);
  gc.nameFollowTwoP2 = label("nameFollowTwoP2", "P2", gc.nameChildTwoP2);
}

// Runs after the sounds and the interface: it copies gc.music into the settings and dereferences
// kit.canvas for the adverts.
void buildMatchServices(PartySceneKit& kit) {
  GameControl& gc = *kit.gc;
  auto* sound = kit.object("SettingsSet")->addComponent<settingsSet>();
  sound->sceneMusic = gc.music;
  gc.settingsset = sound;
  gc.googleAdMobController = buildAdService(kit.engine, *kit.canvas, AdServiceKinds{});
  buildEndRoomStage(kit.engine, gc);
  GameObject* chicken = kit.object("Chicken", nullptr, false);
  chicken->tag = "Chicken";
  gc.chicken = chicken;
}

}  // namespace pd
