#pragma once
// Scene pieces every roaming animal has (the catcher's chickens, the
// finder's shapes): its agent and wander-and-flee values, and the trigger
// zone that lists the avatars close by.
#include <string>

#include "minigames_first/roaming/roaming_mover.h"
#include "platform/nav/nav_mesh_agent.h"

namespace pd {

class BoxCollider;
class Engine;

struct RoamerTuning {
  float speed = 3;          // m/s on the mesh
  float acceleration = 12;  // m/s²
  float radius = 0.3f;      // m, on the mesh
  float height = 0.5f;      // m
  float extraRotationSpeed = 6;
  float targetRadius = 4, runTargetRadius = 2.5f;  // m
  float closeDist = 9;                             // m²
  float timeMin = 1.5f, timeMax = 4;               // s
};

// The agent walks the body; the mover turns it.
template <class Link>
void tuneRoamer(RoamingMover<Link>& mover, NavMeshAgent& agent, const RoamerTuning& t) {
  agent.speed = t.speed;
  agent.acceleration = t.acceleration;
  agent.radius = t.radius;
  agent.height = t.height;
  agent.updateRotation = false;
  mover.agent = &agent;
  mover.extraRotationSpeed = t.extraRotationSpeed;
  mover.targetRadius = t.targetRadius;
  mover.runTargetRadius = t.runTargetRadius;
  mover.closeDist = t.closeDist;
  mover.timeMin = t.timeMin;
  mover.timeMax = t.timeMax;
}

// A trigger box `halfAcross` each way around the animal, its bottom `lift`
// above the animal's feet (a zone resting on the ground would be a contact
// pair every step for nothing), on collision layer `layer`.
BoxCollider* nearbyZone(Engine& e, Transform& animal, float halfAcross, float lift, float height, int layer = 0);

}  // namespace pd
