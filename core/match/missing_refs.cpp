/*
 * Logs a missing reference once per name; the set's insert result tells the first miss.
 */
#include "core/match/missing_refs.h"

#include "platform/diag/log.h"

namespace pd {

void MissingRefs::note(const std::string& name) {
  if (logged_.insert(name).second) log::debug("match", "scene reference '" + name + "' is not set; skipped");
}

}  // namespace pd
