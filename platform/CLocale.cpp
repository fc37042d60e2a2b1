/*
 * Builds one "C" locale on the first call and parses numbers with it.
 */
#include "CLocale.h"

#include <stdlib.h>

namespace platform {

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

double StrToDouble(const char* text, char** end) { return strtod_l(text, end, CLocale()); }

}  // namespace platform
