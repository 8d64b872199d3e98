#pragma once
// Whether SDL's video subsystem (already initialised) reaches a screen a
// player could see; the offscreen and dummy drivers open windows nobody sees.
namespace pd::window {

bool onVisibleDisplay();

}  // namespace pd::window
