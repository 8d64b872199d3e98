#pragma once
// What the roof shooter's round look chooses from: building variants under
// the roof, the two sky layers with their colour variants, the back
// buildings with one material per sky, and the cloud layer.
namespace pd {

class Engine;
class Transform;
class ShooterControl;
struct ShooterFieldLayout;

// Builds the pieces under `root` and hands them to `look`.
void buildShooterLook(Engine& e, Transform& root, ShooterControl& look, const ShooterFieldLayout& layout);

}  // namespace pd
