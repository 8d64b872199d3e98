#pragma once
// Scene names and build indices, the engine project's build order. The menu
// must be index 1 and boxing index 3.
namespace pd::scene_names {

inline constexpr const char* Start = "0_StartScene";
inline constexpr const char* Menu = "1_MenuScene";
inline constexpr const char* Game = "2_GameScene";
inline constexpr const char* Boxing = "2_GameSceneBoxing";
inline constexpr const char* Game2 = "2_GameScene-2";
inline constexpr const char* Consent = "GoogleUmpScene";
inline constexpr const char* BoxingMenu = "BoxingMenuScene";

inline constexpr int StartIndex = 0;
inline constexpr int MenuIndex = 1;
inline constexpr int GameIndex = 2;
inline constexpr int BoxingIndex = 3;
inline constexpr int Game2Index = 4;
inline constexpr int ConsentIndex = 5;
inline constexpr int BoxingMenuIndex = 6;

}  // namespace pd::scene_names
