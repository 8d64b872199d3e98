/*
 * Matches this zone's own tag with the name of what came in to choose a body; any other pairing
 * leaves it null and nothing moves.
 */
#include "minigames_first/finder/back_forward.h"

#include "platform/physics/collider.h"
#include "platform/tween/body_tweens.h"

namespace pd {

void BackForward::onTriggerEnter(Collider& other) {
  const std::string& mine = gameObject().tag;
  const std::string& name = other.gameObject().name;
  Rigidbody* body = nullptr;
  if (mine == "player1" && name == "BoxP2") body = Player1.get();
  if (mine == "player2" && name == "BoxP1") body = Player2.get();
  if (body) tween::jump(*body, Vec3(2, 0, 0), 0.01f, 0, 0.1f);
}

}  // namespace pd
