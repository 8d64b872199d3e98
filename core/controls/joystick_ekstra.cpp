/*
 * Lays out the joysticks and their labels, and controls the time scale around scene start. awake()
 * sets the scale and schedules DelayTimerScale, start() applies the stored stick type and the
 * unmirrored layout, and update() repeats the layout from the store while AnaMenu is set. Settings
 * written elsewhere reach the preview through the store alone.
 */
#include "core/controls/joystick_ekstra.h"

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/joystick.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace pd {

namespace {

constexpr int kMenuBuildIndex = 1;

// Compares the active scene's build index, so reordering the scenes in the build means changing
// the constant too.
bool inMenuScene() { return Engine::current().scenes().activeScene().buildIndex == kMenuBuildIndex; }

void setActive(const Ref<GameObject>& obj, bool on) {
  if (obj) obj->setActive(on);
}

// Anchors both corners at `anchor` and glides to `to` over a second. The
// preview restarts it every frame, so the running glide is replaced rather
// than stacked.
void place(const Ref<GameObject>& obj, Vec2 anchor, Vec2 to) {
  RectTransform* rect = obj ? obj->getComponent<RectTransform>() : nullptr;
  if (!rect) return;
  // With both anchors equal, `to` is an offset from one point of the parent, so an offset chosen
  // for {0, 0} does not suit {1, 0}.
  rect->setAnchors(anchor, anchor);
  tween::replaceTween(tween::anchorPos(*rect, to, 1));
}

bool onePlayer() { return prefs().getInt(keys::inBot) == 1; }

}  // namespace

// Any text other than exactly "False" counts as set, lower-case "false" included.
bool storedFlag(const char* key) { return prefs().getString(key) != "False"; }

void JoystickEkstra::registerMethods(MethodTable& m) { m.add("DelayTimerScale", [this] { DelayTimerScale(); }); }

void JoystickEkstra::awake() {
  // Puts the mirrored flag back on each awake, which matches the unmirrored layout start()
  // applies.
  prefs().setString(keys::JoystickLeftRightSC, "False");
  if (!inMenuScene()) {
    // The match controller has not read the game yet; only the sniper runs
    // from the first frame.
    bool sniper = gameControl && gameControl->inSniper;
    Time::setTimeScale(sniper ? 1.0f : 0.0f);
  }
  // Scheduled by name, so the text must match the one added in registerMethods. The menu scene
  // schedules it too.
  invoke("DelayTimerScale", 0.1f);
}

void JoystickEkstra::DelayTimerScale() {
  if (!engine().findObjectOfType<GameControl>()) {
    log::debug("controls", "no match controller in this scene; the time scale stays");
    return;
  }
  Time::setTimeScale(1);
}

void JoystickEkstra::applyJoystickType() {
  JoystickType type = storedFlag(keys::FixedJoystickSC) ? JoystickType::Fixed : JoystickType::Dynamic;
  // A stick that is unassigned or has no Joystick component is skipped, and the other still gets
  // its type.
  for (const Ref<GameObject>* obj : {&JoystickP1, &JoystickP2})
    if (Joystick* js = *obj ? (*obj)->getComponent<Joystick>() : nullptr) js->type = type;
}

void JoystickEkstra::start() {
  applyJoystickType();
  setActive(JoystickNameP1, true);
  setActive(JoystickNameP2, !onePlayer());
  setActive(JoystickNameP1eks, false);
  setActive(JoystickNameP2eks, false);
  place(JoystickP1, {0, 0}, {468, 322});
  place(JoystickP2, {1, 0}, {-810, 53});
  // The panel and name poses below belong to match scenes only.
  if (inMenuScene()) return;
  if (GamePanel) GamePanel->transform().setLocalScale(vec3::one);
  for (const auto& obj : GamePanelBombAndCombo)
    if (obj) obj->transform().setLocalScale(vec3::one);
  if (GamePanelNameP1) {
    GamePanelNameP1->transform().setLocalPosition({-7, 17, 0});
    GamePanelNameP1->transform().setLocalScale(vec3::one);
  }
  if (GamePanelNameP2) {
    GamePanelNameP2->transform().setLocalPosition({5, 22, 0});
    GamePanelNameP2->transform().setLocalScale(vec3::one);
  }
}

void JoystickEkstra::update() {
  if (AnaMenu) previewLayout();
}

// Runs each frame, so a changed setting shows on the next one. For example, mirrored with one
// player shows JoystickNameP1eks alone.
void JoystickEkstra::previewLayout() {
  applyJoystickType();
  bool mirrored = storedFlag(keys::JoystickLeftRightSC);
  bool second = !onePlayer();
  setActive(JoystickNameP1, !mirrored);
  setActive(JoystickNameP2, !mirrored && second);
  setActive(JoystickNameP1eks, mirrored);
  setActive(JoystickNameP2eks, mirrored && second);
  if (!mirrored) {
    place(JoystickP1, {0, 0}, {-551, -264});
    place(JoystickP2, {1, 0}, {138, -264});
  } else {
    // Mirroring swaps the anchors: player 1 moves to {1, 0} and player 2 to {0, 0}, each with its
    // own offset.
    place(JoystickP1, {1, 0}, {509, -264});
    place(JoystickP2, {0, 0}, {-917, -263});
  }
}

}  // namespace pd
