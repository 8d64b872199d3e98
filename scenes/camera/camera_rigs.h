#pragma once
// The three party camera rigs, the name labels and the per-game follow
// targets. Rigs are root objects with identity rotation.
namespace pd {

class Engine;
class GameObject;
class Transform;
class cameraFollow;
class nameFollow;

struct CameraRigs {
  cameraFollow* camControl = nullptr;        // main rig, active
  cameraFollow* camControlRoof = nullptr;    // shooter and fighter, inactive until chosen
  cameraFollow* camControlSniper = nullptr;  // sniper, inactive until chosen
  // The rig objects, shown and hidden whole by the match controller.
  GameObject* MainCamera = nullptr;
  GameObject* RoofFighterCamera = nullptr;
  GameObject* SniperCamera = nullptr;
};
CameraRigs buildCameraRigs(Engine& e);

struct NameLabels {
  nameFollow* nameFollowOneP1 = nullptr;  // one-player mode
  nameFollow* nameFollowOneP2 = nullptr;
  nameFollow* nameFollowTwoP1 = nullptr;  // two-player mode
  nameFollow* nameFollowTwoP2 = nullptr;
  Transform* nameChildOneP1 = nullptr;    // the turnable label faces
  Transform* nameChildOneP2 = nullptr;
  Transform* nameChildTwoP1 = nullptr;
  Transform* nameChildTwoP2 = nullptr;
};
// Labels start hidden; the match controller shows the pair of its mode.
NameLabels buildNameLabels(Engine& e);

enum class FollowGame { Hammer, Slicer, Hunter, Soccer, Catcher, Bomber, Shooter, Finder, Burger, Runner, Drop };
// Sets the three transforms a rig follows in `game`: player 1, player 2 and
// the computer (usually each avatar's body root).
void setFollowTargets(cameraFollow& rig, FollowGame game, Transform* player1, Transform* player2, Transform* bot);

}  // namespace pd
