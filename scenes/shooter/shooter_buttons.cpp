/*
 * Wires the on-screen fire and jump buttons to the shooter avatars. It finds the button layout on
 * the match controller's control interface, then gives each set that exists a gun trigger, a
 * caption and a jump button as its child. A player's normal and mirrored sets are bound to the
 * same hub, so either one drives the same avatar.
 */
#include "scenes/shooter/shooter_buttons.h"

#include <string>

#include "core/avatar/player_settings.h"
#include "core/controls/game_button_scene.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pd {

namespace {

constexpr Vec2 kJumpSize{150, 150};
// With a jump button 150 pixels high, 110 - 75 = 35 pixels stay free between the two buttons.
constexpr float kJumpAbove = 110;  // pixels from the gun button's top edge to the jump button's centre

void label(Engine& e, GameObject& button, const char* shown) {
  RectTransform* r = ui::createElement(e, std::string(button.name) + "Label", button.transform(), {150, 60});
  // Both anchors at the middle keep the caption centred whatever the button's size.
  r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->setAnchoredPosition({0, 0});
  auto* t = r->gameObject().addComponent<Text>();
  t->text = shown;
  t->color = Color(0.1f, 0.1f, 0.12f);
}

// The gun needs both press and release, while the jump acts on the press alone.
void bindSet(Engine& e, GameObject& set, PlayerSettings& hub) {
  auto* gun = set.addComponent<EventTrigger>();
  gun->pointerDown.bind(&hub, "GunForceOnButton");
  gun->pointerUp.bind(&hub, "GunForceOffButton");
  label(e, set, "FIRE");
  RectTransform* r = ui::createElement(e, "JumpButton", set.transform(), kJumpSize);
  r->setAnchors({0.5f, 1}, {0.5f, 1});
  r->setAnchoredPosition({0, kJumpAbove});
  GameObject& jump = r->gameObject();
  jump.addComponent<Image>()->color = Color(1, 1, 1, 0.5f);
  jump.addComponent<Button>();
  jump.addComponent<EventTrigger>()->pointerDown.bind(&hub, "JumpButton");
  label(e, jump, "JUMP");
}

}  // namespace

void bindShooterButtons(Engine& e, GameControl& gc, PlayerSettings& player1, PlayerSettings& player2) {
  GameObject* ui = gc.ControlUI.get();
  auto* layout = ui ? ui->getComponent<GameButton_Scene>() : nullptr;
  if (!layout) {
    log::warning("shooter", "the scene has no game buttons; the shooter plays by keys only");
    return;
  }
  // Holds the addresses of the layout's references; a set that is empty is skipped in the loop
  // without a warning.
  const std::pair<Ref<GameObject>*, PlayerSettings*> sets[] = {
      {&layout->GameShooterButtonP1, &player1},
      {&layout->GameShooterButtonP2, &player2},
      {&layout->GameShooterButtonP1Reverse, &player1},
      {&layout->GameShooterButtonP2Reverse, &player2},
  };
  for (auto [set, hub] : sets)
    if (GameObject* g = set->get()) bindSet(e, *g, *hub);
}

}  // namespace pd
