#pragma once
// The STATUS page of the system display (code 19). Left of a white divider,
// 21 ECAM lines: limitations, procedures, information and cancelled
// cautions; right of it the inoperative systems under "INOP SYS" with a
// green arrow while more pages follow, and the maintenance items. The record
// carries the inoperative list (kind 0) and the status data (kind 1) in
// turn; the page keeps the last of each. "PLEASE WAIT" stands alone on the
// first 14 paints of the page.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplayEcamLine.h"
#include "EcamLineRecord.h"
#include "SdBasePage.h"
#include "SdStatusListBlock.h"
#include "SdTitle.h"
#include "SystemLine.h"
#include "SystemTriangle.h"

class BaseDisplay;

// The status view of the STATUS record, as its payload carries it.
struct StatusPageData {
    std::uint32_t informationBits;  // +0
    std::uint32_t limitationBits;   // +4
    std::uint16_t maxSpeed;         // +8 knots
    std::uint16_t maxMach;          // +10 x 100
    char cancelled[5][24];          // +12
    std::uint8_t alternateLaw;      // +132
    std::uint8_t protectionLost;    // +133
    std::uint8_t spare134[2];
    std::int32_t limitation;        // +136
    std::int32_t procedure;         // +140
    std::int32_t information;       // +144
    std::int32_t spare148;
    std::int32_t landing;           // +152
    std::int32_t procedureSelectionCode;  // +156
    std::uint8_t procedureSelectionActive;  // +160
    std::uint8_t procedureEnable[30];       // +161
    std::uint8_t spare191;
    std::int16_t selectionSpeed;            // +192
    std::uint8_t spare194[6];
    std::int32_t informationSelectionCode;  // +200
    std::uint8_t informationSelectionActive;  // +204
    std::uint8_t informationEnable[7];        // +205
    std::uint8_t spare212[8];
    std::uint8_t maintenanceActive;  // +220
    std::uint8_t spare221[3];
    struct Maintenance {
        char text[16];
        std::int32_t id;  // -1 empty
    } maintenance[2];  // +224
};
static_assert(sizeof(StatusPageData) == 264);
static_assert(offsetof(StatusPageData, alternateLaw) == 132 && offsetof(StatusPageData, limitation) == 136 &&
              offsetof(StatusPageData, landing) == 152 && offsetof(StatusPageData, procedureEnable) == 161 &&
              offsetof(StatusPageData, selectionSpeed) == 192 && offsetof(StatusPageData, informationEnable) == 205 &&
              offsetof(StatusPageData, maintenance) == 224);

class DisplayStatus : public SdBasePage {
public:
    static constexpr int kStatusLines = 21;
    static constexpr int kInopLines = 17;
    static constexpr int kWaitPaints = 15;

    DisplayStatus();
    ~DisplayStatus();
    DisplayStatus(const DisplayStatus&) = delete;
    DisplayStatus& operator=(const DisplayStatus&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void SetFit8() { z26_ = true; }
    void SetZ26Fit() { z26_ = true; }
    bool IsFit8() const { return z26_; }
    // Paints since the page code last changed, 1 on the first.
    void Update(int framesSinceChange);

    int GetFramesSinceChange() const { return frames_; }
    int GetStatusLineCount() const { return lineCount_; }
    bool EntriesDrawn() const { return entriesDrawn_; }
    bool IsLeadEntryShown() const { return leadShown_ != 0; }
    bool IsArrowShown() const { return arrowShown_; }
    int GetInopDrawn() const { return inopDrawn_; }
    DisplayEcamLine& GetLine(int i) { return lines_[i < 0 ? 0 : (i >= kStatusLines ? kStatusLines - 1 : i)]; }
    const draw::Point& GetInopPoint(int i) const { return inop_[i < 0 ? 0 : (i >= kInopLines ? kInopLines - 1 : i)]; }
    int GetDividerX() const { return dividerX_; }
    // The texts of the status lines the last paint drew, "" for an unused one.
    const char* GetLineText(int i) const { return drawnText_[i < 0 ? 0 : (i >= kStatusLines ? kStatusLines - 1 : i)]; }

private:
    void ReadRecord();
    void DrawRightColumn();
    void AddLine(const EcamLineRecord& record);
    void AddText(const char* text, int colour, std::uint8_t flags);
    void DrawLimitations();
    void DrawProcedures();
    void DrawInformation();
    void DrawLawLines();
    void DrawCancelledCautions();
    void Text(const draw::Point& at, const char* text, draw::Colour colour);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    bool z26_ = false;
    bool entriesDrawn_ = false;
    bool lawLinesFirst_ = false;
    bool arrowShown_ = false;
    SdStatusListBlock list_{};
    StatusPageData status_{};
    SdTitle title_;
    SystemLine divider_;
    draw::Point inop_[kInopLines];
    draw::Point inopHeading_;
    draw::Rect inopUnderline_;
    std::int32_t leadShown_ = 0;
    std::int32_t inopDrawn_ = 0;
    std::int32_t lineCount_ = 0;
    std::int32_t frames_ = 0;
    std::int32_t dividerX_ = 0;
    DisplayEcamLine lines_[kStatusLines];
    char drawnText_[kStatusLines][EcamLineRecord::kTextSize] = {};
    SystemTriangle arrow_;
    draw::Rect shaft_;
    std::int32_t shaftWidth_ = 1;
    draw::Point maintenanceHeading_, maintenance_[2];
    draw::Rect maintenanceUnderline_;
};
