#pragma once
// The application's identity, folders and outbound links.
#include <string>
#include <vector>

namespace pd {

enum class RuntimePlatform { Android, IPhonePlayer, Editor, Other };

namespace App {

// The store identifier: setting "platform.app.identifier".
std::string identifier();
inline RuntimePlatform platform() { return RuntimePlatform::Other; }
// The read-only assets folder, joined to file names with "/".
std::string streamingAssetsPath();
void setStreamingAssetsPath(const std::string& path);
// Records and logs the link; a window build also opens it.
void openURL(const std::string& url);
const std::vector<std::string>& openedUrls();

}  // namespace App
}  // namespace pd
