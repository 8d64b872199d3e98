/*
 * Builds the ammunition display and stores its parts in the game's fields, so the game can switch
 * them as guns fire and load. A full-canvas panel holds two mirrored halves, made by one routine
 * that flips the corner and the direction of the offsets. Without a canvas those fields are left
 * untouched.
 */
#include "scenes/sniper/sniper_panel.h"

#include <string>

#include "minigames_second/sniper/sniper_control.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace pd {

namespace {

constexpr Color kPanelColour{0, 0, 0, 0.35f};
constexpr Color kRoundColour{1, 0.85f, 0.3f};
constexpr Vec2 kRoundSize{22, 44};
constexpr float kBelowCorner = 130;  // px under the top edge, below the score corner

// Anchor and pivot share `corner`, so `at` runs from the parent's corner to the same corner of the
// element. A right-hand element thus needs a negative x to move inward.
RectTransform* element(Engine& e, const std::string& name, GameObject& parent, Vec2 corner, Vec2 size, Vec2 at,
                       Color colour) {
  RectTransform* r = ui::createElement(e, name, parent.transform(), size);
  r->setAnchors(corner, corner);
  r->setPivot(corner);
  r->setAnchoredPosition(at);
  r->gameObject().addComponent<Image>()->color = colour;
  return r;
}

void side(Engine& e, GameObject& panel, sniperControl& game, int s) {
  const std::string n = std::to_string(s);
  const Vec2 corner(s == 1 ? 0.0f : 1.0f, 1);
  const float inward = s == 1 ? 1.0f : -1.0f;
  const Vec2 at(inward * 20, -kBelowCorner);
  // Both backgrounds start at the same spot, as one of them shows at a time.
  GameObject& single = element(e, "bulletSingle1" + n, panel, corner, {70, 60}, at, kPanelColour)->gameObject();
  GameObject& bullet = element(e, "bulletSingle" + n, single, {0.5f, 0.5f}, kRoundSize, {0, 0}, kRoundColour)
                           ->gameObject();
  GameObject& automat = element(e, "bulletAuto1" + n, panel, corner, {170, 60}, at, kPanelColour)->gameObject();
  auto& rounds = s == 1 ? game.bulletsAuto1 : game.bulletsAuto2;
  // Icons step inward by 30 px: on the left side the fifth starts at 12 + 4 * 30 = 132 and ends at
  // 154, inside the 170 px background.
  for (int i = 0; i < sniperControl::kMagazineIcons; ++i)
    rounds[static_cast<size_t>(i)] = &element(e, "bulletsAuto" + n + "_" + std::to_string(i), automat, {corner.x, 0.5f},
                                              kRoundSize, {inward * (12 + 30.0f * i), 0}, kRoundColour)
                                          ->gameObject();
  // The backgrounds are hidden but the icons stay active, so showing a background shows its rounds
  // as loaded.
  single.setActive(false);
  automat.setActive(false);
  (s == 1 ? game.bulletSingle11 : game.bulletSingle12) = &single;
  (s == 1 ? game.bulletAuto11 : game.bulletAuto12) = &automat;
  (s == 1 ? game.bulletSingle1 : game.bulletSingle2) = &bullet;
}

}  // namespace

GameObject* buildSniperPanel(Engine& e, GameObject* canvas, sniperControl& game) {
  if (!canvas) {
    GameObject* panel = e.createObject("sniperBulletPanel");
    panel->setActive(false);
    return panel;
  }
  RectTransform* r = ui::createElement(e, "sniperBulletPanel", canvas->transform(), {0, 0});
  // Stretched over the canvas with no size of its own, so the panel's corners are the canvas
  // corners.
  r->setAnchors({0, 0}, {1, 1});
  r->setSizeDelta({0, 0});
  side(e, r->gameObject(), game, 1);
  side(e, r->gameObject(), game, 2);
  r->gameObject().setActive(false);
  return &r->gameObject();
}

}  // namespace pd
