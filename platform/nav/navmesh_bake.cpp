// The Recast pipeline: voxelise the declared triangles, carve obstacles, keep
// the agent's radius from every edge, then trace polygons for Detour.
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <vector>

#include "platform/nav/detour_mesh.h"
#include "platform/nav/nav_areas.h"

namespace pd::nav {

namespace {

// Makes a Recast free function part of the deleter's type, so Owned pointers carry no extra state
// and release their object on every early return.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Size of the node pool for path searches; Detour allocates it at init, and a search that runs out
// of nodes yields only a partial path.
constexpr int kMaxQueryNodes = 4096;
// Limits the product, not the sides: 8192 x 2048 cells is exactly 16,777,216 and still passes.
constexpr long kMaxCells = 4096L * 4096L;

// Recast area ids reserve 0 for "not walkable", so area i is stored as i + 1.
unsigned char recastArea(const Triangle& t, float maxSlope) {
  // Obstacles and steep faces are still rasterised with the null area, so they take up space and
  // limit head room although nothing can walk on them.
  if (t.area == kObstacle || !walkableSlope(t, maxSlope)) return RC_NULL_AREA;
  return static_cast<unsigned char>(t.area + 1);
}

// Expects `problem` to be empty on entry, because the result is read from it. The negated
// comparisons also refuse NaN.
bool settingsProblem(const NavBakeSettings& s, std::string& problem) {
  if (!(s.cellSize > 0) || !(s.cellHeight > 0)) problem = "cell size and cell height must be positive";
  else if (!(s.agentHeight > 0) || s.agentRadius < 0 || s.maxClimb < 0) problem = "agent height must be positive, radius and climb not negative";
  return !problem.empty();
}

}  // namespace

// The query points into the mesh, so it is freed first. Both free functions accept null, which
// lets a half-built DetourMesh be destroyed.
DetourMesh::~DetourMesh() {
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

std::unique_ptr<DetourMesh> bakeDetourMesh(const Geometry& geometry, const NavBakeSettings& s, std::string& problem) {
  if (settingsProblem(s, problem)) return nullptr;
  if (geometry.empty()) {
    problem = "no geometry was declared";
    return nullptr;
  }
  // False turns off Recast's logging and timers; failures reach the caller through `problem`.
  rcContext ctx(false);
  const float cs = s.cellSize, ch = s.cellHeight;
  // Rounding always goes against the agent: with ch 0.25 and cs 0.3, height 1.9 becomes 8 cells,
  // climb 0.4 becomes 1 and radius 0.5 becomes 2.
  const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
  const int walkableClimb = static_cast<int>(std::floor(s.maxClimb / ch));
  const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));

