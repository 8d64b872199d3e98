/*
 * Holds the scene's declared geometry, the mesh baked from it and the crowd that moves agents over
 * that mesh. Boxes and triangles only collect in geometry_ until bake turns them into mesh_,
 * builds crowd_ on top and places the registered agents. Agents register through attach whether or
 * not a mesh exists, so a later bake can pick them up. Mesh and crowd are set up and dropped
 * together, which is why the agent calls test crowd_ alone.
 */
#include "platform/nav/navigation_world.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/nav/agent_crowd.h"
#include "platform/nav/detour_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_text.h"

namespace pd {

using nav::kChannel;

NavigationWorld::NavigationWorld(Engine& engine) : engine_(engine) {}

// Defined here because the header only forward-declares DetourMesh and AgentCrowd, and unique_ptr
// needs complete types to delete them. Reverse member order destroys crowd_ before mesh_.
NavigationWorld::~NavigationWorld() = default;

void NavigationWorld::addWalkableBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation, int area) {
  if (!nav::validArea(area)) {
    log::warning(kChannel, "walkable box at " + nav::text(centre) + ": area " + std::to_string(area) +
                               " is outside 0..15; using area 0");
    // A bad area does not lose the surface; the box is still declared, as area 0.
    area = nav::kWalkableArea;
  }
  geometry_.addBox(centre, halfExtents, normalize(rotation), area);
}

void NavigationWorld::addObstacleBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation) {
  geometry_.addBox(centre, halfExtents, normalize(rotation), nav::kObstacle);
}

void NavigationWorld::addWalkableTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                           int area) {
  if (!nav::validArea(area)) {
    log::warning(kChannel, "walkable triangles: area " + std::to_string(area) + " is outside 0..15; using area 0");
    area = nav::kWalkableArea;
  }
  std::string problem;
  if (!geometry_.addTriangles(vertices, indices, area, problem))
    log::warning(kChannel, "walkable triangles ignored: " + problem);
}

void NavigationWorld::addObstacleTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
  std::string problem;
  if (!geometry_.addTriangles(vertices, indices, nav::kObstacle, problem))
    log::warning(kChannel, "obstacle triangles ignored: " + problem);
}

bool NavigationWorld::bake(const NavBakeSettings& settings) {
  // Agents keep their destinations across the rebuild.
  std::vector<std::pair<NavMeshAgent*, std::optional<Vec3>>> walking;
  // Collected before dropMesh, which clears hasPath on the agents; read afterwards, no destination
  // would survive the rebuild.
  for (auto& r : agents_)
    if (NavMeshAgent* a = r.get())
      walking.emplace_back(a, a->hasPath() ? std::optional(a->destination()) : std::nullopt);
  dropMesh();
  settings_ = settings;
  std::string problem;
  mesh_ = nav::bakeDetourMesh(geometry_, settings_, problem);
  if (mesh_) {
    crowd_ = std::make_unique<nav::AgentCrowd>(*mesh_, settings_);
    if (!crowd_->ok()) problem = "could not set up the agent crowd";
  }
  // Covers both a failed bake and a crowd that is not ok. In the second case mesh_ and crowd_
  // already exist, so dropMesh has to run again.
  if (!problem.empty()) {
    log::error(kChannel, "navigation mesh bake failed: " + problem);
    dropMesh();
    return false;
  }
  // setDestination demands an agent on the mesh, and the same order holds here: place it where it
  // stands, then plan. An agent that cannot be placed is logged and gets no plan.
  for (auto& [agent, destination] : walking)
    if (placeLogged(*agent, agent->transform().position()) && destination) crowd_->plan(*agent, *destination);
  return true;
}

void NavigationWorld::clear() {
  dropMesh();
  geometry_.clear();
}

// Agents stay in agents_ but are marked off the mesh, since their slots mean nothing without the
// crowd. The crowd was built on *mesh_, so it goes first. Resetting warnedNoMesh_ lets
// samplePosition warn once more.
void NavigationWorld::dropMesh() {
  for (auto& r : agents_)
    if (NavMeshAgent* a = r.get()) {
      a->state_.slot = -1;
      a->state_.hasPath = false;
      a->state_.velocity = Vec3(0);
    }
  crowd_.reset();
  mesh_.reset();
  warnedNoMesh_ = false;
}

int NavigationWorld::polygonCount() const { return mesh_ ? mesh_->polygonCount : 0; }

