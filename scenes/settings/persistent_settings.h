#pragma once
// The two objects that outlive their scene: the language settings and the
// menus' click player. The start scene carries both, so the menu finds them
// even before its own replace them.
namespace pd {

class Engine;
class LanguageSettings;
class SoundControl;

LanguageSettings* buildLanguageSettings(Engine& e);
SoundControl* buildClickPlayer(Engine& e);
// Every plain and rich text of the scene so far joins the language
// settings' lists, so their fonts follow the language.
void registerSceneTexts(Engine& e, LanguageSettings& settings);

}  // namespace pd
