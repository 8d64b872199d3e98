#pragma once
// A baked Detour mesh and the query object every search on it goes through.
#include <memory>
#include <string>

#include "platform/nav/bake_settings.h"
#include "platform/nav/nav_geometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace pd::nav {

struct DetourMesh {
  DetourMesh() = default;
  DetourMesh(const DetourMesh&) = delete;
  DetourMesh& operator=(const DetourMesh&) = delete;
  ~DetourMesh();
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  int polygonCount = 0;
};

// Runs the Recast pipeline over the geometry; null with `problem` set when
// nothing walkable comes out.
std::unique_ptr<DetourMesh> bakeDetourMesh(const Geometry& geometry, const NavBakeSettings& settings,
                                           std::string& problem);

}  // namespace pd::nav
