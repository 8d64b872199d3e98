#pragma once
// Interface pieces the menu canvases are made of: placed rectangles, panels,
// labels and buttons that grow and click under the pointer.
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/core/methods.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class RectTransform;
class Component;
class AudioSource;
class Text;
struct AnimatorController;

namespace menu_ui {

// An animator graph with these bools and one idle state.
std::shared_ptr<AnimatorController> boolGraph(std::initializer_list<const char*> bools);
// A panel that grows in while its bool is set and shrinks away when cleared.
std::shared_ptr<AnimatorController> popGraph(const char* flag);

// Pixels on the 1920 x 1080 reference canvas.
struct Place {
  Vec2 anchor{0.5f, 0.5f};  // in the parent's rectangle, 0..1
  Vec2 at{0, 0};            // from the anchor
  Vec2 size{200, 80};
};

// The pointer sounds every menu button shares.
struct ButtonSounds {
  AudioSource* hover = nullptr;
  AudioSource* click = nullptr;
  AudioSource* clickUp = nullptr;
};

// One listener of a button: `method` on `target`, with the argument the
// scene binds (none, or a whole number).
struct Call {
  Component* target;
  const char* method;
  MethodArg arg = {};
};

RectTransform* element(Engine& e, const std::string& name, GameObject& parent, const Place& place,
                       bool active = true);
// Fills its parent's rectangle.
RectTransform* stretched(Engine& e, const std::string& name, GameObject& parent, bool active = true);
// A stretched panel with a flat colour.
GameObject* panel(Engine& e, const std::string& name, GameObject& parent, const Color& colour, bool active = true);
Text* label(Engine& e, const std::string& name, GameObject& parent, const Place& place, const std::string& shown,
            float fontSize = 40);
// Labels and button labels whose text is one of the interface texts
// (scenes/text) follow the language; others, such as "P1", stay as given.
//
// A coloured button with a centred label, calling `calls` in order when clicked.
GameObject* button(Engine& e, const std::string& name, GameObject& parent, const Place& place,
                   const std::string& shown, const Color& colour, std::initializer_list<Call> calls,
                   const ButtonSounds& sounds, bool active = true);
// The label of a button made above.
Text* buttonLabel(GameObject& button);

}  // namespace menu_ui
}  // namespace pd
