/*
 * Gives buttons their feedback: a Tab toggle, a spin that speeds up while pressed, and scale and
 * sound changes under the pointer. Each start method stores or applies the resting state that the
 * later events return to.
 */
#include "core/controls/button_feedback.h"

#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

namespace {

constexpr Vec3 kHoverScale{1.04f, 1.04f, 1.04f};

void playWithSound(const Ref<AudioSource>& s) {
  // Sounds play only while the stored whatSound setting is 1.
  if (s && prefs().getInt(keys::whatSound) == 1) s->play();
}

}  // namespace

void HideShowButtons::update() {
  if (!Input::getKeyDown(KeyCode::Tab)) return;
  bool wasVisible = areVisible;
  areVisible = !areVisible;
  // The buttons get the flag's old value: starting from false, the first Tab sets the flag to true
  // and hides them.
  if (buttons) buttons->setActive(wasVisible);
}

void GameCanvasButton::registerMethods(MethodTable& m) {
  m.addWithArg("ToggleSpeed", [this](const MethodArg& a) {
    // A missing or non-bool argument counts as released.
    const bool* pressed = std::get_if<bool>(&a);
    ToggleSpeed(pressed && *pressed);
  });
}

void GameCanvasButton::start() { timePeriod = resttimePeriod; }

void GameCanvasButton::update() { transform().rotate(vec3::forward, timePeriod * Time::deltaTime()); }

void GameCanvasButton::ToggleSpeed(bool pressed) { timePeriod = pressed ? pressedTimePeriod : resttimePeriod; }

// Leaving the button restores this scale, while hover and press set fixed ones.
void hoverbutton::start() { resetvector = transform().localScale(); }

void hoverbutton::onPointerEnter(const PointerEvent&) {
  playWithSound(hoverSound);
  transform().setLocalScale(kHoverScale);
}

void hoverbutton::onPointerExit(const PointerEvent&) { transform().setLocalScale(resetvector); }

void hoverbutton::onPointerDown(const PointerEvent&) {
  playWithSound(clickSound);
  transform().setLocalScale(vec3::one);
}

void hoverbutton::onPointerUp(const PointerEvent&) {
  playWithSound(clickSoundUp);
  transform().setLocalScale(kHoverScale);
}

}  // namespace pd
