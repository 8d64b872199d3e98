/*
 * Starts a headless engine and checks that it counts frames.
 */
#include <gtest/gtest.h>

#include "platform/test/headless_runner.h"

TEST(Smoke, EngineRunsFrames) {
  pd::HeadlessRunner r;
  r.frames(3);
  EXPECT_EQ(r.engine().time().frameCount, 3u);
}
