/*
 * Chooses a prop's reaction by its tag: it pushes the body first, then tells the controller found
 * on the prop or its parents to break or light it.
 */
#include "core/crates/prop_hit.h"

#include "core/crates/bonus_box_control.h"
#include "core/crates/chicken_box_control.h"
#include "core/crates/tnt_control.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {
void push(GameObject& prop, const Vec3& dir, float strength) {
  if (auto* body = prop.getComponent<Rigidbody>())
    body->addForce(dir * strength, ForceMode::VelocityChange);
}

Vec3 liftAway(const GameObject& prop, const std::optional<Vec3>& contact) {
  if (!contact) return vec3::up;
  // With the prop 1 unit along x from the contact, (1, 1.5, 0) normalizes to about (0.55, 0.83,
  // 0).
  return normalized(prop.transform().position() - *contact + 1.5f * vec3::up);
}

template <class T>
T* controller(GameObject& prop) {
  T* c = prop.getComponentInParent<T>();
  if (!c) log::debug("crates", "'" + prop.name + "' is tagged '" + prop.tag + "' but has no controller");
  return c;
}
}  // namespace

PropHit hitProp(GameObject& prop, std::optional<Vec3> contact, float boxForce) {
  if (prop.compareTag("Box")) {
    push(prop, liftAway(prop, contact), boxForce);
    if (auto* crate = controller<BonusBoxControl>(prop); crate && crate->bomba) crate->chickenCheck();
    // Returned even when the crate did not break or had no controller, so it reports the tag
    // touched, not the result.
    return PropHit::Box;
  }
  if (prop.compareTag("Barrel")) {
    push(prop, liftAway(prop, contact), boxForce);
    if (auto* barrel = controller<ChickenBoxControl>(prop)) barrel->chickenCheck();
    return PropHit::Barrel;
  }
  if (prop.compareTag("tntBox")) {
    if (contact) {
      Vec3 away = prop.transform().position() - *contact;
      // Dropped before normalizing, so the full push stays horizontal: a boxForce of 10 gives 3.
      away.y = 0;
      push(prop, normalized(away), 0.3f * boxForce);
    }
    if (auto* tnt = controller<TntControl>(prop)) tnt->tntCollision();
    return PropHit::Tnt;
  }
  return PropHit::None;
}

}  // namespace pd
