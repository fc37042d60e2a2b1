#pragma once
// The lower area of the E/WD: the warning and caution lines on the left,
// the memo lines on the right, the separators, the overflow arrow and the
// "STS" and "ADV" reminders. It keeps a copy of each E/WD line area; every
// update replaces one copy and draws both columns.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplayEcamLine.h"
#include "EwdLineArea.h"
#include "SystemTriangle.h"

namespace draw {
class Canvas;
}

class DisplayEcam : public BaseDisplayHead {
public:
    static constexpr int kShownLines = 7;

    DisplayEcam();

    void SetAircraftFit(int fit);
    void Initialise(const DisplayHeadPlacement& placement);
    // Side 0 copies the warning area, side 1 the memo area (268 bytes from
    // `area`, none when it is null), then both columns are drawn. Any other
    // side is ignored.
    void Update(int side, const void* area, draw::Canvas* paint);

    bool IsInitialised() const { return initialised_; }
    const EwdLineArea& GetArea(int side) const { return area_[side == 0 ? 0 : 1]; }
    int GetDrawnCount(int side) const { return drawnCount_[side == 0 ? 0 : 1]; }
    DisplayEcamLine& GetLine(int index) { return line_[index < 0 ? 0 : (index > 15 ? 15 : index)]; }
    const draw::Rect& GetLowerArea() const { return lowerArea_; }
    int GetSeparatorX() const { return verticalLine_.left; }
    int GetArrowTop() const { return arrowTop_; }
    const draw::Point& GetStsAnchor() const { return stsAnchor_; }
    const draw::Point& GetAdvAnchor() const { return advAnchor_; }

private:
    void PlaceLines(const DisplayHeadPlacement& placement);
    void Draw();
    void DrawSide(int side);
    void DrawReminder(const draw::Point& at, const char* text);

    EwdLineArea area_[2];
    const EcamLineRecord* drawn_[2][EwdLineArea::kLines] = {};
    std::int32_t drawnCount_[2] = {};
    DisplayEcamLine line_[16];
    SystemTriangle arrow_;
    std::int32_t linePen_ = 1;
    draw::Rect lowerArea_;
    std::int32_t lowerWidth_ = 0;
    std::int32_t lowerHeight_ = 0;
    draw::Rect horizontalLine_;
    draw::Rect verticalLine_;
    draw::Rect upwardLine_;
    draw::Rect junction_;
    draw::Rect stem_;
    std::int32_t arrowTop_ = 0;
    draw::Point stsAnchor_;
    draw::Point advAnchor_;
    bool initialised_ = false;
};
