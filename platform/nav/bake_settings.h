#pragma once
// Scene values for baking a navigation mesh. Lengths are in metres, the
// slope in degrees; cell sizes set the voxel grid the surface is traced on.
namespace pd {

struct NavBakeSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float maxClimb = 0.4f;
  float maxSlope = 45.0f;
  float cellSize = 0.5f / 3.0f;  // a third of the default radius
  float cellHeight = 0.1f;
  float minRegionArea = 0.5f;     // m²; smaller islands are dropped
  float mergeRegionArea = 10.0f;  // m²; smaller regions merge into neighbours
  float maxEdgeLength = 12.0f;
  float maxEdgeError = 1.3f;      // in cells
  float detailSampleDistance = 1.0f;
  float detailSampleMaxError = 0.1f;
  int crowdCapacity = 128;        // agents that can walk the mesh at once
};

}  // namespace pd
