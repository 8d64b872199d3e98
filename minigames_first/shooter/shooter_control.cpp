/*
 * Dresses the round once at scene start and then just turns the clouds. The gun index is drawn
 * before it is handed out, because the same value picks the model in three lists and is written to
 * the avatars. Missing models, avatars or renderers are skipped, so a partly filled scene still
 * starts.
 */
#include "minigames_first/shooter/shooter_control.h"

#include <algorithm>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

namespace {
// The upper end of rangeInt is excluded, so 3 gives indices 0 to 2.
constexpr int kGunKinds = 3;
constexpr int kRocketLauncher = 2;
}  // namespace

int ShooterControl::chooseGun() {
  SettingsStore& store = prefs();
  // A marker of 0 gives index 2 and stores 1; while the marker stays nonzero, later calls draw at
  // random.
  if (store.getInt(keys::FirstGun, 0) != 0) return rnd().rangeInt(0, kGunKinds);
  store.setInt(keys::FirstGun, 1);
  return kRocketLauncher;
}

void ShooterControl::start() {
  showBuilding();
  randomGun = chooseGun();
  handOutGuns();
  paintSky();
}

void ShooterControl::showBuilding() {
  if (building.empty()) {
    log::debug("shooter", "no building variants to show");
    return;
  }
  const int pick = rnd().rangeInt(0, static_cast<int>(building.size()));
  if (GameObject* b = building[static_cast<size_t>(pick)].get()) b->setActive(true);
}

void ShooterControl::handOutGuns() {
  for (auto* models : {&guns1, &guns2, &gunsBot})
    if (randomGun < static_cast<int>(models->size()))
      if (GameObject* g = (*models)[static_cast<size_t>(randomGun)].get()) g->setActive(true);
  // whatGun counts from 1: index 2, the rocket launcher, is stored as 3.
  for (auto* who : {&player1, &player2, &playerBot})
    if (PlayerSettings* p = who->get()) p->whatGun = randomGun + 1;
}

// The sky index is drawn once and used in three lists; lists of unequal
// length bound it by the shortest.
void ShooterControl::paintSky() {
  const size_t skies = skyColors1.size();
  const size_t usable = std::min({skies, skyColors2.size(), backMats.size()});
  // Surplus back materials alone raise no warning: lengths 4, 4 and 6 pass silently, while 4, 4
  // and 3 warn and leave three skies.
  if (usable < skies || skyColors2.size() != skies)
    log::warning("shooter", "sky lists of " + std::to_string(skies) + ", " + std::to_string(skyColors2.size()) +
                                " colours and " + std::to_string(backMats.size()) +
                                " back materials; using the first " + std::to_string(usable));
  if (usable == 0) return;
  randomSky = rnd().rangeInt(0, static_cast<int>(usable));
  const auto i = static_cast<size_t>(randomSky);
  if (SpriteRenderer* s = skySprite1.get()) s->color = skyColors1[i];
  if (SpriteRenderer* s = skySprite2.get()) s->color = skyColors2[i];
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  const size_t count = std::min(static_cast<size_t>(std::max(backBuildCount, 0)), backBuildings.size());
  for (size_t b = 0; b < count; ++b)
    if (MeshRenderer* r = backBuildings[b].get()) r->setSharedMaterial(backMats[i]);
}

void ShooterControl::update() {
  if (Transform* clouds = cloudMain.get()) clouds->rotate(vec3::up, rot * Time::deltaTime(), Space::World);
}

}  // namespace pd
