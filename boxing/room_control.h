#pragma once
// The fight rooms. `roomControlBoxing` switches on one room per load of the
// match scene, never one of the three rooms of the loads before (kept in
// the store, oldest first), and pushes its choice into that history.
// `roomSelectBoxing` switches on a random room without any history.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class roomControlBoxing : public ComponentOf<roomControlBoxing> {
 public:
  std::vector<Ref<GameObject>> rooms;
  std::vector<Ref<GameObject>> roomsCopy;
  std::vector<int> roomsint;  // the rooms that may be chosen, as indices into `rooms`
  int currentRoom = -1, whatLastRoom = -1;
  int whatLast1 = 0, whatLast2 = 0, whatLast3 = 0;  // oldest first

  void start() override;
  void registerMethods(MethodTable& m) override;
  void waitRoom();

  static constexpr float kRoomDelay = 0.01f;  // s, scaled

 private:
  void drawHistory();
  void readHistory();
  void exclude(int room);
};

class roomSelectBoxing : public ComponentOf<roomSelectBoxing> {
 public:
  std::vector<Ref<GameObject>> rooms;
  int randomRoom = -1;

  void start() override;
};

}  // namespace pd
