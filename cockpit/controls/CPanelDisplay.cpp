/*
 * Shows a text on a row of glyph cells, character i in cell i. Initialise builds the cells and
 * marks the display ready only after the last one has succeeded; until then the text methods
 * refuse with an error. Scale and x offset go into the cell positions at that moment, so a later
 * change of either moves nothing until the next Initialise. The error text of a failing cell
 * becomes the display's own.
 */
#include "CPanelDisplay.h"

#include <cstring>

#include "ConfigControl.h"
#include "LimitFunctions.h"

CPanelDisplay::CPanelDisplay() { ReportVersion(); }

CPanelDisplay::~CPanelDisplay() = default;

void CPanelDisplay::ReportVersion() {
    static bool registered = false;
    RegisterClassIdents(registered, "CPanelDisplay",
                        {"%Z% KT-P-0001-02 KT-P-0001-03-2102 PanelDisplay $Revision: 1.3 $ ",
                         "%Z% KT-P-0005-01 KT-P-0005-01-2007 PanelDisplay.h $Revision: 1.1 $ "});
}

void CPanelDisplay::SetScale(double scale) { scale_ = Limit(0.1, scale, 5.0); }

// The product is held within the 32-bit range before the cast, which then drops the fraction: 7 at
// scale 1.5 is 10.5 and gives 10.
int CPanelDisplay::ScaleValue(int value) const {
    return static_cast<int>(Limit(-2147483648.0, value * scale_, 2147483647.0));
}

bool CPanelDisplay::Initialise(const PanelDisplayDesc& desc) {
    initialised_ = false;
    for (auto& cell : cells_) cell.reset();
    count_ = 0;
    if (desc.count < 1) return false;
    const int count = desc.count > kMaxCells ? kMaxCells : desc.count;
    SetScale(desc.scale);
    for (int i = 0; i < count; ++i) {
        cells_[i] = std::make_unique<CDisplaySegment>();
        SegmentDesc segment;
        segment.index = i;
        segment.folder = desc.folder;
        // Position and origin are scaled together and the offset is added unscaled: x 10, origin
        // 4, scale 1.5 and offset 3 give 24. The cells of a row all get the same place and differ
        // by their index.
        segment.x = ScaleValue(desc.x + desc.originX) + xOffset_;
        segment.y = ScaleValue(desc.y + desc.originY);
        count_ = i + 1;
        if (!cells_[i]->Initialise(segment)) {
            SetErrorText(cells_[i]->GetErrorText());
            return false;
        }
    }
    initialised_ = true;
    return true;
}

bool CPanelDisplay::Show(const char* text, draw::Canvas* dc, bool padded, const char* method) {
    if (!initialised_) {
        SetError(method, "Object Not Initialise");
        return false;
    }
    if (!text) text = "";
    const int length = static_cast<int>(strnlen(text, kMaxCells + 1));
    bool ok = true;
    for (int i = 0; i < count_; ++i) {
        // With four cells, "AB" touches cells 0 and 1 only; padded, cells 2 and 3 get a blank too.
        // A failing cell does not stop the row, it makes the result false.
        if (i >= length && !padded) break;
        if (!cells_[i]->SetChar(i < length ? text[i] : ' ', dc)) {
            SetErrorText(cells_[i]->GetErrorText());
            ok = false;
        }
    }
    return ok;
}

bool CPanelDisplay::SetDisplay(const char* text, draw::Canvas* dc) {
    return Show(text, dc, false, "CPanelDisplay::SetDisplay");
}

bool CPanelDisplay::SetDisplayPadded(const char* text, draw::Canvas* dc) {
    return Show(text, dc, true, "CPanelDisplay::SetDisplay");
}

bool CPanelDisplay::SetDisplayNumber(const char* text, draw::Canvas* dc, int cell) {
    if (!initialised_) {
        SetError("CPanelDisplay::SetDisplayNumber", "Object Not Initialise");
        return false;
    }
    // A negative index is as wrong as one past the end.
    if (cell < 0 || cell >= count_) {
        SetError("CPanelDisplay::SetDisplayNumber", "Wrong Segment");
        return false;
    }
    return cells_[cell]->DrawCharText(text ? text[0] : '\0', dc);
}

void CPanelDisplay::ResetCells() {
    for (int i = 0; i < count_; ++i) cells_[i]->ResetChar();
}
