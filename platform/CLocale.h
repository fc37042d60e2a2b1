#pragma once
// The "C" locale for number texts in files and blocks, whatever the user's
// locale is.
#include <locale.h>

namespace platform {

// A process-wide "C" locale object (created on first use, never freed).
locale_t CLocale();

// Makes the calling thread format and parse numbers in the "C" locale while
// the object lives.
class ScopedCLocale {
public:
    ScopedCLocale() : previous_(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

// strtod in the "C" locale.
double StrToDouble(const char* text, char** end = nullptr);

}  // namespace platform
