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

constexpr Hold kBack{"BackButton", "Back", "backwardAimButtonTRUE", "backwardAimButtonFALSE"};
constexpr Hold kForward{"ForwardButton", "Forward", "ForwardAimButtonTRUE", "ForwardAimButtonFALSE"};
constexpr Hold kJump{"JumpButton", "Jump", "jumpKeycodeButtonTRUE", "jumpKeycodeButtonFALSE"};
constexpr Hold kPunch{"PunchButton", "Punch", "punchKeycodeButtonTRUE", "punchKeycodeButtonFALSE"};

// A hold button `slot` buttons in from the bottom corner on `left`.
void holdButton(Engine& e, Transform& group, const Hold& h, playerControllerBoxing& fighter, bool left, int slot) {
  RectTransform* b = ui::createElement(e, h.name, group, kButtonSize);
  const Vec2 anchor = left ? Vec2(0, 0) : Vec2(1, 0);
  const float x = kEdge + kButtonGap * static_cast<float>(slot);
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
}

GameObject* group(Engine& e, GameObject& panel, const char* name, playerControllerBoxing& fighter, bool active) {
  RectTransform* g = ui::createElement(e, name, panel.transform(), {0, 0});
  g->setAnchors({0, 0}, {1, 1});
  g->setSizeDelta({0, 0});
  g->gameObject().addComponent<PunchKeys>()->fighter = &fighter;
  g->gameObject().setActive(active);
  return &g->gameObject();
}

// A side's four buttons in a row from one bottom corner; the back button
// is the outermost, on the side the boxer's back is turned to.
GameObject* row(Engine& e, GameObject& panel, const char* name, playerControllerBoxing& fighter, bool left,
                bool active) {
  GameObject* g = group(e, panel, name, fighter, active);
  int slot = 0;
  for (const Hold* h : {&kBack, &kForward, &kJump, &kPunch}) holdButton(e, g->transform(), *h, fighter, left, slot++);
  return g;
}

// One person against the computer: the moves under the left thumb, jump
// and punch under the right.
GameObject* split(Engine& e, GameObject& panel, const char* name, playerControllerBoxing& fighter) {
  GameObject* g = group(e, panel, name, fighter, false);
  holdButton(e, g->transform(), kBack, fighter, true, 0);
  holdButton(e, g->transform(), kForward, fighter, true, 1);
  holdButton(e, g->transform(), kPunch, fighter, false, 0);
  holdButton(e, g->transform(), kJump, fighter, false, 1);
  return g;
}

}  // namespace

BoxingControls buildBoxingControls(Engine& e, playerControllerBoxing& player1, playerControllerBoxing& player2) {
  BoxingControls c;
  Canvas* canvas = ui::createCanvas(e, "ControlUI");
  c.canvas = &canvas->gameObject();
  RectTransform* panel = ui::createElement(e, "controlPanel", canvas->transform(), {0, 0});
  panel->setAnchors({0, 0}, {1, 1});
  panel->setSizeDelta({0, 0});
  c.panel = &panel->gameObject();
  c.p1 = row(e, *c.panel, "ControlUIP1", player1, true, true);
  c.alt = row(e, *c.panel, "ControlUIAlt", player2, false, true);
  // Mirrored, player 1 boxes from the right end and faces the other way.
  c.p1Reverse = row(e, *c.panel, "ControlUIP1Reverse", player1, false, false);
  c.altReverse = row(e, *c.panel, "ControlUIAltReverse", player2, true, false);
  c.p1VsBot = split(e, *c.panel, "ControlUIP1vsBot", player1);
  c.canvas->setActive(false);
  return c;
}

}  // namespace pd
