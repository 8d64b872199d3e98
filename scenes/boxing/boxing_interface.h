#pragma once
// The boxing scene's interface, handed to the match controller: the intro
// with its events, the in-play, pause, after-advert and knock-out panels,
// the tutorial, both sides' round stars, health bars and super-charge
// rings (mirrored with the layout), the coin texts, the end room's win
// panel with its rematch and menu buttons, and the loading curtain.
namespace pd {

class Engine;
class GameControlBoxing;
class Image;

struct BoxingHud {
  Image* superRing1 = nullptr;  // player 1's charge ring
  Image* superRing2 = nullptr;  // side 2's
};

BoxingHud buildBoxingInterface(Engine& e, GameControlBoxing& gc);

}  // namespace pd
