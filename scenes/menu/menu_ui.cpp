/*
 * Makes the parts of the menu canvases. Everything is placed through element, which pins a fixed
 * size to one point of the parent, or stretched, which fills the parent; panel, label and button
 * add graphics and behaviour on top. Texts are also handed to the localizer. The two graph
 * builders supply animators driven by bools.
 */
#include "scenes/menu/menu_ui.h"

#include "core/controls/button_feedback.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/text/interface_text.h"

namespace pd::menu_ui {

std::shared_ptr<AnimatorController> boolGraph(std::initializer_list<const char*> bools) {
  auto g = std::make_shared<AnimatorController>();
  for (const char* b : bools) g->parameters.push_back({b});
  g->states.push_back({"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}});
  return g;
}

// A panel that grows in while its bool is set and shrinks away when cleared.
std::shared_ptr<AnimatorController> popGraph(const char* flag) {
  AnimationClip closed{"Closed", 0.2f, WrapMode::ClampForever};
  // Shrinks from full size to nothing in 0.2 seconds; clamping then holds the last value, so the
  // panel stays closed.
  closed.curves().localScale = {{0, Vec3(1)}, {0.2f, Vec3(0)}};
  AnimationClip open{"Open", 0.2f, WrapMode::ClampForever};
  open.curves().localScale = {{0, Vec3(0)}, {0.2f, Vec3(1)}};
  auto g = std::make_shared<AnimatorController>();
  g->parameters = {{flag}};
  g->states = {{"Hidden", AnimationClip{"Hidden", 1, WrapMode::Loop}}, {"Open", open}, {"Closed", closed}};
  // Pins the scale at zero in the starting state, so the panel is not seen before its flag is
  // first set.
  g->states[0].motion.curves().localScale = {{0, Vec3(0)}};
  // Neither Hidden nor Closed names a way to Open; the entry with the empty source serves both,
  // which lets a closed panel open again.
  g->transitions = {{"", "Open", {{flag}}}, {"Open", "Closed", {{flag, AnimatorCondition::IfNot}}}};
  return g;
}


RectTransform* element(Engine& e, const std::string& name, GameObject& parent, const Place& place, bool active) {
  RectTransform* r = ui::createElement(e, name, parent.transform(), place.size);
  // Both anchors share one point, so the element keeps its own size when the parent is resized.
  r->setAnchors(place.anchor, place.anchor);
  r->setAnchoredPosition(place.at);
  if (!active) r->gameObject().setActive(false);
  return r;
}

RectTransform* stretched(Engine& e, const std::string& name, GameObject& parent, bool active) {
  RectTransform* r = ui::createElement(e, name, parent.transform());
  r->setAnchors({0, 0}, {1, 1});
  // With the anchors on opposite corners, the size delta is added to the parent's size; zero makes
  // an exact fit.
  r->setSizeDelta({0, 0});
  r->setAnchoredPosition({0, 0});
  if (!active) r->gameObject().setActive(false);
  return r;
}

GameObject* panel(Engine& e, const std::string& name, GameObject& parent, const Color& colour, bool active) {
  RectTransform* r = stretched(e, name, parent, active);
  r->gameObject().addComponent<Image>()->color = colour;
  return &r->gameObject();
}

Text* label(Engine& e, const std::string& name, GameObject& parent, const Place& place, const std::string& shown,
            float fontSize) {
  auto* t = element(e, name, parent, place)->gameObject().addComponent<Text>();
  t->text = shown;
  t->fontSize = fontSize;
  // Lets the pointer pass through the text to whatever lies behind it.
  t->raycastTarget = false;
  interface_text::localize(*t, shown);
  return t;
}

GameObject* button(Engine& e, const std::string& name, GameObject& parent, const Place& place,
                   const std::string& shown, const Color& colour, std::initializer_list<Call> calls,
                   const ButtonSounds& sounds, bool active) {
  RectTransform* r = element(e, name, parent, place, active);
  GameObject& g = r->gameObject();
  g.addComponent<Image>()->color = colour;
  auto* b = g.addComponent<Button>();
  for (const Call& c : calls) b->onClick.bind(c.target, c.method, c.arg);
  auto* feel = g.addComponent<hoverbutton>();
  feel->hoverSound = sounds.hover;
  feel->clickSound = sounds.click;
  feel->clickSoundUp = sounds.clickUp;
  // buttonLabel finds this child by the name Label, so the two must change together.
  Text* t = stretched(e, "Label", g)->gameObject().addComponent<Text>();
  t->text = shown;
  // Scales with the button's height: 80 pixels give a font size of 33.6.
  t->fontSize = place.size.y * 0.42f;
  t->raycastTarget = false;
  interface_text::localize(*t, shown);
  return &g;
}

Text* buttonLabel(GameObject& button) {
  Transform* label = button.transform().find("Label");
  // Null when the button has no child called Label, so callers need to check.
  return label ? label->gameObject().getComponent<Text>() : nullptr;
}

}  // namespace pd::menu_ui
