#pragma once
// What the avatar asks of the car, tank, crossbow and finder opponent. Those
// classes grow with their games; until a member exists the call is made by
// name (a no-op without a receiver), and a missing field is left alone, so
// the avatar builds and plays before the games are in.
#include "platform/core/component.h"
#include "platform/physics/rigidbody.h"

namespace pd::hooks {

// Calls `method` on the target of `ref` directly once its class declares
// it, else by name.
#define PD_HOOK_CALL(ref, method)                                        \
  [](auto* pd_hook_target) {                                             \
    if (!pd_hook_target) return;                                         \
    if constexpr (requires { pd_hook_target->method(); })                \
      pd_hook_target->method();                                          \
    else                                                                 \
      static_cast<::pd::Component*>(pd_hook_target)->callMethod(#method); \
  }((ref).get())

template <class Car>
void setCarControls(Car& car, bool on) {
  if constexpr (requires { car.useControls; }) car.useControls = on;
}

template <class Car>
void setCarStarted(Car& car, bool on) {
  if constexpr (requires { car.isStarted; }) car.isStarted = on;
}

template <class Car>
void setCarPlayer(Car& car, int whatPlayer) {
  if constexpr (requires { car.whatPlayer; }) car.whatPlayer = whatPlayer;
}

// The car's own body, or the body on its object.
template <class Car>
Rigidbody* carBody(Car& car) {
  if constexpr (requires { car.carRb.get(); }) {
    if (Rigidbody* rb = car.carRb.get()) return rb;
  }
  return car.gameObject().template getComponent<Rigidbody>();
}

}  // namespace pd::hooks
