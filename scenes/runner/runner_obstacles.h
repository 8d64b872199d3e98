#pragma once
// The runner's four obstacle sets, one shown per round: three spinning
// sweepers that drift over the floor; a long bar that comes in from the
// side and sweeps it end to end; two bars that cross it front to back; one
// long spinning sweeper that roams the middle. Every part bumps the runners
// it hits and carries the computer's two sensing zones, the outer "Box" and
// the inner "tntBox" with its right axis along the part.
namespace pd {

class Engine;
class Transform;
class runnerControl;
struct RunnerFieldLayout;

// Builds the sets hidden under `parent` and wires the floor's sets and movers.
void buildRunnerObstacles(Engine& e, Transform& parent, runnerControl& floor, const RunnerFieldLayout& layout);

}  // namespace pd
