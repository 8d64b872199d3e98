/*
 * Forwards agent requests to the engine's NavigationWorld and resets the agent's own state_ when
 * its path is cleared or it is disabled.
 */
#include "platform/nav/nav_mesh_agent.h"

#include "platform/core/engine.h"
#include "platform/nav/navigation_world.h"

namespace pd {

bool NavMeshAgent::setDestination(const Vec3& target) {
  return engine().module<NavigationWorld>().setDestination(*this, target);
}

Vec3 NavMeshAgent::steeringTarget() const {
  return state_.hasPath ? state_.steeringTarget : transform().position();
}

bool NavMeshAgent::warp(const Vec3& position) { return engine().module<NavigationWorld>().warp(*this, position); }

void NavMeshAgent::resetPath() {
  // findModule may return null, so without a world the path is still cleared locally; onDisable
  // does likewise.
  if (auto* world = engine().findModule<NavigationWorld>()) world->resetPath(*this);
  state_.hasPath = false;
}

void NavMeshAgent::onEnable() { engine().module<NavigationWorld>().attach(*this); }

void NavMeshAgent::onDisable() {
  if (auto* world = engine().findModule<NavigationWorld>()) world->detach(*this);
  state_.slot = -1;
  state_.hasPath = false;
  state_.velocity = Vec3(0);
}

}  // namespace pd
