#pragma once
// The on-screen joysticks' pictures and skins, shared by the menu (the
// wardrobes' joystick arrows, the settings preview) and the party scenes:
// seven skins per player, one for each costume and one for the plain look,
// so a look chosen in the wardrobe brings its own joystick.
namespace pd {

class Engine;
class GameObject;
class Image;
class Joystick;
class sejoystick;

struct JoystickPictures {
  Image* back = nullptr;
  Image* knob = nullptr;
};

// A joystick's background on the stick itself, drawn under its ring, and a
// knob that rides on its handle.
JoystickPictures addStickPictures(Engine& e, Joystick& stick);
// A still picture of a joystick filling `element`, its knob in the middle.
JoystickPictures addJoystickPicture(Engine& e, GameObject& element);
// The skins' sprites and tints.
void fillJoystickSkins(sejoystick& skins);

}  // namespace pd
