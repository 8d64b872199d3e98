#pragma once
// Small scene pieces of the hammer field: views, particle systems, sounds.
#include <string>

#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class Transform;
class ParticleSystem;
class AudioSource;
// Declared with the renderers; the render and collider headers cannot meet
// in one file.
enum class PrimitiveKind;

// A drawn shape of the given size on `obj`.
void addView(GameObject& obj, PrimitiveKind kind, const Vec3& size);
extern const PrimitiveKind viewBox, viewCapsule, viewSphere;
// A one-shot (or looping) particle system under `parent`, idle.
ParticleSystem* particles(Engine& e, Transform& parent, const std::string& name, bool loop);
AudioSource* soundSource(Engine& e, Transform& parent, const std::string& name, float length = 0.5f);

}  // namespace pd
