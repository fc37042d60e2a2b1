// The FLT PLAN SAVE page: the name entry and the save into the company-routes folder.
#include "CFltPlanSavePage.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "FmcSharedData.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
constexpr std::int32_t kEntryTypes[12] = {1, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kSavedCycles = 10;
}  // namespace

CFltPlanSavePage::CFltPlanSavePage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7036 FltPlanSavePage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7038 FltPlanSavePage.h $Revision: 1.1 $ ") {
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
}

void CFltPlanSavePage::SetUpKeys() {
    for (FmcEntryRecord& r : entryRecords_) r = FmcEntryRecord{};
    std::memset(nextPages_, 0, sizeof nextPages_);
    isSetUp_ = 1;
}

bool CFltPlanSavePage::IsValidName(const char* name) {
    if (!name || !name[0]) return false;
    int n = 0;
    for (; name[n]; ++n) {
        const unsigned char c = static_cast<unsigned char>(name[n]);
        if (n >= kNameSize - 1 || !(std::isalnum(c) || c == '_' || c == '-')) return false;
    }
    return true;
}

int CFltPlanSavePage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    if (!isSetUp_) {
        SetUpKeys();
        lskEnabled_[2] = 0;
    }
    McduTextRecord title{};
    CopyText(title.Text, "FLT PLAN SAVE", sizeof title.Text);
    title.Colour = kWhite;
    title.LargeFont = 1;
    SendTitle(title);
    static const char kBlank[12][25] = {};
    ShowPageLines(*this, kBlank, kWhite);
    SetScratchPad(scratch);
    if (released_ && key == 1) {
        EnterName(GetScratchPadEntry().ScratchPad);
    } else if (released_ && key == 2 && lskEnabled_[2]) {
        request_ = 1;
    } else if (released_ && key >= 1 && key <= 12 && !IsScratchPadEmpty()) {
        NotAllowed();
    }
    ShowData();
    released_ = key == 0 ? 1 : 0;
    return pageId;
}

void CFltPlanSavePage::EnterName(const char* text) {
    if (!text || !text[0]) {
        // An empty scratch pad takes the stored name back.
        if (nameValid_) ShowTypeIMessage(name_);
        return;
    }
    if (!IsValidName(text)) {
        FormatError();
        return;
    }
    CopyText(name_, text, sizeof name_);
    nameValid_ = 1;
    SetScratchPadStateClear();
}

bool CFltPlanSavePage::Save() {
    char folder[1024];
    PathSlotText(Block(), offsetof(PathSlotArea, companyRoutes), folder, sizeof folder);
    std::size_t n = std::strlen(folder);
    while (n > 1 && (folder[n - 1] == '/' || folder[n - 1] == '\\')) folder[--n] = '\0';
    if (!folder[0]) CopyText(folder, ".", sizeof folder);
    FormatText(path_, sizeof path_, "%s/%s.Flp", folder, name_);
    char temporary[sizeof path_ + 8];
    FormatText(temporary, sizeof temporary, "%s.part", path_);
    if (!access_.SaveFlightPlan(temporary, Route())) {
        std::remove(temporary);
        return false;
    }
    if (std::rename(temporary, path_) != 0) {
        std::remove(temporary);
        access_.SetErrorText("Unable to save the flight plan");
        return false;
    }
    return true;
}

void CFltPlanSavePage::ShowData() {
    char shown[13];
    CopyText(shown, name_, sizeof shown);
    if (nameValid_) {
        Write(0, 0, shown, kYellow, true);
    } else {
        char boxes[13];
        std::memset(boxes, '@', 12);
        boxes[12] = '\0';
        Write(0, 0, boxes, kYellow, true);
    }
    lskEnabled_[2] = nameValid_;
    if (nameValid_) {
        Write(1, 0, "<", kWhite, true);
        Write(1, 1, "SAVE FLIGHT PLAN", kGreen, true);
    }
    if (request_) {
        SetFilePageFlag(GetSide(), 1);
        if (nameValid_ && Save()) {
            savedCounter_ = kSavedCycles;
            LogText(access_.GetErrorText());
            request_ = 0;
            nameValid_ = 0;
        } else {
            // The message of the error text, without the place it names first.
            const char* text = access_.GetErrorText();
            for (const char* p = text; p && *p; ++p)
                if (*p == '\n' && p[1]) text = p + 1;
            char error[73];
            CopyText(error, text ? text : "", sizeof error);
            const int length = static_cast<int>(std::strlen(error));
            for (int row = 0; row < 3 && row * 24 < length; ++row) {
                char piece[25];
                CopyText(piece, error + row * 24, sizeof piece);
                Write(2 + row, 0, piece, kCyan, true);
            }
        }
        SetFilePageFlag(GetSide(), 0);
    }
    if (savedCounter_ > 0) Write(4, 5, "FLIGHT PLAN SAVED", kCyan, false);
    if (savedCounter_ > 0) --savedCounter_;
}
