#pragma once
// The spoiler row of the SD pages, placed like any item: the standard row of
// twelve panels, or, set before placing, another count (2 to 20) and the
// symmetric form.
#include "BaseDisplayItem.h"
#include "DisplaySpoilers.h"

class Spoilers : public BaseDisplayItem {
public:
    Spoilers();
    void SetCount(int n) { row_.SetCount(n); }
    void SetSymmetric() { row_.SetSymmetric(); }
    void Layout() override;
    void DrawPanels(const int* states) { row_.Draw(states); }
    int Draw(const int* states) { return row_.Draw(states); }
    const DisplaySpoilers& GetRow() const { return row_; }

    // The page's panel state of a spoiler code: 1 extended, 2 retracted, 3
    // and 4 the same failed, anything else no data.
    static int StateOfCode(unsigned code) { return code >= 1 && code <= 4 ? static_cast<int>(code) - 1 : 4; }

private:
    DisplaySpoilers row_;
};
