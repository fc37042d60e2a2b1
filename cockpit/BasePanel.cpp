/*
 * Gives derived panels a guarded start-up and simple drawing that reports what it touched.
 * BeginInitialise has to succeed before a panel uses its areas, and it relies on the process-wide
 * block pointer being set first. The drawing helpers ignore a null canvas and add the rectangle
 * they changed to its damage.
 */
#include "BasePanel.h"

#include <algorithm>
#include <cstdint>

#include "Canvas.h"
#include "ConfigControl.h"
#include "Font.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
// The panel font, made from the first context that draws text and kept to the end.
const draw::Font* PanelFont() {
    // Built on the first call and kept until exit, so the pointer given to a canvas does not
    // dangle.
    static const draw::Font font(draw::PointFontDesc(80, "Arial"));
    return &font;
}
}  // namespace

// The pointer is shared by all panels, so SetSharedMemory has to follow the last default
// construction.
BasePanel::BasePanel() : BasePanel("Not Set Up", "Not Set Up") {
    // Panels are made before the block is open; the pointer is set after them.
    sharedMemory_ = nullptr;
}

BasePanel::BasePanel(const char* ident1, const char* ident2) {
    CopyText(ident1_, ident1 ? ident1 : "", kIdentSize);
    CopyText(ident2_, ident2 ? ident2 : "", kIdentSize);
}

void BasePanel::ReportVersion() {
    static bool baseRegistered = false;
    RegisterClassIdents(baseRegistered, "BasePanel",
                        {"%Z% KT-P-0001-02 KT-P-0001-03-2001 BasePanel $Revision: 1.4 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-03-2001 BasePanel.h $Revision: 1.2 $ "});
    RegisterRevision(ident1_);
    RegisterRevision(ident2_);
}

// The text and origin are stored before the checks, so they stay set even when the result is
// false.
bool BasePanel::BeginInitialise(const char* text, const char* className, int x, int y, bool byFit) {
    SetErrorText(text);
    SetOrigin(x, y);
    char message[160];
    if (!Block()) {
        FormatText(message, sizeof message, "%s::Initialise --> SharedMemory ptr not set", className);
        SetErrorText(message);
        return false;
    }
    // IsFitValid binds pointers into the block, so the null check above must come first.
    if (byFit && !IsFitValid()) {
        FormatText(message, sizeof message, "%s::Initialise --> Incorrect aircraft fit", className);
        SetErrorText(message);
        return false;
    }
    return true;
}

void BasePanel::SetScale(double scale) { scale_ = Limit(0.1, scale, 5.0); }

// A zero flag clears external_ but the answer stays true while remote_ is set.
bool BasePanel::UpdateExternal(std::uint8_t flag) {
    external_ = flag != 0;
    return remote_ || external_;
}

void BasePanel::FillRect(draw::Canvas* dc, const draw::Rect& rect, draw::Colour colour) const {
    if (!dc) return;
    dc->FillSolidRect(rect, colour);
    dc->AddDamage(rect);
}

void BasePanel::DrawText(draw::Canvas* dc, int x, int y, const char* text, int count, draw::Colour colour) const {
    if (!dc || !text) return;
    dc->SelectFont(PanelFont());
    dc->SetBackgroundMode(draw::BackgroundMode::Transparent);
    dc->SetTextColour(colour);
    dc->TextOut(x, y, text, count);
    const draw::Size cell = dc->GetTextExtent(text, count);
    dc->AddDamage({x, y, x + cell.cx, y + cell.cy});
    dc->SetBackgroundMode(draw::BackgroundMode::Opaque);
}

// Only exact white selects the white pen; other colours use the black one.
void BasePanel::DrawLine(draw::Canvas* dc, int x1, int y1, int x2, int y2, draw::Colour colour) const {
    if (!dc) return;
    const draw::Pen previous = dc->SelectPen(colour == 0x00FFFFFF ? whitePen_ : blackPen_);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
    // The width pads the damage on all sides: a white line from (10,20) to (50,20) with pen 3
    // reports {7,17,54,24}. The sums are made in long long and clamped, as coordinates near the
    // int limits would overflow.
    const long long reach = dc->GetPen().Width();
    auto clamp = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
    dc->AddDamage({clamp(std::min(x1, x2) - reach), clamp(std::min(y1, y2) - reach),
                   clamp(std::max(x1, x2) + reach + 1), clamp(std::max(y1, y2) + reach + 1)});
    dc->SelectPen(previous);
}
