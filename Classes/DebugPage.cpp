#include "DebugPage.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "DebugPageArea.h"
#include "DebugWatchArea.h"
#include "GenericBlockMap.h"
#include "TextFunctions.h"

namespace {
constexpr int kFieldSize = static_cast<int>(GenericBlock::kDebugLineSize);
static_assert(DebugPage::kLineWidth + 1 == kFieldSize);
static_assert(DebugPage::kLineCount == GenericBlock::kDebugLineCount);
}  // namespace

DebugPage::DebugPage() {
    std::memset(&descriptor_, 0, sizeof descriptor_);
    work_[0] = '\0';
    shortWork_[0] = '\0';
}

void DebugPage::SetDescriptor(const DebugPageDescriptor& descriptor) {
    descriptor_ = descriptor;
    descriptor_.title[sizeof descriptor_.title - 1] = '\0';
    block_ = descriptor.block;
}

void DebugPage::SetDescriptor(int pageId, int subPageCount, const char* title, void* block) {
    DebugPageDescriptor d;
    d.pageId = pageId;
    d.subPageCount = subPageCount;
    CopyText(d.title, title ? title : "", static_cast<int>(sizeof d.title));
    d.block = block;
    SetDescriptor(d);
}

char* DebugPage::Line(int line) {
    return static_cast<char*>(block_) + GenericBlock::DebugLineOffset(LineIndex(line));
}

int DebugPage::BeginPage() {
    if (!block_ || descriptor_.pageId == 0) return -1;
    DebugPageArea* area = GenericBlock::AreaAt<DebugPageArea>(block_);
    if (area->selectedPage != descriptor_.pageId) return -1;

    const int count = descriptor_.subPageCount;
    area->subPageCount = static_cast<std::int16_t>(count);
    int sub = area->selectedSubPage;
    // Stepping back from the first sub-page wraps to the last, on from the last to the first.
    if (sub < 0) {
        sub = count;
        area->selectedSubPage = static_cast<std::int16_t>(sub);
    } else if (sub > count) {
        sub = 0;
        area->selectedSubPage = 0;
    }
    // "%s...%d", put together without the printer: the page shown writes it at every step.
    char number[12];
    const std::to_chars_result r = std::to_chars(number, number + sizeof number, sub);
    std::memset(work_, 0, sizeof work_);
    std::size_t at = 0;
    for (std::string_view part : {std::string_view(descriptor_.title), std::string_view("..."),
                                  std::string_view(number, static_cast<std::size_t>(r.ptr - number))}) {
        const std::size_t n = std::min(part.size(), sizeof work_ - 1 - at);
        std::memcpy(work_ + at, part.data(), n);
        at += n;
    }
    WriteString(0, "%s", work_);
    return sub;
}

void DebugPage::ClearLine(int line) {
    if (!block_) return;
    char* field = Line(line);
    std::memset(field, ' ', kLineWidth);
    field[kLineWidth] = '\0';
}

void DebugPage::WriteText(int line, const char* text) {
    if (block_) CopyText(Line(line), text ? text : "", kFieldSize);
}

void DebugPage::WriteLastLine(const char* text) {
    if (block_) FormatText(Line(kLastLine), kFieldSize, "%s", text ? text : "");
}

void DebugPage::WriteDouble(int line, const char* format, double value) {
    if (block_ && format) FormatText(Line(line), kFieldSize, format, value);
}

void DebugPage::WriteHex(int line, const char* format, std::uint32_t value) {
    if (block_ && format) FormatText(Line(line), kFieldSize, format, value);
}

void DebugPage::WriteChar(int line, const char* format, char value) {
    if (block_ && format) FormatText(Line(line), kFieldSize, format, value);
}

void DebugPage::WriteString(int line, const char* format, const char* value) {
    if (block_ && format) FormatText(Line(line), kFieldSize, format, value ? value : "");
}

void DebugPage::WriteInt(int line, const char* format, int value) {
    if (block_ && format) FormatText(Line(line), kFieldSize, format, value);
}

const char* DebugPage::TwoBoolText(bool first, bool second) {
    shortWork_[0] = BoolChar(first);
    shortWork_[1] = BoolChar(second);
    shortWork_[2] = '\0';
    return shortWork_;
}

const char* DebugPage::StatusText(int code) {
    static const char* const kTexts[] = {"XMTD", "VALID", "NCD", "WARN", "BLANK", "CAUT", "NCD", "BLINK", "PULSE"};
    CopyText(work_, code >= 0 && code <= 8 ? kTexts[code] : "XXXX", static_cast<int>(sizeof work_));
    return work_;
}

const char* DebugPage::NumberText(int index) {
    static const char* const kTexts[] = {"ONE", "TWO", "THREE", "FOUR"};
    CopyText(work_, index >= 0 && index <= 3 ? kTexts[index] : "XXXX", static_cast<int>(sizeof work_));
    return work_;
}

void DebugPage::SetWatchPair(int i, std::uint32_t first, std::uint32_t second) {
    if (!block_ || i < 0 || i >= GenericBlock::kWatchCount) return;
    DebugWatchArea* area = GenericBlock::AreaAt<DebugWatchArea>(block_);
    area->pairs[i][0] = first;
    area->pairs[i][1] = second;
}

void DebugPage::SetWatchInt(int i, std::uint32_t value) {
    if (!block_ || i < 0 || i >= GenericBlock::kWatchCount) return;
    GenericBlock::AreaAt<DebugWatchArea>(block_)->words[i] = value;
}

void DebugPage::SetWatchByte(int i, std::uint8_t value) {
    if (!block_ || i < 0 || i >= GenericBlock::kWatchCount) return;
    GenericBlock::AreaAt<DebugWatchArea>(block_)->bytes[i] = value;
}

void DebugPage::SetWatchText(std::uint32_t id, const char* text) {
    if (!block_) return;
    DebugWatchArea* area = GenericBlock::AreaAt<DebugWatchArea>(block_);
    area->watchId = id;
    if (id != lastWatchId_) {
        CopyText(area->watchText, text ? text : "", static_cast<int>(sizeof area->watchText));
        lastWatchId_ = id;
    }
}
