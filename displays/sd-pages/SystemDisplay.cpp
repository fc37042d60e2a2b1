/*
 * Builds every SD page of both type families once, then on each paint clears the screen and draws
 * the one page the record's code picks from a table. Initialise must come before Update: it places
 * the pages, sets the blanking rectangle and raises the flag without which Update draws nothing.
 * Update keeps a count of paints since the page code last changed, which the STATUS page uses for
 * its waiting phase. TakeInputs and IsSteady serve an owner that wants to leave out paints that
 * would give the same picture; it then calls SkipFrame so that the count still moves on.
 */
#include "SystemDisplay.h"

#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "CZ15SdEng.h"
#include "ConfigControl.h"
#include "DisplayApu.h"
#include "DisplayBleed.h"
#include "DisplayCabPressure.h"
#include "DisplayCb.h"
#include "DisplayColours.h"
#include "DisplayCond.h"
#include "DisplayCruise.h"
#include "DisplayDoors.h"
#include "DisplayEng.h"
#include "DisplayFltCtls.h"
#include "DisplayFuel.h"
#include "DisplayHydraulics.h"
#include "DisplayMath.h"
#include "DisplayStatus.h"
#include "DisplayWheels.h"
#include "ElexAc.h"
#include "ElexDc.h"
#include "SdInputs.h"
#include "SdPageData.h"
#include "SdTitle.h"
#include "StandardSd.h"
#include "Z15Elex.h"
#include "Z15_Cond.h"
#include "Z15_Crz.h"
#include "Z15_Doors.h"
#include "Z15_Fuel.h"
#include "Z15_Hyd.h"
#include "Z15_Press.h"
#include "Z15_SdBleed.h"
#include "Z15_SdWheels.h"

using displaymath::Sum;

// Static, so all heads share it and the last Initialise decides its value.
void* SystemDisplay::pageBlock_ = nullptr;

// Defined here so that the header needs only forward declarations of the page classes. All pages
// exist for the whole life of the head, whichever type family is shown.
struct SystemDisplay::Pages {
    ElexDc elecDc;
    ElexAc elecAc;
    DisplayHydraulics hyd;
    DisplayWheels wheels;
    DisplayApu apu;
    DisplayFuel fuel;
    DisplayEng engine;
    DisplayBleed bleed;
    DisplayCb cb;
    DisplayCond cond;
    DisplayDoors doors;
    DisplayCabPressure cabPressure;
    DisplayStatus status;
    DisplayFltCtls fltCtls;
    DisplayCruise cruise;
    Z15Elex narrowElec;
    Z15_Fuel narrowFuel;
    Z15_Hyd narrowHyd;
    Z15_Cond narrowCond;
    Z15_Doors narrowDoors;
    Z15_SdWheels narrowWheels;
    Z15_Crz narrowCruise;
    Z15_SdBleed narrowBleed;
    CZ15SdEng narrowEngine;
    Z15_Press narrowPressure;
    StandardSd standard;
    SdTitle title;
};

