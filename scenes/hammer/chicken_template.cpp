/*
 * Turns a bare chicken object into a complete template: a box body, two clips, the chicken's
 * control, and a child view with a control of its own. buildHammerField calls it before the crates
 * are built, because they are handed this same object to release.
 */
#include "core/hammer/chicken_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "scenes/hammer/hammer_field.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

void fillChickenTemplate(Engine& e, GameObject& chicken) {
  // The control doubles as the mark of a filled template, so a second call cannot add another
  // collider, body or view.
  if (chicken.getComponent<chickenControl>()) return;
  e.beginBuild();
  chicken.tag = "Chicken";
  chicken.addComponent<BoxCollider>()->setSize(Vec3(0.4f, 0.4f, 0.5f));
  auto* rb = chicken.addComponent<Rigidbody>();
  rb->setMass(0.5f);
  // Only the turn about y stays free, which keeps the chicken upright when something knocks it.
  rb->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  auto* anim = chicken.addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip hop{"ChickenHop", 0.3f};
  hop.curves().localScale = {{0, Vec3(1)}, {0.15f, Vec3(1, 0.8f, 1)}, {0.3f, Vec3(1)}};
  anim->addClip(hop);
  anim->addClip(AnimationClip{"ChickenFly", 0.35f, WrapMode::Loop});
  auto* c = chicken.addComponent<chickenControl>();
  c->rb = rb;
  c->chickenAnim = anim;
  GameObject* view = e.createObject("View", &chicken.transform());
  addView(*view, PrimitiveKind::Box, Vec3(0.4f, 0.4f, 0.5f));
  auto* vision = view->addComponent<visionControl>();
  // The two controls point at each other, so both must exist before this pair of links is set.
  vision->mainChicken = &chicken;
  c->visioncontrol = vision;
  e.endBuild();
}

}  // namespace pd
