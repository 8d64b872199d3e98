#pragma once
// A hunter's pinata radar: a trigger zone around the avatar that lists the
// pinatas of one kind coming near, so the avatar knows the nearest. A pinata
// stays listed after it leaves, until it is shot (normal and gold) or gone
// (bomb).
#include "core/links/pinata_radar_link.h"
#include "platform/core/game_object.h"

namespace pd {

class PlayerSettings;
class pinataControl;

class pinataChecker : public ComponentOf<pinataChecker, PinataRadarLink> {
 public:
  Ref<PlayerSettings> playerSettings;
  Ref<GameObject> EnemyplayerTagObje;  // its tag is the tag of the pinatas listed
  Ref<pd::pinataControl> pinataControl;  // the pinata looked at last
  int listCount1 = 0, listCount2 = 0;

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  // Clean-ups: shot pinatas, and pinatas no longer active.
  void checkIfOffNormal();
  void checkIfOffBomb();

 private:
  bool watched(const Collider& other) const;
  bool listed(const Transform& t) const;
  void tellAvatar();
};

}  // namespace pd
