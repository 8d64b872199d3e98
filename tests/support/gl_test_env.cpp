#include "tests/support/gl_test_env.h"

#include <dlfcn.h>

#include <initializer_list>

// Memory the GL driver and X libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libGLX_mesa.so\nleak:libX11.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

namespace pd::testing {

void pinGlDriver() {
  for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
}

}  // namespace pd::testing
