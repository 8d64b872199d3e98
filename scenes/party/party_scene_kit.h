#pragma once
// Building blocks shared by the two party scenes: the match controller and
// everything it drives (interface, sounds, cameras, services), plus small
// helpers for objects, sounds, animators and avatar triplets.
#include <initializer_list>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace pd {

class GameControl;
class PlayerSettings;
class AudioSource;
class Animator;
class Animation;
class Text;
class Joystick;

struct AvatarTriplet {
  PlayerSettings* p1;
  PlayerSettings* p2;
  PlayerSettings* bot;
};

struct GameRoot {
  GameObject* root;
  AvatarTriplet avatars;
};

class PartySceneKit {
 public:
  explicit PartySceneKit(Engine& e) : engine(e) {}
  Engine& engine;
  GameControl* gc = nullptr;
  GameObject* canvas = nullptr;
  // The players' on-screen joysticks, for the games whose avatars they steer.
  Joystick* joystickP1 = nullptr;
  Joystick* joystickP2 = nullptr;

  GameObject* object(const std::string& name, GameObject* parent = nullptr, bool active = true);
  AudioSource* sound(const std::string& name, GameObject* parent, bool loop = false, float length = 1);
  // An animator whose graph knows the given bools and triggers.
  Animator* animator(GameObject* on, std::initializer_list<const char*> bools,
                     std::initializer_list<const char*> triggers);
  // A legacy player holding one clip that plays only when asked.
  Animation* clipPlayer(GameObject* on, const std::string& clip, float length);
  Text* text(const std::string& name, GameObject* parent, const std::string& value, bool active = true);
  // Player 1, player 2 and the computer of one game, under `root`; the
  // computer's avatar starts hidden.
  AvatarTriplet avatars(GameObject* root, const std::string& game);
  // A button under `parent` that calls `method` on the match controller.
  GameObject* button(const std::string& name, GameObject* parent, const std::string& method);
  // A hidden mini-game root named `rootName` with its avatar triplet, both
  // handed to the match controller's fields.
  GameRoot gameRoot(const std::string& rootName, Ref<GameObject>& rootField, const std::string& game,
                    Ref<PlayerSettings>& p1, Ref<PlayerSettings>& p2, Ref<PlayerSettings>& bot);
  // A new object holding one component of type T.
  template <class T>
  T* add(const std::string& name, GameObject* parent, bool active = true) {
    return object(name, parent, active)->addComponent<T>();
  }
};

template <class F>
void eachAvatar(const AvatarTriplet& t, F&& f) {
  f(*t.p1);
  f(*t.p2);
  f(*t.bot);
}

// Everything both party scenes share. The controller object comes first so
// it starts before every other component of the scene.
void buildMatchCore(PartySceneKit& kit);
void buildMatchController(PartySceneKit& kit);
void buildMatchInterface(PartySceneKit& kit);
// The joysticks and game buttons under the controller's "ControlUI".
void buildMatchControls(PartySceneKit& kit, GameObject& controlUI);
void buildMatchSounds(PartySceneKit& kit);
void buildMatchCameras(PartySceneKit& kit);
void buildMatchServices(PartySceneKit& kit);
void buildFirstSceneGames(PartySceneKit& kit);
void buildSecondSceneGames(PartySceneKit& kit);

}  // namespace pd
