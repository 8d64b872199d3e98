#pragma once
// The sniper's shooters: a figure of the sniper triplet in its side colour
// with its hub, turning upper body, the three gun models with their reload
// clip, the gun, its bullets and its crosshair; and the computer opponent.
#include <array>

#include "platform/math/vec.h"

namespace pd {

class Engine;
class Transform;
class GameObject;
class GameControl;
class PlayerSettings;
class Joystick;
class Animation;
class ParticleSystem;
class gunPressControl;
class targetMoveControl;
class sniperControl;
class SniperBotController;
struct SniperFieldLayout;
struct SniperLayers;

struct SniperShooterSpec {
  int side = 1;
  bool bot = false;
  Vec3 at{0};                   // between the feet
  Vec3 crosshairAt{0};          // where its crosshair starts
  const char* name = "";        // the figure
  const char* crosshair = "";   // the crosshair's root
  Joystick* stick = nullptr;
};

struct SniperShooter {
  PlayerSettings* hub = nullptr;
  Transform* body = nullptr;  // the upper body that faces the crosshair
  Animation* bodyAnim = nullptr;
  gunPressControl* gun = nullptr;
  targetMoveControl* crosshair = nullptr;
  GameObject* crosshairRoot = nullptr;
  std::array<GameObject*, 3> models{};  // shotgun, rifle, automatic
};

SniperShooter buildSniperShooter(Engine& e, Transform& root, GameControl& gc, sniperControl& game,
                                 const SniperFieldLayout& l, const SniperLayers& layers, const SniperShooterSpec& s);

// The computer's target chooser, driving `gun`.
SniperBotController* buildSniperBot(Engine& e, Transform& root, const SniperFieldLayout& l, gunPressControl& gun);

}  // namespace pd