namespace {
// Process-wide guard of ReportVersion: while it is true, neither the unit nor its pages report
// again.
bool identsRegistered = false;
constexpr std::uint8_t kFit8 = 8;

using Pages = SystemDisplay::Pages;
// The page drawn for each SD page code from 6 to 31.
using PageDraw = void (*)(Pages&, int framesSinceChange);
// Indexed by page code minus kFirstCode, so the order of the entries is the order of the codes:
// code 19 takes entry 19 - 6 = 13, STATUS. An entry put in or taken out in the middle shifts every
// later page, and too few entries would leave null pointers at the end. Only STATUS uses the paint
// count; codes 17 and 27 share one F/CTL object with two drawing methods.
constexpr PageDraw kPageOfCode[sdpage::kLastCode - sdpage::kFirstCode + 1] = {
    [](Pages& p, int) { p.engine.Update(); },        // 6 ENGINE
    [](Pages& p, int) { p.bleed.Update(); },         // 7 BLEED
    [](Pages& p, int) { p.cabPressure.Update(); },   // 8 CAB PRESS
    [](Pages& p, int) { p.elecAc.Update(); },        // 9 ELEC AC
    [](Pages& p, int) { p.elecDc.Update(); },        // 10 ELEC DC
    [](Pages& p, int) { p.hyd.Update(); },           // 11 HYD
    [](Pages& p, int) { p.cb.Update(); },            // 12 C/B
    [](Pages& p, int) { p.apu.Update(); },           // 13 APU
    [](Pages& p, int) { p.cond.Update(); },          // 14 COND
    [](Pages& p, int) { p.doors.Update(); },         // 15 DOOR/OXY
    [](Pages& p, int) { p.wheels.Update(); },        // 16 WHEEL
    [](Pages& p, int) { p.fltCtls.Update(); },       // 17 F/CTL, PRIM/SEC
    [](Pages& p, int) { p.fuel.Update(); },          // 18 FUEL
    [](Pages& p, int n) { p.status.Update(n); },     // 19 STATUS
    [](Pages& p, int) { p.cruise.Update(); },        // 20 CRUISE
    [](Pages& p, int) { p.narrowElec.Update(); },    // 21 ELEC (narrow body)
    [](Pages& p, int) { p.narrowFuel.Update(); },    // 22 FUEL (narrow body)
    [](Pages& p, int) { p.narrowHyd.Update(); },     // 23 HYD (narrow body)
    [](Pages& p, int) { p.narrowCond.Update(); },    // 24 COND (narrow body)
    [](Pages& p, int) { p.narrowDoors.Update(); },   // 25 DOOR/OXY (narrow body)
    [](Pages& p, int) { p.narrowWheels.Update(); },  // 26 WHEEL (narrow body)
    [](Pages& p, int) { p.fltCtls.UpdateNarrow(); }, // 27 F/CTL, ELAC/SEC
    [](Pages& p, int) { p.narrowCruise.Update(); },  // 28 CRUISE (narrow body)
    [](Pages& p, int) { p.narrowBleed.Update(); },   // 29 BLEED (narrow body)
    [](Pages& p, int) { p.narrowEngine.Update(); },  // 30 ENGINE (narrow body)
    [](Pages& p, int) { p.narrowPressure.Update(); },  // 31 CAB PRESS (narrow body)
};

// The narrow-body pages built on SdPage (the others are initialised one by one).
template <class F>
void ForEachPage(Pages& p, F f) {
    // A page listed here gets its ReportVersion and Initialise through the SdPage base. It must
    // not also stand in the one-by-one lists below, or both would run twice for it.
    SdPage* const all[] = {&p.narrowFuel, &p.narrowCruise, &p.narrowEngine};
    for (SdPage* page : all) f(*page);
}
}  // namespace

SystemDisplay::SystemDisplay() : pages_(std::make_unique<Pages>()) {}

// Defaulted here and not in the header because unique_ptr can only delete Pages where the struct
// is complete.
SystemDisplay::~SystemDisplay() = default;

// The getters hand out references into pages_, which stay good only as long as this head lives.
DisplayCb& SystemDisplay::GetCbPage() { return pages_->cb; }
DisplayStatus& SystemDisplay::GetStatusPage() { return pages_->status; }
DisplayFltCtls& SystemDisplay::GetFltCtlsPage() { return pages_->fltCtls; }
DisplayApu& SystemDisplay::GetApuPage() { return pages_->apu; }
DisplayEng& SystemDisplay::GetEnginePage() { return pages_->engine; }
DisplayBleed& SystemDisplay::GetBleedPage() { return pages_->bleed; }
DisplayCond& SystemDisplay::GetCondPage() { return pages_->cond; }
DisplayCabPressure& SystemDisplay::GetCabPressurePage() { return pages_->cabPressure; }
DisplayCruise& SystemDisplay::GetCruisePage() { return pages_->cruise; }
DisplayDoors& SystemDisplay::GetDoorsPage() { return pages_->doors; }
DisplayFuel& SystemDisplay::GetFuelPage() { return pages_->fuel; }
DisplayHydraulics& SystemDisplay::GetHydPage() { return pages_->hyd; }
DisplayWheels& SystemDisplay::GetWheelsPage() { return pages_->wheels; }
ElexDc& SystemDisplay::GetElecDcPage() { return pages_->elecDc; }
ElexAc& SystemDisplay::GetElecAcPage() { return pages_->elecAc; }
Z15Elex& SystemDisplay::GetNarrowElecPage() { return pages_->narrowElec; }
CZ15SdEng& SystemDisplay::GetNarrowEnginePage() { return pages_->narrowEngine; }
Z15_Fuel& SystemDisplay::GetNarrowFuelPage() { return pages_->narrowFuel; }
Z15_Crz& SystemDisplay::GetNarrowCruisePage() { return pages_->narrowCruise; }
Z15_SdBleed& SystemDisplay::GetNarrowBleedPage() { return pages_->narrowBleed; }
Z15_Press& SystemDisplay::GetNarrowPressurePage() { return pages_->narrowPressure; }
Z15_Cond& SystemDisplay::GetNarrowCondPage() { return pages_->narrowCond; }
Z15_Hyd& SystemDisplay::GetNarrowHydPage() { return pages_->narrowHyd; }
Z15_SdWheels& SystemDisplay::GetNarrowWheelsPage() { return pages_->narrowWheels; }
Z15_Doors& SystemDisplay::GetNarrowDoorsPage() { return pages_->narrowDoors; }
StandardSd& SystemDisplay::GetStandardSd() { return pages_->standard; }
SdTitle& SystemDisplay::GetTitle() { return pages_->title; }

