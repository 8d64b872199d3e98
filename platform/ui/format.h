#pragma once
// Number and composite formatting for UI texts, culture-independent:
//   ui::toString(3.6f, "F0")                          -> "4"
//   ui::format("{0}D {1:D2}:{2:D2}:{3:D2}", {6, 23, 5, 9}) -> "6D 23:05:09"
// Codes: "Fn" (n decimals, halves away from zero), "Dn" (integer, at
// least n digits), none (plain). A bad pattern is logged and left as written.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pd::ui {

class FormatArg {
 public:
  FormatArg(int v) : isInt_(true), i_(v) {}
  FormatArg(long v) : isInt_(true), i_(v) {}
  FormatArg(long long v) : isInt_(true), i_(v) {}
  FormatArg(float v) : d_(v) {}
  FormatArg(double v) : d_(v) {}
  FormatArg(const char* s) : isText_(true), s_(s) {}
  FormatArg(std::string s) : isText_(true), s_(std::move(s)) {}
  std::string render(std::string_view code) const;

 private:
  bool isInt_ = false;
  bool isText_ = false;
  int64_t i_ = 0;
  double d_ = 0;
  std::string s_;
};

std::string toString(double v, std::string_view code);
std::string toString(int64_t v, std::string_view code);
std::string format(std::string_view pattern, std::initializer_list<FormatArg> args);

}  // namespace pd::ui
