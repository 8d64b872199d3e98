// The facades over the current engine's DeviceState.
#include "platform/core/engine.h"
#include "platform/device/app.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/device/device_state.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {
// Looked up on each call, so the facades act on whichever engine is current at that moment and
// keep no state themselves.
DeviceState& state() { return Engine::current().module<DeviceState>(); }
}  // namespace

DateTime Clock::now() { return state().now(); }
// Goes through now(), so a pinned clock decides the day too.
DateTime Clock::today() { return now().date(); }
void Clock::set(const DateTime& t) { state().setNow(t); }
void Clock::advance(TimeSpan d) { state().advance(d); }
void Clock::useSystem() { state().useSystemClock(); }

std::string Device::language() { return state().language; }
void Device::setLanguage(const std::string& name) { state().language = name; }

// Read from the preferences on each call, unlike the assets path, which lives in the device state.
std::string App::identifier() { return prefs().getString("platform.app.identifier", "com.partyduel.game"); }
std::string App::streamingAssetsPath() { return state().streamingAssetsPath; }
void App::setStreamingAssetsPath(const std::string& path) { state().streamingAssetsPath = path; }
void App::openURL(const std::string& url) { state().openURL(url); }
// Refers to the live list: a later openURL shows up in it and may invalidate iterators.
const std::vector<std::string>& App::openedUrls() { return state().openedUrls(); }

}  // namespace pd