// Initialise calls this first, so an owner need not call it. A page that is not built on SdPage
// needs its own line here as well as in Initialise.
void SystemDisplay::ReportVersion() {
    if (identsRegistered) return;
    RegisterClassIdents(identsRegistered, "SystemDisplay",
                        {"%Z% SystemDisplay KT-P-0001-03-2001 SystemDisplay.cpp 1.7",
                         "%Z% SystemDisplay KT-P-0001-03-2001 SystemDisplay.h 1.3"});
    ForEachPage(*pages_, [](SdPage& page) { page.ReportVersion(); });
    pages_->cb.ReportVersion();
    pages_->elecDc.ReportVersion();
    pages_->elecAc.ReportVersion();
    pages_->apu.ReportVersion();
    pages_->engine.ReportVersion();
    pages_->bleed.ReportVersion();
    pages_->cond.ReportVersion();
    pages_->cabPressure.ReportVersion();
    pages_->cruise.ReportVersion();
    pages_->doors.ReportVersion();
    pages_->fuel.ReportVersion();
    pages_->hyd.ReportVersion();
    pages_->fltCtls.ReportVersion();
    pages_->wheels.ReportVersion();
    pages_->status.ReportVersion();
    pages_->narrowElec.ReportVersion();
    pages_->narrowBleed.ReportVersion();
    pages_->narrowPressure.ReportVersion();
    pages_->narrowCond.ReportVersion();
    pages_->narrowHyd.ReportVersion();
    pages_->narrowWheels.ReportVersion();
    pages_->narrowDoors.ReportVersion();
    pages_->standard.RegisterIdents();
}

void SystemDisplay::Initialise(const DisplayHeadPlacement& placement) {
    ReportVersion();
    // Set ahead of the page set-up below, so GetPageBlock already gives the new block while the
    // pages initialise.
    pageBlock_ = placement.block;
    SetPlacement(placement);
    origin_ = draw::Point{placement.left, placement.top};
    // The cleared area reaches past the placement by 2 on the left, top and right and by 4 at the
    // bottom: a placement of 0, 0, 100, 100 gives -2, -2, 102, 104. Strokes that stick out a
    // little over the edge are thus wiped too.
    blank_ = draw::Rect{Sum(placement.left, -2), Sum(placement.top, -2), Sum(placement.right, 2),
                        Sum(placement.bottom, 4)};
    // A NaN, infinite, zero or negative scale counts as unusable. The set-up still runs to its
    // end, but initialised_ stays false and Update draws nothing.
    const bool usable = std::isfinite(placement.scale) && placement.scale > 0.0;

    // One placement is filled in step by step and used twice. The data line takes y 88 and height
    // 12, so it ends at 100; the title keeps the scale, origin, display and width and changes only
    // height, x and y.
    DisplayItemPlacement item;
    item.scale = usable ? placement.scale : 0.0;
    item.originX = origin_.x;
    item.originY = origin_.y;
    item.display = placement.display;
    item.width = 100.0;
    item.height = 12.0;
    item.y = 88.0;
    pages_->standard.Initialise(item);
    item.height = 100.0;
    item.x = 35.0;
    item.y = 45.0;
    pages_->title.Initialise(item);
    pages_->title.SetColour(DisplayColour::Green);

    // The pages get the caller's placement as it came, without the zero that replaces an unusable
    // scale in the item above.
    ForEachPage(*pages_, [&placement](SdPage& page) { page.Initialise(placement); });
    pages_->cb.Initialise(placement);
    pages_->elecDc.Initialise(placement);
    pages_->elecAc.Initialise(placement);
    pages_->apu.Initialise(placement);
    pages_->engine.Initialise(placement);
    pages_->bleed.Initialise(placement);
    pages_->cond.Initialise(placement);
    pages_->cabPressure.Initialise(placement);
    pages_->cruise.Initialise(placement);
    pages_->doors.Initialise(placement);
    pages_->fuel.Initialise(placement);
    pages_->hyd.Initialise(placement);
    pages_->fltCtls.Initialise(placement);
    pages_->wheels.Initialise(placement);
    pages_->status.Initialise(placement);
    pages_->narrowElec.Initialise(placement);
    pages_->narrowBleed.Initialise(placement);
    pages_->narrowPressure.Initialise(placement);
    pages_->narrowCond.Initialise(placement);
    pages_->narrowHyd.Initialise(placement);
    pages_->narrowWheels.Initialise(placement);
    pages_->narrowDoors.Initialise(placement);
    // The block may be null, in which case no fit is read. The fit is applied after the two pages
    // have been initialised, so their Initialise cannot overwrite it.
    if (placement.block && GetField<std::int32_t>(placement.block, sdinputs::kAircraftFit) == kFit8) {
        pages_->apu.SetFit8();
        pages_->status.SetFit8();
    }
    SetUpSelfTestText();
    // The display is needed as well as the scale, since Update draws through the display pointer
    // without testing it.
    initialised_ = usable && placement.display;
}

