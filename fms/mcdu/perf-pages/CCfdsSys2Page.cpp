// The second index page's fit-bound prompt.
#include "CCfdsSys2Page.h"

#include "BlockField.h"
#include "OptionFields.h"

int CCfdsSys2Page::AircraftFit() const {
    if (!Block()) return 0;
    return GetField<std::int32_t>(Block(), OptionFieldArea::kOffset + offsetof(OptionFieldArea, aircraft));
}
