#include "scenes/sniper/sniper_camera.h"

#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/render/camera.h"

namespace pd {

namespace {
// Behind the shooters at the band's middle, tipped down a little: the
// shooters stand along the bottom of the view, the bands fill the rest.
constexpr Vec3 kCameraAt{0, 5.5f, -7};  // m, from the rig on the ground
constexpr float kPitch = 12;            // degrees down
constexpr float kFieldOfView = 55;      // degrees, vertical
constexpr float kShake = 0.06f;         // m
}  // namespace

Animation* frameSniperCamera(Engine&, GameControl& gc) {
  cameraFollow* rig = gc.camControlSniper.get();
  Transform* cam = rig ? rig->childCam.get() : nullptr;
  if (!rig || !cam) return nullptr;
  cam->setLocalPosition(kCameraAt);
  cam->setLocalEulerAngles(Vec3(kPitch, 0, 0));
  if (Camera* c = cam->gameObject().getComponent<Camera>()) c->fieldOfView = kFieldOfView;
  rig->zoomResetPos = kCameraAt;
  // The rig itself stays put in this game, so the shake moves it.
  auto* shake = rig->gameObject().addComponent<Animation>();
  shake->playAutomatically = false;
  AnimationClip clip{"camSniperAnim", 0.15f, WrapMode::Once};
  clip.curves().localPosition = {{0, Vec3(0)}, {0.04f, Vec3(kShake, -kShake, 0)}, {0.09f, Vec3(-kShake, kShake * 0.5f, 0)},
                                 {0.15f, Vec3(0)}};
  shake->addClip(std::move(clip));
  return shake;
}

}  // namespace pd
