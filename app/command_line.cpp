#include "app/command_line.h"

#include <charconv>
#include <cmath>

#include "core/match/game_table.h"

namespace pd {

namespace {
template <class T>
bool parseNumber(const std::string& s, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      double v = std::stod(s, &used);
      if (used != s.size() || !std::isfinite(v)) return false;
      out = static_cast<T>(v);
      return true;
    } catch (...) {
      return false;
    }
  } else {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  }
}
// What --game may start: any game of a party scene (the ones not built yet
// run with stand-ins), and any other game once it is built.
bool startable(const GameRow& row) { return playsInPartyScene(row) || row.exists; }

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

const char* usageText() {
  return "usage: partyduel [--headless] [--scene NAME] [--seconds S] [--seed N] [--store PATH]\n"
         "                 [--screenshot FILE] [--size WxH]\n"
         "                 [--autoplay --game N --mode bot|two [--matches M]]\n";
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  auto need = [&](size_t& i, const std::string& flag) -> const std::string* {
    if (i + 1 >= args.size()) {
      cl.error = flag + " needs a value";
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
      if (auto* v = need(i, a)) cl.scene = *v;
    } else if (a == "--store") {
      if (auto* v = need(i, a)) cl.storePath = *v;
    } else if (a == "--seconds") {
      float s = 0;
      if (auto* v = need(i, a)) {
        if (!parseNumber(*v, s) || s < 0)
          cl.error = "--seconds takes a number of seconds, not '" + *v + "'";
        else
          cl.seconds = s;
      }
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--game") {
      int n = 0;
      if (auto* v = need(i, a)) {
        const GameRow* row = parseNumber(*v, n) ? findGame(n) : nullptr;
        if (!row || !startable(*row))
          cl.error = "--game takes the number of a game (" + startableList() + "), not '" + *v + "'";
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
          cl.error = "--mode takes 'bot' or 'two', not '" + *v + "'";
      }
    } else if (a == "--matches") {
      int n = 0;
      if (auto* v = need(i, a)) {
        if (!parseNumber(*v, n) || n < 1)
          cl.error = "--matches takes a positive whole number, not '" + *v + "'";
        else
          cl.matches = n;
      }
    } else if (a == "--seed") {
      uint64_t n = 0;
      if (auto* v = need(i, a)) {
        if (!parseNumber(*v, n))
          cl.error = "--seed takes a whole number, not '" + *v + "'";
        else
          cl.seed = n;
      }
    } else {
      cl.error = "unknown argument '" + a + "'";
    }
  }
  return cl;
}

}  // namespace pd
