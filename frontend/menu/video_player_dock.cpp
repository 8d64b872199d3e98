#include "frontend/menu/video_player_dock.h"

#include "platform/core/game_object.h"
#include "platform/device/app.h"
#include "platform/diag/log.h"

namespace pd {

std::string assetsUrl(const std::string& fileName) { return App::streamingAssetsPath() + "/" + fileName; }

void VideoPlayerDock::registerMethods(MethodTable& m) { m.add("PlayVideo", [this] { PlayVideo(); }); }

void VideoPlayerDock::PlayVideo() {
  videoplayer = gameObject().getComponent<VideoPlayer>();
  if (!videoplayer) {
    log::debug("video", "no video player beside the dock");
    return;
  }
  // The popup names the file before it plays; a dock that wakes first waits for it.
  if (videoFileName.empty()) return;
  const std::string url = assetsUrl(videoFileName);
  if (url == asked_ && (missing_ || (videoplayer->isPlaying() && videoplayer->playingUrl() == url))) return;
  asked_ = url;
  videoplayer->url = url;
  missing_ = !videoplayer->play();
}

}  // namespace pd
