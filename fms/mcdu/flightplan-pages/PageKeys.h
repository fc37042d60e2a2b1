#pragma once
// The answer of the flight-plan pages to a line-select key pressed while the
// scratch pad holds an entry, by the key's entry type: 19 "NOT ALLOWED" (the
// entry stays), 7, 8 and 21 keep the scratch pad; others nothing.
#include <cstdint>

#include "CMcduBasePage.h"
#include "MainIniFields.h"

inline void CheckEntryLskPress(CMcduBasePage& page, const char* scratch, int key, const std::int32_t types[12]) {
    if (key < 1 || key > 12 || page.ScratchEntryText(scratch)[0] == '\0' || !types) return;
    const int type = key <= 6 ? types[2 * (key - 1)] : types[2 * (key - 7) + 1];
    if (type == 19) page.NotAllowed();
    else if (type == 7 || type == 8 || type == 21) page.SetScratchPadStateKeep();
}

// Row 0..5 of a line-select key (1L-6L, 1R-6R); -1 for any other key.
inline int LskRow(int key) {
    if (key >= 1 && key <= 6) return key - 1;
    if (key >= 7 && key <= 12) return key - 7;
    return -1;
}

// The twelve fixed lines of a page, each padded with blanks to 24 cells so
// that nothing of the page shown before stays on the screen.
inline bool ShowPageLines(CMcduBasePage& page, const char (*lines)[25], int colour) {
    char padded[12][25];
    for (int i = 0; i < 12; ++i) {
        int n = 0;
        for (; n < 24 && lines[i][n]; ++n) padded[i][n] = lines[i][n];
        for (; n < 24; ++n) padded[i][n] = ' ';
        padded[i][24] = '\0';
    }
    return page.ShowLines(padded, colour);
}

// The text of an installation path slot of the block (the field's offset in
// PathSlotArea), cut to the slot and to the buffer.
inline void PathSlotText(const void* block, std::size_t offset, char* out, std::size_t size) {
    if (size == 0) return;
    out[0] = '\0';
    if (!block) return;
    const char* slot = static_cast<const char*>(block) + PathSlotArea::kOffset + offset;
    std::size_t n = 0;
    while (n + 1 < size && n < PathSlotArea::kSlot && slot[n]) {
        out[n] = slot[n];
        ++n;
    }
    out[n] = '\0';
}
