#pragma once
// The display-unit head of the system display (the lower ECAM unit, and the
// upper unit or an ND unit when the SD is moved there). It owns every SD
// page of both type families; each paint it clears its screen, draws the page
// whose code the SD record holds, the permanent data line and its guides.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "BaseDisplayHead.h"
#include "DuRecord.h"
#include "KT_Remember.h"

namespace draw {
class Canvas;
}
class DisplayApu;
class DisplayBleed;
class DisplayCabPressure;
class DisplayCond;
class DisplayCruise;
class DisplayDoors;
class DisplayEng;
class DisplayCb;
class DisplayFltCtls;
class DisplayFuel;
class DisplayHydraulics;
class DisplayWheels;
class DisplayStatus;
class ElexAc;
class ElexDc;
class SdTitle;
class StandardSd;
class Z15Elex;
class CZ15SdEng;
class Z15_Fuel;
class Z15_Crz;
class Z15_SdBleed;
class Z15_Press;
class Z15_Cond;
class Z15_Hyd;
class Z15_SdWheels;
class Z15_Doors;

class SystemDisplay : public BaseDisplayHead {
public:
    SystemDisplay();
    ~SystemDisplay() override;

    // Once per process: the idents of the unit and of every page.
    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    // One paint of the record; the paint argument is the guides'.
    void Update(const SdDuRecord& record, draw::Canvas* target);
    void DrawStandardData(const SdDuRecord& record);
    bool DrawPleaseWait();

    // What a paint of the unit draws from, besides the head's own state:
    // every page reads its fields from the SD record (the page code of its
    // header, the permanent data, the page area), values, dials and texts of
    // many pages blink by the two flashers, and the narrow-body ELEC page
    // takes its layout from a byte of its own. Nothing else of the block is
    // read.
    struct InputSpan {
        std::size_t offset, size;
    };
    static const InputSpan kInputSpans[4];
    static constexpr std::size_t kInputBytes = sizeof(SdDuRecord) + 3;
    // Where the inputs hold the flashers: the half-second one, then the one-second one.
    static constexpr std::size_t kFlasherInputs = sizeof(SdDuRecord);
    // The input bytes of the block, span after span.
    static void TakeInputs(const void* block, unsigned char (&inputs)[kInputBytes]);
    // True when a paint from the inputs of the last one draws the same
    // picture: no STATUS "PLEASE WAIT" counting down after a page change and
    // no guides drawn. The owner may then leave the paint undrawn, through
    // SkipFrame.
    bool IsSteady() const;
    // A paint left undrawn: the count of paints since the page changed moves
    // on as in a drawn one.
    void SkipFrame() {
        if (framesSinceChange_ < INT32_MAX) ++framesSinceChange_;
    }

    bool IsInitialised() const { return initialised_; }
    int GetFramesSinceChange() const { return framesSinceChange_; }
    const draw::Rect& GetBlankRect() const { return blank_; }
    // The SD pages' generic block, set by Initialise.
    static void* GetPageBlock() { return pageBlock_; }

    // Pages, for their owner's checks.
    DisplayCb& GetCbPage();
    DisplayStatus& GetStatusPage();
    DisplayFltCtls& GetFltCtlsPage();
    DisplayApu& GetApuPage();
    DisplayEng& GetEnginePage();
    DisplayBleed& GetBleedPage();
    DisplayCond& GetCondPage();
    DisplayCabPressure& GetCabPressurePage();
    DisplayCruise& GetCruisePage();
    DisplayDoors& GetDoorsPage();
    DisplayFuel& GetFuelPage();
    DisplayHydraulics& GetHydPage();
    DisplayWheels& GetWheelsPage();
    ElexDc& GetElecDcPage();
    ElexAc& GetElecAcPage();
    Z15Elex& GetNarrowElecPage();
    CZ15SdEng& GetNarrowEnginePage();
    Z15_Fuel& GetNarrowFuelPage();
    Z15_Crz& GetNarrowCruisePage();
    Z15_SdBleed& GetNarrowBleedPage();
    Z15_Press& GetNarrowPressurePage();
    Z15_Cond& GetNarrowCondPage();
    Z15_Hyd& GetNarrowHydPage();
    Z15_SdWheels& GetNarrowWheelsPage();
    Z15_Doors& GetNarrowDoorsPage();
    StandardSd& GetStandardSd();
    SdTitle& GetTitle();

    // Every page object of the unit (defined with the unit's page table).
    struct Pages;

private:
    std::unique_ptr<Pages> pages_;
    KT_Remember pageCode_;
    std::int32_t framesSinceChange_ = 0;
    draw::Point origin_;
    draw::Rect blank_;
    bool initialised_ = false;

    static void* pageBlock_;
};
