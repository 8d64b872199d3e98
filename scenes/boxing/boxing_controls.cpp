#include "scenes/boxing/boxing_controls.h"

#include <string>

#include "boxing/player_controller.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "scenes/boxing/punch_keys.h"

namespace pd {

namespace {

constexpr Vec2 kButtonSize{170, 170};
constexpr float kButtonGap = 190;  // px between button centres
constexpr float kEdge = 130;       // px from the screen's side and bottom

struct Hold {
  const char* name;
  const char* label;
  const char* press;
  const char* release;
};

// In order from the screen's edge inwards.
constexpr Hold kHolds[] = {
    {"BackButton", "Back", "backwardAimButtonTRUE", "backwardAimButtonFALSE"},
    {"ForwardButton", "Forward", "ForwardAimButtonTRUE", "ForwardAimButtonFALSE"},
    {"JumpButton", "Jump", "jumpKeycodeButtonTRUE", "jumpKeycodeButtonFALSE"},
    {"PunchButton", "Punch", "punchKeycodeButtonTRUE", "punchKeycodeButtonFALSE"},
};

GameObject* group(Engine& e, GameObject& canvas, const char* name, playerControllerBoxing& fighter, bool left) {
  RectTransform* g = ui::createElement(e, name, canvas.transform(), {0, 0});
  g->setAnchors({0, 0}, {1, 1});
  g->setSizeDelta({0, 0});
  float x = kEdge;
  // Player 2 faces the other way, so its back button is the right-most.
  for (const Hold& h : kHolds) {
    RectTransform* b = ui::createElement(e, h.name, g->transform(), kButtonSize);
    const Vec2 anchor = left ? Vec2(0, 0) : Vec2(1, 0);
    b->setAnchors(anchor, anchor);
    b->setAnchoredPosition({left ? x : -x, kEdge});
    b->gameObject().addComponent<Image>()->color = Color(1, 1, 1, 0.5f);
    RectTransform* label = ui::createElement(e, "Label", b->transform(), kButtonSize);
    auto* text = label->gameObject().addComponent<Text>();
    text->text = h.label;
    text->color = Color(0.15f, 0.15f, 0.2f);
    text->raycastTarget = false;
    auto* hold = b->gameObject().addComponent<EventTrigger>();
    hold->pointerDown.bind(&fighter, h.press);
    hold->pointerUp.bind(&fighter, h.release);
    // A thumb that slides off lets go.
    hold->pointerExit.bind(&fighter, h.release);
    x += kButtonGap;
  }
  g->gameObject().addComponent<PunchKeys>()->fighter = &fighter;
  return &g->gameObject();
}

}  // namespace

BoxingControls buildBoxingControls(Engine& e, playerControllerBoxing& player1, playerControllerBoxing& player2) {
  BoxingControls c;
  Canvas* canvas = ui::createCanvas(e, "ControlUI");
  c.canvas = &canvas->gameObject();
  c.player1 = group(e, *c.canvas, "ControlUIP1", player1, true);
  c.player2 = group(e, *c.canvas, "ControlUIP2", player2, false);
  return c;
}

}  // namespace pd
