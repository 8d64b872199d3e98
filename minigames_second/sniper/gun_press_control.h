#pragma once
// A sniper gun, one per shooter (player 1, player 2, the computer). Each
// frame it casts four aiming rays past its crosshair and colours it green
// when one ends on a box, reads its stick (or, for the computer, the offset
// to its target) into the direction the crosshair wants, and fires the
// round's gun type: two or three spread pellets, one exact rifle bullet, or
// single rounds of a five-round magazine. Reloading is its gun model's clip.
#include <array>
#include <cstdint>

#include "core/effects/scene_pool.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/input/key_code.h"
#include "platform/math/vec.h"
#include "platform/physics/layers.h"

namespace pd {

class sniperControl;
class SniperBotController;
class targetMoveControl;
class sniperBulletControl;
class GameControl;
class Animation;
class ParticleSystem;
class Joystick;

class gunPressControl : public ComponentOf<gunPressControl> {
 public:
  Ref<pd::sniperControl> sniperControl;
  Ref<pd::SniperBotController> sniperBotController;
  Ref<pd::targetMoveControl> targetMoveControl;
  Ref<GameControl> gmControl;
  int whatPlayer = 1;  // the computer's gun is side 2
  bool isStarted = false;
  bool withBot = false;  // player 1's gun against the computer
  bool isBot = false;
  Ref<Animation> playerSniperAnim;  // the shot; "playerWinnerAnim2" on a win
  ScenePool<sniperBulletControl> sniperBullets{"sniperBullets"};
  Ref<Transform> bulletSpawnTransform, targetMain;
  Ref<ParticleSystem> muzzlePart;
  KeyCode pressKeycode = KeyCode::Space, pressKeycodeWithBot = KeyCode::Return;
  Ref<Transform> targetMoveTransform;
  bool isPressed = false;  // the crosshair is steered
  // Last stick readings: the x fields hold the vertical, the y fields the horizontal.
  float xAxis = 0, xAxisFor1p = 0, yAxis = 0, yAxisFor1p = 0;
  bool inXAxis = false, inYAxis = false;
  KeyCode leftKeycode = KeyCode::A, rightKeycode = KeyCode::D, upKeycode = KeyCode::W, downKeycode = KeyCode::S;
  KeyCode leftKeycodeWithBot = KeyCode::LeftArrow, rightKeycodeWithBot = KeyCode::RightArrow,
          upKeycodeWithBot = KeyCode::UpArrow, downKeycodeWithBot = KeyCode::DownArrow;
  Vec3 pressTargetVector{0}, botPressTargetVector{0};
  Ref<Transform> botTarget;
  bool inBotTarget = false;
  Ref<Animation> gunReloadAnim;  // its events reach the model's gunReloadConrol
  bool isGunReloaded = true;
  bool inRay1 = false, inRay2 = false, inRay3 = false, inRay4 = false;
  int howManyBull = 0;
  float randX = 0, randY = 0;
  int whatGunType = 1;  // 1 shotgun, 2 rifle, 3 automatic
  int bulletCount = 5, bulletCountReset = 5;
  Ref<Transform> partPos1, partPos2, partPos3;
  Ref<Joystick> joystick;
  // What the aiming rays see; triggers never.
  int32_t aimLayers = Layers::DefaultRaycastLayers;

  // From the match controller's decider.
  void setWinner();
  void setLoser();
  void gunFire();
  void botFire();
  // The on-screen fire button.
  void fireTimeButton();
  void fireAgain() { gunFire(); }
  void gunReloadControl();
  void addBulletToList(sniperBulletControl* bullet);
  // The computer's crosshair stops drifting before a new aim.
  void resetBotWall();
  // The crosshair's offset (x, y) that counts as on the target.
  static constexpr float kOnTarget = 0.2f;

  void start() override;
  void update() override;
  void registerMethods(MethodTable& t) override;

 private:
  void aimRays();
  void personFrame();
  void botFrame();
  void readStick();
  bool anyHeld(KeyCode a, KeyCode b, KeyCode c, KeyCode d) const;
  void shoot(const Ref<Transform>& muzzleAt, int pellets, float spread, void (sniperBulletControl::*fire)());
  void recycleShared(const sniperBulletControl* fired);
  void waitReset();
};

}  // namespace pd
