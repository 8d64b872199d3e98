/*
 * Waits a random time after start, then puts one clone of the template at the spawn point and
 * pushes it off along that point's forward axis. The spawn does not schedule another, so each
 * start gives one shot at most.
 */
#include "minigames_first/finder/gun_man_control.h"

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"

namespace pd {

void gunManControl::registerMethods(MethodTable& m) { m.add("spawn", [this] { spawn(); }); }

void gunManControl::start() { invoke("spawn", engine().random().rangeFloat(minTime, maxTime)); }

void gunManControl::spawn() {
  GameObject* original = bonus.get();
  Transform* at = spawnPos.get();
  if (!original || !at) {
    log::debug("gunMan", gameObject().name + ": no template or no spawn point");
    return;
  }
  GameObject* clone = engine().instantiate(*original, at->position(), at->rotation());
  // The clone stands upright whatever way the launcher points; the push below still follows the
  // launcher.
  clone->transform().setRotation(quat::identity);
  spawned = clone;
  spawnedRb = clone->getComponent<Rigidbody>();
  if (Rigidbody* rb = spawnedRb.get()) rb->addForce(at->forward() * spawnForce, ForceMode::Impulse);
  if (gunPart) gunPart->play();
}

}  // namespace pd
