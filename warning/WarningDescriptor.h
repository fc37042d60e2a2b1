#pragma once
// What a check hands to its warning record once, before the record is first
// used: title, action lines with their attributes, SD page, affected systems
// and alert class. Cleared to zeros before it is filled; a null text is an
// empty line.
#include <cstdint>

#include "LineAttributes.h"

struct WarningDescriptor {
    static constexpr int kActionLines = 18;
    static constexpr int kAffectedSystems = 7;

    const char* Title;
    const char* ActionText[kActionLines];
    LineAttributes TitleAttributes;
    LineAttributes ActionAttributes[kActionLines];
    std::int32_t SdPage;  // SD page id called up while on top; 0 or 127: none
    std::int32_t AffectedSystems[kAffectedSystems];  // SD page ids, 0: none (90 avionics ventilation)
    std::int32_t AlertClass;                          // 1..18
};
