/*
 * Drives scene loads through a headless engine and checks what a load destroys, builds afresh and
 * leaves alone. The fixture registers two scenes, each with a name, a build index and a function
 * that builds it, and loads the first, so a test starts with its objects in place. A requested
 * load takes effect while the runner advances a frame, so tests keep Ref handles across that frame
 * and look objects up by name again after it.
 */
#include <gtest/gtest.h>

#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "tests/platform/core/recorder.h"

using namespace pd;
using pd::testing::Journal;
using pd::testing::Recorder;

namespace {

class Loader : public ComponentOf<Loader> {
 public:
  std::string target;
  bool ranAfterLoad = false;
  void update() override {
    if (target.empty()) return;
    // Must leave this object alive until the frame ends, since the lines below still write to its
    // members.
    engine().scenes().loadScene(target);
    ranAfterLoad = true;  // the requester's code goes on
    target.clear();
  }
};

struct SceneTest : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  // Shared with the recorders, so notes can be read after the object that wrote them is gone.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  int builds = 0;
  void SetUp() override {
    e.scenes().add("room", 2, [this](Engine& en) {
      ++builds;
      en.createObject("local")->addComponent<Recorder>(journal);
      en.createObject("loader")->addComponent<Loader>();
    });
    e.scenes().add("other", 4, [](Engine& en) { en.createObject("elsewhere"); });
    runner.load("room");
  }
};

}  // namespace

TEST_F(SceneTest, ReloadBuildsFreshCopiesAndKeepsPersistentObjects) {
  GameObject* keeper = e.createObject("keeper");
  Ref<Recorder> kept = keeper->addComponent<Recorder>(journal);
  e.dontDestroyOnLoad(keeper);
  // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
  Ref<GameObject> local = e.findByName("local");
  // Due half a second on, so it is still pending when the scene is reloaded.
  keeper->getComponent<Recorder>()->invoke("ping", 0.5f);
  runner.frames(1);

  e.findByName("loader")->getComponent<Loader>()->target = "room";
  runner.frames(1);
  // One build from SetUp and one from the reload.
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(local);
  EXPECT_NE(e.findByName("local"), nullptr);
  EXPECT_TRUE(kept);
  EXPECT_EQ(e.scenes().activeScene().name, "room");
  EXPECT_EQ(e.scenes().activeScene().buildIndex, 2);
  runner.seconds(0.6f);
  EXPECT_EQ(journal->back(), "keeper:ping") << "a persistent object's delayed calls survive the load";
}

TEST_F(SceneTest, LoadHappensAtEndOfFrameAfterTheRequesterFinishes) {
  auto* loader = e.findByName("loader")->getComponent<Loader>();
  loader->target = "other";
  Ref<Loader> ref = loader;
  runner.frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(e.scenes().activeScene().name, "other");
  EXPECT_EQ(e.findByName("local"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
  int errors = log::count(log::Level::Error);
  EXPECT_FALSE(e.scenes().loadScene("nowhere"));
  // A frame has to pass, since a load that was wrongly accepted would only show at its end.
  runner.frames(1);
  EXPECT_GT(log::count(log::Level::Error), errors);
  EXPECT_EQ(e.scenes().activeScene().name, "room");
  EXPECT_NE(e.findByName("local"), nullptr);
}

TEST_F(SceneTest, LoadByBuildIndex) {
  // The index is the number given to add(), not the position: there are two scenes, and 4 finds
  // the second.
  EXPECT_TRUE(e.scenes().loadScene(4));
  runner.frames(1);
  EXPECT_EQ(e.scenes().activeScene().name, "other");
}
