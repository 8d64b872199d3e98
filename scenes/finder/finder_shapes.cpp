// A finder shape: a small kinematic body that its agent walks over the mesh,
// drawn as its kind in its side's colour, with a trail while it is carried
// or flies, a slow bob while idle, and its nearby-players zone.
#include "minigames_first/finder/shape_move.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/finder/finder_parts.h"
#include "scenes/finder/finder_tuning.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/roaming/roamer_parts.h"

namespace pd {

namespace {

using namespace finder_tuning;

constexpr const char* kKindNames[] = {"Cube", "Triangle", "Star", "Cylinder"};

// The primitive each kind is drawn as, and its size.
void kindView(GameObject& model, int kind, Color colour) {
  const float s = shapeSize;
  switch (kind) {
    case 1: addView(model, PrimitiveKind::Box, Vec3(s), colour); break;
    case 2:
      // A wedge: a box stood on its edge.
      model.transform().setLocalRotation(euler(0, 0, 45));
      addView(model, PrimitiveKind::Box, Vec3(s * 0.75f, s * 0.75f, s * 0.5f), colour);
      break;
    case 3: addView(model, PrimitiveKind::Sphere, Vec3(s), colour); break;
    default: addView(model, PrimitiveKind::Cylinder, Vec3(s * 0.8f, s, s * 0.8f), colour); break;
  }
}

Animation* shapeClips(GameObject& model) {
  auto* anim = model.addComponent<Animation>();
  anim->playAutomatically = true;
  const Vec3 rest = model.transform().localPosition();
  AnimationClip idle{"shapeIdleAnim", 1.2f, WrapMode::Loop};
  idle.curves().localPosition = {{0, rest}, {0.6f, rest + Vec3(0, 0.06f, 0)}, {1.2f, rest}};
  anim->addClip(std::move(idle));
  AnimationClip held{"shapeHoldAnim", 0.5f, WrapMode::Loop};
  held.curves().localScale = {{0, Vec3(1)}, {0.25f, Vec3(1.12f)}, {0.5f, Vec3(1)}};
  anim->addClip(std::move(held));
  anim->defaultClip = "shapeHoldAnim";
  anim->play("shapeIdleAnim");
  return anim;
}

// Shapes and their zones meet avatars, slots, bombs, pickups and walls,
// never each other: sixteen overlapping zones would be pairs for nothing.
struct ShapeLayers {
  int body, zone;
};

ShapeLayers shapeLayers(Engine& e) {
  Layers& layers = e.module<PhysicsWorld>().layers();
  const ShapeLayers l{layers.add("Shape"), layers.add("ShapeZone")};
  for (int other = 0; other < Layers::Count; ++other) {
    layers.setCollides(l.zone, other, other == Layers::Default);
    if (other == l.body || other == l.zone) layers.setCollides(l.body, other, false);
  }
  return l;
}

}  // namespace

shapeMove* buildShape(Engine& e, Transform& parent, int side, int kind, const Vec3& at) {
  const std::string name = std::string(kKindNames[(kind - 1) % 4]) + (side == 1 ? "Blue" : "Red");
  const ShapeLayers layers = shapeLayers(e);
  GameObject* g = e.createObject(name, &parent);
  g->tag = "Chicken";
  g->layer = layers.body;
  g->transform().setLocalPosition(at);
  const float half = shapeSize / 2;
  auto* col = g->addComponent<BoxCollider>();
  col->setSize(Vec3(shapeSize));
  col->setCenter(Vec3(0, half + 0.02f, 0));
  auto* rb = g->addComponent<Rigidbody>();
  rb->setKinematic(true);
  rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  rb->setDrag(1.5f);
  auto* agent = g->addComponent<NavMeshAgent>();
  auto* mover = g->addComponent<shapeMove>();
  mover->whatBase = side;
  mover->whatShape = kind;
  mover->inField = true;
  mover->rb = rb;
  mover->col = col;
  tuneRoamer(*mover, *agent, shapeRoaming);

  // Bombs and pickups feel a carried shape through this box; it rides as a
  // trigger, so the carrier's own body never bumps into it.
  GameObject* box = e.createObject("BoxCol", &g->transform());
  box->tag = "Chicken";
  box->layer = layers.body;
  auto* boxCol = box->addComponent<BoxCollider>();
  boxCol->setSize(Vec3(shapeSize * 1.2f));
  boxCol->setCenter(Vec3(0, half, 0));
  boxCol->setTrigger(true);
  boxCol->setEnabled(false);
  mover->boxCol = boxCol;

  GameObject* model = e.createObject("Model", &g->transform());
  model->transform().setLocalPosition(Vec3(0, half + 0.02f, 0));
  kindView(*model, kind, sideColour(side));
  mover->shapeAnim = shapeClips(*model);

  GameObject* trail = e.createObject("Trail", &g->transform());
  trail->transform().setLocalPosition(Vec3(0, half, 0));
  auto* tr = trail->addComponent<TrailRenderer>();
  tr->time = 0.4f;
  tr->startWidth = shapeSize * 0.6f;
  Color c = sideColour(side);
  tr->startColor = c;
  c.a = 0;
  tr->endColor = c;
  trail->setActive(false);
  mover->trailGame = trail;

  GameObject& zone = nearbyZone(e, g->transform(), zoneRadius, zoneLift, zoneHeight, layers.zone)->gameObject();
  auto* detect = zone.addComponent<shapeRunDetect>();
  detect->shapeMove = mover;
  mover->runDetect = detect;
  return mover;
}

}  // namespace pd
