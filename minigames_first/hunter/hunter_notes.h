#pragma once
// Scene faults the hunter game meets over and over (a collider tagged as a
// pinata without its controller, a computer opponent without a target): one
// warning per fault for the engine's whole run, however many rounds and
// arrows meet it.
#include <set>
#include <string>

#include "platform/core/module.h"
#include "platform/diag/log.h"

namespace pd {

class HunterNotes : public EngineModule {
 public:
  explicit HunterNotes(Engine&) {}
  // Logs `text` the first time `fault` is noted.
  void once(const std::string& fault, const std::string& text) {
    if (noted_.insert(fault).second) log::warning("hunter", text);
  }

 private:
  std::set<std::string> noted_;
};

}  // namespace pd
