#include "minigames_first/roaming/roaming_mover.h"

#include <limits>

#include "core/links/catcher_links.h"
#include "core/links/finder_links.h"
#include "core/match/game_control.h"
#include "minigames_first/roaming/nearby_players.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/nav/nav_areas.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/navigation_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

namespace {

// Area mask 1: the walkable area.
constexpr int kWalkableMask = 1 << nav::kWalkableArea;
// A flee point lies this far from the player, metres.
constexpr float kFleeDistance = 5;
// Slower than this the animal stands: it neither turns nor walks its clip.
constexpr float kStrollSpeed = 0.5f;

float squaredDistance(const Transform* who, const Vec3& to) {
  return who ? sqrMagnitude(who->position() - to) : std::numeric_limits<float>::infinity();
}

}  // namespace

template <class Link>
void RoamingMover<Link>::registerMethods(MethodTable& m) {
  m.add("botCheck", [this] { botCheck(); });
}

template <class Link>
void RoamingMover<Link>::startRoaming() {
  const float yaw = static_cast<float>(this->engine().random().rangeInt(0, 360));
  this->transform().setRotation(euler(0, yaw, 0));
  startWander();
  this->invoke("botCheck", 0.2f);
}

template <class Link>
void RoamingMover<Link>::botCheck() {
  GameControl* gc = gameControl.get();
  if (!gc) {
    log::debug("roaming", "'" + this->gameObject().name + "' has no match controller; it watches player 2");
    return;
  }
  if (gc->inBot) player2 = playerBot;
}

template <class Link>
void RoamingMover<Link>::startWander() {
  moveCor = this->startRoutine(moveCorot());
}

// One pause, one new point, over and over; the first step marks the loop
// as running at once.
template <class Link>
Routine RoamingMover<Link>::moveCorot() {
  for (;;) {
    inMove = true;
    randomTime = this->engine().random().rangeFloat(timeMin, timeMax);
    co_await waitSeconds(randomTime);
    if (onMesh()) headFor(RandomNavmeshLocation());
  }
}

template <class Link>
void RoamingMover<Link>::checkRun() {
  if (inHand) return;
  if (!runDetect || runDetect->empty()) {
    inRush1 = inRush2 = false;
    if (!inMove) startWander();
    return;
  }
  if (!inMove) return;
  // The wander loop ends before the pass, so a pass that finds everyone
  // farther than `closeDist` leaves a fresh loop running and marked.
  this->stopRoutine(moveCor);
  inMove = false;
  fleePass();
}

// Side 2 first, then player 1: when both are close, player 1's direction is
// the one kept.
template <class Link>
void RoamingMover<Link>::fleePass() {
  const Vec3 at = this->transform().position();
  dist1 = squaredDistance(player1.get(), at);
  dist2 = squaredDistance(player2.get(), at);
  fleeFrom(player2.get(), dist2, inRush2);
  fleeFrom(player1.get(), dist1, inRush1);
}

template <class Link>
void RoamingMover<Link>::fleeFrom(const Transform* who, float dist, bool& rush) {
  if (who && dist < closeDist) {
    const Vec3 d = who->position() - this->transform().position();
    whatDirect = Vec3(d.x, 0, d.z);
    this->stopRoutine(moveCor);
    inMove = false;
    if (!rush) {
      if (onMesh()) headFor(RunRandomNavmeshLocation());
      rush = true;
    }
    if (onMesh() && !agent->hasPath()) headFor(RunRandomNavmeshLocation());
    return;
  }
  rush = false;
  if (!inMove) startWander();
}

template <class Link>
Vec3 RoamingMover<Link>::RandomNavmeshLocation() {
  const Vec3 at = this->transform().position();
  randomDirection = at + this->engine().random().insideUnitSphere() * targetRadius;
  auto found = this->engine().template module<NavigationWorld>().samplePosition(randomDirection, targetRadius,
                                                                                 kWalkableMask);
  hit = found.value_or(Vec3(0));
  finalPosition = hit;
  return finalPosition;
}

template <class Link>
Vec3 RoamingMover<Link>::RunRandomNavmeshLocation() {
  const Vec3 away = this->transform().position() - normalized(whatDirect) * kFleeDistance;
  NavigationWorld& nav = this->engine().template module<NavigationWorld>();
  finalPosition = Vec3(0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    randomDirection = away + this->engine().random().insideUnitSphere() * runTargetRadius;
    if (auto found = nav.samplePosition(randomDirection, runTargetRadius, kWalkableMask)) {
      hit = *found;
      finalPosition = hit;
      break;
    }
  }
  return finalPosition;
}

template <class Link>
bool RoamingMover<Link>::onMesh() const {
  NavMeshAgent* a = agent.get();
  return a && a->isActiveAndEnabled() && a->isOnNavMesh();
}

// Without a mesh the animal stands where it is and searches nothing: the
// failed bake has said so once.
template <class Link>
void RoamingMover<Link>::headFor(const Vec3& point) {
  if (onMesh()) agent->setDestination(point);
}

template <class Link>
void RoamingMover<Link>::update() {
  NavMeshAgent* a = agent.get();
  const bool hasPath = a && a->hasPath();
  if (hasPath != inPath) {
    inPath = hasPath;
    pathChanged(hasPath);
  }
  if (inHand) return;
  const bool moving = a && length(a->velocity()) > kStrollSpeed;
  if (moving) {
    Transform& t = this->transform();
    lookrotation = a->steeringTarget() - t.position();
    if (normalized(lookrotation) != Vec3(0))
      t.setRotation(slerp(t.rotation(), lookRotation(lookrotation), extraRotationSpeed * Time::deltaTime()));
  }
  walking(moving);
}

template <class Link>
void RoamingMover<Link>::leaveMesh() {
  if (col) col->setTrigger(true);
  if (NavMeshAgent* a = agent.get()) {
    a->isStopped = true;
    a->setEnabled(false);
  }
  this->stopAllRoutines();
}

template <class Link>
void RoamingMover<Link>::resumeRoaming() {
  if (rb) rb->setKinematic(true);
  if (NavMeshAgent* a = agent.get()) {
    // A field whose bake failed keeps its agents off; they would only say so.
    if (this->engine().template module<NavigationWorld>().hasMesh()) a->setEnabled(true);
    a->isStopped = false;
  }
  startWander();
}

template class RoamingMover<ChickenMoverLink>;
template class RoamingMover<ShapeMoverLink>;

}  // namespace pd
