#include "platform/runtime/LeakCheck.h"

#ifdef __SANITIZE_ADDRESS__
#include <cstdlib>
#include <sanitizer/lsan_interface.h>

namespace {

// Runs after main() has returned; handlers registered later run earlier, so
// this comes before the teardown the libraries registered when they loaded.
// The check at the very end is skipped once this one has run.
void checkNow()
{
    __lsan_do_leak_check();
}

} // namespace

void LeakCheck::beforeStaticTeardown()
{
    static const bool registered = std::atexit(checkNow) == 0;
    static_cast<void>(registered);
}

#else

void LeakCheck::beforeStaticTeardown() {}

#endif
