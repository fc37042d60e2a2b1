// The DEBUG page: the request into the block, the model's lines out of it.
#include "CCfdsDebugPage.h"

#include <cstring>

#include "BlockField.h"
#include "DataPageText.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"

using namespace mcducolour;

CCfdsDebugPage::CCfdsDebugPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsDebugPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsDebugPage.h $Revision: 1.1 $ ") {}

// The index is held to 0..99 before the narrowing cast, so the model cannot read a wrapped
// negative number. It runs after Process has checked Block().
void CCfdsDebugPage::WritePageIndex() {
    SetField<std::uint16_t>(Block(), GenericBlock::kDebugSelectedSubPage,
                            static_cast<std::uint16_t>(LimitInt(0, index_, kMaxPages)));
}

// Draws from the state left by earlier calls and handles the key afterwards, so a scroll or page
// turn shows on the next call. The page count is also read last, for that next drawing.
int CCfdsDebugPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Block()) return pageId;
    // Arriving from another page takes over the request that CCfdsSystemPage::FileRequest left in
    // the shared data. The code and sub-page index go into the block so that the model knows which
    // text to write.
    if (GetLastPageId() != pageId) {
        code_ = d->TestRequest.SystemCode;
        pages_ = 1;
        SetField<std::uint16_t>(Block(), GenericBlock::kDebugSelectedPage,
                                static_cast<std::uint16_t>(LimitInt(0, code_, 65535)));
        WritePageIndex();
    }
    char name[sizeof d->TestRequest.SystemName];
    // The precision bounds the read as well as the write, so a name filling its whole field
    // without a terminator is still handled.
    FormatText(name, sizeof name, "%.*s", static_cast<int>(sizeof name - 1), d->TestRequest.SystemName);
    datapages::ShowTitle(*this, name, kWhite);
    datapages::ShowTitlePart(*this, 22, "{}", kWhite, true);
    // Both the data line and the label line of each row are blanked, because the debug texts drawn
    // later can be shorter than those they replace.
    for (int r = 0; r < 6; ++r) {
        Write(r, 0, "                        ", kWhite, true);
        Write(r, 0, "                        ", kWhite, false, true);
    }
    Write(5, 0, "<RETURN", kCyan, true);
    ShowCfdsReturn(5, false);
    // The model's lines need not end in a terminator: each is taken as 24 characters at most.
    const auto* area = static_cast<const char*>(Block()) + GenericBlock::kDebugLines;
    for (int i = 0; i < kLines; ++i) {
        std::memcpy(lines_[i], area + GenericBlock::kDebugLineSize * static_cast<std::size_t>(i),
                    GenericBlock::kDebugLineSize);
        lines_[i][GenericBlock::kDebugLineSize] = '\0';
    }
    first_ = LimitInt(0, first_, kMaxFirstLine);
    for (int r = 0; r < 5; ++r) {
        ShowDebugLine(r, true, lines_[first_ + 2 * r]);
        ShowDebugLine(r, false, lines_[first_ + 2 * r + 1]);
    }
    // The longest text, "P99/99 [10->21]", has 15 characters and fills the buffer exactly with its
    // terminator. From column 9 it also ends at the right edge.
    char indicator[16];
    FormatText(indicator, sizeof indicator, "P%d/%d [%d->%d]", index_, pages_, first_, first_ + 11);
    Write(5, 9, indicator, kWhite, true);
    SetScratchPad(scratch);
    int next = pageId;
    // A key acts only if the previous call had key 0, so holding it down gives one step.
    if (released_ && key != 0) {
        switch (key) {
            case 6: next = kReturnPage; break;
            case 13: first_ = LimitInt(0, first_ - 1, kMaxFirstLine); break;
            case 14: first_ = LimitInt(0, first_ + 1, kMaxFirstLine); break;
            case 15:
            case 16:
                index_ += key == 15 ? -1 : 1;
                // The index runs from 0 to pages_ inclusive and wraps: with pages_ at 3, left from
                // 0 gives 3 and right from 3 gives 0.
                if (index_ < 0) index_ = pages_;
                if (index_ > pages_) index_ = 0;
                WritePageIndex();
                first_ = 0;
                break;
            default: break;
        }
    }
    // A count off the table (a model's fault) is held to what the indicator shows.
    pages_ = LimitInt(0, GetField<std::int16_t>(Block(), GenericBlock::kDebugSubPageCount), kMaxPages);
    d->ListScroll[GetSide()] = 1;
    released_ = key == 0 ? 1 : 0;
    return next;
}

// Works on a cleaned copy and splits it at the first "...". The name, dots and value are written
// in that order, since a value may overlap the dots.
void CCfdsDebugPage::ShowDebugLine(int row, bool label, const char* line) {
    char text[GenericBlock::kDebugLineSize + 1];
    int n = 0;
    // Only printable characters reach the screen.
    for (; n < static_cast<int>(GenericBlock::kDebugLineSize) && line[n]; ++n)
        text[n] = line[n] >= ' ' && line[n] < 127 ? line[n] : ' ';
    text[n] = '\0';
    const char* dots = std::strstr(text, "...");
    if (!dots) {
        Write(row, 0, text, kAmber, false, label);
        return;
    }
    const int nameLength = static_cast<int>(dots - text);
    char part[25];
    FormatText(part, sizeof part, "%.*s", nameLength, text);
    Write(row, 0, part, kWhite, false, label);
    int dotCount = 0;
    // Dots fill the columns from one past the name up to 22, whatever number the model sent. For
    // "FLAP...12" they cover columns 5 to 22, then the value is written over column 22 and into
    // 23.
    for (int c = nameLength + 1; c <= 22; ++c) part[dotCount++] = '.';
    part[dotCount] = '\0';
    if (dotCount > 0) Write(row, nameLength + 1, part, kCyan, false, label);
    // Only three dots are skipped, so any further ones count as part of the value.
    const char* value = dots + 3;
    while (*value == ' ') ++value;
    int length = static_cast<int>(std::strlen(value));
    while (length > 0 && value[length - 1] == ' ') --length;
    if (length == 0) return;
    length = length > 24 ? 24 : length;
    FormatText(part, sizeof part, "%.*s", length, value);
    Write(row, 24 - length, part, kGreen, false, label);
}
