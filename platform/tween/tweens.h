#pragma once
// Everything tween-related in one include.
#include "platform/tween/render_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_to.h"