std::optional<Vec3> NavigationWorld::samplePosition(const Vec3& position, float maxDistance, int areaMask) const {
  if (!mesh_) {
    if (!warnedNoMesh_) log::warning(kChannel, "samplePosition: no navigation mesh has been baked");
    warnedNoMesh_ = true;
    return std::nullopt;
  }
  // Written as a negation so that NaN is refused along with zero and negative distances.
  if (!(maxDistance > 0)) return std::nullopt;
  dtQueryFilter filter;
  filter.setIncludeFlags(nav::maskFlags(areaMask));
  const float ext[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  Vec3 nearest;
  // Detour reports success with a zero ref when no polygon lies in the search box, so the status
  // alone is not enough.
  if (dtStatusFailed(mesh_->query->findNearestPoly(&position.x, ext, &filter, &ref, &nearest.x)) || !ref)
    return std::nullopt;
  // The search volume is a box, the promise a sphere: with maxDistance 2, a point offset by (1.5,
  // 0, 1.5) fits the box but is about 2.12 away and is rejected.
  if (distance(position, nearest) > maxDistance) return std::nullopt;
  return nearest;
}

void NavigationWorld::attach(NavMeshAgent& agent) {
  // Keeps each agent listed once, and lists it even if the placement below fails.
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.emplace_back(&agent);
  placeLogged(agent, agent.transform().position());
}

void NavigationWorld::detach(NavMeshAgent& agent) {
  if (crowd_) crowd_->remove(agent);
  agent.state_.hasPath = false;
  // Also prunes references whose agent no longer exists.
  std::erase_if(agents_, [&](const Ref<NavMeshAgent>& r) { return !r || r.get() == &agent; });
}

bool NavigationWorld::placeLogged(NavMeshAgent& agent, const Vec3& at) {
  if (!crowd_) {
    log::warning(kChannel, nav::label(agent) + ": no navigation mesh has been baked; the agent stays put");
    return false;
  }
  // Gives up any earlier place first, so a warp does not leave the agent in the crowd twice.
  crowd_->remove(agent);
  switch (crowd_->place(agent, at)) {
    case nav::AgentCrowd::Placed::Yes: return true;
    case nav::AgentCrowd::Placed::OffMesh:
      log::warning(kChannel, nav::label(agent) + " at " + nav::text(at) +
                                 " is not on the navigation mesh; the agent stays put");
      return false;
    case nav::AgentCrowd::Placed::Full:
      log::warning(kChannel, nav::label(agent) + ": the crowd already holds " +
                                 std::to_string(settings_.crowdCapacity) + " agents; the agent stays put");
      return false;
  }
  return false;
}

bool NavigationWorld::setDestination(NavMeshAgent& agent, const Vec3& target) {
  const std::string refused = nav::label(agent) + ": setDestination " + nav::text(target) + " refused, ";
  // The order of the checks picks the right reason: a disabled agent, or one without a mesh, also
  // has slot -1 and would otherwise be reported as merely off the mesh.
  if (!agent.isActiveAndEnabled()) {
    log::warning(kChannel, refused + "the agent is disabled");
    return false;
  }
  if (!crowd_) {
    log::warning(kChannel, refused + "no navigation mesh has been baked");
    return false;
  }
  if (!agent.isOnNavMesh()) {
    log::warning(kChannel, refused + "the agent is not on the navigation mesh");
    return false;
  }
  switch (crowd_->plan(agent, target)) {
    case nav::AgentCrowd::Planned::Yes: return true;
    case nav::AgentCrowd::Planned::NoTarget:
      log::warning(kChannel, refused + "the point is outside the navigation mesh");
      return false;
    case nav::AgentCrowd::Planned::NoPath:
      log::warning(kChannel, refused + "no path leads there");
      return false;
  }
  return false;
}

bool NavigationWorld::warp(NavMeshAgent& agent, const Vec3& position) {
  if (!agent.isActiveAndEnabled()) {
    log::warning(kChannel, nav::label(agent) + ": warp refused, the agent is disabled");
    return false;
  }
  return placeLogged(agent, position);
}

void NavigationWorld::resetPath(NavMeshAgent& agent) {
  if (crowd_) crowd_->clearPath(agent);
}

void NavigationWorld::onNavigation() {
  // Pruning comes first and runs even without a mesh, so the pointers collected below are not
  // null.
  std::erase_if(agents_, [](const Ref<NavMeshAgent>& r) { return !r; });
  const float dt = engine_.time().deltaTime;
  // Scaled time can stand still; with a zero step the crowd is left untouched.
  if (!crowd_ || !(dt > 0)) return;
  std::vector<NavMeshAgent*> live;
  live.reserve(agents_.size());
  for (auto& r : agents_) live.push_back(r.get());
  crowd_->step(live, dt);
}

void NavigationWorld::onSceneUnloading() { clear(); }

std::optional<Vec3> samplePosition(const Vec3& position, float maxDistance, int areaMask) {
  return Engine::current().module<NavigationWorld>().samplePosition(position, maxDistance, areaMask);
}

}  // namespace pd
