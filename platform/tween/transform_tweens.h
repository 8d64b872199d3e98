#pragma once
// Transform shorthands. The target is the transform itself, so
// killTweens(&t) stops them and destroying the object drops them.
// Rotations take Euler degrees and turn the short way; punches and shakes
// work on local values and end on the value they started from.
#include "platform/core/transform.h"
#include "platform/tween/shake_path.h"
#include "platform/tween/tween_to.h"

namespace pd::tween {

TweenHandle move(Transform& t, const Vec3& to, float duration);        // world position
TweenHandle moveY(Transform& t, float y, float duration);              // world y only
TweenHandle localMove(Transform& t, const Vec3& to, float duration);
TweenHandle localMoveX(Transform& t, float x, float duration);
TweenHandle localMoveY(Transform& t, float y, float duration);
TweenHandle localMoveZ(Transform& t, float z, float duration);
TweenHandle rotate(Transform& t, const Vec3& eulerTo, float duration);  // world rotation
TweenHandle localRotate(Transform& t, const Vec3& eulerTo, float duration);
TweenHandle rotateQuat(Transform& t, const Quat& to, float duration);
// Turns (world rotation) to face `point` as seen from the current position.
TweenHandle lookAt(Transform& t, const Vec3& point, float duration, const Vec3& up = vec3::up);
TweenHandle scale(Transform& t, const Vec3& to, float duration);       // local scale
TweenHandle scale(Transform& t, float uniform, float duration);

TweenHandle punchPosition(Transform& t, const Vec3& punch, float duration, int vibrato = 10,
                          float elasticity = 1);
TweenHandle punchRotation(Transform& t, const Vec3& punchEuler, float duration, int vibrato = 10,
                          float elasticity = 1);
TweenHandle punchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);

// Strength in metres (position) or degrees (rotation), per axis or uniform.
TweenHandle shakePosition(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true,
                          ShakeRandomness mode = ShakeRandomness::Full);
TweenHandle shakeRotation(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true,
                          ShakeRandomness mode = ShakeRandomness::Full);
TweenHandle shakeScale(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
inline TweenHandle shakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                                 float randomness = 90, bool fadeOut = true,
                                 ShakeRandomness mode = ShakeRandomness::Full) {
  return shakePosition(t, duration, Vec3(strength), vibrato, randomness, fadeOut, mode);
}
inline TweenHandle shakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                                 float randomness = 90, bool fadeOut = true,
                                 ShakeRandomness mode = ShakeRandomness::Full) {
  return shakeRotation(t, duration, Vec3(strength), vibrato, randomness, fadeOut, mode);
}

// Hops `numJumps` times (at least 1) of height `power` on the way to `end`
// (world position).
TweenHandle jump(Transform& t, const Vec3& end, float power, int numJumps, float duration);

}  // namespace pd::tween
