/*
 * Turns numbers into text by short codes and fills numbered slots in a pattern. format cuts out
 * each slot and passes its code to the argument's render, which picks the toString for the
 * number's type; text arguments ignore the code. toString parses the code and chooses fixed
 * decimals, padded digits or the plain form, which is also the fallback for an unknown code.
 */
#include "platform/ui/format.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/diag/log.h"

namespace pd::ui {

namespace {

// "F2" -> ('F', 2); an empty code gives (0, -1); garbage gives ('?', 0).
std::pair<char, int> parseSpec(std::string_view code) {
  if (code.empty()) return {0, -1};
  // Clearing this bit turns an ASCII small letter into its capital, so "f2" reads as "F2".
  char kind = static_cast<char>(code[0] & ~0x20);  // upper case
  if (kind != 'F' && kind != 'D') return {'?', 0};
  // A bare "F" means two decimals and a bare "D" no padding.
  int n = code.size() == 1 ? (kind == 'F' ? 2 : 0) : 0;
  for (size_t i = 1; i < code.size(); ++i) {
    // The bound on n stops a long run of digits from overflowing it.
    if (code[i] < '0' || code[i] > '9' || n > 30) return {'?', 0};
    n = n * 10 + (code[i] - '0');
  }
  return {kind, n};
}

std::string fixed(double v, int decimals) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
  double scale = std::pow(10.0, decimals);
  // printf may round an exact tie to even, printing 2.5 without decimals as 2; rounding beforehand
  // gives 3.
  double r = std::round(v * scale) / scale;  // halves away from zero
  if (r == 0) r = 0;                         // no "-0"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  return buf;
}

std::string digits(int64_t v, int minDigits) {
  char buf[48];
  // The printf width counts the minus sign, so negatives get one more: -5 with two digits becomes
  // "-05".
  std::snprintf(buf, sizeof buf, "%0*lld", minDigits + (v < 0 ? 1 : 0), static_cast<long long>(v));
  return buf;
}

}  // namespace

std::string toString(double v, std::string_view code) {
  auto [kind, n] = parseSpec(code);
  if (kind == 'F') return fixed(v, n);
  // "D" rounds a fraction, so 3.6 with "D2" gives "04". Non-finite values become 0 because llround
  // has no defined result for them.
  if (kind == 'D') return digits(static_cast<int64_t>(std::llround(std::isfinite(v) ? v : 0)), n);
  if (kind == '?') log::warning("ui", "unknown number format '" + std::string(code) + "'");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return buf;
}

std::string toString(int64_t v, std::string_view code) {
  auto [kind, n] = parseSpec(code);
  if (kind == 'F') return fixed(static_cast<double>(v), n);
  if (kind == '?') log::warning("ui", "unknown number format '" + std::string(code) + "'");
  return digits(v, kind == 'D' ? n : 0);
}

std::string FormatArg::render(std::string_view code) const {
  if (isText_) return s_;
  return isInt_ ? toString(i_, code) : toString(d_, code);
}

std::string format(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::vector<const FormatArg*> list;
  for (const FormatArg& a : args) list.push_back(&a);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // A doubled brace stands for one literal brace: "{{0}}" comes out as "{0}" and uses no
    // argument.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    size_t close = pattern.find('}', i);
    // With no closing brace the item is empty, and the ok test below rejects it.
    std::string_view item = pattern.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
    size_t colon = item.find(':');
    // Without a colon the count is npos, so the whole item is the index.
    std::string_view indexText = item.substr(0, colon);
    size_t index = 0;
    // At most five digits are accepted, which keeps an accepted index far from overflow.
    bool ok = close != std::string_view::npos && !indexText.empty() && indexText.size() < 6;
    for (char d : indexText) {
      ok = ok && d >= '0' && d <= '9';
      index = index * 10 + static_cast<size_t>(d - '0');
    }
    if (!ok || index >= list.size()) {
      log::warning("ui", "bad format item in '" + std::string(pattern) + "'");
      // Only the brace is written and scanning resumes right after it, so the rest of the slot is
      // copied as plain text: "{9}" with one argument stays "{9}".
      out += c;
      continue;
    }
    out += list[index]->render(colon == std::string_view::npos ? "" : item.substr(colon + 1));
    // The loop's own increment then steps past the closing brace.
    i = close;
  }
  return out;
}

}  // namespace pd::ui
