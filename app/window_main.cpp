/*
 * Plays in a window and prints the closing summary when the run ends.
 */
#include "app/window_main.h"

#include "app/match_reporter.h"

namespace pd {

int playInWindow(Engine& engine, MatchReporter& reporter, WindowOptions options, std::optional<float> seconds,
                 const std::function<void()>& afterFrame) {
  options.seconds = seconds.value_or(-1);
  int rc = runWindowed(engine, options, afterFrame);
  // Without a window, main's headless run prints the summary itself.
  if (rc != kWindowUnavailable) reporter.summary();
  return rc;
}

}  // namespace pd
