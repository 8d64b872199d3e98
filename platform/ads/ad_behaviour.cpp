/*
 * Turns stored settings into the behaviour of the simulated adverts. Each value is looked up per
 * kind first and then in its shared form, may be stored as a number or as text, and is brought
 * into a usable range; a missing one leaves the default of AdBehaviour in place.
 */
#include "platform/ads/ad_behaviour.h"

#include <charconv>

#include "platform/diag/log.h"
#include "platform/math/mathf.h"
#include "platform/store/settings_store.h"

namespace pd::ads {

// The names are part of the settings keys and of the default unit ids, so changing one disconnects
// the values stored under it.
const char* kindName(AdKind k) {
  switch (k) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::RewardedInterstitial:
      return "rewardedInterstitial";
    case AdKind::AppOpen:
      return "appOpen";
  }
  return "?";
}

namespace {

// The per-kind key when set, else the shared one, else nothing.
std::optional<SettingsStore::Value> lookup(const SettingsStore& s, AdKind kind, const std::string& name) {
  // For a banner's "fill" this tries "platform.ads.banner.fill", then "platform.ads.fill".
  for (const std::string& key : {"platform.ads." + std::string(kindName(kind)) + "." + name, "platform.ads." + name}) {
    if (!s.hasKey(key)) continue;
    // The odd default shows whether the key holds text: if it comes back, the value is read as a
    // number instead.
    std::string text = s.getString(key, "\x01");
    if (text != "\x01") return text;
    return s.getInt(key);
  }
  return std::nullopt;
}

int asInt(const SettingsStore::Value& v, int def, const std::string& name) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  const std::string& s = std::get<std::string>(v);
  int out = def;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be a number: "12" gives 12, while "12x", an empty text or one too large
  // for an int logs a warning and gives the default.
  if (ec != std::errc() || p != s.data() + s.size()) {
    log::warning("ads", "setting '" + name + "' is not a number: '" + s + "'");
    return def;
  }
  return out;
}

}  // namespace

// Unreadable values fall back to the defaults passed here, which match those of AdBehaviour. A
// negative fill becomes 0, so nothing fills, while an unreadable one becomes 1, so each load does.
AdBehaviour behaviourFromSettings(const SettingsStore& s, AdKind kind) {
  AdBehaviour b;
  if (auto v = lookup(s, kind, "fill")) {
    const std::string* text = std::get_if<std::string>(&*v);
    if (text && *text == "always")
      b.fillEvery = 1;
    else if (text && *text == "never")
      b.fillEvery = 0;
    else
      b.fillEvery = std::max(0, asInt(*v, 1, "fill"));
  }
  if (auto v = lookup(s, kind, "loadDelayFrames"))
    b.loadDelayFrames = mathf::clamp(asInt(*v, 1, "loadDelayFrames"), 0, 3600);
  // Milliseconds become seconds, so 2500 gives 2.5; the upper limit is ten minutes. 0 stays 0 and
  // leaves the advert open without a closing time.
  if (auto v = lookup(s, kind, "openMillis"))
    b.openSeconds = static_cast<float>(mathf::clamp(asInt(*v, 1000, "openMillis"), 0, 600000)) / 1000.0f;
  if (auto v = lookup(s, kind, "failToShow")) b.failToShow = asInt(*v, 0, "failToShow") != 0;
  return b;
}

// Without a setting a banner gets "sim-banner-unit".
std::string unitId(const SettingsStore& s, AdKind kind) {
  return s.getString("platform.ads.unit." + std::string(kindName(kind)),
                     "sim-" + std::string(kindName(kind)) + "-unit");
}

std::string requestKeyword(const SettingsStore& s) { return s.getString("platform.ads.keyword", "party-game"); }

}  // namespace pd::ads
