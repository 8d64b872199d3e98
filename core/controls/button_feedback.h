#pragma once
// Small button behaviours: Tab hides and shows the on-screen buttons, a
// decorative button spins faster while pressed, and menu buttons grow and
// click under the pointer.
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/events.h"

namespace pd {

class HideShowButtons : public ComponentOf<HideShowButtons> {
 public:
  Ref<GameObject> buttons;
  bool areVisible = false;  // scene value

  void update() override;
};

class GameCanvasButton : public ComponentOf<GameCanvasButton> {
 public:
  float timePeriod = 0;  // degrees per second
  float resttimePeriod = 6;
  float pressedTimePeriod = 100;

  void start() override;
  void update() override;
  void ToggleSpeed(bool pressed);
  void registerMethods(MethodTable& m) override;
};

class hoverbutton : public ComponentOf<hoverbutton>, public PointerHandler {
 public:
  Ref<AudioSource> hoverSound, clickSound, clickSoundUp;
  Vec3 resetvector{1, 1, 1};

  void start() override;
  void onPointerEnter(const PointerEvent&) override;
  void onPointerExit(const PointerEvent&) override;
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
};

}  // namespace pd
