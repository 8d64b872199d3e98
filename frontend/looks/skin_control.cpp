#include "frontend/looks/skin_control.h"

#include <string>

#include "boxing/game_control.h"
#include "core/avatar/part_tint.h"
#include "core/keys/store_keys.h"
#include "core/match/scene_names.h"
#include "frontend/wardrobe/look_index.h"
#include "platform/core/engine.h"
#include "platform/core/methods.h"
#include "platform/diag/log.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {

// Customers and decor figures draw among the costumes and the first skins.
constexpr int kCustomerLooks = 17;

// The costumes whose parts cover the whole body.
bool coversBody(int look) { return look == 0 || look == 2 || look == 3 || look == 5; }

bool inBoxingScene() {
  return Engine::current().scenes().activeScene().buildIndex == scene_names::BoxingIndex;
}

}  // namespace

bool costumeGatesHold(int player) {
  SettingsStore& s = prefs();
  if (s.getInt(keys::ifSelectDress) != 1) return false;
  if (player != 2) return true;
  return s.getInt(keys::ifSelectDress2) == 1 && s.getInt(keys::inBot) == 0;
}

void SkinControl::registerMethods(MethodTable& m) {
  m.addWithArg("SetSkin", [this](const MethodArg& a) {
    if (const int* look = std::get_if<int>(&a)) whatSkin = *look;
    SetSkin();
  });
  m.add("setCustomerSkin", [this] { setCustomerSkin(); });
}

bool SkinControl::costumeWillBePlaced() const { return !isbot && costumeGatesHold(player); }

void SkinControl::showHat(int look) {
  if (look >= 0 && static_cast<size_t>(look) < hats.size())
    if (GameObject* hat = hats[static_cast<size_t>(look)].get()) hat->setActive(true);
}

void SkinControl::wearMaterial(int look) {
  SkinnedMeshRenderer* body = baseMesh.get();
  if (!body) return;
  if (look < 0 || static_cast<size_t>(look) >= skinMaterials.size() || !skinMaterials[static_cast<size_t>(look)]) {
    log::debug("looks", gameObject().name + " has no material for look " + std::to_string(look));
    return;
  }
  targetMat = skinMaterials[static_cast<size_t>(look)];
  wearLook(*body, targetMat);
  // The body's own colour is the tint over the look: none until a hit.
  body->material()->color = Color::white();
  whatMats = body->materials();
}

void SkinControl::SetSkin() {
  const int look = whatSkin;
  if (look < 0 || look > looks::kLast) {
    log::warning("looks", gameObject().name + " was given look " + std::to_string(look) + "; it keeps its own");
    return;
  }
  const GameControlBoxing* boxing = GameControlBoxingSc.get();
  if (inBoxingScene() && boxing && boxing->inBot) {
    showHat(look);
    wearMaterial(look);
    return;
  }
  for (const Ref<GameObject>& hat : hats)
    if (hat) hat->setActive(false);
  if (looks::isCostume(look) && !isbot) {
    // A costume figure shows its body unless the costume's parts are coming
    // to cover it: a hidden body with no parts would be an invisible player.
    const bool covered = coversBody(look) && costumeWillBePlaced();
    if (SkinnedMeshRenderer* body = baseMesh.get()) showBody(*body, !covered);
    if (!covered) wearMaterial(look);
    return;
  }
  if (SkinnedMeshRenderer* body = baseMesh.get()) showBody(*body, true);
  showHat(look);
  wearMaterial(look);
}

void SkinControl::setCustomerSkin() {
  whatSkin = rnd().rangeInt(0, kCustomerLooks);
  // A re-roll must not leave the previous look's hat on the figure.
  for (const Ref<GameObject>& hat : hats)
    if (hat) hat->setActive(false);
  showHat(whatSkin);
  wearMaterial(whatSkin);
}

}  // namespace pd
