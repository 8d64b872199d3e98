#include "tools/autoplay/scripted_player.h"

#include <cmath>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "platform/input/joystick.h"

namespace pd {

ScriptedPlayer::ScriptedPlayer(uint64_t seed, ScriptedPlayerStyle style)
    : style_(style), rng_(static_cast<uint32_t>(seed)) {}

Joystick* ScriptedPlayer::stickOf(PlayerSettings* p) {
  APRController* body = p ? p->aprController.get() : nullptr;
  return body ? body->joystick.get() : nullptr;
}

Vec2 ScriptedPlayer::steer(const Vec3& self, const Vec3& target, const ScriptedPlayerStyle& style, const Vec2& sway) {
  Vec2 aim(target.x - self.x, target.z - self.z);
  float len = std::sqrt(aim.x * aim.x + aim.y * aim.y);
  aim = len > 1e-4f ? aim / len : Vec2(0, 0);
  // Inside the other's swing there is nothing to hit with: step back out.
  if (len < style.backOff) aim = -aim;
  // Near the edge the way back to the middle wins over the chase.
  Vec2 back(0, 0);
  if (std::fabs(self.x) > style.edgeX) back.x = -std::copysign(1.0f, self.x) * 2;
  if (std::fabs(self.z) > style.edgeZ) back.y = -std::copysign(1.0f, self.z) * 2;
  Vec2 d = aim + back + sway;
  float m = std::sqrt(d.x * d.x + d.y * d.y);
  return m > 1e-4f ? d / m : Vec2(0, 0);
}

void ScriptedPlayer::drive(PlayerSettings* self, PlayerSettings* opponent, float dt) {
  Joystick* stick = stickOf(self);
  if (!stick) return;
  if (!self->rootTransform || !opponent || !opponent->rootTransform) {
    stick->setAxes(0, 0);
    return;
  }
  untilRetarget_ -= dt;
  if (untilRetarget_ <= 0) {
    std::uniform_real_distribution<float> u(-style_.wobble, style_.wobble);
    sway_ = Vec2(u(rng_), u(rng_));
    untilRetarget_ = style_.retargetSeconds;
  }
  Vec2 d = steer(self->rootTransform->position(), opponent->rootTransform->position(), style_, sway_);
  stick->setAxes(d.x, d.y);
}

void ScriptedPlayer::release(PlayerSettings* self) {
  if (Joystick* stick = stickOf(self)) stick->setAxes(0, 0);
}

}  // namespace pd
