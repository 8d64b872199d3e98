/*
 * Builds a playable avatar for the carry tests and wires its hub to the body's arm joints.
 * spawnCarrier gives the hub's arm poses different angles, and tests then read a joint's target
 * rotation and compare it through same().
 */
#pragma once
// Party avatars whose hub drives the body's arm joints, on a flat field.
#include <gtest/gtest.h>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "platform/core/engine.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/test/headless_runner.h"
#include "scenes/avatar/party_avatar.h"

namespace pd::test {

// Plain pointers into the engine's objects, valid while that engine lives. The accessors go
// through hub, so they need a Carrier filled by spawnCarrier.
struct Carrier {
  GameObject* object = nullptr;
  PlayerSettings* hub = nullptr;
  APRController* body = nullptr;
  Transform& root() const { return *hub->rootTransform; }
  Rigidbody& rootRb() const { return *hub->rootRigid; }
  Quat rightArm() const { return hub->rightArmJoint->targetRotation(); }
  Quat leftArm() const { return hub->leftArmJoint->targetRotation(); }
};

// Distinct arm poses, so a test can tell which one was set.
inline Quat pose(float degrees) { return angleAxis(degrees, vec3::right); }

inline Carrier spawnCarrier(Engine& e, int game, Vec3 at = Vec3(0), bool bot = false) {
  AvatarOptions o;
  o.game = game;
  o.position = at;
  o.bot = bot;
  Carrier c;
  c.object = buildPartyAvatar(e, o);
  c.hub = c.object->getComponent<PlayerSettings>();
  c.body = c.object->getComponent<APRController>();
  PlayerSettings& h = *c.hub;
  // The hub moves the arms through these pointers, so they must be the body's own joints for
  // rightArm() and leftArm() to reflect what it set.
  h.rightArmJoint = c.body->UpperRightArmJoint;
  h.leftArmJoint = c.body->UpperLeftArmJoint;
  h.rightArmJoint2 = c.body->LowerRightArmJoint;
  h.leftArmJoint2 = c.body->LowerLeftArmJoint;
  h.baseQuatRight = pose(1);
  h.baseQuatLeft = pose(2);
  h.baseQuatRight2 = pose(3);
  h.baseQuatLeft2 = pose(4);
  h.targetQuatRight = pose(10);
  h.targetQuatLeft = pose(11);
  h.targetQuatRight2 = pose(20);
  h.targetQuatLeft2 = pose(21);
  h.targetQuatRight3 = pose(30);
  h.targetQuatForSend = pose(40);
  h.burgerQuatRight = pose(50);
  h.burgerQuatLeft = pose(51);
  h.burgerQuatRight2 = pose(52);
  h.burgerQuatLeft2 = pose(53);
  return c;
}

// The tolerance is far below the one degree that separates the closest poses.
inline bool same(const Quat& a, const Quat& b) { return angle(a, b) < 1e-3f; }

}  // namespace pd::test
