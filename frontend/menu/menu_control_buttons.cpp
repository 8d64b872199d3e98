// The menu controllers' game buttons: which game is chosen, how the ten
// buttons show it, and the grow effect.
#include "core/keys/store_keys.h"
#include "frontend/menu/launch.h"
#include "frontend/menu/menu_control.h"
#include "frontend/menu/menu_refs.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/tween/tweens.h"

namespace pd {

namespace {

constexpr float kGrownScale = 1.25f, kGrowSeconds = 0.25f;

// Buttons pass 0 to 9. Stopping anything else here matters because callers store the index plus
// one, so a stray 10 would otherwise become choice 11.
bool isGameButton(int i) {
  if (i >= 0 && i < MenuControlCommon::kGameButtons) return true;
  log::warning("menu", "game button " + std::to_string(i) + " is not one of the menu's ten; ignored");
  return false;
}

// A list shorter than ten, an empty entry or a null material leaves that mesh with the material it
// has.
void setBase(const std::vector<Ref<Renderer>>& bases, int k, const MaterialPtr& m) {
  if (k < static_cast<int>(bases.size()) && bases[static_cast<size_t>(k)] && m)
    bases[static_cast<size_t>(k)]->setMaterial(m);
}

}  // namespace

void MenuControl::registerMethods(MethodTable& m) {
  MenuControlCommon::registerMethods(m);
  menu::addIntMethod(m, "ButtonBiggerAndSmall", [this](int i) { ButtonBiggerAndSmall(i); });
}

// Index 3 hides buttonShowGames[3], shows buttonSelectGroups[3] and chooses 4. A press during a
// launch or with a bad index changes no choice but still reaches requestClick.
void MenuControl::gameButton(int whatint) {
  if (!intoGame && isGameButton(whatint)) {
    // Both lists are reset before the picked entry is switched, so the previous pick is undone
    // without being remembered.
    menu::showFirst(buttonShowGames, kGameButtons, true);
    if (GameObject* g = menu::entry(buttonShowGames, whatint, "buttonShowGames")) g->setActive(false);
    menu::showFirst(buttonSelectGroups, kGameButtons, false);
    if (GameObject* g = menu::entry(buttonSelectGroups, whatint, "buttonSelectGroups")) g->setActive(true);
    choose(whatint + 1);
    buttonControl();
  }
  requestClick();
}

void MenuControl::buttonControl() {
  for (int k = 0; k < kGameButtons; ++k) {
    // The choice counts from 1 and the meshes from 0. A choice of 0 matches no k, so all ten get
    // the reset materials.
    const bool picked = k == chosen() - 1;
    setBase(baseMeshes0, k, picked ? selectMat0 : resetMat0);
    setBase(baseMeshes2, k, picked ? selectMat2 : resetMat2);
  }
  if (inMenuScene()) prefs().setInt(keys::whatGame, whatButton);
}

// An index outside the list still sends the whole list back to scale 1, with nothing grown.
void MenuControl::ButtonBiggerAndSmall(int whatint) {
  for (const Ref<GameObject>& b : AllGameButton)
    if (b) tween::scale(b->transform(), 1, kGrowSeconds);
  if (GameObject* g = menu::entry(AllGameButton, whatint, "AllGameButton"))
    tween::scale(g->transform(), kGrownScale, kGrowSeconds);
}

// Unlike the full controller, a refused press ends here without a click request.
void MenuControl1::gameButton(int whatint) {
  if (intoGame || !isGameButton(whatint)) return;
  choose(whatint + 1);
  buttonControl();
}

void MenuControl1::buttonControl() {
  if (inMenuScene()) prefs().setInt(keys::whatGame, whatButton);
}

}  // namespace pd
