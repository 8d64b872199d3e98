#pragma once
// Small scene pieces of the hammer field: views, particle systems, sounds.
#include <string>

#include "platform/math/vec.h"
#include "platform/render/renderer.h"

namespace pd {

class Engine;
class GameObject;
class Transform;
class ParticleSystem;
class AudioSource;

// A drawn shape of the given size on `obj`.
void addView(GameObject& obj, PrimitiveKind kind, const Vec3& size);
// A one-shot (or looping) particle system under `parent`, idle.
ParticleSystem* particles(Engine& e, Transform& parent, const std::string& name, bool loop);
AudioSource* soundSource(Engine& e, Transform& parent, const std::string& name, float length = 0.5f);

}  // namespace pd
