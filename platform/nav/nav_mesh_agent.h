#pragma once
// An object that walks the baked navigation mesh. Paths are planned at once,
// so hasPath is true as soon as setDestination succeeds; the navigation phase
// moves the object along it every frame in scaled time.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class NavigationWorld;

namespace nav {
class AgentCrowd;

// What the crowd knows about one agent; a clone starts without any of it.
struct AgentState {
  AgentState() = default;
  AgentState(const AgentState&) {}
  AgentState& operator=(const AgentState&) { return *this; }
  int slot = -1;  // index in the crowd, -1 while off the mesh
  bool hasPath = false;
  Vec3 destination{0};
  Vec3 velocity{0};
  Vec3 steeringTarget{0};
  float remaining = 0;
  Vec3 written{0};  // where we last put the transform
};
}  // namespace nav

class NavMeshAgent final : public ComponentOf<NavMeshAgent> {
 public:
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 120.0f;  // degrees per second
  float stoppingDistance = 0.0f;
  bool autoBraking = true;
  bool updateRotation = true;
  float radius = 0.5f;
  float height = 2.0f;
  // Keeps the path but brakes to a halt until cleared.
  bool isStopped = false;

  // False, with a logged reason, when the agent is disabled, off the mesh or
  // the point has no mesh within (2, 4, 2); the old path is kept then.
  bool setDestination(const Vec3& target);
  bool hasPath() const { return state_.hasPath; }
  bool pathPending() const { return false; }
  float remainingDistance() const { return state_.hasPath ? state_.remaining : 0.0f; }
  Vec3 velocity() const { return state_.velocity; }
  Vec3 steeringTarget() const;
  Vec3 destination() const { return state_.destination; }
  bool isOnNavMesh() const { return state_.slot >= 0; }
  // Moves the agent to the mesh point nearest `position` and clears its path.
  bool warp(const Vec3& position);
  void resetPath();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class pd::NavigationWorld;
  friend class nav::AgentCrowd;
  nav::AgentState state_;
};

}  // namespace pd
