/*
 * Dresses one boxer from the stored looks. The start builds the part lists, reads both players'
 * looks, works out whom the figure stands for and takes the normal or the random path. A costume
 * only decides whether the body stays visible; its parts are cloned onto BodyParts elsewhere. Any
 * other look, and every look of the computer, becomes a hat and a recoloured body material, and
 * the hit controller is told about both.
 */
#include "frontend/looks/skin_control_boxing.h"

#include <string>

#include "boxing/game_control.h"
#include "boxing/hit_controller.h"
#include "core/keys/store_keys.h"
#include "frontend/looks/skin_control.h"
#include "frontend/wardrobe/look_index.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {

// The costumes whose parts cover the whole body.
bool coversBody(int look) { return looks::isCostume(look) && look != 1 && look != 4; }

int storedLookOrPlain(const char* key) { return prefs().hasKey(key) ? looks::storedLook(key) : looks::kPlain; }

}  // namespace

void SkinControlBoxing::start() {
  // The costume parts arrive by anchor index, so the lists are built at start; the looks are read
  // next because look() returns those fields.
  fillParts();
  whatPlayerSelected = storedLookOrPlain(keys::DressNumber);
  whatPlayerSelected2 = storedLookOrPlain(keys::DressNumber2);
  const Role r = role();
  const int l = look();
  if (randomSkin)
    dressRandom(r, l);
  else
    dressNormal(r, l);
}

void SkinControlBoxing::fillParts() {
  APR_Parts = {Root,          Body,          Head,         UpperRightArm, LowerRightArm, UpperLeftArm, LowerLeftArm,
               UpperRightLeg, LowerRightLeg, UpperLeftLeg, LowerLeftLeg,  RightFoot,     LeftFoot};
  // The order matters: costume part i is cloned onto element i, so 0 must be the head. Unlike
  // APR_Parts, this list has no Root, which shifts the indices: Head is 2 there and 0 here.
  BodyParts = {Head,          Body,         UpperRightArm, LowerRightArm, UpperLeftArm, LowerLeftArm,
               UpperRightLeg, LowerRightLeg, UpperLeftLeg, LowerLeftLeg,  RightFoot,    LeftFoot};
}

SkinControlBoxing::Role SkinControlBoxing::role() const {
  // Any number but 2 counts as player 1. The second boxer is the computer only when a game control
  // is present and says so.
  if (whatPlayer != 2) return Role::Player1;
  const GameControlBoxing* gc = GameControlBoxingSc.get();
  return gc && gc->inBot ? Role::Computer : Role::Player2;
}

int SkinControlBoxing::look() const { return whatPlayer == 2 ? whatPlayerSelected2 : whatPlayerSelected; }

bool SkinControlBoxing::bodyShown() const {
  for (const Ref<MeshRenderer>& v : bodyViews)
    if (v && v->enabled()) return true;
  // A figure without views counts as shown, since there is nothing that could have been hidden.
  return bodyViews.empty();
}

void SkinControlBoxing::dressNormal(Role r, int l) {
  // The computer gets no costume parts in boxing, so even a costume number is treated as a skin
  // and its body is never hidden.
  if (r == Role::Computer || !looks::isCostume(l)) {
    showHat(l);
    wearMaterial(l);
    return;
  }
  hatsOff();
  costumeBody(r, l);
}

void SkinControlBoxing::dressRandom(Role r, int l) {
  if (r != Role::Computer && looks::isCostume(l)) {
    costumeBody(r, l);
    return;
  }
  showHat(l);
  wearMaterial(l);
  // Player 1 is left out; the second boxer's hit controller is handed the body material after the
  // look has been put on it.
  if (r != Role::Player1) handMaterials();
}

// A hidden body with no costume parts coming would be an invisible boxer.
void SkinControlBoxing::costumeBody(Role r, int l) {
  // Look 2 hides the body only if the parts will come; looks 1 and 4 leave it visible in any case.
  const bool hide = coversBody(l) && costumeGatesHold(r == Role::Player2 ? 2 : 1);
  showBody(!hide);
}

void SkinControlBoxing::showHat(int l) {
  if (l >= 0 && static_cast<size_t>(l) < hats.size())
    if (GameObject* hat = hats[static_cast<size_t>(l)].get()) {
      hat->setActive(true);
      // The hit controller animates the hat being worn, so the reference moves along with each hat
      // shown.
      if (hitControllerBoxing* hc = hitcontroller.get()) hc->headOverAnim = hat->getComponent<Animation>();
    }
}

void SkinControlBoxing::hatsOff() {
  for (const Ref<GameObject>& hat : hats)
    if (hat) hat->setActive(false);
}

// The body keeps its one material, shared by its views and flashed by the
// hit controller; the look's colour and pattern go onto it, and the flash
// eases back to the look.
void SkinControlBoxing::wearMaterial(int l) {
  MeshRenderer* body = baseMesh.get();
  if (!body) return;
  if (l < 0 || static_cast<size_t>(l) >= skinMaterials.size() || !skinMaterials[static_cast<size_t>(l)]) {
    log::debug("looks", gameObject().name + " has no material for look " + std::to_string(l));
    return;
  }
  targetMat = skinMaterials[static_cast<size_t>(l)];
  MaterialPtr own = body->sharedMaterial();
  if (!own) return;
  // Only colour and texture are copied. Swapping the material itself would detach the views and
  // the hit controller from the shared one.
  own->color = targetMat->color;
  own->texture = targetMat->texture;
  whatMats = {own};
  if (hitControllerBoxing* hc = hitcontroller.get()) {
    // Both colours are set together, so the hit controller does not go on working from the colour
    // of before the look.
    hc->baseColor = own->color;
    hc->currentColor = own->color;
  }
}

void SkinControlBoxing::handMaterials() {
  if (hitControllerBoxing* hc = hitcontroller.get(); hc && baseMesh) hc->setMesh({baseMesh->sharedMaterial()});
}

void SkinControlBoxing::showBody(bool shown) {
  for (const Ref<MeshRenderer>& v : bodyViews)
    if (v) v->setEnabled(shown);
}

}  // namespace pd
