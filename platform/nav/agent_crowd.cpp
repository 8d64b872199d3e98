#include "platform/nav/agent_crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/diag/log.h"
#include "platform/nav/nav_text.h"

namespace pd::nav {

namespace {

constexpr int kMaxPath = 256;     // the crowd's corridors hold this many polygons
constexpr int kMaxCorners = 64;
constexpr float kArrival = 0.05f;  // how close counts as there
constexpr float kMovedTolerance = 1e-3f;
constexpr float kTargetExtents[3] = {2, 4, 2};
constexpr float kZero[3] = {0, 0, 0};

const float* raw(const Vec3& v) { return &v.x; }
Vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

float cruiseSpeed(const NavMeshAgent& a, const AgentState& st) {
  if (!st.hasPath || a.isStopped) return 0;
  float s = std::max(0.0f, a.speed);
  // The fastest speed from which full deceleration still stops in time.
  if (a.autoBraking)
    s = std::min(s, std::sqrt(2 * std::max(0.0f, a.acceleration) * std::max(0.0f, st.remaining - a.stoppingDistance)));
  return s;
}

dtCrowdAgentParams crowdParams(const NavMeshAgent& a, const AgentState& st) {
  dtCrowdAgentParams p{};
  p.radius = std::max(0.01f, a.radius);
  p.height = std::max(0.01f, a.height);
  p.maxAcceleration = std::max(0.0f, a.acceleration);
  p.maxSpeed = cruiseSpeed(a, st);
  p.collisionQueryRange = p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  p.separationWeight = 2;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return p;
}

// Whether the crowd will give the agent a desired speed of zero this update.
// Then every velocity the avoidance sampler tries is zero, so it can only
// pick zero: the agent's velocity goes straight to its (zero) desired one.
// An agent without a target keeps steering with its last desired speed.
bool standsStill(const dtCrowdAgent& ag, const dtCrowdAgentParams& p) {
  switch (ag.targetState) {
    case DT_CROWDAGENT_TARGET_NONE: return false;
    case DT_CROWDAGENT_TARGET_VELOCITY: return dtVlenSqr(ag.targetPos) == 0;
    default: return p.maxSpeed == 0;
  }
}

}  // namespace

AgentCrowd::AgentCrowd(DetourMesh& mesh, const NavBakeSettings& s) : mesh_(mesh) {
  crowd_ = dtAllocCrowd();
  if (crowd_ && !crowd_->init(std::max(1, s.crowdCapacity), std::max(0.1f, s.agentRadius), mesh.mesh)) {
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    return;
  }
  // Seven directions on two rings, refined twice. The crowd's default
  // refines five times; past the second refinement the chosen velocity
  // hardly moves, and each refinement costs as much as the first.
  dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 7;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

AgentCrowd::~AgentCrowd() { dtFreeCrowd(crowd_); }

AgentCrowd::Placed AgentCrowd::place(NavMeshAgent& a, const Vec3& at) {
  AgentState& st = a.state_;
  const float reach = std::max(1.0f, 2 * a.radius);
  const float ext[3] = {reach, std::max(1.0f, a.height), reach};
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(mesh_.query->findNearestPoly(raw(at), ext, crowd_->getFilter(0), &ref, nearest)) || !ref)
    return Placed::OffMesh;
  st.hasPath = false;
  st.remaining = 0;
  st.velocity = Vec3(0);
  const dtCrowdAgentParams p = crowdParams(a, st);
  st.slot = crowd_->addAgent(nearest, &p);
  if (st.slot < 0) return Placed::Full;
  crowd_->requestMoveVelocity(st.slot, kZero);
  a.transform().setPosition(vec(nearest));
  st.written = a.transform().position();
  return Placed::Yes;
}

void AgentCrowd::remove(NavMeshAgent& a) {
  if (a.state_.slot >= 0) crowd_->removeAgent(a.state_.slot);
  a.state_.slot = -1;
  a.state_.velocity = Vec3(0);
}

AgentCrowd::Planned AgentCrowd::plan(NavMeshAgent& a, const Vec3& target) {
  AgentState& st = a.state_;
  const dtQueryFilter* filter = crowd_->getFilter(0);
  dtPolyRef endRef = 0;
  float end[3];
  if (dtStatusFailed(mesh_.query->findNearestPoly(raw(target), kTargetExtents, filter, &endRef, end)) || !endRef)
    return Planned::NoTarget;
  dtCrowdAgent* ag = crowd_->getEditableAgent(st.slot);
  dtPolyRef path[kMaxPath];
  int n = 0;
  if (dtStatusFailed(mesh_.query->findPath(ag->corridor.getFirstPoly(), endRef, ag->npos, end, filter, path, &n,
                                           kMaxPath)) ||
      n == 0)
    return Planned::NoPath;
  // An unreachable point leads as near as the mesh allows, like a partial path.
  const bool partial = path[n - 1] != endRef;
  if (partial) mesh_.query->closestPointOnPoly(path[n - 1], end, end, nullptr);
  // Hand the whole path to the crowd so it walks from this frame on, instead
  // of the crowd's own request that may take several frames.
  ag->corridor.setCorridor(end, path, n);
  ag->boundary.reset();
  ag->partial = partial;
  ag->targetRef = path[n - 1];
  dtVcopy(ag->targetPos, end);
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0;
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  st.hasPath = true;
  st.destination = vec(end);
  measure(a);
  return Planned::Yes;
}

void AgentCrowd::clearPath(NavMeshAgent& a) {
  a.state_.hasPath = false;
  a.state_.remaining = 0;
  // A zero velocity request brakes the agent; an empty target would leave
  // the crowd steering with its last desired velocity.
  if (a.state_.slot >= 0) crowd_->requestMoveVelocity(a.state_.slot, kZero);
}

void AgentCrowd::step(const std::vector<NavMeshAgent*>& agents, float dt) {
  for (NavMeshAgent* a : agents) {
    if (a->state_.slot >= 0) followExternalMove(*a);
    if (a->state_.slot >= 0) applyParams(*a);
  }
  crowd_->update(dt, nullptr);
  for (NavMeshAgent* a : agents)
    if (a->state_.slot >= 0) writeBack(*a, dt);
}

void AgentCrowd::followExternalMove(NavMeshAgent& a) {
  AgentState& st = a.state_;
  const Vec3 now = a.transform().position();
  if (distance(now, st.written) <= kMovedTolerance) return;
  const bool hadPath = st.hasPath;
  const Vec3 destination = st.destination;
  remove(a);
  if (place(a, now) != Placed::Yes) {
    log::warning(kChannel, label(a) + " was moved to " + text(now) +
                               ", away from the navigation mesh; it stays there until warped or re-enabled");
    return;
  }
  if (hadPath) plan(a, destination);
}

void AgentCrowd::applyParams(NavMeshAgent& a) {
  dtCrowdAgentParams p = crowdParams(a, a.state_);
  if (standsStill(*crowd_->getAgent(a.state_.slot), p)) p.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
  crowd_->updateAgentParameters(a.state_.slot, &p);
}

void AgentCrowd::measure(NavMeshAgent& a) {
  AgentState& st = a.state_;
  const dtPathCorridor& c = crowd_->getAgent(st.slot)->corridor;
  float pts[kMaxCorners * 3];
  int n = 0;
  mesh_.query->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), pts, nullptr, nullptr, &n,
                                kMaxCorners);
  float length = 0;
  for (int i = 1; i < n; ++i) length += dtVdist(&pts[(i - 1) * 3], &pts[i * 3]);
  if (n == kMaxCorners) length += dtVdist(&pts[(n - 1) * 3], c.getTarget());
  st.remaining = length;
  st.steeringTarget = n > 1 ? vec(&pts[3]) : vec(c.getTarget());
}

void AgentCrowd::writeBack(NavMeshAgent& a, float dt) {
  AgentState& st = a.state_;
  const dtCrowdAgent* ag = crowd_->getAgent(st.slot);
  const Vec3 pos = vec(ag->npos);
  st.velocity = vec(ag->vel);
  if (st.hasPath) {
    measure(a);
    if (st.remaining <= std::max(0.0f, a.stoppingDistance) + kArrival) clearPath(a);
  }
  Transform& t = a.transform();
  t.setPosition(pos);
  st.written = t.position();
  if (!a.updateRotation) return;
  Vec3 facing = st.hasPath ? st.steeringTarget - pos : st.velocity;
  facing.y = 0;
  if (sqrMagnitude(facing) < 1e-6f) return;
  t.setRotation(rotateTowards(t.rotation(), lookRotation(facing), std::max(0.0f, a.angularSpeed) * dt));
}

}  // namespace pd::nav
