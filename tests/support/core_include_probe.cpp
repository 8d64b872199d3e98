// Not part of any program: the test core_cannot_include_game_headers compiles
// it with the match core's include path alone. The core header resolves; the
// mini-game header must not, or core/ could reach into a game again.
#include "core/match/game_table.h"
#include "minigames_first/slicer/gun_control.h"
