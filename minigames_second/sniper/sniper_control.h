#pragma once
// The sniper game's controller: it draws the round's gun type (shotgun,
// rifle or automatic) when the field switches on, shows its models and
// ammunition icons and starts the boxes; when play starts it sets the
// crosshairs moving; it keeps the shooters facing their crosshairs and runs
// the ten-second fire and ice bonuses.
#include <array>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class bandSpawnControl;
class gunPressControl;
class targetMoveControl;
class Animation;
class ParticleSystem;

class sniperControl : public ComponentOf<sniperControl> {
 public:
  static constexpr float kBonusSeconds = 10;
  static constexpr int kMagazineIcons = 5;

  bool isStarted = true;  // the shooters turn while set
  bool withBot = false;
  Ref<pd::bandSpawnControl> bandSpawnControl;
  Ref<gunPressControl> gunPressControl1, gunPressControl2, gunPressControlBot;
  Ref<targetMoveControl> targetMoveControl1, targetMoveControl2, targetMoveControlBot;
  Ref<Transform> targetTransform1, targetTransform2, targetTransformBot;
  Ref<Transform> body1, body2, bodyBot;
  Ref<Animation> bodyAnim1, bodyAnim2, bodyAnimBot;  // "bodyFireAnim", "bodyIceAnim", "bodyIdleAnim"
  int whatGunType = 0;  // 1 shotgun, 2 rifle, 3 automatic
  // Each type's models: player 1's, player 2's, the computer's.
  std::array<Ref<GameObject>, 3> _ShotGuns1, _Snipers2, _Autos3;
  Ref<GameObject> bulletSingle11, bulletSingle12, bulletAuto11, bulletAuto12;  // side 1's and 2's panels
  Ref<GameObject> bulletSingle1, bulletSingle2;                              // the loaded bullet
  std::array<Ref<GameObject>, kMagazineIcons> bulletsAuto1, bulletsAuto2;    // rounds left
  Ref<ParticleSystem> p1FirePart, p2FirePart, p1IcePart, p2IcePart;

  // From the match controller when play starts.
  void startGame();
  // From a bonus box: side 1's or side 2's crosshair.
  void iceBonus1();
  void iceBonus2();
  void fireBonus1();
  void fireBonus2();
  // Ammunition icons.
  void gun11Fire() { show(bulletSingle1, false); }
  void gun11Reload() { show(bulletSingle1, true); }
  void gun12Fire() { show(bulletSingle2, false); }
  void gun12Reload() { show(bulletSingle2, true); }
  void gun31Fire(int bulletsLeft) { magazine(bulletsAuto1, bulletsLeft); }
  void gun32Fire(int bulletsLeft) { magazine(bulletsAuto2, bulletsLeft); }
  void gun31Reload() { magazine(bulletsAuto1, kMagazineIcons); }
  void gun32Reload() { magazine(bulletsAuto2, kMagazineIcons); }

  // Side 2's crosshair, gun and body: the computer's in one-player mode.
  targetMoveControl* crosshairOf(int side) const;

  void start() override;
  void update() override;
  void registerMethods(MethodTable& t) override;

 private:
  static void show(const Ref<GameObject>& g, bool on);
  static void magazine(const std::array<Ref<GameObject>, kMagazineIcons>& icons, int left);
  void bonus(int side, bool ice);
  void bonusEnd(int side, bool ice);
  Animation* bodyAnimOf(int side) const;
};

}  // namespace pd
