#pragma once

// In builds with the address sanitizer: the leak check at the end of the
// process runs before the static destructors of the libraries rather than
// after them. A thread that Qt has just ended (its pool's, or QtTest's
// watchdog) frees its thread data in a thread-exit hook that Qt's own static
// teardown unregisters; checked after that teardown, a thread slow to end
// looks like a leak. Checked before it, the data is still reachable from the
// thread or already freed. Elsewhere this does nothing.
class LeakCheck
{
public:
    // Call once, early in main(); our objects are all gone when it runs.
    static void beforeStaticTeardown();
};
