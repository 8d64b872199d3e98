#pragma once
// The hub of a carrying game drives the party avatar's four arm joints; at
// rest they hold the pose the body was built in. Each game then sets the
// pose its carry holds.
namespace pd {

class PlayerSettings;

void carryWithArms(PlayerSettings& hub);

}  // namespace pd
