/*
 * Builds the ring as one tree under a "Ring" object at the origin. Collision and look are made
 * apart: block() adds only a collider, addView() only gives an object its shape and colour, so the
 * corner zones stay unseen. The loop over s = -1 and 1 mirrors each end from the same formulas,
 * and the layout's sizes drive colliders and views alike.
 */
#include "scenes/boxing/boxing_ring.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr float kRopeThickness = 0.3f;
constexpr int kRopes = 3;
constexpr Color kFloorColour{0.85f, 0.85f, 0.8f};
constexpr Color kRopeColour{0.95f, 0.95f, 0.95f};
constexpr Color kPostColour{0.3f, 0.3f, 0.35f};

GameObject* block(Engine& e, Transform& parent, const std::string& name, const Vec3& at, const Vec3& size, bool trigger) {
  GameObject* g = e.createObject(name, &parent);
  g->transform().setLocalPosition(at);
  auto* c = g->addComponent<BoxCollider>();
  c->setSize(size);
  c->setTrigger(trigger);
  return g;
}

}  // namespace

GameObject* buildBoxingRing(Engine& e, const BoxingRingLayout& l) {
  GameObject* ring = e.createObject("Ring");
  Transform& root = ring->transform();
  const float w = l.halfWidth, d = l.halfDepth, h = l.ropeHeight, t = kRopeThickness;
  // Wider by one rope thickness at each end, so the floor also runs under the rope blocks: 10.6 m
  // with the default layout.
  GameObject* floor = buildGroundFloor(e, Vec3(0), Vec3(2 * w + 2 * t, 1, 2 * d), &root);
  addView(*floor, PrimitiveKind::Box, Vec3(2 * w + 2 * t, 1, 2 * d), kFloorColour);
  for (int s : {-1, 1}) {
    const std::string side = s < 0 ? "Left" : "Right";
    // The ropes stop the boxers as one tall block per end; the boxers keep
    // to their plane, so nothing runs along the sides.
    const float wall = std::max(l.wallHeight, h);
    // Offset by t / 2 so the inner face lies exactly at halfWidth: centre 5.15, solid from 5 to
    // 5.3.
    GameObject* ropes =
        block(e, root, "Ropes" + side, Vec3(s * (w + t / 2), wall / 2, 0), Vec3(t, wall, 2 * d), false);
    for (int r = 1; r <= kRopes; ++r) {
      GameObject* rope = e.createObject("Rope" + std::to_string(r), &ropes->transform());
      // Heights are local to the block, whose centre is at wall / 2, hence the subtraction. With h
      // = 2.5 the ropes hang at 0.625, 1.25 and 1.875 in ring space.
      rope->transform().setLocalPosition(Vec3(0, h * static_cast<float>(r) / (kRopes + 1) - wall / 2, 0));
      addView(*rope, PrimitiveKind::Box, Vec3(0.06f, 0.06f, 2 * d), kRopeColour);
    }
    for (int z : {-1, 1}) {
      GameObject* post = e.createObject("Post" + side + (z < 0 ? "Front" : "Back"), &root);
      post->transform().setLocalPosition(Vec3(s * (w + t / 2), h / 2, z * d));
      addView(*post, PrimitiveKind::Box, Vec3(0.2f, h + 0.2f, 0.2f), kPostColour);
    }
    // A trigger, so boxers can enter it; by default it covers x from 4.2 to 5, ending at the
    // ropes' inner face.
    GameObject* corner = block(e, root, "Corner" + side, Vec3(s * (w - l.cornerDepth / 2), h / 2, 0),
                               Vec3(l.cornerDepth, h, 2 * d), true);
    corner->tag = "Corner";
  }
  GameObject* sun = e.createObject("Light", &root);
  sun->transform().setRotation(euler(50, 30, 0));
  auto* light = sun->addComponent<Light>();
  light->type = LightType::Directional;
  return ring;
}

}  // namespace pd
