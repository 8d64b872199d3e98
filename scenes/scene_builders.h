#pragma once
// One builder per scene; each lives in its own file.
namespace pd {
class Engine;
void buildStartScene(Engine& e);
void buildMenuScene(Engine& e);
void buildGameScene(Engine& e);
void buildGameScene2(Engine& e);
void buildBoxingScene(Engine& e);
void buildConsentScene(Engine& e);
void buildBoxingMenuScene(Engine& e);
}  // namespace pd
