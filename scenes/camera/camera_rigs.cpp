#include "scenes/camera/camera_rigs.h"

#include <cmath>
#include <string>

#include "core/camera/camera_follow.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "scenes/restaurant/restaurant_field.h"

namespace pd {

namespace {

// The rig rides on the ground at the players' midpoint and its camera looks
// down at kPitch from kViewDistance, so the gaze meets the ground right under
// the rig and an arena about 20 units across fills the frame. The height is
// the camera's own offset, not the rig's: a focus on a scorer moves the rig
// to that player's position, and the view must stay the same from there.
constexpr float kPitch = 40;
constexpr float kViewDistance = 50;
constexpr float kRigHeight = 0;

// The roof rig looks at the shooter's roof from the side: its camera sits
// `camZFloat` back along z from the rig, pitched a little below level, and
// the rig rides at `shooterY`, so the gaze meets the game plane about 2 m
// above the roof's top (y = 0) and the roof's 13 m fill most of the frame.
constexpr float kRoofPitch = 8;
constexpr float kShooterY = 8.5f;
constexpr float kRoofCamZ = -45;

Vec3 restingCameraOffset(float pitchDeg, float rigHeight) {
  const float pitch = pitchDeg * mathf::Deg2Rad;
  return Vec3(0, kViewDistance * std::sin(pitch) - rigHeight, -kViewDistance * std::cos(pitch));
}

// A short rotation shake of the camera about its resting pitch.
AnimationClip shakeClip(const char* name, float length, const Vec3& kick, float pitch) {
  AnimationClip clip{name, length, WrapMode::Once};
  const Vec3 rest(pitch, 0, 0);
  clip.curves().localRotation = {eulerKey(0, rest), eulerKey(length * 0.25f, rest + kick),
                                 eulerKey(length * 0.6f, rest - kick * 0.5f), eulerKey(length, rest)};
  return clip;
}

// A full-screen tint that swells and fades.
Animation* flash(Engine& e, Transform& cam, const char* name) {
  GameObject* g = e.createObject(name, &cam);
  g->transform().setLocalScale(Vec3(0));
  auto* anim = g->addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip clip{name, 0.4f, WrapMode::Once};
  clip.curves().localScale = {{0, Vec3(0)}, {0.1f, Vec3(1)}, {0.4f, Vec3(0)}};
  anim->addClip(std::move(clip));
  anim->defaultClip = name;
  return anim;
}

cameraFollow* rig(Engine& e, const char* name, GameObject*& rigObject, float pitch = kPitch,
                  float rigHeight = kRigHeight) {
  GameObject* root = e.createObject(name);
  // Already at its riding height, so the first frames show the arena.
  root->transform().setPosition(Vec3(0, rigHeight, 0));
  auto* follow = root->addComponent<cameraFollow>();
  GameObject* camObj = e.createObject(std::string(name) + "Camera", &root->transform());
  camObj->tag = "MainCamera";
  camObj->transform().setLocalPosition(restingCameraOffset(pitch, rigHeight));
  camObj->transform().setLocalEulerAngles(Vec3(pitch, 0, 0));
  camObj->addComponent<Camera>()->fieldOfView = 14;
  auto* shakes = camObj->addComponent<Animation>();
  shakes->playAutomatically = false;
  shakes->addClip(shakeClip("camDeadRot", 0.5f, Vec3(4, 3, 2), pitch));
  shakes->addClip(shakeClip("camShootDeadRot", 0.4f, Vec3(3, 0, 3), pitch));
  shakes->addClip(shakeClip("camHammerRot", 0.25f, Vec3(2, 0, 0), pitch));
  follow->childCam = &camObj->transform();
  follow->camAnim = shakes;
  follow->camRedColorAnim = flash(e, camObj->transform(), "camRedColor");
  follow->camGreenColorAnim = flash(e, camObj->transform(), "camGreenColor");
  follow->zoomResetPos = camObj->transform().localPosition();
  // Arenas are about 20 units across: zoom out once the players are ten
  // apart (squared distance 100), later in the long restaurant and runner.
  follow->moveLerp = 2.5f;
  follow->xMult = 1;
  follow->zMult = 1;
  follow->midY = kRigHeight;
  // The catcher, finder, restaurant, runner and shooter set-ups move the
  // camera to (0, 0, camZFloat) and the rig up to startY (shooterY): the
  // same view split the other way, so their players are framed as the
  // hammer's are. The bomber's own height of 16 with this depth centres its
  // view -camZFloat - 16 / tan(kPitch), about 19 units, on the camera's side
  // of the rig.
  const Vec3 resting = restingCameraOffset(kPitch, kRigHeight);
  follow->startY = kRigHeight + resting.y;
  follow->shooterY = kRigHeight + resting.y;
  follow->camZFloat = resting.z;
  follow->upDistance = 100;
  follow->burgerUpDistance = 160;
  // The restaurant's floor lies well below the others (its stick rides at a
  // fixed height): looking at height 0 put its front area below the frame.
  follow->burgerFloorY = RestaurantLayout().floorTop;
  follow->runnerUpDistance = 220;
  rigObject = root;
  return follow;
}

nameFollow* label(Engine& e, const char* name, Transform*& face) {
  GameObject* g = e.createObject(name);
  auto* follow = g->addComponent<nameFollow>();
  follow->moveLerp = 0.3f;
  GameObject* child = e.createObject(std::string(name) + "Face", &g->transform());
  child->transform().setLocalPosition(Vec3(0, 2.2f, 0));
  face = &child->transform();
  g->setActive(false);
  return follow;
}

}  // namespace

CameraRigs buildCameraRigs(Engine& e) {
  CameraRigs r;
  r.camControl = rig(e, "MainCamera", r.MainCamera);
  r.camControlRoof = rig(e, "RoofFighterCamera", r.RoofFighterCamera, kRoofPitch, kShooterY);
  r.camControlRoof->shooterY = kShooterY;
  r.camControlRoof->camZFloat = kRoofCamZ;
  r.camControlSniper = rig(e, "SniperCamera", r.SniperCamera);
  r.camControl->childCam->gameObject().addComponent<AudioListener>();
  // The sniper looks along its firing band from close by.
  r.camControlSniper->childCam->setLocalPosition(Vec3(0, 14, -18));
  r.camControlRoof->gameObject().setActive(false);
  r.camControlSniper->gameObject().setActive(false);
  return r;
}

NameLabels buildNameLabels(Engine& e) {
  NameLabels l;
  l.nameFollowOneP1 = label(e, "nameFollowOneP1", l.nameChildOneP1);
  l.nameFollowOneP2 = label(e, "nameFollowOneP2", l.nameChildOneP2);
  l.nameFollowTwoP1 = label(e, "nameFollowTwoP1", l.nameChildTwoP1);
  l.nameFollowTwoP2 = label(e, "nameFollowTwoP2", l.nameChildTwoP2);
  return l;
}

void setFollowTargets(cameraFollow& c, FollowGame game, Transform* p1, Transform* p2, Transform* bot) {
  auto set = [&](Ref<Transform>& a, Ref<Transform>& b, Ref<Transform>& d) {
    a = p1;
    b = p2;
    d = bot;
  };
  switch (game) {
    case FollowGame::Hammer: set(c.playerHammer1, c.playerHammer2, c.botPlayerHammer2); break;
    case FollowGame::Slicer: set(c.playerSlicer1, c.playerSlicer2, c.botPlayerSlicer2); break;
    case FollowGame::Hunter: set(c.playerHunter1, c.playerHunter2, c.botPlayerHunter2); break;
    case FollowGame::Soccer: set(c.playerSoccer1, c.playerSoccer2, c.botSoccer2); break;
    case FollowGame::Catcher: set(c.playerChicken1, c.playerChicken2, c.botChicken2); break;
    case FollowGame::Bomber: set(c.playerBomber1, c.playerBomber2, c.botBomber2); break;
    case FollowGame::Shooter: set(c.playerShooter1, c.playerShooter2, c.botShooter2); break;
    case FollowGame::Finder: set(c.playerFinder1, c.playerFinder2, c.botFinder2); break;
    case FollowGame::Burger: set(c.playerBurger1, c.playerBurger2, c.botBurger2); break;
    case FollowGame::Runner: set(c.playerRunner1, c.playerRunner2, c.botRunner2); break;
    case FollowGame::Drop: set(c.playerDrop1, c.playerDrop2, c.botdrop2); break;
  }
}

}  // namespace pd
