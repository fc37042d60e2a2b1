#pragma once
// A digital window of a panel: a row of glyph cells (at most 49) that shows
// a text, each cell redrawing only when its character changes.
#include <cstdint>
#include <memory>

#include "CDisplaySegment.h"
#include "KT_ErrorReport.h"

namespace draw {
class Canvas;
}

struct PanelDisplayDesc {
    std::int32_t count = 0;
    const char* folder = "";
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    double scale = 1.0;
};

class CPanelDisplay : public KT_ErrorReport {
public:
    static constexpr int kMaxCells = 49;

    CPanelDisplay();
    ~CPanelDisplay();
    CPanelDisplay(const CPanelDisplay&) = delete;
    CPanelDisplay& operator=(const CPanelDisplay&) = delete;

    static void ReportVersion();
    bool Initialise(const PanelDisplayDesc& desc);
    // The first min(length, count) characters; the other cells keep theirs.
    bool SetDisplay(const char* text, draw::Canvas* dc);
    // The same with the cells past the text blanked.
    bool SetDisplayPadded(const char* text, draw::Canvas* dc);
    // The first character of the text as amber text into one cell.
    bool SetDisplayNumber(const char* text, draw::Canvas* dc, int cell);
    void ResetCells();
    void SetXOffset(int offset) { xOffset_ = offset; }
    void SetScale(double scale);
    int ScaleValue(int value) const;
    int GetCount() const { return count_; }
    bool IsInitialised() const { return initialised_; }
    const CDisplaySegment* GetCell(int i) const { return i >= 0 && i < count_ ? cells_[i].get() : nullptr; }

private:
    bool Show(const char* text, draw::Canvas* dc, bool padded, const char* method);

    double scale_ = 1.0;
    std::int32_t xOffset_ = 0;
    int count_ = 0;
    bool initialised_ = false;
    std::unique_ptr<CDisplaySegment> cells_[kMaxCells + 1];
};
