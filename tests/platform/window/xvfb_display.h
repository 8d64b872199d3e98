#pragma once
// A private X server for window tests: Xvfb on a free display number,
// DISPLAY pointed at it, stopped when this object goes.
#include <sys/types.h>

#include <memory>
#include <string>

namespace pd::testing {

class XvfbDisplay {
 public:
  // Null when Xvfb is not installed or would not start.
  static std::unique_ptr<XvfbDisplay> start();
  ~XvfbDisplay();
  const std::string& name() const { return name_; }

 private:
  XvfbDisplay(pid_t pid, std::string name) : pid_(pid), name_(std::move(name)) {}
  pid_t pid_;
  std::string name_;
  std::string previous_;
  bool hadPrevious_ = false;
};

bool xvfbInstalled();

}  // namespace pd::testing
