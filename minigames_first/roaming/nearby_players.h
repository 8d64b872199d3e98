#pragma once
// A trigger zone around a roaming animal that lists the avatars close by.
// An avatar has many colliders: it is listed once, when the first of them
// comes in, and struck off when the first of them goes out. Every change of
// the list is reported to the animal's mover.
//
// The catcher's chickens (`runDetect`) and the finder's shapes use it; each
// names the mover it reports to.
#include <vector>

#include "platform/core/component.h"

namespace pd {

class PlayerSettings;

class NearbyPlayers : public Component {
 public:
  std::vector<Ref<PlayerSettings>> players;
  Ref<PlayerSettings> whatPlayer;  // the avatar of the last contact

  bool empty() const { return players.empty(); }

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 protected:
  // The list has changed.
  virtual void listChanged() = 0;

 private:
  bool listed(const PlayerSettings* p) const;
};

}  // namespace pd
