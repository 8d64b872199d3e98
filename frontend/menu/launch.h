#pragma once
// What every launch path shares: where a stored game number goes after the
// loading panel (from the game table), the two menu clicks, and the party
// scene a loading routine picks.
namespace pd {

enum class LaunchRoute {
  Boxing,       // the boxing scene, at once
  SecondScene,  // "2_GameScene-2", at once
  Loading,      // through the controller's loading routine
};

// A number without a game goes through the loading routine, so it ends in a
// party scene, which then sets up nothing and says so.
LaunchRoute launchRouteOf(int storedGame);

// The stored game number, read at the moment of the call.
int storedGameNumber();

// The clicks of the persistent sound object, with effects switched on; no
// sound object: no click.
void requestClick();
void requestStartClick();

// "2_GameScene-2" while it is the active scene, else "2_GameScene".
const char* partySceneByActive();
bool activeSceneIs(const char* name);

}  // namespace pd
