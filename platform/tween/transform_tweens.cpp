/*
 * Builds tweens on a transform in two ways. Plain moves, turns and scales pass a getter and setter
 * to the generic tween, which interpolates between two values. Punches, shakes and jumps instead
 * create a core, install their own apply function and start it, since their motion is not a
 * straight blend. The closures hold a bare Transform pointer, so they rely on the target reference
 * to stop them once the transform is gone.
 */
#include "platform/tween/transform_tweens.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/math/mathf.h"

namespace pd::tween {

namespace {

// One axis of a vector-valued property; the others are re-read on each write
// so overlapping per-axis tweens combine.
TweenHandle axisTween(Transform& t, const char* property, int axis, float value, float duration, bool world) {
  Transform* tp = &t;
  auto get = [tp, axis, world] { return (world ? tp->position() : tp->localPosition())[axis]; };
  // moveY at height 2 writes (current x, 2, current z), so other code may move the object sideways
  // in the meantime.
  auto set = [tp, axis, world](const float& v) {
    Vec3 p = world ? tp->position() : tp->localPosition();
    p[axis] = v;
    world ? tp->setPosition(p) : tp->setLocalPosition(p);
  };
  return to<float>(Ref<Object>(&t), property, get, set, value, duration);
}

// The values index the names array in offsetTween, so both must keep the same order.
enum class Channel { Position, Rotation, Scale };

// Runs a punch or shake path as an offset from the local value it starts on.
TweenHandle offsetTween(Transform& t, Channel ch, OffsetPath path, float duration) {
  static const char* const names[] = {"localPosition", "localRotation", "localScale"};
  auto core = makeCore(Ref<Object>(&t), names[static_cast<int>(ch)], duration);
  // The default OutQuad would be 75 percent through the path at half time, crowding the early
  // swings. A later setEase on the handle still replaces this.
  core->ease = Ease::Linear;  // the path carries its own shape
  Transform* tp = &t;
  // Captured at creation, before any delay. Each write is base plus offset, so offsets never add
  // up from frame to frame, and changes other code makes to this channel meanwhile are
  // overwritten.
  Vec3 basePos = t.localPosition(), baseScale = t.localScale();
  Quat baseRot = t.localRotation();
  core->apply = [=, path = std::move(path)](float p) {
    Vec3 o = path.at(p);
    switch (ch) {
      case Channel::Position:
        tp->setLocalPosition(basePos + o);
        break;
      case Channel::Rotation:
        // Multiplying on the right turns about the object's own axes, not its parent's.
        tp->setLocalRotation(baseRot * euler(o));
        break;
      case Channel::Scale:
        // The offset is added, not multiplied: a punch of 0.2 peaks at 1.2 from scale 1 and at 2.2
        // from scale 2.
        tp->setLocalScale(baseScale + o);
        break;
    }
  };
  return start(core);
}

// Shakes share their engine's tween module stream, so each one advances it and changes the
// directions drawn by the next.
Random& shakeStream(Transform& t) { return t.engine().module<TweenModule>().shakeRandom(); }

}  // namespace

TweenHandle move(Transform& t, const Vec3& end, float duration) {
  Transform* tp = &t;
  return to<Vec3>(Ref<Object>(&t), "position", [tp] { return tp->position(); },
                  [tp](const Vec3& v) { tp->setPosition(v); }, end, duration);
}
TweenHandle moveY(Transform& t, float y, float duration) { return axisTween(t, "position.y", 1, y, duration, true); }

TweenHandle localMove(Transform& t, const Vec3& end, float duration) {
  Transform* tp = &t;
  return to<Vec3>(Ref<Object>(&t), "localPosition", [tp] { return tp->localPosition(); },
                  [tp](const Vec3& v) { tp->setLocalPosition(v); }, end, duration);
}
TweenHandle localMoveX(Transform& t, float x, float duration) {
  return axisTween(t, "localPosition.x", 0, x, duration, false);
}
TweenHandle localMoveY(Transform& t, float y, float duration) {
  return axisTween(t, "localPosition.y", 1, y, duration, false);
}
TweenHandle localMoveZ(Transform& t, float z, float duration) {
  return axisTween(t, "localPosition.z", 2, z, duration, false);
}

// q and -q are the same rotation, but blending towards the one with a negative dot goes the long
// way. From 0 to 270 degrees about y the dot is about -0.71, so the end is negated and the turn is
// 90 degrees backwards.
TweenHandle rotateQuat(Transform& t, const Quat& end, float duration) {
  Transform* tp = &t;
  Quat from = t.rotation();
  // Shortest way round.
  Quat target = dot(from, end) < 0 ? -end : end;
  // The getter returns the captured start, not a fresh read, because the sign of the target was
  // chosen against exactly that quaternion.
  return to<Quat>(Ref<Object>(&t), "rotation", [from] { return from; },
                  [tp](const Quat& q) { tp->setRotation(q); }, target, duration);
}
// Whole turns are lost in the conversion: from zero, 370 degrees about one axis moves only 10.
TweenHandle rotate(Transform& t, const Vec3& eulerTo, float duration) { return rotateQuat(t, euler(eulerTo), duration); }

TweenHandle localRotate(Transform& t, const Vec3& eulerTo, float duration) {
  Transform* tp = &t;
  Quat from = t.localRotation();
  Quat end = euler(eulerTo);
  if (dot(from, end) < 0) end = -end;
  return to<Quat>(Ref<Object>(&t), "localRotation", [from] { return from; },
                  [tp](const Quat& q) { tp->setLocalRotation(q); }, end, duration);
}

// The direction is worked out once, here, so the turn does not follow a point or a transform that
// moves later.
TweenHandle lookAt(Transform& t, const Vec3& point, float duration, const Vec3& up) {
  return rotateQuat(t, lookRotationOr(point - t.position(), t.rotation(), up), duration);
}

TweenHandle scale(Transform& t, const Vec3& end, float duration) {
  Transform* tp = &t;
  return to<Vec3>(Ref<Object>(&t), "localScale", [tp] { return tp->localScale(); },
                  [tp](const Vec3& v) { tp->setLocalScale(v); }, end, duration);
}
TweenHandle scale(Transform& t, float uniform, float duration) { return scale(t, Vec3(uniform), duration); }

TweenHandle punchPosition(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
  return offsetTween(t, Channel::Position, punchPath(punch, duration, vibrato, elasticity), duration);
}
// A 20 degree punch over 0.5 s at the default vibrato and elasticity visits 20, -15, 10, -5 and 0,
// one every 0.1 s under the linear ease.
TweenHandle punchRotation(Transform& t, const Vec3& punchEuler, float duration, int vibrato, float elasticity) {
  return offsetTween(t, Channel::Rotation, punchPath(punchEuler, duration, vibrato, elasticity), duration);
}
TweenHandle punchScale(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
  return offsetTween(t, Channel::Scale, punchPath(punch, duration, vibrato, elasticity), duration);
}

// All directions are drawn now and stored in the path, so looping the returned handle repeats the
// same shake.
TweenHandle shakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                          bool fadeOut, ShakeRandomness mode) {
  OffsetPath path = shakePath(shakeStream(t), strength, duration, vibrato, randomness, fadeOut, mode);
  return offsetTween(t, Channel::Position, std::move(path), duration);
}
// Strength scales each axis of the direction separately, so (0, 0, 5) rocks about z alone.
TweenHandle shakeRotation(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                          bool fadeOut, ShakeRandomness mode) {
  OffsetPath path = shakePath(shakeStream(t), strength, duration, vibrato, randomness, fadeOut, mode);
  return offsetTween(t, Channel::Rotation, std::move(path), duration);
}
TweenHandle shakeScale(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                       bool fadeOut, ShakeRandomness mode) {
  OffsetPath path = shakePath(shakeStream(t), strength, duration, vibrato, randomness, fadeOut, mode);
  return offsetTween(t, Channel::Scale, std::move(path), duration);
}

TweenHandle jump(Transform& t, const Vec3& end, float power, int numJumps, float duration) {
  auto core = makeCore(Ref<Object>(&t), "position", duration);
  Transform* tp = &t;
  Vec3 from = t.position();
  float hops = static_cast<float>(std::max(numJumps, 1));
  core->apply = [tp, from, end, power, hops](float p) {
    // The absolute value makes every hop rise. With 3 hops the landings fall at p = 1/3 and 2/3,
    // but p is already eased: under the default OutQuad that is about 18 and 42 percent of the
    // duration, so later hops last longer. Linear evens them out.
    float arc = p >= 1 ? 0 : std::fabs(std::sin(p * hops * mathf::PI)) * power;
    tp->setPosition(lerpValue(from, end, p) + Vec3(0, arc, 0));
  };
  return start(core);
}

}  // namespace pd::tween
