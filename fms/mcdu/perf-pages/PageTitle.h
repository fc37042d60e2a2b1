#pragma once
// The centred title of a page in one colour.
#include "CMcduBasePage.h"
#include "TextFunctions.h"

inline bool ShowPageTitle(CMcduBasePage& page, const char* text, int colour, bool large = false) {
    McduTextRecord t{};
    CopyText(t.Text, text ? text : "", sizeof t.Text);
    t.Colour = static_cast<std::uint8_t>(colour);
    t.LargeFont = large ? 1 : 0;
    return page.SendTitle(t);
}

// The white page arrow ("}" or "{") at the title line's last column.
inline bool ShowTitleArrow(CMcduBasePage& page, const char* arrow) {
    McduTextRecord t{};
    t.Column = 23;
    t.Colour = mcducolour::kWhite;
    t.LargeFont = 1;
    CopyText(t.Text, arrow, sizeof t.Text);
    return page.SendTitlePart(t);
}
