#pragma once
// The sniper's ammunition panel on the canvas, hidden until play starts:
// under each side's score corner a single-shot panel with its loaded-bullet
// icon and an automatic panel with five rounds; the round's gun type shows
// one of the two.
namespace pd {

class Engine;
class GameObject;
class sniperControl;

// Returns the panel, "sniperBulletPanel"; without a canvas it is a plain
// hidden object.
GameObject* buildSniperPanel(Engine& e, GameObject* canvas, sniperControl& game);

}  // namespace pd
