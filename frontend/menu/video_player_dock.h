#pragma once
// Points its object's video player at a file of the app's read-only assets
// folder and plays it.
#include <string>

#include "platform/core/component.h"
#include "platform/video/video_player.h"

namespace pd {

class VideoPlayerDock : public ComponentOf<VideoPlayerDock> {
 public:
  std::string videoFileName;  // inside the assets folder
  Ref<VideoPlayer> videoplayer;

  void start() override { PlayVideo(); }
  void PlayVideo();
  void registerMethods(MethodTable& m) override;

 private:
  // The popup and the dock's own start both ask for the same file: a file
  // already playing, or already found missing, is not asked for again.
  std::string asked_;
  bool missing_ = false;
};

// The assets folder path and a file name, joined as every platform's player
// expects them.
std::string assetsUrl(const std::string& fileName);

}  // namespace pd
