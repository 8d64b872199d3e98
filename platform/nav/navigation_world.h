#pragma once
// The scene's navigation mesh and the agents on it. Scene builders declare
// walkable surfaces and obstacles, then bake; the mesh and the declared
// geometry go away when the scene unloads.
//   NavMesh& nav = engine.module<NavMesh>();
//   nav.addWalkableBox({0, -0.5f, 0}, {20, 0.5f, 20});
//   nav.addObstacleBox({3, 1, 0}, {1, 1, 1});
//   nav.bake({});
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/module.h"
#include "platform/core/ref.h"
#include "platform/math/quat.h"
#include "platform/nav/bake_settings.h"
#include "platform/nav/nav_areas.h"
#include "platform/nav/nav_geometry.h"

namespace pd {

class Engine;
class NavMeshAgent;
namespace nav {
struct DetourMesh;
class AgentCrowd;
}  // namespace nav

class NavigationWorld final : public EngineModule {
 public:
  explicit NavigationWorld(Engine& engine);
  ~NavigationWorld() override;

  // Geometry for the next bake. Boxes take a centre, half extents and a
  // rotation; faces within the slope limit are walkable, obstacles are
  // carved out together with an agent radius around them. Scene meshes
  // may use either winding.
  void addWalkableBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation = quat::identity,
                      int area = nav::kWalkableArea);
  void addObstacleBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation = quat::identity);
  void addWalkableTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                            int area = nav::kWalkableArea);
  void addObstacleTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices);

  // Replaces the mesh; agents already enabled are put on the new one and keep
  // heading for their destinations. False, logged, when nothing walkable
  // comes out (the old mesh is dropped then too).
  bool bake(const NavBakeSettings& settings = {});
  // Drops the mesh and the declared geometry.
  void clear();
  bool hasMesh() const { return mesh_ != nullptr; }
  int polygonCount() const;
  const NavBakeSettings& settings() const { return settings_; }

  // Nearest mesh point within `maxDistance` of `position` on an area in
  // `areaMask` (bit i = area i).
  std::optional<Vec3> samplePosition(const Vec3& position, float maxDistance, int areaMask) const;

  // Used by NavMeshAgent.
  void attach(NavMeshAgent& agent);
  void detach(NavMeshAgent& agent);
  bool setDestination(NavMeshAgent& agent, const Vec3& target);
  bool warp(NavMeshAgent& agent, const Vec3& position);
  void resetPath(NavMeshAgent& agent);

  void onNavigation() override;
  void onSceneUnloading() override;

 private:
  bool placeLogged(NavMeshAgent& agent, const Vec3& at);
  void dropMesh();

  Engine& engine_;
  nav::Geometry geometry_;
  NavBakeSettings settings_;
  std::unique_ptr<nav::DetourMesh> mesh_;
  std::unique_ptr<nav::AgentCrowd> crowd_;
  std::vector<Ref<NavMeshAgent>> agents_;  // enabled agents, on the mesh or not
  mutable bool warnedNoMesh_ = false;
};

using NavMesh = NavigationWorld;

// The running engine's mesh, for game code that samples it directly.
std::optional<Vec3> samplePosition(const Vec3& position, float maxDistance, int areaMask);

}  // namespace pd
