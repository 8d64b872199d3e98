#pragma once
// The scene names and build indices live with the match core, which loads
// scenes by name; scene content and tools may keep including this header.
#include "core/match/scene_names.h"
