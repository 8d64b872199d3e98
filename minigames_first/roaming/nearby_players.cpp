/*
 * Turns collider contacts into a list of avatars by checking the tag and then finding
 * PlayerSettings up the hierarchy. The list is edited before listChanged is called, so the mover
 * reads its new state.
 */
#include "minigames_first/roaming/nearby_players.h"

#include <algorithm>

#include "core/avatar/player_settings.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace pd {

namespace {

PlayerSettings* avatarOf(Collider& c) {
  const std::string& tag = c.tag();
  if (tag != "player1" && tag != "player2") return nullptr;
  return c.gameObject().getComponentInParent<PlayerSettings>();
}

}  // namespace

bool NearbyPlayers::listed(const PlayerSettings* p) const {
  return std::any_of(players.begin(), players.end(), [p](const Ref<PlayerSettings>& r) { return r.get() == p; });
}

void NearbyPlayers::onTriggerEnter(Collider& other) {
  PlayerSettings* p = avatarOf(other);
  if (!p) return;
  whatPlayer = p;
  // Further colliders of a listed avatar stop here, after whatPlayer has been updated.
  if (listed(p)) return;
  players.emplace_back(p);
  listChanged();
}

void NearbyPlayers::onTriggerExit(Collider& other) {
  PlayerSettings* p = avatarOf(other);
  if (!p) return;
  whatPlayer = p;
  if (!listed(p)) return;
  // Also sweeps out references that no longer lead to an avatar.
  std::erase_if(players, [p](const Ref<PlayerSettings>& r) { return !r || r.get() == p; });
  listChanged();
}

}  // namespace pd
