#include "scenes/runner/runner_camera.h"

#include <cmath>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "scenes/camera/camera_rigs.h"
#include "scenes/runner/runner_field.h"

namespace pd {

namespace {

constexpr float kEdgeRoom = 2;  // m of view beyond each end of the floor
// The narrowest screen the floor must fit across, width over height.
constexpr float kAspect = 16.0f / 9.0f;

}  // namespace

void runnerCameraMarks::awake() {
  place();
  if (cameraFollow* c = rig.get())
    setFollowTargets(*c, FollowGame::Runner, marks[0].get(), marks[1].get(), marks[2].get());
  else
    log::debug("runner", "no camera rig to follow the runners");
}

void runnerCameraMarks::update() { place(); }

void runnerCameraMarks::place() {
  for (size_t i = 0; i < marks.size(); ++i) {
    Transform* body = bodies[i].get();
    Transform* mark = marks[i].get();
    if (!body || !mark) continue;
    const Vec3 at = body->position();
    mark->setPosition(Vec3(at.x, height, at.z));
  }
}

void frameRunnerCamera(Engine& e, GameControl& gc, GameObject& root, const std::array<PlayerSettings*, 3>& runners,
                       const RunnerFieldLayout& l) {
  cameraFollow* rig = gc.camControl.get();
  Transform* child = rig ? rig->childCam.get() : nullptr;
  Camera* cam = child ? child->gameObject().getComponent<Camera>() : nullptr;
  auto* marks = root.addComponent<runnerCameraMarks>();
  marks->rig = rig;
  float height = 30;
  if (cam) {
    // Far enough back along the rig's pitch that the floor's width fits.
    const float pitch = child->localEulerAngles().x * mathf::Deg2Rad;
    const float halfAcross = std::tan(cam->fieldOfView * 0.5f * mathf::Deg2Rad) * kAspect;
    const float distance = (l.halfWidth() + kEdgeRoom) / halfAcross;
    height = distance * std::sin(pitch);
    rig->startY = height;
    rig->camZFloat = -distance * std::cos(pitch);
    // Zoom out once the runners are further apart than the two ends.
    const float ends = 2 * l.startOf(2).x;
    rig->runnerUpDistance = ends * ends * 1.2f;
  } else {
    log::debug("runner", "no main camera to frame the floor");
  }
  marks->height = height;
  const char* names[] = {"CameraMark1", "CameraMark2", "CameraMarkBot"};
  for (size_t i = 0; i < runners.size(); ++i) {
    marks->marks[i] = &e.createObject(names[i], &root.transform())->transform();
    if (runners[i]) marks->bodies[i] = runners[i]->rootTransform;
  }
  // The rig waits over the middle of the floor at its riding height.
  GameObject* pos = e.createObject("camRunnerPos", &root.transform());
  pos->transform().setPosition(Vec3(0, height, 0));
  gc.camRunnerPos = &pos->transform();
}

}  // namespace pd
