// "1_MenuScene": the menu room with the two characters, the menu controller
// and the interface over it.
#include "frontend/menu/menu_camera.h"
#include "frontend/menu/menu_control.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/menu/rotate_character.h"
#include "frontend/language/language_settings.h"
#include "frontend/settings/setting_control.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "scenes/menu/menu_canvas.h"
#include "scenes/menu/menu_room.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/scene_builders.h"
#include "scenes/settings/persistent_settings.h"

namespace pd {

namespace {

AudioSource* sound(Engine& e, GameObject& parent, const char* name, float seconds, bool loop = false) {
  auto* s = e.createObject(name, &parent.transform())->addComponent<AudioSource>();
  s->clip = AudioClip::make(name, seconds);
  s->loop = loop;
  s->playOnAwake = loop;
  return s;
}

void letCharactersTurn(const MenuRoom& room, const MenuRoomLayout& layout) {
  for (const MenuFigure* f : {&room.player1, &room.player2}) {
    auto* turn = f->root->addComponent<RotateCharacter>();
    turn->cameraMain = room.camera;
    turn->resetRot = Vec3(0, layout.figureYaw, 0);
  }
}

}  // namespace

void buildMenuScene(Engine& e) {
  // The controller comes first: its start writes the first-run layout and
  // resets the match keys before anything else of the scene starts.
  GameObject* controlObject = e.createObject("MenuControl");
  auto* control = controlObject->addComponent<MenuControl>();
  auto* soundSettings = e.createObject("SettingControl")->addComponent<settingControl>();
  control->settingscontrol = soundSettings;
  // The menu's own: they replace the ones that came from earlier scenes.
  LanguageSettings* language = buildLanguageSettings(e);
  buildClickPlayer(e);

  GameObject* sounds = e.createObject("MenuSounds");
  soundSettings->menuMusic = sound(e, *sounds, "menuMusic", 60, true);
  const menu_ui::ButtonSounds buttons{sound(e, *sounds, "hoverSound", 0.1f), sound(e, *sounds, "clickSound", 0.15f),
                                      sound(e, *sounds, "clickSoundUp", 0.1f)};

  const MenuRoomLayout layout;
  MenuRoom room = buildMenuRoom(e, layout);
  letCharactersTurn(room, layout);
  control->buttonShowGames = room.showGames;
  control->buttonSelectGroups = room.selectGroups;
  control->baseMeshes0 = room.bases0;
  control->baseMeshes2 = room.bases2;
  control->resetMat0 = room.materials.reset0;
  control->resetMat2 = room.materials.reset2;
  control->selectMat0 = room.materials.select0;
  control->selectMat2 = room.materials.select2;
  buildMenuCanvas(e, room, *control, buttons);
  registerSceneTexts(e, *language);
}

}  // namespace pd
