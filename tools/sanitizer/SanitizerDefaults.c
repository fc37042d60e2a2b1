/* Default options of the sanitizers for every program of the sanitizer build
 * (the runtimes call these at start-up; *SAN_OPTIONS in the environment are
 * read after them). */
#ifndef VELTRANE_LSAN_SUPPRESSIONS
#define VELTRANE_LSAN_SUPPRESSIONS "lsan.supp"
#endif

const char* __asan_default_options(void) { return "detect_leaks=1:halt_on_error=1:strict_init_order=1"; }

const char* __ubsan_default_options(void) { return "print_stacktrace=1:halt_on_error=1"; }

const char* __lsan_default_options(void) {
    return "suppressions=" VELTRANE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
