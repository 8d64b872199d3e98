#include "tests/support/gl_test_env.h"

#include <dlfcn.h>

#include <initializer_list>

// Memory the GL driver and X libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libGLX_mesa.so\nleak:libX11.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

// The GL driver's dynamic thread-local blocks can leave the leak checker's
// record of them stale by the time it scans threads at exit; its thread
// tracer then crashes after every test has passed. Untracked, what only
// those blocks point to would read as leaked: the driver's own memory, which
// the suppressions above already cover.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace pd::testing {

void pinGlDriver() {
  for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
}

}  // namespace pd::testing
