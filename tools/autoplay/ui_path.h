#pragma once
// Finds what a person sees on screen by name: "PauseButton", or a path of
// names from an object down through its children,
// "winPartGame/RematchButton".
#include <string>

namespace pd {

class Engine;
class GameObject;

// The first active object on the path, or null when none is showing.
GameObject* findOnScreen(Engine& engine, const std::string& path);

}  // namespace pd
