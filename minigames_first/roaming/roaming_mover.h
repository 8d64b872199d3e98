#pragma once
// The wander-and-flee machine of an animal that roams the navigation mesh:
// the catcher's chickens and the finder's shapes.
//
// It wanders between random mesh points with a pause drawn between
// `timeMin` and `timeMax` before each, and when its nearby-players zone
// changes while it wanders it makes one flee pass: from every watched player
// within `closeDist` (a squared distance) it runs to a mesh point about five
// metres away from that player. With the zone empty again it wanders on.
// While walking it turns towards its agent's steering target. Once picked
// up (`inHand`) it never reacts to players again.
//
// A mover derives from it with its game's link:
//     class chickenMove : public ComponentOf<chickenMove, RoamingMover<ChickenMoverLink>>
// and adds what its game does on a pick-up, a throw or a landing, using the
// protected steps below. `pathChanged` and `walking` let it play its clips.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/vec.h"

namespace pd {

class NavMeshAgent;
class Rigidbody;
class Collider;
class GameControl;
class PlayerSettings;
class NearbyPlayers;

template <class Link>
class RoamingMover : public Link {
 public:
  // Scene values.
  bool inField = false;            // chooses the clip scheme of the game
  float extraRotationSpeed = 6;    // turn rate towards the steering target, per second
  float targetRadius = 4;          // m, around the animal, for a wander point
  float runTargetRadius = 2.5f;    // m, around the flee point, and its search radius
  float closeDist = 9;             // m², a watched player nearer than this is fled from
  float timeMin = 1.5f, timeMax = 4;  // s, the pause before each wander step
  Ref<NavMeshAgent> agent;
  Ref<Rigidbody> rb;
  Ref<Collider> col;
  // The bodies watched; `playerBot` replaces `player2` against the computer.
  Ref<Transform> player1, player2, playerBot;
  Ref<NearbyPlayers> runDetect;
  Ref<GameControl> gameControl;  // read for `inBot`

  // State.
  bool inPath = false;   // the agent had a path at the last frame
  bool inMove = false;   // a wander loop is running
  bool inRush1 = false, inRush2 = false;  // fleeing from player 1 / side 2
  bool inHand = false;   // picked up: for the rest of the round
  Vec3 whatDirect{0};    // flat, from the animal to the player it flees
  float dist1 = 0, dist2 = 0;  // squared distances at the last flee pass
  float randomTime = 0;
  Vec3 randomDirection{0}, hit{0}, finalPosition{0}, lookrotation{0};
  Ref<PlayerSettings> playerSettings;  // the avatar that touched it last
  RoutineHandle moveCor;

  // The nearby-players list has changed: start or stop fleeing.
  void checkRun();
  // A wander point: the mesh point nearest a random point within
  // `targetRadius`, or the world origin when the search finds none.
  Vec3 RandomNavmeshLocation();
  // A flee point around the spot five metres from the fled player, searched
  // twice before giving the world origin.
  Vec3 RunRandomNavmeshLocation();
  // Against the computer the second watched body is the computer's.
  void botCheck();

  void update() override;
  void registerMethods(MethodTable& m) override;

 protected:
  // At start: a random heading, the wander loop, and `botCheck` in 0.2 s.
  void startRoaming();
  void startWander();
  // Picked up: the collider becomes a trigger, the agent stops and leaves
  // the mesh, every routine stops.
  void leaveMesh();
  // Down on the ground again: kinematic, back on the mesh, wandering.
  void resumeRoaming();
  bool onMesh() const;
  virtual void pathChanged(bool /*hasPath*/) {}
  // Every frame while free: whether it walks faster than a stroll.
  virtual void walking(bool /*moving*/) {}

 private:
  Routine moveCorot();
  void fleePass();
  // One side of the flee pass; `rush` is that side's flag.
  void fleeFrom(const Transform* who, float dist, bool& rush);
  void headFor(const Vec3& point);
};

}  // namespace pd
