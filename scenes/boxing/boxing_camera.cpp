/*
 * Builds the camera as two objects so that two motions never write to the same transform. The rig
 * carries the follow and is placed in the world, while the child camera holds the pitch and plays
 * the jolt clips on its local rotation. The layout feeds both, so the clips rest at the camera's
 * own pitch.
 */
#include "scenes/boxing/boxing_camera.h"

#include "boxing/camera_follow.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace pd {

namespace {
constexpr float kJoltClip = 0.25f;  // s

// A short turn about the resting pitch and back.
AnimationClip joltClip(const char* name, float pitch, float yaw) {
  AnimationClip clip{name, kJoltClip, WrapMode::Once};
  // The curve replaces the whole local rotation, so each key repeats the pitch; without it a jolt
  // would level the camera. The turn peaks at 0.075 s and eases back over the remaining 0.175 s.
  const Vec3 rest(pitch, 0, 0);
  clip.curves().localRotation = {eulerKey(0, rest), eulerKey(kJoltClip * 0.3f, rest + Vec3(0, yaw, 0)),
                                 eulerKey(kJoltClip, rest)};
  return clip;
}
}  // namespace

cameraFollowBoxing* buildBoxingCamera(Engine& e, const BoxingCameraLayout& l) {
  GameObject* rig = e.createObject("BoxingCamera");
  // Already where it rides, so the first frames show the ring.
  rig->transform().setPosition(Vec3(0, l.height, l.depth));
  auto* follow = rig->addComponent<cameraFollowBoxing>();
  follow->midY = l.height;
  follow->midZ = l.depth;
  follow->winnerMidY = l.winnerHeight;
  follow->winnerMidZ = l.winnerDepth;
  follow->moveLerp = l.followRate;
  follow->zoomLerp = l.zoomRate;
  follow->punchDifX = l.jolt;
  GameObject* cam = e.createObject("Main Camera", &rig->transform());
  cam->tag = "MainCamera";
  cam->transform().setLocalEulerAngles(Vec3(l.pitch, 0, 0));
  cam->addComponent<Camera>()->fieldOfView = l.fieldOfView;
  cam->addComponent<AudioListener>();
  auto* jolts = cam->addComponent<Animation>();
  jolts->playAutomatically = false;
  jolts->addClip(joltClip("camRightRot", l.pitch, l.joltTurn));
  jolts->addClip(joltClip("camLeftRot", l.pitch, -l.joltTurn));
  follow->camAnim = jolts;
  return follow;
}

}  // namespace pd
