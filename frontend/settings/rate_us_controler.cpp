/*
 * Builds and opens the two links of the rate-us panel. RateYes opens the store page; Contactus
 * opens a mail link put together from stored settings, or nothing if the address fails the check.
 * Text that may hold any character is percent-encoded before it joins a link.
 */
#include "frontend/settings/rate_us_controler.h"

#include <algorithm>
#include <cctype>

#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/device/app.h"
#include "platform/device/url.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

namespace {
bool addressChar(unsigned char c) {
  // The range test comes first because isalnum depends on the locale and could accept bytes from
  // 0x80 up.
  return c < 0x80 && (std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '+');
}
}  // namespace

bool usableMailAddress(const std::string& address) {
  const size_t at = address.find('@');
  // Refuses an address with no "@", or with nothing before or after it.
  if (at == std::string::npos || at == 0 || at + 1 == address.size()) return false;
  if (address.find('@', at + 1) != std::string::npos) return false;
  return std::all_of(address.begin(), address.end(),
                     [](char c) { return c == '@' || addressChar(static_cast<unsigned char>(c)); });
}

// Sets game time to normal speed, whatever scale was in force before the panel started.
void RateUsControler::start() { Time::setTimeScale(1); }

void RateUsControler::registerMethods(MethodTable& m) {
  m.add("RateYes", [this] { RateYes(); });
  m.add("Contactus", [this] { Contactus(); });
}

std::string RateUsControler::MyEscapeURL(const std::string& url) {
  // The form encoding writes a space as "+" and a real "+" as "%2B".
  std::string out;
  for (char c : escapeURL(url)) {
    // Any "+" left after escaping stands for a space, so the swap is unambiguous: "a b+c" becomes
    // "a+b%2Bc", then "a%20b%2Bc".
    if (c == '+')
      out += "%20";
    else
      out += c;
  }
  return out;
}

std::string RateUsControler::storeLink() {
  // A real identifier passes unchanged; anything stored beside it is encoded.
  return "market://details?id=" + escapeURL(App::identifier());
}

std::string RateUsControler::supportMailLink() {
  SettingsStore& s = prefs();
  const std::string address = s.getString(keys::supportMail, "");
  if (address.empty()) {
    log::warning("rate", "no support address is set (\"supportMail\"); the contact button opens nothing");
    return "";
  }
  if (!usableMailAddress(address)) {
    log::warning("rate", "the support address \"" + address + "\" is not a plain mail address; nothing opened");
    return "";
  }
  const std::string body = s.getString(keys::supportMailBody, kDefaultMailBody);
  // The address goes in as it is, since the check above leaves no "?", "&" or "%" in it. The body
  // is free text and must be escaped, or an "&" would end it early.
  return "mailto:" + address + "?subject=" + MyEscapeURL("Support") + "&body=" + MyEscapeURL(body);
}

void RateUsControler::RateYes() { App::openURL(storeLink()); }

void RateUsControler::Contactus() {
  if (std::string link = supportMailLink(); !link.empty()) App::openURL(link);
}

}  // namespace pd
