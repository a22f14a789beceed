// Linked into the sanitized executables, so that the leak check reports our leaks and not the graphics driver's.

extern "C" {

/// The sanitizer guesses the extent of a loaded library's thread-local storage from its address. Now and then it
/// guesses wrongly for the driver's, and the leak check crashes on what it takes for that range.
const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// System libraries that keep allocations until the process ends.
const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libX11\nleak:libdbus\n";
}

/// Keeps libraries loaded: once the driver is unloaded, its allocations can no longer be told from ours.
int dlclose(void*)
{
    return 0;
}
}
