#pragma once
// The spinning hammer of a hammer-field avatar: a stick and a head on the
// body's root, with its power-up clips, its gun and the gun's bullet.
namespace pd {

class Engine;
class GameObject;
class PlayerSettings;
class CollisionControl;

struct HammerSounds;

// Builds the hammer onto `avatar`'s root part and points the avatar's
// `collisionControl` at the head's rules.
CollisionControl* buildHammer(Engine& e, PlayerSettings& avatar, const HammerSounds& sounds);

}  // namespace pd
