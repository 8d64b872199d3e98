/*
 * Gives crates and barrels their common steps for breaking. start() must run before a break,
 * because the burst and sounds depend on what it finds.
 */
#include "core/crates/breakable_prop.h"

#include <algorithm>

#include "core/effects/particle_repo.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

void turnToFlatYaw(Transform& obj, float pitch) {
  // This is a quaternion component, not an angle: a 90 degree turn about y gives about 0.71, used
  // as 0.71 degrees.
  const float yaw = obj.rotation().y;
  obj.setEulerAngles(Vec3(pitch, yaw, 0));
}

void BreakableProp::start() {
  Engine& e = engine();
  gamecontrol = e.findObjectOfType<GameControl>();
  partRepo = e.findObjectOfType<ParticleRepo>();
  // A found controller's list replaces the prop's own; without one, the assigned sounds stay.
  if (gamecontrol) barrelHitSounds = gamecontrol->barrelHitSounds;
  barrelSoundCount = static_cast<int>(barrelHitSounds.size());
}

void BreakableProp::playBurst() {
  TntPart* burst = partRepo ? partRepo->getTnt2() : nullptr;
  if (!burst) return;  // no pool, or it ran dry: the break goes on unseen
  burst->transform().setPosition(transform().position());
  burst->playPart();
}

void BreakableProp::playHitSound() {
  // The smaller number keeps the index in range if either changes after start: a count of 4 with 2
  // sounds draws 0 or 1.
  const int n = std::min(barrelSoundCount, static_cast<int>(barrelHitSounds.size()));
  if (n <= 0) return;
  if (const Ref<AudioSource>& s = barrelHitSounds[engine().random().rangeInt(0, n)]) s->play();
}

GameObject* BreakableProp::releaseClone(const GameObject& tpl, float pitch) {
  Engine& e = engine();
  GameObject* clone = e.instantiate(tpl, transform().position(), e.random().rotationUniform(),
                                    mainParent ? mainParent.get() : nullptr);
  turnToFlatYaw(clone->transform(), pitch);
  // Templates wait inactive in the scene; what comes out of a prop is live.
  clone->setActive(true);
  chickenSpawn = clone;
  return clone;
}

bool BreakableProp::inField(const char* name) const { return mainParent && mainParent->gameObject().name == name; }

void BreakableProp::finishBreak() {
  engine().destroy(&gameObject());
  // Makes breakable() false, so another hit before the object is gone does nothing.
  getHit = true;
}

}  // namespace pd
