/*
 * Supplies what differs between the pooled effects: the systems to watch and the repository list
 * that takes each one back. The shared base handles the playing, and each giveBack() here hands
 * the effect over, or does nothing when there is no repository. The air-jump puff stands outside
 * that base and uses its own timer.
 */
#include "boxing/effect_parts.h"

#include <string>

#include "boxing/menu_control.h"
#include "boxing/particle_repo.h"
#include "platform/diag/log.h"
#include "platform/time/time.h"

namespace pd {

ParticleList& bloodPartBoxing::watchedList() {
  // Refilled on each call, so a changed `part` is picked up.
  watched_.assign(1, part);
  return watched_;
}

void bloodPartBoxing::giveBack() {
  if (ParticleRepoBoxing* r = repo()) r->listBlood(this);
}

void bombPartBoxing::playPart() {
  playWatched();
  playSound(bombSound);
}

void bombPartBoxing::giveBack() {
  if (ParticleRepoBoxing* r = repo()) r->listBombPart(this);
}

void warnPartBoxing::giveBack() {
  if (ParticleRepoBoxing* r = repo()) r->listWarn(this);
}

void switchPartBoxing::giveBack() {
  ParticleRepoBoxing* r = repo();
  if (!r) return;
  if (whatPlayer == 1)
    r->listSwitch1(this);
  else if (whatPlayer == 2)
    r->listSwitch2(this);
  else
    log::warning("effects", "'" + gameObject().name + "' has whatPlayer " + std::to_string(whatPlayer) +
                                "; it belongs to no switch list and stays out");
}

void jumpPartBoxing::giveBack() {
  if (ParticleRepoBoxing* r = repo()) r->listJump(this);
}

void groundPartBoxing::giveBack() {
  if (ParticleRepoBoxing* r = repo()) r->listGround(this);
}

void textPartBoxing::update() {
  if (start && Time::frameCount() % 10 == 0) log::debug("effects", "part playing");
  // This override replaces the base's update, so the pooled effect's own frame work has to be
  // called here.
  PooledIn::update();
}

void textPartBoxing::giveBack() {
  if (ParticleRepoBoxing* r = repo()) r->listText(this);
}

void superTextPartBoxing::update() {
  if (start && Time::frameCount() % 10 == 0) log::debug("effects", "part playing");
  PooledIn::update();
}

void superTextPartBoxing::giveBack() {
  if (ParticleRepoBoxing* r = repo()) r->listSuperText(this);
}

void airJumpPartBoxing::registerMethods(MethodTable& m) { m.add("addToList", [this] { addToList(); }); }

// Each activation starts a new one-second wait, so a reused puff is handed back again.
void airJumpPartBoxing::onEnable() { invoke("addToList", 1); }

void airJumpPartBoxing::addToList() {
  if (menucontrol) menucontrol->AddJumpPart(&gameObject());
}

}  // namespace pd
