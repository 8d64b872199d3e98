#pragma once
// The sniper camera's view: from behind and above the shooters, over their
// heads onto both bands; and the short shake a hit box gives it.
namespace pd {

class Engine;
class GameControl;
class Animation;

// Sets the sniper rig's camera and returns the shake, or null without a rig.
Animation* frameSniperCamera(Engine& e, GameControl& gc);

}  // namespace pd
