// The slicer field in a real window under a private Xvfb server: a few
// seconds into a round played by the scripted players, both sides' avatars
// are on screen where the camera puts them.
#include <gtest/gtest.h>

#include "tests/scenes/window/scripted_round.h"
#include "tests/support/window_suite.h"

namespace {

class SlicerWindow : public pd::testing::WindowSuite, public ::testing::WithParamInterface<bool> {};

TEST_P(SlicerWindow, BothSidesAreInViewAFewSecondsIntoARound) {
  pd::testing::expectBothSidesInView(2, GetParam(), 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, SlicerWindow, ::testing::Bool(), pd::testing::modeName);

}  // namespace
