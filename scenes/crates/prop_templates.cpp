/*
 * Assembles the breakable props of the crate fields and the sets that hold them. Crate, barrel and
 * TNT builders share one helper for the tag, box collider and rigid body, then add the control
 * component of their kind. A caller makes a set first, passes its transform as the parent of the
 * props, and at the end lists the finished sets with the set starter.
 */
#include "scenes/crates/prop_templates.h"

#include "core/crates/bonus_box_control.h"
#include "core/crates/chicken_box_control.h"
#include "core/crates/prop_sets.h"
#include "core/crates/tnt_control.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {

GameObject* prop(Engine& e, Transform& parent, const char* name, const char* tag, const Vec3& localPos,
                 float mass) {
  GameObject* g = e.createObject(name, &parent);
  g->tag = tag;
  g->transform().setLocalPosition(localPos);
  g->addComponent<BoxCollider>();
  g->addComponent<Rigidbody>()->setMass(mass);
  return g;
}

// The fuse: the crate swells twice before it goes.
AnimationClip fuseClip() {
  // Scale runs 1, 1.15, 1, 1.2 over 0.3 s, so the second swell is the larger and the last key is
  // the peak.
  AnimationClip clip{"tntFuse", 0.3f, WrapMode::Once};
  clip.curves().localScale = {{0, Vec3(1)}, {0.1f, Vec3(1.15f)}, {0.2f, Vec3(1)}, {0.3f, Vec3(1.2f)}};
  return clip;
}

}  // namespace

GameObject* buildCrate(Engine& e, Transform& set, Transform& field, const Vec3& localPos,
                       const std::vector<GameObject*>& bonus, bool bomba) {
  GameObject* g = prop(e, set, "crate", "Box", localPos, 2);
  auto* c = g->addComponent<BonusBoxControl>();
  c->whatChicken = 1;
  c->bomba = bomba;
  c->mainParent = &field;
  for (GameObject* b : bonus) c->Bonus.push_back(b);
  return g;
}

GameObject* buildBarrel(Engine& e, Transform& set, Transform& field, const Vec3& localPos) {
  GameObject* g = prop(e, set, "barrel", "Barrel", localPos, 1.5f);
  auto* c = g->addComponent<ChickenBoxControl>();
  c->whatChicken = 1;
  // The field root, not the set the barrel is parented to.
  c->mainParent = &field;
  return g;
}

GameObject* buildTnt(Engine& e, Transform& parent, const Vec3& localPos) {
  GameObject* g = prop(e, parent, "tnt", "tntBox", localPos, 1.5f);
  auto* anim = g->addComponent<Animation>();
  // Left to play by itself, the fuse could run when the crate appears instead of when it is lit.
  anim->playAutomatically = false;
  anim->addClip(fuseClip());
  auto* t = g->addComponent<TntControl>();
  t->TntAnim = anim;
  return g;
}

GameObject* buildPropSet(Engine& e, Transform& field, const char* name) {
  GameObject* g = e.createObject(name, &field);
  // Switched off while still empty, so props added later stay inactive in the hierarchy until the
  // set is shown.
  g->setActive(false);
  return g;
}

BonusBoxAndBarrelControl* buildPropSets(Engine& e, Transform& field, const std::vector<GameObject*>& boxSets,
                                        const std::vector<GameObject*>& barrelSets) {
  auto* c = e.createObject("BonusBoxAndBarrelControl", &field)->addComponent<BonusBoxAndBarrelControl>();
  for (GameObject* s : boxSets) c->boxSets.push_back(s);
  for (GameObject* s : barrelSets) c->barrelSets.push_back(s);
  return c;
}

}  // namespace pd
