#pragma once
// Plays a file of the app's read-only assets folder onto a raw image. There
// is no decoding: play() checks the file, records the url and runs the clock
// for `length` seconds of real time.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace pd {

class VideoPlayer : public ComponentOf<VideoPlayer> {
 public:
  // A path inside the assets folder: relative to it, or the folder's own
  // path + "/" + name. Anything leaving the folder is refused.
  std::string url;
  std::string targetTexture;  // name of the raw image shown on
  float length = 10;          // seconds
  bool isLooping = false;
  std::vector<std::function<void(VideoPlayer&)>> endReached;

  // False (logged) when the file is missing or outside the assets folder.
  bool play();
  void stop();
  bool isPlaying() const { return playing_; }
  const std::string& playingUrl() const { return playingUrl_; }
  float time() const { return time_; }

  void update() override;
  void onDisable() override { stop(); }

 private:
  bool playing_ = false;
  std::string playingUrl_;
  float time_ = 0;
};

namespace video {
// The file under `root` that `url` names, or nothing with `why` set.
std::optional<std::string> resolveAsset(const std::string& root, const std::string& url, std::string& why);
}  // namespace video

}  // namespace pd
