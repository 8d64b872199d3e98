/*
 * Feeds key and mouse events into the input system and checks what game code sees in each frame.
 * Events queue until the next frame takes its snapshot, which then holds for the physics steps and
 * the update of that frame. A watcher component writes its view as text, so the tests compare
 * strings instead of single flags.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/input/input_system.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

// Notes what every callback of a frame saw of the space key.
class KeyWatcher : public ComponentOf<KeyWatcher> {
 public:
  // One frame ends with a bar; a fresh press over two physics steps reads "fDHfDHuDH|".
  std::string seen;
  void fixedUpdate() override { note('f'); }
  void update() override {
    note('u');
    seen += '|';
  }

 private:
  void note(char where) {
    seen += where;
    if (Input::getKeyDown(KeyCode::Space)) seen += 'D';
    if (Input::getKey(KeyCode::Space)) seen += 'H';
    if (Input::getKeyUp(KeyCode::Space)) seen += 'U';
  }
};

struct KeyboardTest : ::testing::Test {
  HeadlessRunner runner{0.05f};  // two or three physics steps a frame
  Engine& e = runner.engine();
  KeyWatcher* w = e.createObject("w")->addComponent<KeyWatcher>();
  void SetUp() override {
    // The first frame is run and forgotten, so the text starts with the test's own input.
    runner.frames(1);
    w->seen.clear();
  }
};

}  // namespace

TEST_F(KeyboardTest, EdgesReachEveryPhysicsStepOfTheirFrameOnly) {
  input::press(KeyCode::Space);
  runner.frames(2);
  input::release(KeyCode::Space);
  runner.frames(2);
  // Frame 1: down and held in each step and the update; frame 2 held only;
  // frame 3 up everywhere; frame 4 nothing.
  const std::vector<std::string> flags = {"DH", "H", "U", ""};
  std::stringstream frames(w->seen);
  std::string frame;
  for (const std::string& f : flags) {
    ASSERT_TRUE(std::getline(frames, frame, '|'));
    // Grows the run of identical step notes from the front of the frame until the update's note
    // stops it.
    std::string step = "f" + f, steps;
    while (frame.compare(0, steps.size() + step.size(), steps + step) == 0) steps += step;
    // Without this count, a frame that ran no physics steps would pass.
    EXPECT_GE(steps.size() / step.size(), 2u) << frame;
    EXPECT_EQ(frame, steps + "u" + f);
  }
}

TEST_F(KeyboardTest, APressAndReleaseBeforeOneSnapshotIsATap) {
  input::press(KeyCode::Space);
  input::release(KeyCode::Space);
  runner.frames(1);
  // Down and up show together, with no H between them, because the key is already released at the
  // snapshot.
  EXPECT_TRUE(w->seen.find("uDU|") != std::string::npos) << w->seen;
  EXPECT_FALSE(Input::getKey(KeyCode::Space));
}

TEST_F(KeyboardTest, TimelineHoldsAKeyForItsWindow) {
  runner.setFrameSeconds(0.1f);
  input::play(InputTimeline().tap(0.2f, KeyCode::W, 0.3f));
  std::string held;
  for (int i = 0; i < 7; ++i) {
    runner.frames(1);
    held += Input::getKey(KeyCode::W) ? '1' : '0';
  }
  // Three frames of 0.1 s cover the 0.3 s window, starting with the second frame.
  EXPECT_EQ(held, "0111000");
  EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0);
}

TEST_F(KeyboardTest, MouseButtonsPositionAndAxes) {
  input::mouse({100, 200}, 0);
  runner.frames(1);
  input::mouse({130, 190}, 1);
  runner.frames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(130, 190));
  // An axis is a tenth of the movement: 30 across gives 3, and 10 down gives -1.
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), -1);
  input::mouse({130, 190}, 0);
  runner.frames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0);
  EXPECT_FLOAT_EQ(Input::getAxis("Unknown"), 0);
}
