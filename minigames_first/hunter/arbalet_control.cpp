#include "minigames_first/hunter/arbalet_control.h"

#include "core/effects/particle_repo.h"
#include "minigames_first/hunter/arrow_control.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"

namespace pd {

void arbaletControl::registerMethods(MethodTable& m) { m.add("waitArbaletStop", [this] { waitArbaletStop(); }); }

void arbaletControl::start() {
  partRepo = engine().findObjectOfType<ParticleRepo>();
  if (Animator* a = OkShootAnim.get()) a->setEnabled(false);
}

void arbaletControl::startArbalet() {
  if (inInvoke) {
    cancelInvoke("waitArbaletStop");
    inInvoke = false;
  }
  if (!isStarted) {
    spawnCor = startRoutine(spawnRoutine());
    isStarted = true;
  }
}

// The first arrow leaves one `spawnTime` after the start.
Routine arbaletControl::spawnRoutine() {
  for (;;) {
    co_await waitSeconds(spawnTime);
    setShoot();
  }
}

void arbaletControl::stopArbalet() {
  if (inInvoke) return;
  invoke("waitArbaletStop", 2);
  inInvoke = true;
}

void arbaletControl::waitArbaletStop() {
  // Already stopped: the flag stays until the next start clears it.
  if (!isStarted) return;
  stopRoutine(spawnCor);
  isStarted = false;
  inInvoke = false;
}

void arbaletControl::stopSuddenArbalet() {
  if (!isStarted) return;
  stopRoutine(spawnCor);
  isStarted = false;
}

void arbaletControl::setShoot() {
  if (Animator* a = OkShootAnim.get()) a->setEnabled(true);
  // An empty pool skips the shot; the routine fires again next time.
  arrowControl* a = partRepo ? partRepo->getArrow() : nullptr;
  arrow = a;
  if (!a) return;
  Transform& t = a->transform();
  if (Transform* from = arrowPos.get())
    t.setPositionAndRotation(from->position(), from->rotation());
  else
    t.setPositionAndRotation(transform().position(), transform().rotation());
  if (GameObject* fire = a->FireArrowEfect.get()) fire->setActive(fireefect);
  // The arrow flies level.
  Vec3 e = t.eulerAngles();
  t.setEulerAngles(Vec3(0, e.y, e.z));
  a->whatArrow = whatPlayer;
  a->whatArrowplayer = whatPlayerArrow;
  a->playArrow();
}

}  // namespace pd
