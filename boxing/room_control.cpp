/*
 * Chooses the room object that becomes active in the boxing scene. On start the history, read from
 * the store or drawn afresh, is struck from the candidates in roomsint; a short delayed call then
 * draws from what remains, activates that room and writes the shifted history back. The delayed
 * step relies on start having filled roomsCopy and thinned roomsint first.
 */
#include "boxing/room_control.h"

#include <algorithm>
#include <string>

#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/methods.h"
#include "platform/diag/log.h"
#include "platform/math/random.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {
// Same order as whatLast1 to whatLast3; readHistory and waitRoom pair them by index.
const char* const kHistoryKeys[] = {keys::whatLastRoom1, keys::whatLastRoom2, keys::whatLastRoom3};

int drawIndex(size_t count) { return rnd().rangeInt(0, static_cast<int>(count)); }
}  // namespace

void roomControlBoxing::registerMethods(MethodTable& m) { m.add("waitRoom", [this] { waitRoom(); }); }

void roomControlBoxing::start() {
  roomsCopy = rooms;
  if (roomsint.empty()) {
    log::warning("boxing", "no fight room may be chosen; the scene keeps the rooms as they are");
    return;
  }
  // One key answers for all three, because waitRoom writes them together.
  if (!prefs().hasKey(keys::whatLastRoom1))
    drawHistory();
  else
    readHistory();
  invoke("waitRoom", kRoomDelay);
}

// The first boxing match: three drawn rooms stand for the history.
void roomControlBoxing::drawHistory() {
  for (int* last : {&whatLast1, &whatLast2, &whatLast3}) {
    // The last candidate is reused, not erased, so waitRoom still has a room to draw: with {4, 7},
    // one is taken first and the other fills both remaining slots.
    if (roomsint.size() <= 1) {
      *last = roomsint.front();
      continue;
    }
    const auto i = static_cast<std::ptrdiff_t>(drawIndex(roomsint.size()));
    *last = roomsint[static_cast<size_t>(i)];
    roomsint.erase(roomsint.begin() + i);
  }
}

void roomControlBoxing::readHistory() {
  SettingsStore& s = prefs();
  int* lasts[] = {&whatLast1, &whatLast2, &whatLast3};
  for (int i = 0; i < 3; ++i) {
    *lasts[i] = s.getInt(kHistoryKeys[i], 0);
    exclude(*lasts[i]);
  }
}

// A stored room outside the rooms is ignored; the last room that may be
// chosen is never taken away.
void roomControlBoxing::exclude(int room) {
  const auto at = std::find(roomsint.begin(), roomsint.end(), room);
  // A room stored twice can also end here the second time, already erased; as a valid index it
  // gives no warning.
  if (at == roomsint.end()) {
    if (room < 0 || static_cast<size_t>(room) >= rooms.size())
      log::warning("boxing", "stored fight room " + std::to_string(room) + " is no room here; ignored");
    return;
  }
  if (roomsint.size() == 1) {
    log::warning("boxing", "too few fight rooms to leave out the last three; room " + std::to_string(room) +
                               " may come again");
    return;
  }
  roomsint.erase(at);
}

void roomControlBoxing::waitRoom() {
  if (roomsint.empty()) return;
  const int r = roomsint[static_cast<size_t>(drawIndex(roomsint.size()))];
  currentRoom = whatLastRoom = r;
  if (r >= 0 && static_cast<size_t>(r) < roomsCopy.size() && roomsCopy[static_cast<size_t>(r)])
    roomsCopy[static_cast<size_t>(r)]->setActive(true);
  else
    log::warning("boxing", "fight room " + std::to_string(r) + " has no room object");
  // Drops the oldest entry: 1, 2, 3 with a new 5 becomes 2, 3, 5.
  whatLast1 = whatLast2;
  whatLast2 = whatLast3;
  whatLast3 = r;
  SettingsStore& s = prefs();
  const int lasts[] = {whatLast1, whatLast2, whatLast3};
  for (int i = 0; i < 3; ++i) s.setInt(kHistoryKeys[i], lasts[i]);
}

void roomSelectBoxing::start() {
  // With no rooms, randomRoom keeps its -1.
  if (rooms.empty()) {
    log::warning("boxing", "no rooms to select from");
    return;
  }
  randomRoom = drawIndex(rooms.size());
  if (GameObject* room = rooms[static_cast<size_t>(randomRoom)].get()) room->setActive(true);
}

}  // namespace pd
