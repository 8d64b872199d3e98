// The shop's preview character: the look's material on the body, the
// costume pieces, hats and sparkles of the shown look, and browsing.
#include <string>

#include "core/avatar/part_tint.h"
#include "core/keys/store_keys.h"
#include "frontend/wardrobe/look_index.h"
#include "frontend/wardrobe/skin_control_main_menu.h"
#include "frontend/wardrobe/wardrobe_shop.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {

constexpr float kBrowseVolume = 0.25f;
constexpr int kUnicorn = 0, kBear = 1;

// Empty slots are skipped, so callers can pass lists with gaps.
void show(const Ref<GameObject>& obj, bool on) {
  if (obj) obj->setActive(on);
}

void showAll(const std::vector<Ref<GameObject>>& list, bool on) {
  for (const Ref<GameObject>& obj : list) show(obj, on);
}

// The slot for `index`, or none when the list is shorter.
const Ref<GameObject>* slot(const std::vector<Ref<GameObject>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// whatSkin records the requested look even when the body or its material is missing; in those
// cases the method returns early and targetMat keeps the previous material.
void WardrobeShop::putOnLook(int look) {
  whatSkin = look;
  SkinnedMeshRenderer* body = baseMesh.get();
  if (!body) {
    log::debug("wardrobe", "a shop without a body to dress");
    return;
  }
  if (look < 0 || static_cast<size_t>(look) >= skinMaterials.size() || !skinMaterials[static_cast<size_t>(look)]) {
    log::debug("wardrobe", "no material for look " + std::to_string(look));
    return;
  }
  targetMat = skinMaterials[static_cast<size_t>(look)];
  wearLook(*body, targetMat);
  // The white tint follows wearLook so that it lands on the body as newly dressed, and the
  // material list is read last for the same reason.
  body->material()->color = Color::white();
  whatMats = body->materials();
}

// Hats are not touched here; showPieces switches them, which is why callers run ChangeKostumStart
// afterwards.
void WardrobeShop::DressNonSelect() {
  show(Kostum1Bear, false);
  for (const auto* set : {&Kostum2Unicorn, &Kostum3Robo, &Kostum4Dino, &Kostum5Plumbo, &Kostum6Cubrik}) showAll(*set, false);
  show(Kostum2UnicornEffect, false);
}

void WardrobeShop::showPieces(int look, bool sparkle) {
  Whathat = look;
  // Indexed by look, so the order must match the costume numbers. Entry 1 is null because the bear
  // is a single object, shown separately below.
  const std::vector<Ref<GameObject>>* sets[] = {&Kostum2Unicorn, nullptr,       &Kostum3Robo,
                                                &Kostum4Dino,    &Kostum5Plumbo, &Kostum6Cubrik};
  for (int i = 0; i < looks::kCostumes; ++i)
    if (sets[i]) showAll(*sets[i], i == look);
  show(Kostum1Bear, look == kBear);
  // Hat slots are indexed by look as well: look 9 shows slot 9 alone, while slots 0 to 6 stay off
  // because those looks are not skins.
  for (int i = 0; i < static_cast<int>(hats.size()); ++i) show(hats[static_cast<size_t>(i)], i == look && looks::isSkin(look));
  // Look 0 is the one look that passes false for the body.
  if (SkinnedMeshRenderer* body = baseMesh.get()) showBody(*body, look != kUnicorn);
  // While browsing, looks 0 and 2 to 5 sparkle; the bear, the plain look and the skins do not.
  show(Kostum2UnicornEffect, sparkle && looks::isCostume(look) && look != kBear);
}

void WardrobeShop::ChangeKostumStart() { showPieces(DressNumber, false); }

void WardrobeShop::ChangeKostum() { showPieces(DressNumber, true); }

// DressNumber must be set first, because ChangeKostum reads it. Nothing is stored here: a browsed
// look lasts only if SelectVoid is called.
void WardrobeShop::browseTo(int look) {
  DressNumber = look;
  showCosts(look);
  ChangeKostum();
  putOnLook(look);
  if (prefs().getInt(keys::whatSound) == 1) {
    const Ref<AudioSource>& source = side().browsesOnCoinSource ? moneySoundCollect : NoMoneySound;
    if (source) source->playOneShot(ChrtSmokeSound, kBrowseVolume);
  }
}

// Steps round the ring of 23 looks: 22 goes on to 0, and LeftDressButton takes 0 back to 22.
void WardrobeShop::RightDressButton() { browseTo(DressNumber >= looks::kLast ? 0 : DressNumber + 1); }

void WardrobeShop::LeftDressButton() { browseTo(DressNumber <= 0 ? looks::kLast : DressNumber - 1); }

void SkinControlMainMenu::start() {
  const int skins = static_cast<int>(skinMaterials.size()), hatSlots = static_cast<int>(hats.size());
  // Each drawn on its own, the upper bounds left out.
  whatSkin = skins > 0 ? rnd().rangeInt(0, skins) : 0;
  // An empty list leaves index 0, which slot then rejects. A drawn slot may itself be empty, and
  // the figure then goes without a hat.
  Whathat = hatSlots > 0 ? rnd().rangeInt(0, hatSlots) : 0;
  if (const Ref<GameObject>* hat = slot(hats, Whathat)) show(*hat, true);
  if (skins > 0 && baseMesh && skinMaterials[static_cast<size_t>(whatSkin)])
    wearLook(*baseMesh, skinMaterials[static_cast<size_t>(whatSkin)]);
}

}  // namespace pd
