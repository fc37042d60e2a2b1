/*
 * Shows a bound variable through the inherited Show methods. Bind stores the address and kind and
 * creates the controls; after that each call of Update copies the variable's bytes into a 64-bit
 * snapshot and compares it with last_ before formatting. Only the address is kept, so the variable
 * must stay alive for as long as Update is called.
 */
#include "ViewVariableClass.h"

#include <cstdint>

#include "ConfigControl.h"
#include "TextFunctions.h"

void ViewVariableClass::RegisterIdents() {
    static bool registered = false;
    RegisterClassIdents(registered, "ViewVariableClass",
                        {"%Z% ViewVariableClass KT2xxx ViewVariable.cpp $Revision: 1.3 $ ",
                         "%Z% ViewVariableClass KT2xxx ViewVariable.h $Revision: 1.2 $"});
}

ViewVariableClass::ViewVariableClass() { RegisterIdents(); }

ViewVariableClass::ViewVariableClass(const ReadoutLayout& layout) {
    RegisterIdents();
    Bind(layout);
}

void ViewVariableClass::Bind(const ReadoutLayout& layout) {
    // A kind outside 0 to 6 leaves variable_ as it was; in a new object that is null, and Update
    // then disables the box.
    if (layout.kind >= 0 && layout.kind <= kUnsigned) variable_ = layout.variable;
    kind_ = layout.kind;
    // Makes the first Update write even if the new variable's bits happen to equal last_.
    shown_ = false;
    Create(layout);
}

void ViewVariableClass::Update() {
    if (!variable_) {
        Enable(false);
        return;
    }
    // Starts at zero so that the upper bytes are the same on each call when a kind fills only one
    // or four of the eight.
    std::uint64_t bits = 0;
    switch (kind_) {
        // Comparing bits instead of numbers keeps an unchanged NaN from being written again, while
        // a change from 0.0 to -0.0 counts as new.
        case kDouble: std::memcpy(&bits, variable_, sizeof(double)); break;
        case kFloat:
        case kInt:
        case kUnsigned: std::memcpy(&bits, variable_, 4); break;
        case kBool: std::memcpy(&bits, variable_, 1); break;
        case kAddress: bits = reinterpret_cast<std::uintptr_t>(variable_); break;
        // Clearing shown_ makes the test below fail, so a text goes to the view on each Update.
        case kText: shown_ = false; break;  // texts are compared by the window
        default: return;
    }
    if (shown_ && bits == last_) return;
    shown_ = true;
    last_ = bits;
    switch (kind_) {
        case kDouble: {
            double v;
            std::memcpy(&v, variable_, sizeof v);
            ShowDouble(v);
            break;
        }
        case kFloat: {
            float v;
            std::memcpy(&v, variable_, sizeof v);
            ShowFloat(v);
            break;
        }
        case kBool: ShowBool(*static_cast<const std::uint8_t*>(variable_)); break;
        case kInt: {
            std::int32_t v;
            std::memcpy(&v, variable_, sizeof v);
            ShowInt(v);
            break;
        }
        case kText: ShowText(static_cast<const char*>(variable_)); break;
        case kAddress: {
            char text[32];
            // Only the low 32 bits are shown: 0x7F0012345678 appears as 12345678.
            FormatText(text, sizeof(text), "%08llX", static_cast<unsigned long long>(bits & 0xFFFFFFFFu));
            ShowText(text);
            break;
        }
        case kUnsigned: {
            std::uint32_t v;
            std::memcpy(&v, variable_, sizeof v);
            ShowUnsigned(v);
            break;
        }
        default: break;
    }
}
