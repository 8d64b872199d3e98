/*
 * Checks that a url names a regular file inside the assets folder, then runs a clock in place of
 * playback. play() starts the clock only once resolveAsset() succeeds, and update() advances it by
 * unscaled time until `length`, then loops or stops and tells the listeners.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/device/app.h"
#include "platform/diag/log.h"
#include "platform/time/time.h"

namespace pd {

namespace fs = std::filesystem;

std::optional<std::string> video::resolveAsset(const std::string& root, const std::string& url, std::string& why) {
  if (root.empty()) {
    why = "no assets folder is set";
    return std::nullopt;
  }
  std::string rel = url;
  // With root "/a", the url "/a/b.mp4" loses the prefix "/a/" and becomes "b.mp4"; a relative url
  // passes unchanged.
  std::string prefix = root.back() == '/' ? root : root + "/";
  if (rel.compare(0, prefix.size(), prefix) == 0) rel.erase(0, prefix.size());
  if (rel.empty() || rel.front() == '/' || rel.find('\0') != std::string::npos) {
    why = "not a file inside the assets folder: '" + url + "'";
    return std::nullopt;
  }
  for (const auto& part : fs::path(rel))
    if (part == "..") {
      why = "path leaves the assets folder: '" + url + "'";
      return std::nullopt;
    }
  std::string full = prefix + rel;
  std::error_code ec;
  if (!fs::is_regular_file(full, ec)) {
    why = "video file not found: '" + full + "'";
    return std::nullopt;
  }
  // A link inside the folder may still point outside it.
  fs::path realRoot = fs::canonical(root, ec);
  fs::path realFile = fs::canonical(full, ec);
  // Compares whole path components, so the root /a/b does not match a file in /a/bc.
  auto mismatch = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
  if (ec || mismatch.first != realRoot.end()) {
    why = "path leaves the assets folder: '" + url + "'";
    return std::nullopt;
  }
  return full;
}

bool VideoPlayer::play() {
  std::string why;
  auto file = video::resolveAsset(App::streamingAssetsPath(), url, why);
  if (!file) {
    log::warning("video", why + "; nothing plays");
    // A failed play() also ends whatever was playing; playingUrl_ keeps the earlier url.
    stop();
    return false;
  }
  playing_ = true;
  playingUrl_ = url;
  time_ = 0;
  return true;
}

void VideoPlayer::stop() {
  playing_ = false;
  time_ = 0;
}

void VideoPlayer::update() {
  if (!playing_) return;
  time_ += Time::unscaledDeltaTime();
  if (time_ < length) return;
  if (isLooping) time_ = 0;
  else playing_ = false;
  // The copy keeps the loop valid if a listener changes endReached. The playing state is already
  // settled, so a listener may call play() again.
  auto listeners = endReached;
  for (auto& fn : listeners)
    if (fn) fn(*this);
}

}  // namespace pd
