/*
 * Plays clips from a temporary assets folder and checks the timing of playback, the end callback
 * and which paths are refused. Setup writes tiny placeholder files, so the length of a clip is
 * given by the test and not read from the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/app.h"
#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"
#include "platform/video/video_player.h"

using namespace pd;
namespace fs = std::filesystem;

namespace {
struct VideoTest : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  // The test's own name is part of the folder, so two different tests do not share or delete each
  // other's files.
  fs::path base = fs::temp_directory_path() /
                  (std::string("pd-video-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path root = base / "StreamingAssets";
  VideoPlayer* player = e.createObject("Video")->addComponent<VideoPlayer>();
  void SetUp() override {
    fs::create_directories(root / "clips");
    std::ofstream(root / "clips" / "game1.mp4") << "x";
    // A real file next to the assets folder. Because it exists, refusing it later cannot be put
    // down to a missing file.
    std::ofstream(base / "outside.mp4") << "x";
    App::setStreamingAssetsPath(root.string());
    runner.frames(1);
    log::clearRecorded();
  }
  void TearDown() override { fs::remove_all(base); }
};
}  // namespace

TEST_F(VideoTest, PlaysAnAssetForItsLengthAndReportsTheEnd) {
  player->url = App::streamingAssetsPath() + "/clips/game1.mp4";
  player->length = 2;
  int ends = 0;
  player->endReached.push_back([&](VideoPlayer&) { ++ends; });
  ASSERT_TRUE(player->play());
  EXPECT_EQ(player->playingUrl(), player->url);
  e.time().timeScale = 0;  // playback runs in real time
  // With a length of 2 s, the clip must still play at 1.9 s and have ended by 2.1 s, although the
  // time scale is 0.
  runner.seconds(1.9f);
  EXPECT_TRUE(player->isPlaying());
  runner.seconds(0.2f);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(ends, 1);
}

TEST_F(VideoTest, MissingFileIsLoggedAndNothingPlays) {
  player->url = "clips/game9.mp4";
  EXPECT_FALSE(player->play());
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(log::countContaining("video file not found"), 1);
}

// Covers climbing out by relative and absolute paths, a link inside the folder that points
// outside, and an empty address.
TEST_F(VideoTest, PathsLeavingTheAssetsFolderAreRefused) {
  fs::create_symlink(base / "outside.mp4", root / "clips" / "link.mp4");
  const std::string r = root.string();
  for (const std::string& url : {std::string("../outside.mp4"), r + "/../outside.mp4",
                                 std::string("clips/../../outside.mp4"), (base / "outside.mp4").string(),
                                 std::string("/etc/hostname"), std::string("clips/link.mp4"), std::string("")}) {
    player->url = url;
    EXPECT_FALSE(player->play()) << url;
  }
  // A refusal is distinct from a missing file, so that message must not appear for any of these
  // paths.
  EXPECT_EQ(log::countContaining("video file not found"), 0);
}
