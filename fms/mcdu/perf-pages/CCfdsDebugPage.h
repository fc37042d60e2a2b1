#pragma once
// The CFDS DEBUG page (1004): the debug text that the model of the requested
// system writes into the block's debug area, ten of its twenty lines at a
// time. A "name ... value" line shows as a white name, cyan dots and a green
// value ending at the right edge; any other line whole in amber. Up and down
// move the first shown line (0..10, so the last line can be seen), left and
// right page through the system's debug pages.
#include <cstdint>

#include "CMcduBasePage.h"
#include "GenericBlockMap.h"

class CCfdsDebugPage : public CMcduBasePage {
public:
    static constexpr int kLines = GenericBlock::kDebugLineCount;
    static constexpr int kShownLines = 10;
    static constexpr int kMaxFirstLine = kLines - kShownLines;
    static constexpr int kMaxPages = 99;

    CCfdsDebugPage();

    int Process(int key, const char* scratchPad, int pageId);
    int GetFirstLine() const { return first_; }
    int GetPageIndex() const { return index_; }

    // One debug line on a screen row (label or data line).
    void ShowDebugLine(int row, bool label, const char* line);

private:
    void WritePageIndex();

    std::uint8_t released_ = 1;
    std::int32_t pages_ = 1;
    std::int32_t code_ = 0;
    std::int32_t index_ = 0;
    std::int32_t first_ = 0;
    char lines_[kLines][GenericBlock::kDebugLineSize + 1] = {};
};
