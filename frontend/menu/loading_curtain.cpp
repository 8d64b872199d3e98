/*
 * Moves the canvas group's alpha towards the animator's flag a little each frame.
 */
#include "frontend/menu/loading_curtain.h"

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"

namespace pd {

void LoadingCurtain::update() {
  auto* group = gameObject().getComponent<CanvasGroup>();
  auto* anim = gameObject().getComponent<Animator>();
  if (!group || !anim) return;
  const float goal = anim->getBool("loadUp") ? 1.0f : 0.0f;
  // A frame of 0.07 seconds with a 0.35 second fade moves alpha by 0.2; a fade time of zero or
  // less jumps straight to the goal.
  const float step = fadeSeconds > 0 ? Time::unscaledDeltaTime() / fadeSeconds : 1;
  group->setAlpha(mathf::moveTowards(group->alpha(), goal, step));
}

}  // namespace pd
