// The party scenes' on-screen controls under the controller's "ControlUI":
// the two players' joysticks with their name labels, the per-game button
// sets, and the components that choose, place and hide them.
#include <string>

#include "core/controls/button_feedback.h"
#include "core/controls/game_button_scene.h"
#include "core/controls/joystick_ekstra.h"
#include "core/match/game_control.h"
#include "frontend/wardrobe/sejoystick.h"
#include "platform/input/joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "scenes/joystick_skins.h"
#include "scenes/party/party_scene_kit.h"

namespace pd {

namespace {

constexpr float kStickRadius = 100;
// Player 2's stick is placed close to the bottom edge, nearer than its
// radius: it stands on the point it is placed at, so its whole ring shows.
constexpr Vec2 kPivotCentre{0.5f, 0.5f}, kPivotFoot{0.5f, 0};
constexpr Vec2 kButtonSize{180, 180};

RectTransform* element(PartySceneKit& kit, const std::string& name, GameObject* parent, Vec2 size, bool active = true) {
  RectTransform* r = ui::createElement(kit.engine, name, parent->transform(), size);
  if (!active) r->gameObject().setActive(false);
  return r;
}

// Fills its parent's rectangle.
void stretch(RectTransform& r) {
  r.setAnchors({0, 0}, {1, 1});
  r.setSizeDelta({0, 0});
  r.setAnchoredPosition({0, 0});
}

void place(RectTransform& r, Vec2 anchor, Vec2 at) {
  r.setAnchors(anchor, anchor);
  r.setAnchoredPosition(at);
}

Text* label(PartySceneKit& kit, const std::string& name, GameObject* stick, const std::string& shown, bool active) {
  RectTransform* r = element(kit, name, stick, {160, 60}, active);
  place(*r, {0.5f, 1}, {0, 40});
  auto* t = r->gameObject().addComponent<Text>();
  t->text = shown;
  return t;
}

// A stick at the place the layout glides it to, so the first frame already
// shows it there.
Joystick* stick(PartySceneKit& kit, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 at, Vec2 pivot) {
  RectTransform* r = element(kit, name, parent, Vec2(2 * kStickRadius));
  r->setPivot(pivot);
  place(*r, anchor, at);
  auto* js = r->gameObject().addComponent<Joystick>();
  js->radius = kStickRadius;
  return js;
}

// The game buttons start hidden; the layout shows the ones a game uses.
GameObject* gameButton(PartySceneKit& kit, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 at) {
  RectTransform* r = element(kit, name, parent, kButtonSize, false);
  place(*r, anchor, at);
  r->gameObject().addComponent<Image>()->color = Color(1, 1, 1, 0.5f);
  r->gameObject().addComponent<Button>();
  return &r->gameObject();
}

// One game's set: player 1's button bottom left, player 2's bottom right,
// and their mirrored places.
void buttonSet(PartySceneKit& kit, GameObject* parent, const std::string& game, Ref<GameObject>& p1,
               Ref<GameObject>& p2, Ref<GameObject>& p1Reverse, Ref<GameObject>& p2Reverse) {
  const std::string n = "Game" + game + "Button";
  p1 = gameButton(kit, n + "P1", parent, {0, 0}, {250, 200});
  p2 = gameButton(kit, n + "P2", parent, {1, 0}, {-250, 200});
  p1Reverse = gameButton(kit, n + "P1Reverse", parent, {1, 0}, {-250, 200});
  p2Reverse = gameButton(kit, n + "P2Reverse", parent, {0, 0}, {250, 200});
}

}  // namespace

void buildMatchControls(PartySceneKit& kit, GameObject& controlUI) {
  GameControl& gc = *kit.gc;
  stretch(*controlUI.addComponent<RectTransform>());
  // Tab hides and shows everything under "GameButtons".
  RectTransform* buttons = element(kit, "GameButtons", &controlUI, {0, 0});
  stretch(*buttons);
  GameObject* root = &buttons->gameObject();
  auto* hide = controlUI.addComponent<HideShowButtons>();
  hide->buttons = root;

  Joystick* p1 = stick(kit, "GameControlJoystickPlayer1", root, {0, 0}, {468, 322}, kPivotCentre);
  Joystick* p2 = stick(kit, "GameControlJoystickPlayer2", root, {1, 0}, {-810, 53}, kPivotFoot);
  kit.joystickP1 = p1;
  kit.joystickP2 = p2;

  auto* layout = controlUI.addComponent<GameButton_Scene>();
  layout->GameControlJoystickPlayer1 = &p1->gameObject();
  layout->GameControlJoystickPlayer2 = &p2->gameObject();
  GameButton_Scene& l = *layout;
  buttonSet(kit, root, "Bomber", l.GameBomberButtonP1, l.GameBomberButtonP2, l.GameBomberButtonP1Reverse,
            l.GameBomberButtonP2Reverse);
  buttonSet(kit, root, "Shooter", l.GameShooterButtonP1, l.GameShooterButtonP2, l.GameShooterButtonP1Reverse,
            l.GameShooterButtonP2Reverse);
  buttonSet(kit, root, "Fighter", l.GameFighterButtonP1, l.GameFighterButtonP2, l.GameFighterButtonP1Reverse,
            l.GameFighterButtonP2Reverse);
  buttonSet(kit, root, "Sniper", l.GameSniperButtonP1, l.GameSniperButtonP2, l.GameSniperButtonP1Reverse,
            l.GameSniperButtonP2Reverse);
  buttonSet(kit, root, "Runner", l.GameRunnerButtonP1, l.GameRunnerButtonP2, l.GameRunnerButtonP1Reverse,
            l.GameRunnerButtonP2Reverse);

  auto* placer = controlUI.addComponent<JoystickEkstra>();
  placer->JoystickP1 = &p1->gameObject();
  placer->JoystickP2 = &p2->gameObject();
  placer->JoystickNameP1 = &label(kit, "JoystickNameP1", &p1->gameObject(), "P1", true)->gameObject();
  placer->JoystickNameP2 = &label(kit, "JoystickNameP2", &p2->gameObject(), "P2", true)->gameObject();
  placer->JoystickNameP1eks = &label(kit, "JoystickNameP1eks", &p1->gameObject(), "P1", false)->gameObject();
  placer->JoystickNameP2eks = &label(kit, "JoystickNameP2eks", &p2->gameObject(), "P2", false)->gameObject();
  placer->gameControl = &gc;
  placer->GamePanel = gc.gamePanel;

  auto* skins = controlUI.addComponent<sejoystick>();
  fillJoystickSkins(*skins);
  const JoystickPictures pictures1 = addStickPictures(kit.engine, *p1), pictures2 = addStickPictures(kit.engine, *p2);
  skins->imageComponentp1 = pictures1.knob;
  skins->imageComponentP1Back = pictures1.back;
  skins->imageComponentp2 = pictures2.knob;
  skins->imageComponentP2Back = pictures2.back;
}

}  // namespace pd