  Vec3 lo, hi;
  geometry.bounds(lo, hi);
  // Leaves room for the half-cell drop below. With ch 0.2 and a lowest floor at y = 0, the field
  // starts at -0.2, the floor is lowered to -0.1, and its top rounds up to 0 again.
  lo.y -= ch;
  hi.y += s.agentHeight + ch;  // head room above the highest surface
  int w = 0, h = 0;
  rcCalcGridSize(&lo.x, &hi.x, cs, &w, &h);
  if (static_cast<long>(w) * h > kMaxCells) {
    problem = "the geometry spans " + std::to_string(w) + " x " + std::to_string(h) + " cells; raise the cell size";
    return nullptr;
  }

  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, w, h, &lo.x, &hi.x, cs, ch)) {
    problem = "out of memory for the height field";
    return nullptr;
  }
  const auto& tris = geometry.triangles();
  std::vector<float> verts;
  std::vector<unsigned char> areas;
  verts.reserve(tris.size() * 9);
  // Spans round their tops up to the next cell; lowering everything by half
  // a cell makes that round to the nearest, so a floor at y = 0 bakes at 0.
  const float drop = 0.5f * ch;
  for (const Triangle& t : tris) {
    for (const Vec3& p : {t.a, t.b, t.c}) verts.insert(verts.end(), {p.x, p.y - drop, p.z});
    areas.push_back(recastArea(t, s.maxSlope));
  }
  // The last argument is a merge threshold: where spans merge with tops that close, the higher
  // area id wins, so walkable beats null.
  rcRasterizeTriangles(&ctx, verts.data(), areas.data(), static_cast<int>(tris.size()), *solid, walkableClimb);
  // Can turn a null span walkable again when it is within a climb of walkable ground below, so low
  // obstacle boxes also need the footprint carving further down.
  rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *open)) {
    problem = "could not build the open height field";
    return nullptr;
  }
  solid.reset();
  // Carve before eroding, so the radius margin also rings every obstacle.
  for (const Footprint& f : geometry.footprints()) {
    std::vector<float> outline;
    for (const Vec2& p : f.outline) outline.insert(outline.end(), {p.x, 0.0f, p.y});
    // The range reaches one climb below the box to catch the floor it stands on. With ch 0.2,
    // climb 0.4 and a box from 0 to 0.1, it runs from -0.5 to 0.2.
    rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(f.outline.size()), f.minY - drop - s.maxClimb,
                         f.maxY - drop + ch, RC_NULL_AREA, *open);
  }
  // Regions are grown from the distance field, which must be built after erosion. Region sizes are
  // converted to cell counts: an area of 2 at cs 0.25 gives 32 cells.
  if (!rcErodeWalkableArea(&ctx, walkableRadius, *open) || !rcBuildDistanceField(&ctx, *open) ||
      !rcBuildRegions(&ctx, *open, 0, static_cast<int>(s.minRegionArea / (cs * cs)),
                      static_cast<int>(s.mergeRegionArea / (cs * cs)))) {
    problem = "could not partition the walkable area";
    return nullptr;
  }
  Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  Owned<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!rcBuildContours(&ctx, *open, s.maxEdgeError, static_cast<int>(s.maxEdgeLength / cs), *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *poly) ||
      !rcBuildPolyMeshDetail(&ctx, *poly, *open, s.detailSampleDistance, s.detailSampleMaxError, *detail)) {
    problem = "could not trace polygons from the walkable area";
    return nullptr;
  }
  // Tested before Detour gets the mesh; an empty one would fail there too, but with the misleading
  // message about size.
  if (poly->npolys == 0) {
    problem = "no walkable surface is left for an agent of radius " + std::to_string(s.agentRadius) +
              " and height " + std::to_string(s.agentHeight);
    return nullptr;
  }
  std::vector<unsigned short> flags(poly->npolys);
  for (int i = 0; i < poly->npolys; ++i) {
    // Undoes the shift from recastArea, so 4 becomes area 3 again. This must precede
    // dtCreateNavMeshData, which copies areas and flags into the tile.
    poly->areas[i] = static_cast<unsigned char>(poly->areas[i] - 1);
    flags[i] = areaFlags(poly->areas[i]);
  }

  dtNavMeshCreateParams p{};
  p.verts = poly->verts;
  p.vertCount = poly->nverts;
  p.polys = poly->polys;
  p.polyAreas = poly->areas;
  p.polyFlags = flags.data();
  p.polyCount = poly->npolys;
  p.nvp = poly->nvp;
  p.detailMeshes = detail->meshes;
  p.detailVerts = detail->verts;
  p.detailVertsCount = detail->nverts;
  p.detailTris = detail->tris;
  p.detailTriCount = detail->ntris;
  // These three are in world units, unlike the cell counts given to Recast.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.maxClimb;
  rcVcopy(p.bmin, poly->bmin);
  rcVcopy(p.bmax, poly->bmax);
  p.cs = cs;
  p.ch = ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  // Detour indexes vertices with 16 bits and refuses 65535 or more.
  if (!dtCreateNavMeshData(&p, &data, &size)) {
    problem = "the traced mesh is too large for one tile (" + std::to_string(poly->nverts) + " vertices)";
    return nullptr;
  }
  auto out = std::make_unique<DetourMesh>();
  out->mesh = dtAllocNavMesh();
  out->query = dtAllocNavMeshQuery();
  // With DT_TILE_FREE_DATA the mesh owns the buffer once init succeeds; until then it has to be
  // freed here.
  if (!out->mesh || dtStatusFailed(out->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    problem = "Detour rejected the mesh data";
    return nullptr;
  }
  if (!out->query || dtStatusFailed(out->query->init(out->mesh, kMaxQueryNodes))) {
    problem = "could not set up mesh queries";
    return nullptr;
  }
  out->polygonCount = poly->npolys;
  return out;
}

}  // namespace pd::nav