// The order of the steps is the order of the layers: black background, page, permanent data,
// guides. Each later step may draw over the ones before it.
void SystemDisplay::Update(const SdDuRecord& record, draw::Canvas*) {
    if (!initialised_) return;
    display_->FillRect(blank_, DisplayColour::Black);
    const std::int32_t code = record.header.page;
    pageCode_.SetInt(code);
    // The count is zeroed and then raised in the same paint, so the first paint of a new page
    // passes 1, not 0.
    if (pageCode_.Changed()) framesSinceChange_ = 0;
    // Stops at INT32_MAX, because signed overflow would be undefined; a page left up for very long
    // keeps a large count.
    if (framesSinceChange_ < INT32_MAX) ++framesSinceChange_;
    // The range test guards the table index. With a code outside 6 to 31 no page is drawn, yet the
    // permanent data and the guides still appear.
    if (code >= sdpage::kFirstCode && code <= sdpage::kLastCode)
        kPageOfCode[code - sdpage::kFirstCode](*pages_, framesSinceChange_);
    DrawStandardData(record);
    DrawGuides();
}

// TakeInputs packs the spans in this order. The two flashers must directly follow the record, as
// kFlasherInputs points at the first of them; the layout byte comes last.
const SystemDisplay::InputSpan SystemDisplay::kInputSpans[4] = {
    {DuRecord::kSd, sizeof(SdDuRecord)},
    {GenericBlock::kHalfSecondFlasher, 1},
    {GenericBlock::kOneSecondFlasher, 1},
    {Z15Elex::kLayoutByte, 1},
};

// The 3 stands for the three single-byte spans. A span added or resized must change kInputBytes
// too, or TakeInputs would write past the caller's array.
static_assert(sizeof(SdDuRecord) + 3 == SystemDisplay::kInputBytes);
static_assert(DuRecord::kSd + sizeof(SdDuRecord) == DuRecord::kSdEnd);

// Copies the scattered spans into one gapless array that can be compared with that of the last
// paint. The block must not be null and must reach to the end of the furthest span.
void SystemDisplay::TakeInputs(const void* block, unsigned char (&inputs)[kInputBytes]) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    unsigned char* at = inputs;
    for (const InputSpan& span : kInputSpans) {
        std::memcpy(at, bytes + span.offset, span.size);
        at += span.size;
    }
}

// On pages other than STATUS only the guides prevent a steady picture. On STATUS the count must
// also have reached kWaitPaints, which SkipFrame helps to reach just as Update does.
bool SystemDisplay::IsSteady() const {
    return (pageCode_.GetInt() != sdpage::kStatus || framesSinceChange_ >= DisplayStatus::kWaitPaints) && !showGuides_;
}

void SystemDisplay::DrawStandardData(const SdDuRecord& record) { pages_->standard.Draw(&record.permanent); }

bool SystemDisplay::DrawPleaseWait() {
    pages_->title.DrawTitle("PLEASE WAIT", false);
    return true;
}
