/*
 * Creates the boxing menu's canvas with its panels and ties the buttons to the menu and select
 * controllers by method name. Each panel builder returns its root, which the entry function stores
 * in the menu controller, while the select controller's fields are filled inside the builders. A
 * select room has two levels: the menu controller holds the room, and the select controller holds
 * the stages inside it. Of the panels directly under the canvas only the main menu and the shade
 * start active.
 */
#include "scenes/boxing/boxing_menu_canvas.h"

#include <string>

#include "boxing/menu_control.h"
#include "boxing/player_select_control.h"
#include "frontend/settings/setting_control.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/toggle.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/party/party_scene_kit.h"
#include "scenes/settings/menu_settings.h"

namespace pd {

namespace {

using menu_ui::Place;

// kClear has zero alpha, while kDark still lets 15 percent of the room behind it through. kArrow
// marks player 1's arrows and kArrow2 player 2's.
const Color kDark(0.05f, 0.05f, 0.08f, 0.85f), kClear(0, 0, 0, 0), kPlay(0.95f, 0.55f, 0.1f),
    kPlain(0.85f, 0.85f, 0.8f), kArrow(0.3f, 0.5f, 0.9f), kArrow2(0.9f, 0.35f, 0.3f), kOn(0.25f, 0.75f, 0.3f);
constexpr float kArrowX = 330;  // px from the centre, beside each boxer

// What the builders share: the engine and one set of button sounds, so that the buttons made
// through it sound alike. It holds the engine by reference and lives only while the canvas is
// built.
struct Parts {
  Engine& e;
  menu_ui::ButtonSounds sounds;
  GameObject* button(const std::string& name, GameObject& parent, const Place& p, const std::string& shown,
                     const Color& c, std::initializer_list<menu_ui::Call> calls, bool active = true) {
    return menu_ui::button(e, name, parent, p, shown, c, calls, sounds, active);
  }
  // A panel that lets the room show through.
  GameObject* clearPanel(const std::string& name, GameObject& parent, bool active) {
    GameObject* g = menu_ui::panel(e, name, parent, kClear, active);
    // An image with zero alpha can still catch the pointer. With this off, taps pass through the
    // empty parts of the panel, which matters most for the shade, as it stays active over the
    // menu.
    g->getComponent<Image>()->raycastTarget = false;
    return g;
  }
  // A switch with its label on a dark plate; the tick shows while it is on.
  Toggle* story(const std::string& name, GameObject& parent) {
    RectTransform* r = menu_ui::element(e, name, parent, {{0.5f, 0}, {520, 140}, {360, 120}});
    r->gameObject().addComponent<Image>()->color = kDark;
    auto* t = r->gameObject().addComponent<Toggle>();
    RectTransform* box = menu_ui::element(e, "Box", r->gameObject(), {{0, 0.5f}, {70, 0}, {80, 80}});
    box->gameObject().addComponent<Image>()->color = kPlain;
    RectTransform* tick = menu_ui::element(e, "Tick", box->gameObject(), {{0.5f, 0.5f}, {0, 0}, {56, 56}}, false);
    tick->gameObject().addComponent<Image>()->color = kOn;
    // The tick starts hidden and follows only this event, so changing the switch without raising
    // the event would leave the tick as it was. It is held by a Ref and tested first, in case the
    // tick is gone when the event comes.
    t->onValueChanged.add([g = Ref<GameObject>(&tick->gameObject())](bool on) {
      if (g) g->setActive(on);
    }, t);
    menu_ui::label(e, "Label", r->gameObject(), {{1, 0.5f}, {-120, 0}, {220, 80}}, "STORY", 44);
    // Leaves the plate as the only image that takes the pointer, so a tap on the box or the tick
    // counts as a tap on the switch. It has to run after the parts are built, and passes true to
    // reach the hidden tick too.
    for (Image* i : r->gameObject().getComponentsInChildren<Image>(true))
      if (&i->gameObject() != &r->gameObject()) i->raycastTarget = false;
    return t;
  }
  // Left and right arrows under a boxer standing `x` px from the centre.
  void arrows(GameObject& parent, const std::string& who, float x, const Color& c, playerSelectControlBoxing& select,
              const char* left, const char* right) {
    // The two centres are 240 px apart and each button is 220 wide, leaving a 20 px gap. For x =
    // -330 they stand at -450 and -210.
    button("Left" + who + "Button", parent, {{0.5f, 0.5f}, {x - 120, -190}, {220, 110}}, "PREV", c, {{&select, left}});
    button("Right" + who + "Button", parent, {{0.5f, 0.5f}, {x + 120, -190}, {220, 110}}, "NEXT", c,
           {{&select, right}});
  }
};

// The BACK button here calls backToPartyMenu and so leaves boxing; the select rooms' buttons of
// the same name and label call backToMenu.
GameObject* buildMenuPanel(Parts& b, GameObject& canvas, MenuControlBoxing& menu) {
  GameObject* panel = b.clearPanel("MenuPanel", canvas, true);
  menu_ui::label(b.e, "Title", *panel, {{0.5f, 1}, {0, -110}, {900, 140}}, "BOXING", 96);
  b.button("OnePlayerButton", *panel, {{0.5f, 0}, {-260, 140}, {440, 150}}, "1 PLAYER", kPlay,
           {{&menu, "singlePlayer"}});
  b.button("TwoPlayerButton", *panel, {{0.5f, 0}, {260, 140}, {440, 150}}, "2 PLAYERS", kPlay,
           {{&menu, "twoPlayer"}});
  b.button("SettingsButton", *panel, {{1, 1}, {-190, -100}, {300, 110}}, "SETTINGS", kPlain,
           {{&menu, "settingsOpen"}});
  b.button("BackButton", *panel, {{0, 1}, {170, -100}, {260, 110}}, "BACK", kPlain, {{&menu, "backToPartyMenu"}});
  return panel;
}

// Two controllers meet here: the switches work on the sound settings, while the close button goes
// to the menu controller, which holds the panel. The panel is made directly, not through
// clearPanel, so its dark image is left as menu_ui sets it up.
GameObject* buildSettings(Parts& b, GameObject& canvas, MenuControlBoxing& menu, settingControl& sound) {
  GameObject* panel = menu_ui::panel(b.e, "SettingsPanel", canvas, kDark, false);
  menu_ui::label(b.e, "SettingsTitle", *panel, {{0.5f, 1}, {0, -120}, {900, 100}}, "SETTINGS", 64);
  buildSoundSwitches(b.e, *panel, sound, b.sounds);
  b.button("SettingsCloseButton", *panel, {{1, 1}, {-100, -100}, {120, 120}}, "X", kPlain,
           {{&menu, "settingsClose"}});
  return panel;
}

// The one-player select: player 1's arrows on the left, the computer's
// roulette on the right.
GameObject* buildOnePlayerSelect(Parts& b, GameObject& canvas, MenuControlBoxing& menu,
                                 playerSelectControlBoxing& select) {
  GameObject* room = b.clearPanel("OnePSelectPanel", canvas, false);
  // Active inside a hidden room, so showing the room brings up the choice of boxer first, with the
  // search and found panels still hidden.
  GameObject* panel = b.clearPanel("SelectPanel1P", *room, true);
  b.arrows(*panel, "1", -kArrowX, kArrow, select, "left1P", "right1P");
  select.storyToggle1p = b.story("StoryToggle1P", *panel);
  b.button("StartButton", *panel, {{0.5f, 0}, {0, 140}, {440, 150}}, "START", kPlay,
           {{&select, "startFightButton1p"}});
  b.button("BackButton", *panel, {{0, 1}, {170, -100}, {260, 110}}, "BACK", kPlain, {{&menu, "backToMenu"}});
  select.selectPanel1p = panel;
  // A sibling of the select panel, not a child, so it can be shown while the arrows and the start
  // button are hidden.
  GameObject* search = b.clearPanel("SearchBotPanel", *room, false);
  menu_ui::label(b.e, "Label", *search, {{0.5f, 1}, {0, -140}, {900, 120}}, "SEARCHING...", 72);
  select.searchBotPanel = search;
  GameObject* found = b.clearPanel("FoundBotPanel", *room, false);
  menu_ui::label(b.e, "Label", *found, {{0.5f, 1}, {0, -140}, {900, 120}}, "OPPONENT FOUND!", 72);
  select.foundBotPanel = found;
  return room;
}

// Both pairs of arrows report to the one select controller and differ only in the method they
// name. Nothing is searched for here, so the room has a single stage and no roulette panels.
GameObject* buildTwoPlayerSelect(Parts& b, GameObject& canvas, MenuControlBoxing& menu,
                                 playerSelectControlBoxing& select) {
  GameObject* room = b.clearPanel("TwoPSelectPanel", canvas, false);
  GameObject* panel = b.clearPanel("SelectPanel2P", *room, true);
  b.arrows(*panel, "1", -kArrowX, kArrow, select, "left1P", "right1P");
  b.arrows(*panel, "2", kArrowX, kArrow2, select, "left2P", "right2P");
  select.storyToggle2p = b.story("StoryToggle2P", *panel);
  b.button("StartButton", *panel, {{0.5f, 0}, {0, 140}, {440, 150}}, "START", kPlay,
           {{&select, "startFightButton2p"}});
  b.button("BackButton", *panel, {{0, 1}, {170, -100}, {260, 110}}, "BACK", kPlain, {{&menu, "backToMenu"}});
  // The tags use the same kArrowX as the arrows, so each stays in line with its player's pair when
  // that distance is changed.
  menu_ui::label(b.e, "P1Tag", *panel, {{0.5f, 1}, {-kArrowX, -140}, {160, 80}}, "P1", 64);
  menu_ui::label(b.e, "P2Tag", *panel, {{0.5f, 1}, {kArrowX, -140}, {160, 80}}, "P2", 64);
  select.selectPanel2p = panel;
  return room;
}

// The versus panel, the loading block that closes over the room, and the
// shade the rooms swap behind.
void buildLoading(Parts& b, PartySceneKit& kit, GameObject& canvas, MenuControlBoxing& menu,
                  playerSelectControlBoxing& select) {
  GameObject* vs = b.clearPanel("VsLoadPanel", canvas, false);
  menu_ui::label(b.e, "Label", *vs, {{0.5f, 0.5f}, {0, 250}, {400, 200}}, "VS", 140);
  select.vsLoadPanel = vs;
  // This one block carries two players, the loadUp animator and the roomsLoad clip, both kept by
  // the select controller. The block starts inactive, so it has to be switched on before either
  // can be seen.
  GameObject* block = b.clearPanel("LoadingBlock", canvas, false);
  menu_ui::label(b.e, "Label", *block, {{0.5f, 0}, {0, 80}, {600, 100}}, "LOADING...", 56);
  select.loadingBlock = block;
  select.loadingAnim = kit.animator(block, {"loadUp"}, {});
  // Unlike the versus panel and the loading block it starts active; being clear and closed to the
  // pointer, it does not get in the menu's way. Its clip goes to the menu controller, the block's
  // to the select controller.
  GameObject* shade = b.clearPanel("MidShade", canvas, true);
  menu.midShadAnim = kit.clipPlayer(shade, "midShad", 0.4f);
  select.roomsLoadAnim = kit.clipPlayer(block, "roomsLoad", 1);
}

}  // namespace

// Both controllers and the sound settings must exist before this runs, as the buttons and switches
// are tied to them while they are built.
void buildBoxingMenuCanvas(Engine& e, MenuControlBoxing& menu, playerSelectControlBoxing& select,
                           settingControl& sound) {
  PartySceneKit kit(e);
  GameObject* sounds = kit.object("MenuSounds");
  // The sounds are matched by position: hover, click, click up. Swapping two of them would still
  // compile.
  Parts b{e, {kit.sound("hoverSound", sounds, false, 0.1f), kit.sound("clickSound", sounds, false, 0.15f),
              kit.sound("clickSoundUp", sounds, false, 0.1f)}};
  Canvas* canvasComp = ui::createCanvas(e, "CanvasBoxingMenu");
  GameObject& canvas = canvasComp->gameObject();
  menu.menuPanel = buildMenuPanel(b, canvas, menu);
  menu.settingsPanel = buildSettings(b, canvas, menu, sound);
  menu.onepSelectPanel = buildOnePlayerSelect(b, canvas, menu, select);
  menu.twopSelectPanel = buildTwoPlayerSelect(b, canvas, menu, select);
  buildLoading(b, kit, canvas, menu, select);
  // Hangs directly under the canvas, so it can be shown over whichever panel is active.
  GameObject* go = menu_ui::panel(e, "goPanel", canvas, kDark, false);
  b.button("GoButton", *go, {{0.5f, 0.5f}, {0, 0}, {440, 150}}, "GO", kPlay, {{&menu, "goButton"}});
  menu.goPanel = go;
}

}  // namespace pd
