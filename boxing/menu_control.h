#pragma once
// The boxing menu's controller. Behind its panels two computer boxers spar
// in the menu room; the one- and two-player buttons freeze them and open
// the select room, and the way back frees them again. It also keeps the
// menu's own jump and hit puffs, hands the menu's sounds out to the boxers
// and the select room, and takes the advert broker's resume.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace pd {

class Animation;
class AudioSource;
class AdsManagerBoxing;
class BotControllerBoxing;
class Rigidbody;
class Transform;
class playerControllerBoxing;
class playerSelectControlBoxing;
class settingControl;

class MenuControlBoxing : public ComponentOf<MenuControlBoxing> {
 public:
  // The demo fight.
  Ref<playerControllerBoxing> botPlayer1, botPlayer2;
  Ref<BotControllerBoxing> menuBot1, menuBot2;
  Ref<Transform> bot1Base, bot2Base;  // the distance is taken between them
  Ref<Transform> botBody1, botBody2;  // the side check compares their x
  Ref<Transform> body1SourcePos, body2SourcePos;
  Ref<Rigidbody> botRigid1, botRigid2, botCapsuleRigid1, botCapsuleRigid2;
  bool inBot = true;  // distance and side checks on
  bool isStarted = false;
  bool inReverse = false;
  Vec3 body1Pos{0}, body2Pos{0};
  RoutineHandle setCor;

  // Rooms and panels.
  Ref<GameObject> menuRoom, selectRoom, menuPanel, settingsPanel, goPanel, onepSelectPanel, twopSelectPanel;
  Ref<Animation> midShadAnim;
  Ref<GameObject> nameGroup;
  Ref<Rigidbody> nameGroupRigid;
  Vec3 nameBasePos{0};
  Quat nameBaseRot{1, 0, 0, 0};

  // Links; each may be missing.
  Ref<playerSelectControlBoxing> selectControl;
  Ref<settingControl> settingscontrol;
  Ref<AdsManagerBoxing> adsmanager;

  // Sounds, handed out when the menu starts.
  Ref<AudioSource> charSwitchSound, opponentFoundSound, doorCloseSound;
  Ref<AudioSource> bonusSound1, bonusSound2, groundJumpSound1, groundJumpSound2;
  std::vector<Ref<AudioSource>> punchSounds1, punchSounds2, hitSounds1, hitSounds2, ahhSounds1, ahhSounds2;
  std::vector<Ref<AudioSource>> lowEnergyPunch;

  // The menu's own puffs, and the template a fresh one is cloned from when
  // a list runs low.
  std::vector<Ref<GameObject>> airJumpParts, hitParts;
  Ref<GameObject> airJumpPartTemplate, hitPartTemplate;

  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;

  void waitStart();
  // A demo fighter landed at `pos`: a side check starts.
  void checkSide1(const Vec3& pos);
  void checkSide2(const Vec3& pos);
  // 0 while the checks are off; -1 when demo boxer 1 has passed boxer 2.
  int wherePl1() const;
  void waitSetSide();

  void singlePlayer();
  void twoPlayer();
  void backToMenu();
  void settingsOpen();
  void settingsClose();
  void loadScene();
  void startTwoPlayer();
  // Leaves the boxing menu for the party menu.
  void backToPartyMenu();
  void afterAds();
  void goButton();
  void setSoundAfterAds();

  // Takes a spent puff back: appended to its list and switched off.
  void AddJumpPart(GameObject* obj);
  void AddHitPart(GameObject* obj);
  // Drops a puff from its list; a list left with one or none gets a fresh
  // clone of its template.
  void RemoveJumpPart(GameObject* obj);
  void RemoveHitPart(GameObject* obj);

 private:
  void handOutSounds();
  void toSelectRoom(bool onePlayer);
  void openSelectRoom(bool onePlayer);
  void closeSelectRoom();
  void freezeDemo(bool frozen);
  void restoreNameGroup();
  void removePart(std::vector<Ref<GameObject>>& list, GameObject* obj, const Ref<GameObject>& templ);
  Routine sideCheck();
  Routine setSide();
  bool pendingOnePlayer_ = true;
};

}  // namespace pd
