/*
 * Turns the program's arguments into a CommandLine, or into one line of error text.
 * parseCommandLine walks the arguments left to right and stops at the first error. Flags with a
 * compound value hand it to readSetting, readPress or readKey, which return an empty string on
 * success and the error line otherwise. Numbers go through parseNumber, which accepts a text only
 * as a whole. Nothing is applied here: main prints the help or the error, or acts on the fields.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

#include "core/match/game_table.h"
#include "platform/input/key_names.h"

namespace pd {

namespace {
// Callers must check the result before using `out`: for an integer, "12x" stores 12 and still
// returns false, because a character is left over.
template <class T>
bool parseNumber(const std::string& s, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    // stod throws on text without a number and on values beyond a double; both become a plain
    // false.
    try {
      size_t used = 0;
      double v = std::stod(s, &used);
      // "1.5s" uses 3 of 4 characters and fails here. stod also reads "inf" and "nan", which
      // isfinite turns away.
      if (used != s.size() || !std::isfinite(v)) return false;
      out = static_cast<T>(v);
      return true;
    } catch (...) {
      return false;
    }
  } else {
    // from_chars takes no leading space or plus sign, and no minus for an unsigned type. A number
    // too large for T comes back as an error in `ec`.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  }
}

// Seconds from the start of the run: a finite number, not negative.
bool parseSeconds(const std::string& s, float& out) { return parseNumber(s, out) && out >= 0; }

// A value as an error line may show it: control characters would break the line.
std::string shown(const std::string& v) {
  std::string out = v;
  // Without the cast, a signed char would make the bytes of non-ASCII text negative, and they
  // would turn into '?' as well.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return "'" + out + "'";
}

// True for digits with an optional leading minus, whatever their size; "" and "-" are not numbers.
// readSetting uses it to tell a number that is too big from ordinary text.
bool wholeNumberText(const std::string& s) {
  size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

using StoreInt = std::variant_alternative_t<0, SettingsStore::Value>;

std::string readSetting(const std::string& v, StoreSetting& out) {
  // The first '=' splits, so the value may hold more of them: "a=b=c" gives key "a" and value
  // "b=c". An empty key is refused, an empty value is stored as empty text.
  const size_t eq = v.find('=');
  if (eq == std::string::npos || eq == 0) return "--set takes KEY=VALUE, not " + shown(v);
  out.key = v.substr(0, eq);
  const std::string text = v.substr(eq + 1);
  StoreInt n = 0;
  // Order matters: "12" becomes an integer, a number outside StoreInt's range is an error rather
  // than silently becoming text, and anything else, such as "12x", stays text.
  if (parseNumber(text, n)) {
    out.value = n;
  } else if (wholeNumberText(text)) {
    return "--set takes KEY=VALUE with a whole number the store can hold, not " + shown(v);
  } else {
    out.value = text;
  }
  return "";
}

// Each name between slashes must be non-empty, so a leading, trailing or doubled '/' fails, as do
// control characters.
bool validPath(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.back() == '/' || p.find("//") != std::string::npos) return false;
  for (char c : p)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

// A hold D after the time, as --key takes it: "1.5:2" is 1.5 and 2.
bool readTimeAndHold(std::string when, float& at, std::optional<float>& hold) {
  // Without a colon `hold` stays unset, which is how a press or key of one frame is told from a
  // timed one. With one, the hold must be above zero, so "1.5:0" and "1.5:" both fail.
  const size_t colon = when.find(':');
  if (colon != std::string::npos) {
    float d = 0;
    if (!parseSeconds(when.substr(colon + 1), d) || d <= 0) return false;
    hold = d;
    // `when` is the function's own copy, cut here so that only the start time is left to parse.
    when.resize(colon);
  }
  return parseSeconds(when, at);
}

std::string readPress(const std::string& v, ScriptedPress& out) {
  const std::string form =
      "--press takes PATH@T[:D] (object names with '/' between, T seconds from the start, held D seconds, "
      "both not negative), not " + shown(v);
  // The last '@' splits, so object names may contain one: "A@B/Play@2:0.5" is path "A@B/Play", at
  // 2, held 0.5.
  const size_t at = v.rfind('@');
  if (at == std::string::npos) return form;
  out.path = v.substr(0, at);
  if (!validPath(out.path) || !readTimeAndHold(v.substr(at + 1), out.at, out.hold)) return form;
  return "";
}

std::string readKey(const std::string& v, ScriptedKey& out) {
  const std::string form =
      "--key takes NAME@T[:D] (a key: A-Z, 0-9, Up, Down, Left, Right, Space, Return, Escape, Tab, Backspace, "
      "Delete, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, F1-F12; held D seconds "
      "from T, both not negative), not " + shown(v);
  const size_t at = v.find('@');
  if (at == std::string::npos) return form;
  out.key = keyFromName(v.substr(0, at));
  // KeyCode::None doubles as the answer for a name that is no key, so it can't be scripted.
  if (out.key == KeyCode::None) return form;
  if (!readTimeAndHold(v.substr(at + 1), out.at, out.hold)) return form;
  return "";
}

// ASCII letters only: spaces, digits, hyphens and accented letters fail, and so does an empty
// name.
bool lettersOnly(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

// The value each flag takes, as the usage text writes it.
std::string formOf(const std::string& flag) {
  // Only flags that take a value belong here. One missing from the table still works, but its
  // "needs a value" error then says just "a value".
  static const std::pair<const char*, const char*> kForms[] = {
      {"--scene", "NAME"},      {"--store", "PATH"},         {"--seconds", "S"},
      {"--game", "N"},          {"--mode", "bot|two"},       {"--matches", "M"},
      {"--seed", "N"},          {"--set", "KEY=VALUE"},      {"--press", "PATH@T[:D]"},
      {"--key", "NAME@T[:D]"},  {"--device-language", "NAME"}, {"--clock", "\"yyyy-MM-dd HH:mm:ss\""},
  };
  for (const auto& [f, form] : kForms)
    if (flag == f) return form;
  return "a value";
}

std::string sceneList(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// What --game may start: any game of a party scene (the ones not built yet
// run with stand-ins), and any other game once it is built.
bool startable(const GameRow& row) { return playsInPartyScene(row) || row.exists; }

// Filters with the same startable() that --game checks, so the error line lists exactly the
// numbers the flag accepts.
std::string startableList() {
  std::string out;
  for (const GameRow& row : gameTable()) {
    if (!startable(row)) continue;
    if (!out.empty()) out += ", ";
    out += std::to_string(number(row.id)) + " " + row.name;
  }
  return out;
}
}  // namespace

// --screenshot, --size and --no-sound are listed here, but parseCommandLine would call them
// unknown; main runs takeWindowArguments before it.
const char* usageText() {
  return "usage: partyduel [--headless] [--scene NAME] [--seconds S] [--seed N] [--store PATH]\n"
         "                 [--screenshot FILE] [--size WxH] [--no-sound]\n"
         "                 [--autoplay [--game N --mode bot|two] [--matches M]]\n"
         "                 [--set KEY=VALUE]... [--press PATH@T[:D]]... [--key NAME@T[:D]]...\n"
         "                 [--device-language NAME] [--clock \"yyyy-MM-dd HH:mm:ss\"]\n";
}

// A repeated flag with a single value keeps the last one, while --set, --press and --key add up in
// order. After an error the fields read so far stay filled, so check `error` first.
CommandLine parseCommandLine(const std::vector<std::string>& args, const std::vector<std::string>& sceneNames) {
  CommandLine cl;
  // Steps `i` onto the value, so the loop doesn't read it as a flag; "--seconds -1" thus reaches
  // the range check. At the end of the arguments it sets the error and returns null.
  auto need = [&](size_t& i, const std::string& flag) -> const std::string* {
    if (i + 1 >= args.size()) {
      cl.error = flag + " needs a value: " + flag + " " + formOf(flag);
      return nullptr;
    }
    return &args[++i];
  };
  for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--scene") {
      if (auto* v = need(i, a)) {
        if (std::find(sceneNames.begin(), sceneNames.end(), *v) == sceneNames.end())
          cl.error = "--scene takes one of " + sceneList(sceneNames) + "; not " + shown(*v);
        else
          cl.scene = *v;
      }
    } else if (a == "--store") {
      if (auto* v = need(i, a)) cl.storePath = *v;
    } else if (a == "--seconds") {
      float s = 0;
      if (auto* v = need(i, a)) {
        if (!parseNumber(*v, s) || s < 0)
          cl.error = "--seconds takes a number of seconds, not " + shown(*v);
        else
          cl.seconds = s;
      }
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--game") {
      int n = 0;
      if (auto* v = need(i, a)) {
        // findGame runs only once the whole text has parsed; a bad number and an unknown game both
        // end as a null row.
        const GameRow* row = parseNumber(*v, n) ? findGame(n) : nullptr;
        if (!row || !startable(*row))
          cl.error = "--game takes the number of a game (" + startableList() + "), not " + shown(*v);
        else
          cl.game = n;
      }
    } else if (a == "--mode") {
      if (auto* v = need(i, a)) {
        if (*v == "bot")
          cl.againstComputer = true;
        else if (*v == "two")
          cl.againstComputer = false;
        else
          cl.error = "--mode takes 'bot' or 'two', not " + shown(*v);
      }
    } else if (a == "--matches") {
      int n = 0;
      if (auto* v = need(i, a)) {
        if (!parseNumber(*v, n) || n < 1)
          cl.error = "--matches takes a positive whole number, not " + shown(*v);
        else
          cl.matches = n;
      }
    } else if (a == "--seed") {
      uint64_t n = 0;
      if (auto* v = need(i, a)) {
        // `n` is unsigned, so "-1" is refused rather than wrapped to a huge seed.
        if (!parseNumber(*v, n))
          cl.error = "--seed takes a whole number, not " + shown(*v);
        else
          cl.seed = n;
      }
    } else if (a == "--set") {
      StoreSetting s;
      // `v` is tested first so that the error from need() isn't overwritten. After that the
      // reader's result goes into cl.error, and only an empty one lets the setting in; --press and
      // --key work alike.
      if (auto* v = need(i, a); v && (cl.error = readSetting(*v, s)).empty()) cl.settings.push_back(s);
    } else if (a == "--press") {
      ScriptedPress p;
      if (auto* v = need(i, a); v && (cl.error = readPress(*v, p)).empty()) cl.presses.push_back(p);
    } else if (a == "--key") {
      ScriptedKey k;
      if (auto* v = need(i, a); v && (cl.error = readKey(*v, k)).empty()) cl.keys.push_back(k);
    } else if (a == "--device-language") {
      if (auto* v = need(i, a)) {
        if (!lettersOnly(*v))
          cl.error = "--device-language takes NAME, a language name in letters (English, German, ...), not " + shown(*v);
        else
          cl.deviceLanguage = *v;
      }
    } else if (a == "--clock") {
      if (auto* v = need(i, a)) {
        if (auto t = tryParseDefault(*v))
          cl.clock = *t;
        else
          cl.error = "--clock takes \"yyyy-MM-dd HH:mm:ss\" with a real date and time, not " + shown(*v);
      }
    } else {
      cl.error = "unknown argument " + shown(a);
    }
  }
  return cl;
}

}  // namespace pd
