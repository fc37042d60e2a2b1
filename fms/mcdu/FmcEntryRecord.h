#pragma once
// The common view of the three crew-entry records of the flight-management
// record (text, integer, decimal): which form the field has and where it
// lies. An accept routine writes only the form its entry type implies, and
// writes nothing into a field of another form.
#include <cstdint>

#include "FmcSharedData.h"

struct FmcEntryRecord {
    enum Form : std::uint8_t { kNone, kText, kInteger, kDecimal };

    FmcEntryRecord() = default;
    FmcEntryRecord(TextEntry* e) : form(e ? kText : kNone), text(e) {}
    FmcEntryRecord(IntEntry* e) : form(e ? kInteger : kNone), integer(e) {}
    FmcEntryRecord(DoubleEntry* e) : form(e ? kDecimal : kNone), decimal(e) {}

    bool IsSet() const { return form != kNone; }
    bool IsValid() const { return IsSet() && *Valid() != 0; }
    // The valid and changed bytes of the field; null without a field.
    std::uint8_t* Valid() const {
        switch (form) {
            case kText: return &text->Valid;
            case kInteger: return &integer->Valid;
            case kDecimal: return &decimal->Valid;
            default: return nullptr;
        }
    }
    std::uint8_t* Changed() const {
        switch (form) {
            case kText: return &text->Changed;
            case kInteger: return &integer->Changed;
            case kDecimal: return &decimal->Changed;
            default: return nullptr;
        }
    }
    void SetValid(bool v) const {
        if (std::uint8_t* f = Valid()) *f = v ? 1 : 0;
    }
    void SetChanged(bool c) const {
        if (std::uint8_t* f = Changed()) *f = c ? 1 : 0;
    }

    Form form = kNone;
    union {
        TextEntry* text = nullptr;
        IntEntry* integer;
        DoubleEntry* decimal;
    };
};
