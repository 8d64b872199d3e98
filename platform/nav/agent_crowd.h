#pragma once
// The Detour crowd that walks every placed agent: it steers along each path,
// keeps agents apart and holds them to the surface. Paths are planned here,
// synchronously, and handed to the crowd whole.
#include <vector>

#include "platform/nav/bake_settings.h"
#include "platform/nav/detour_mesh.h"
#include "platform/nav/nav_mesh_agent.h"

class dtCrowd;

namespace pd::nav {

class AgentCrowd {
 public:
  AgentCrowd(DetourMesh& mesh, const NavBakeSettings& settings);
  ~AgentCrowd();
  AgentCrowd(const AgentCrowd&) = delete;
  AgentCrowd& operator=(const AgentCrowd&) = delete;
  bool ok() const { return crowd_ != nullptr; }

  enum class Placed { Yes, OffMesh, Full };
  // Puts the agent on the mesh point nearest `at` and its object there.
  Placed place(NavMeshAgent& agent, const Vec3& at);
  void remove(NavMeshAgent& agent);

  enum class Planned { Yes, NoTarget, NoPath };
  Planned plan(NavMeshAgent& agent, const Vec3& target);
  void clearPath(NavMeshAgent& agent);

  void step(const std::vector<NavMeshAgent*>& agents, float dt);

 private:
  void followExternalMove(NavMeshAgent& agent);
  void applyParams(NavMeshAgent& agent);
  void measure(NavMeshAgent& agent);
  void writeBack(NavMeshAgent& agent, float dt);

  DetourMesh& mesh_;
  dtCrowd* crowd_ = nullptr;
};

}  // namespace pd::nav
