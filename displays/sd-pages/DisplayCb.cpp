/*
 * Lists open circuit breakers by scanning the entries in the shared block and packing those with a
 * description into at most kLines rows. Initialise must succeed first: it fixes the title, the
 * separator and, for each row, a text line with a matching reference point, so that Update just
 * picks the next row. The row counter shown_ doubles as the count reported after a paint.
 */
#include "DisplayCb.h"

#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "EcamLineRecord.h"
#include "SdPageData.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
bool identsRegistered = false;
constexpr std::size_t kPageArea = DuRecord::kSd + SdDuRecord::kPageArea;  // +91080
}  // namespace

DisplayCb::DisplayCb() = default;

DisplayCb::~DisplayCb() = default;

void DisplayCb::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayCb",
                        {"%Z% DisplayCb KT-P-0001-03-2007 DisplayCb.cpp 1.2",
                         "%Z% DisplayCb KT-P-0001-03-2007 DisplayCb.h 1.1",
                         "%Z% DisplayCb KT-P-0001-03-2007 DisplayCbInit.cpp 1.2",
                         "%Z% DisplayCb KT-P-0001-03-2007 DisplayCbUpdate.cpp 1.3"});
    title_.RegisterIdents();
}

void DisplayCb::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    const double s = placement.scale;
    // A NaN, infinite, zero or negative scale, or a null display or block, leaves the page
    // unusable, and Update then draws nothing.
    usable_ = std::isfinite(s) && s > 0.0 && display_ && block_;
    if (!usable_) return;

    DisplayItemPlacement item;
    item.scale = s;
    item.originX = placement.left;
    item.originY = placement.top;
    item.display = display_;
    item.x = 50.0;
    item.width = 100.0;
    item.height = 10.0;
    title_.Initialise(item);

    separatorX_ = Sum(placement.left, Trunc(600.0 * s));
    SystemLine::PixelPlacement line;
    line.scale = s;
    line.x0 = line.x1 = separatorX_;
    line.y0 = Sum(placement.top, Trunc(100.0 * s));
    line.y1 = Sum(placement.top, Trunc(700.0 * s));
    line.vertical = 1;
    line.display = display_;
    separator_.Initialise(line);

    item.x = 2.0;
    item.width = 70.0;
    item.height = 3.5;
    for (int i = 0; i < kLines; ++i) {
        // Rows start at 14 and step by 4, so the tenth is at 50; the height of 3.5 leaves a gap of
        // 0.5 between rows.
        item.y = 14.0 + 4.0 * i;
        lines_[i].SetColumns(EcamLineRecord::kTextSize);
        lines_[i].Initialise(item);
        draw::Point top;
        lines_[i].GetTopCentre(top);
        // The y comes from the row's own line, which keeps description and reference level; x is
        // 20 scaled units right of the separator.
        reference_[i] = draw::Point{Sum(separatorX_, lines_[i].ScaleLength(20)), top.y};
    }
}

void DisplayCb::Update() {
    // Cleared before the usable test, so an unusable page reports no rows instead of an old count.
    shown_ = 0;
    if (!usable_) return;
    title_.DrawTitle("CB", true);
    separator_.DrawThickIf(White, true, true);
    const auto* area = static_cast<const unsigned char*>(block_) + kPageArea;
    for (int i = 0; i < sdpage::kCbEntryCount && shown_ < kLines; ++i) {
        const unsigned char* entry = area + i * sdpage::kCbEntrySize;
        // The entries come from the shared block: texts are cut to their
        // fields whether or not they end there.
        EcamLineRecord line{};
        CopyText(line.text, reinterpret_cast<const char*>(entry), sdpage::kCbDescriptionSize);
        // An empty description marks a free slot. Skipping it without advancing shown_ closes the
        // gap: with entries 0 and 2 filled, they land in rows 0 and 1.
        if (line.text[0] == '\0') continue;
        line.colour = EcamLineRecord::kWhite;
        lines_[shown_].DrawRecordColour(&line, White);
        char reference[sdpage::kCbReferenceSize];
        CopyText(reference, reinterpret_cast<const char*>(entry + sdpage::kCbReference), sdpage::kCbReferenceSize);
        DisplayTextItem text;
        text.x = reference_[shown_].x;
        text.y = reference_[shown_].y;
        text.text = reference;
        text.background = Black;
        text.colour = Cyan;
        text.flags = DisplayItemFlag::Font213;
        display_->DrawTextItem(text);
        ++shown_;
    }
}
