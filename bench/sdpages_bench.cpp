// The system display: one paint of the SD unit on the C/B page with ten
// breakers at scale 1, the blank paint alone (a code without a page), and
// one step of the SD formatter of the DMC that keeps the inoperative list,
// on STATUS with 40 faults posted; each page of the cockpit's SD and the
// formatter step that builds it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "CSystemFaultReporter.h"
#include "Canvas.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "FcdcPageRecord.h"
#include "HydSdRecord.h"
#include "SdFltCtlsFields.h"
#include "SdFuelFields.h"
#include "SdHydFields.h"
#include "SdWheelFields.h"
#include "SdInputs.h"
#include "SdEngineFields.h"
#include "SdPageData.h"
#include "SystemDisplay.h"

namespace {

// Times the two halves of the system display apart: painting a record, and the formatter step that
// produces one. The paint benchmarks build a display over a zeroed block once, put one page's data
// in a record, and then repeat Update on that unchanged record, so setup stays out of the time.
// The formatter benchmarks write a page call-up into a block, repeat Iterate, and afterwards
// compare the page code in the record with the one expected. The fixtures hold pointers into
// themselves (canvas to picture, display to canvas and block), so they are built in place and must
// not be copied or moved.
struct SdUnit {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{804, 806};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    SystemDisplay unit;
    SdDuRecord record{};

    explicit SdUnit(std::int32_t code) {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        DisplayHeadPlacement p;
        p.scale = 1.0;
        // The square from 2 to 802 is 800 pixels wide, which matches scale 1.0; the 804 x 806
        // picture leaves a small border around it.
        p.left = p.top = 2;
        p.right = p.bottom = 802;
        p.display = &display;
        p.block = block.data();
        unit.Initialise(p);
        record.header.page = code;
        // Entries are fixed-size slots, one after another in the page area. For i = 0 the texts
        // are "FUEL PUMP 1 SUPPLY" and "40QA-0"; snprintf cuts a longer text at its field and
        // still ends it with a zero. The slots are filled whatever the page code is, so the blank
        // paint carries the same data.
        for (int i = 0; i < sdpage::kCbEntryCount; ++i) {
            char* entry = reinterpret_cast<char*>(record.page + i * sdpage::kCbEntrySize);
            std::snprintf(entry, sdpage::kCbDescriptionSize, "FUEL PUMP %d SUPPLY", i + 1);
            std::snprintf(entry + sdpage::kCbReference, sdpage::kCbReferenceSize, "%dQA-%d", 40 + i, i);
        }
        // Update is given the record directly, but the block holds a copy as well. This write
        // comes last so that the copy has the page code and the breaker texts.
        DuRecord::WriteRecord(block.data(), DuRecord::kSd, record);
    }
};

void BM_SdCbPage(benchmark::State& state) {
    SdUnit sd(sdpage::kCb);
    // Only the paint is timed; one iteration counts as one item, so the item rate reads as paints
    // per second.
    for (auto _ : state) sd.unit.Update(sd.record, &sd.canvas);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SdCbPage)->Unit(benchmark::kMicrosecond);

void BM_SdBlankPaint(benchmark::State& state) {
    // Same fixture, size and fonts as BM_SdCbPage with only the page code different, so the
    // difference between the two results is the cost of the page's own content.
    SdUnit sd(5);
    for (auto _ : state) sd.unit.Update(sd.record, &sd.canvas);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SdBlankPaint)->Unit(benchmark::kMicrosecond);

void BM_DmcSdIterate(benchmark::State& state) {
    std::vector<unsigned char> block(GenericBlock::kSize);
    DisplaySystemData data;
    data.wiring = dmc::kZ26Wiring;
    // The formatter below is constructed with the same number 0; keep the two in step if either
    // changes.
    data.firstValidDmc = 0;
    data.ecamPanel.keyWord = -1;
    CSystemFaultReporter faults(block.data());
    char text[16];
    for (int i = 0; i < 40; ++i) {
        // Names run from SYS 0 to SYS 39 and codes from 1000 to 1039, so no two faults are alike
        // and the list gets 40 separate entries.
        std::snprintf(text, sizeof text, "SYS %d", i);
        faults.PostFault(text, 1000 + i, 1);
    }
    // STATUS called up by the warning logic, phase 6.
    const std::int32_t status = DmcSd::kStatusPage, phase = 6;
    // The block is plain bytes, so the 32-bit inputs are copied in with memcpy and need no
    // alignment at their offsets. The call-up takes a page number and, separately, the flag byte
    // set below.
    std::memcpy(block.data() + sdinputs::kCallUpPage, &status, sizeof status);
    std::memcpy(block.data() + sdinputs::kEcamPhase, &phase, sizeof phase);
    block[sdinputs::kCallUpFlag] = 1;
    DmcSd formatter(0, block.data(), &data);
    SdPageData record{};
    // The formatter is given the address of this local record and fills it in place, so the record
    // has to live as long as the formatter is stepped.
    formatter.SetDisplayRecord(&record);
    for (auto _ : state) {
        // Each step is told that 1/60 s has passed, however long it really took: 600 iterations
        // are 10 s of display time.
        formatter.Iterate(0, 0, 1.0 / 60.0);
        benchmark::DoNotOptimize(record);
    }
    // The input used DmcSd's page numbers, the result uses those of sdpage. Had the formatter
    // settled on another page, the time would belong to that page, so the run is reported as an
    // error instead.
    if (record.header.page != sdpage::kStatus) state.SkipWithError("not on STATUS");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DmcSdIterate)->Unit(benchmark::kMicrosecond);

// One paint of a page at the cockpit's 370 x 370 (scale 0.4625) from a
// record that draws most of it: every feed line and value of the ELEC pages,
// the APU running, STATUS past PLEASE WAIT with 17 entries and a long
// procedure.
struct CockpitSd {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{374, 374};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    SystemDisplay unit;
    SdDuRecord record{};

    explicit CockpitSd(std::int32_t code) {
        const std::int32_t fit = 8;
        std::memcpy(block.data() + sdinputs::kAircraftFit, &fit, sizeof fit);
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        DisplayHeadPlacement p;
        p.scale = 370.0 / 800.0;
        p.left = p.top = 2;
        // 372 - 2 = 370 pixels, in step with the scale above; changing one without the other would
        // no longer fit the 800-unit page to its square.
        p.right = p.bottom = 372;
        p.display = &display;
        p.block = block.data();
        unit.Initialise(p);
        // A byte view of the same record: what is written through r and what Set writes both end
        // up in the page that is painted. Codes that match no branch below keep a zeroed page.
        unsigned char* r = sdpage::Bytes(record);
        if (code == sdpage::kNarrowElec) {
            std::memset(r + 56, 0xFF, 4);  // every line of both words
            // The 32 single-byte values at 60 to 91 follow directly on the two words at 56 to 59.
            for (std::size_t k = 60; k < 92; ++k) r[k] = 1;
        } else if (code == sdpage::kElecAc || code == sdpage::kElecDc) {
            // The letter goes over the whole area first and the line word is written afterwards.
            // In the other order the word would be left as 0x47474747, with only 16 of its 32 bits
            // set.
            std::memset(r + sdpage::kElecArea, 'G', sdpage::kElecAcAreaSize);
            const std::uint32_t all = 0xFFFFFFFF;
            std::memcpy(r + sdpage::kElecArea + 4, &all, sizeof all);
        } else if (code == sdpage::kApu) {
            const float n = 99.5f, egt = 480.0f, limit = 700.0f;
            const std::int32_t one = 1;
            sdpage::Set(record, sdpage::apu::kN, n);
            sdpage::Set(record, sdpage::apu::kNStatus, one);
            sdpage::Set(record, sdpage::apu::kEgt, egt);
            sdpage::Set(record, sdpage::apu::kEgtStatus, one);
            sdpage::Set(record, sdpage::apu::kEgtLimit, limit);
            sdpage::Set(record, sdpage::apu::kBleedStatus, one);
            r[sdpage::apu::kValid] = r[sdpage::apu::kSourceForm] = 1;
        } else if (code == sdpage::kEngine) {
            // Both engines running with every value valid: all dials, numbers and rows.
            namespace eng = sdpage::engine;
            const std::int32_t one = 1;
            for (std::size_t i = 0; i < 2; ++i) {
                // These values lie 8 bytes apart from engine to engine, a float followed by its
                // 32-bit status. For i = 1 the value goes to at + 8 and the status to at + 12.
                for (std::size_t at : {eng::kN2, eng::kFuelUsed, eng::kNacelle}) {
                    sdpage::Set(record, at + 8 * i, 120.0f);
                    sdpage::Set(record, at + 8 * i + 4, one);
                }
                // This group has a stride of 24 bytes instead of 8, so for i = 1 the value goes to
                // at + 24 and its status to at + 28.
                for (std::size_t at : {eng::kOilQuantity, eng::kOilPressure, eng::kOilTemperature, eng::kVibN1,
                                       eng::kVibN2, eng::kVibN3}) {
                    sdpage::Set(record, at + 24 * i, 12.5f);
                    sdpage::Set(record, at + 24 * i + 4, one);
                }
                r[eng::kDataAvailable + i] = 1;
            }
            r[eng::kThreeSpool] = 1;
        }
        if (code == sdpage::kFuel) FillFuel();
        if (code == sdpage::kHyd) FillHyd();
        if (code == sdpage::kWheel) FillWheel();
        if (code == sdpage::kFltCtls || code == sdpage::kNarrowFltCtls) FillFltCtls();
        // FillAir treats a code it doesn't test for as the cruise page, so a page added to this
        // condition needs its own branch there too.
        if (code == sdpage::kBleed || code == sdpage::kCond || code == sdpage::kCabPress || code == sdpage::kDoors ||
            code == sdpage::kCruise)
            FillAir(code);
        record.header.page = code;
        if (code == sdpage::kStatus) {
            SdStatusListBlock list{};
            list.lineCount = 17;
            list.pagesBelow = 1;
            // Each line has its text in the first 16 bytes, terminator included, and a separate
            // flag in byte 16. The longest text here, "SYSTEM 16", takes 10 bytes with its
            // terminator.
            for (int i = 0; i < 17; ++i) {
                std::snprintf(reinterpret_cast<char*>(list.lines[i]), 16, "SYSTEM %d", i);
                list.lines[i][16] = 1;
            }
            // STATUS is painted in two stages, because the unit has to be brought to the state to
            // be timed: first one paint of view 0 with the list, then view 1 with the procedure.
            sdpage::Set<std::int32_t>(record, sdpage::kStatusView, 0);
            sdpage::Set(record, sdpage::kStatusList, list);
            DuRecord::WriteRecord(block.data(), DuRecord::kSd, record);
            unit.Update(record, &canvas);
            // Clears bytes 56 to 503 before the second stage. The counts set below at 200 and 204
            // and the bits at 64 lie in that range, so they have to be written after it.
            std::memset(r + 56, 0, 448);
            sdpage::Set<std::int32_t>(record, sdpage::kStatusView, 1);
            sdpage::Set<std::int32_t>(record, 60 + 140, 36);  // procedure
            sdpage::Set<std::int32_t>(record, 60 + 144, 3);   // information
            sdpage::Set<std::uint32_t>(record, 60 + 4, 0x3);  // limitation bits
            // Twenty untimed paints take the unit beyond PLEASE WAIT, so that the timed ones draw
            // the page itself. The block copy is renewed before each, as in the first stage.
            for (int i = 0; i < 20; ++i) {
                DuRecord::WriteRecord(block.data(), DuRecord::kSd, record);
                unit.Update(record, &canvas);
            }
        }
        // Comes after the page code and the fill functions, so that the block holds the same
        // finished record that Update is given.
        DuRecord::WriteRecord(block.data(), DuRecord::kSd, record);
    }
    void FillFuel();
    void FillHyd();
    void FillWheel();
    void FillFltCtls();
    void FillAir(std::int32_t code);
};

// The air pages as in flight with everything running: valves open, ducts
// pressurised, valid zones, both engines' values, the doors closed.
void CockpitSd::FillAir(std::int32_t code) {
    unsigned char* r = sdpage::Bytes(record);
    const std::int32_t one = 1;
    if (code == sdpage::kBleed) {
        // Nine 32-bit words from 220 to 255. Words 2, 3 and 5, at 228, 232 and 240, get 3 and the
        // others 1.
        for (int v = 0; v < 9; ++v) sdpage::Set<std::int32_t>(record, 220 + 4 * v, v == 2 || v == 3 || v == 5 ? 3 : 1);
        // The stride is 12 bytes but only the leading float of each group is set, at 60, 72 and so
        // on to 156; the other eight bytes stay zero.
        for (int d = 0; d < 9; ++d) sdpage::Set<float>(record, 60 + 12 * d, 200000.0f);
        // Two groups of four floats, at 164 and 180, ending at byte 195.
        for (int p = 0; p < 2; ++p) {
            const float pack[4] = {0.5f, 150.0f, 120.0f, 15.0f};
            std::memcpy(r + 164 + 16 * p, pack, sizeof pack);
        }
        for (std::size_t b : {204, 205, 216, 217, 258, 259, 261, 262, 263, 264}) r[b] = 1;
    } else if (code == sdpage::kCond) {
        r[80] = 1;
        // Six floats fill 56 to 79, right up to the flag byte at 80.
        for (int z = 0; z < 6; ++z) sdpage::Set<float>(record, 56 + 4 * z, 24.0f);
        // Nine pairs of floats with a stride of 8: the first at 84 and 88, the last at 148 and
        // 152.
        for (int c = 0; c < 9; ++c) {
            sdpage::Set<float>(record, 84 + 8 * c, 30.0f);
            sdpage::Set<float>(record, 88 + 8 * c, 50.0f);
        }
        for (std::size_t b : {165, 177, 195, 196, 197}) r[b] = 1;
        sdpage::Set(record, 188, one);
    } else if (code == sdpage::kCabPress) {
        for (std::size_t at : {60, 68, 76}) {
            sdpage::Set<float>(record, at, 1800.0f);
            sdpage::Set(record, at + 4, one);
        }
        for (std::size_t b = 100; b <= 114; ++b) r[b] = 1;
    } else if (code == sdpage::kDoors) {
        // A double, unlike the other values here: it takes bytes 56 to 63, and the float at 64
        // with its status at 68 follows directly.
        sdpage::Set<double>(record, 56, -2.0);
        sdpage::Set(record, 64, 12000000.0f);
        sdpage::Set(record, 68, one);
        for (int i = 0; i < 12; ++i) r[84 + i] = 1;
    } else {
        r[56] = r[196] = 1;
        // Fourteen pairs of value and status, the last at 164 and 168. They end where the six zone
        // floats begin at 172, and those end just before the flag at 196.
        for (std::size_t at = 60; at < 172; at += 8) {
            sdpage::Set<float>(record, at, 1.0f);
            sdpage::Set(record, at + 4, one);
        }
        for (int z = 0; z < 6; ++z) sdpage::Set<float>(record, 172 + 4 * z, 24.0f);
        for (std::size_t at : {204, 212, 220}) {
            sdpage::Set<float>(record, at, 1800.0f);
            sdpage::Set(record, at + 4, one);
        }
        sdpage::Set(record, 232, one);
    }
}

// Every pump running, every tank valid, transfers and jettison shown.
void CockpitSd::FillFuel() {
    namespace f = sdpage::fuel;
    for (int n = 0; n < f::kPumpWords; ++n) sdpage::Set<std::int32_t>(record, f::kPumps + 4 * n, 1);
    for (int s = 0; s < f::kTankSlots; ++s) {
        sdpage::Set<float>(record, f::ValueAt(f::kTanks, s), 12340.0f);
        sdpage::Set<std::int32_t>(record, f::StatusAt(f::kTanks, s), 1);
    }
    // The outer-to-inner transfer has two adjacent words, hence the second entry 4 bytes further
    // on.
    for (std::size_t at : {f::kTailToWings, f::kTailToTail, f::kOuterToInner, f::kOuterToInner + 4, f::kCentreToWing})
        sdpage::Set<std::int32_t>(record, at, 1);
    sdpage::Set<std::int32_t>(record, f::kCrossfeed, 3);
    sdpage::Set<std::uint16_t>(record, f::kJettison, 0x0001);
}

// Every system pressurised with its pumps on, the RAT out and turning.
void CockpitSd::FillHyd() {
    // Each column gets an identical record, the RAT values included. Fields not named here stay
    // zero from the initialiser.
    for (int n = 0; n < HydSdArea::kColumnCount; ++n) {
        HydSdRecord c{};
        c.pressurised = c.engPumpIn = c.fireValveOpen = c.airOk = 1;
        c.reservoirColour = c.valveColour = c.engPumpColour = c.systemColour = 'G';
        c.engPumpDeliveryColour = c.quantityColour = 'G';
        c.pressure = 206.8f;
        c.pressureStatus = 1;
        c.quantity = 30.0f;
        const float scale[5] = {40.0f, 28.0f, 6.0f, 0.0f, 8.0f};
        // Copies 20 bytes, the size of the local array; it has to stay no larger than the record's
        // scale field.
        std::memcpy(c.scale, scale, sizeof scale);
        c.elecRunning = 1;
        c.ratStatus = 1;
        c.ratSpeed = 4600;
        sdpage::Set(record, sdpage::hyd::Column(n), c);
    }
    // Puts 1 in both bytes of the word, so the result doesn't depend on byte order.
    sdpage::Set<std::uint16_t>(record, sdpage::hyd::kEngineRunning, 0x0101);
}

// Every wheel hot with a pressure, the hottest marked, doors and texts shown.
void CockpitSd::FillWheel() {
    namespace w = sdpage::wheel;
    for (int k = 0; k < w::kWideWheels; ++k) {
        WheelData d{};
        // Temperatures rise by one with the index, so the numbers drawn differ from wheel to
        // wheel: 310 for the first, 317 for wheel 7. The hottest mark is set by index, not by
        // comparing them.
        d.brakeTemperature = 310.0f + k;
        d.brakeStatus = 5;
        d.tyrePressure = 1379000.0f;
        d.tyreStatus = 1;
        d.hottest = k == 7;
        sdpage::Set(record, w::WheelAt(k), d);
    }
    for (std::size_t i = 0; i < 12; ++i) sdpage::Set<std::uint8_t>(record, w::kSpoilers + i, 1);
    for (std::size_t b = w::kBrakes; b < w::kBrakes + 8; ++b) sdpage::Set<std::uint8_t>(record, b, 1);
    sdpage::Set<std::int32_t>(record, w::kAutoBrakeMode, 2);
    for (std::size_t c = 0; c < 4; ++c) sdpage::Set<std::uint8_t>(record, w::kReleaseCodes + c, 1);
    sdpage::Set<std::uint8_t>(record, w::kDoorsShown, 1);
    sdpage::Set<std::uint8_t>(record, w::kGearControlFault, 1);
}

// Every surface, letter and computer valid, the spoilers out, the trim set.
void CockpitSd::FillFltCtls() {
    FcdcPageRecord a{};
    for (SurfaceIndication& s : a.surfaces) {
        s.position = 0.3f;
        s.letters[0] = 'G';
        s.letters[1] = 'B';
        s.jack1Active = s.jack2Active = 1;
        s.status = 1;
    }
    a.thsAngle = 2.4f;
    a.thsStatus = 1;
    // The lengths 2 and 3 count the letters alone, so the string's closing zero is not written
    // into the record.
    std::memcpy(a.thsLetters, "BY", 2);
    std::memcpy(a.rudderLetters, "GBY", 3);
    std::memcpy(a.hydraulicLetters, "GBY", 3);
    a.rudder = 0.2f;
    a.rudderTravelLimit = 0.8f;
    // The count of 5, like the 12 for the spoiler codes below, is written out by hand and has to
    // follow the length of the array it fills.
    std::memset(a.computerOperative, 1, 5);
    a.anyPressure = a.trimMotorAvailable = a.travelLimitValid = a.masterPrimOrSec1 = a.thsByPrim = 1;
    std::memset(a.spoilerCodes, 1, 12);
    // The section is built apart and stored whole, replacing what the record held there. Both
    // flight control pages, wide and narrow, are painted from it.
    sdpage::Set(record, sdpage::fctl::kSection, a);
}

void BM_SdPage(benchmark::State& state) {
    // Built anew each time the benchmark function is called, the untimed STATUS paints included;
    // the loop below times Update alone.
    CockpitSd sd(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) sd.unit.Update(sd.record, &sd.canvas);
    state.SetItemsProcessed(state.iterations());
}
// A page added here also needs its data in the CockpitSd constructor, or it is painted from a
// zeroed page.
BENCHMARK(BM_SdPage)
    ->Arg(sdpage::kElecAc)
    ->Arg(sdpage::kElecDc)
    ->Arg(sdpage::kApu)
    ->Arg(sdpage::kStatus)
    ->Arg(sdpage::kNarrowElec)
    ->Arg(sdpage::kEngine)
    ->Arg(sdpage::kFuel)
    ->Arg(sdpage::kHyd)
    ->Arg(sdpage::kWheel)
    ->Arg(sdpage::kFltCtls)
    ->Arg(sdpage::kNarrowFltCtls)
    ->Arg(sdpage::kBleed)
    ->Arg(sdpage::kCabPress)
    ->Arg(sdpage::kCond)
    ->Arg(sdpage::kDoors)
    ->Arg(sdpage::kCruise)
    ->Unit(benchmark::kMicrosecond);

// One formatter step on a page the warning logic calls up, its builder included.
void BM_SdBuild(benchmark::State& state) {
    const std::int32_t code = static_cast<std::int32_t>(state.range(0));
    // Turns the page code expected in the record into the number the warning logic calls up. A
    // wide page and its narrow form share one number: kFuel and kNarrowFuel both call up
    // kFuelPage, and the aircraft data set below decides between them. A code without a case calls
    // up STATUS and then fails the check at the end.
    const std::int32_t page = code == sdpage::kElecAc || code == sdpage::kNarrowElec ? DmcSd::kElecAcPage
                              : code == sdpage::kElecDc ? DmcSd::kElecDcPage
                              : code == sdpage::kApu    ? DmcSd::kApuPage
                              : code == sdpage::kEngine ? DmcSd::kEnginePage
                              : code == sdpage::kFuel || code == sdpage::kNarrowFuel ? DmcSd::kFuelPage
                              : code == sdpage::kHyd || code == sdpage::kNarrowHyd   ? DmcSd::kHydPage
                              : code == sdpage::kWheel || code == sdpage::kNarrowWheel ? DmcSd::kWheelPage
                              : code == sdpage::kFltCtls || code == sdpage::kNarrowFltCtls ? DmcSd::kFltCtlsPage
                              : code == sdpage::kBleed || code == sdpage::kNarrowBleed ? DmcSd::kBleedPage
                              : code == sdpage::kCabPress || code == sdpage::kNarrowCabPress ? DmcSd::kCabPressPage
                              : code == sdpage::kCond || code == sdpage::kNarrowCond ? DmcSd::kCondPage
                              : code == sdpage::kDoors || code == sdpage::kNarrowDoors ? DmcSd::kDoorsPage
                              : code == sdpage::kCruise || code == sdpage::kNarrowCruise ? DmcSd::kCruisePage
                              : code == sdpage::kNarrowEngine ? DmcSd::kEnginePage
                                                        : DmcSd::kStatusPage;
    std::vector<unsigned char> block(GenericBlock::kSize);
    DisplaySystemData data;
    // Relies on the numbering: the narrow pages' codes start at kNarrowElec and the wide ones lie
    // below it. Wiring, body flag and aircraft fit all follow from this one test and have to
    // agree.
    const bool narrow = code >= sdpage::kNarrowElec;
    data.wiring = narrow ? dmc::kZ15Wiring : dmc::kZ26Wiring;
    data.narrowBody = narrow ? 1 : 0;
    data.firstValidDmc = 0;
    data.ecamPanel.keyWord = -1;
    // No fault is posted here, so STATUS is built without the 40 entries that BM_DmcSdIterate
    // gives it.
    CSystemFaultReporter faults(block.data());
    const std::int32_t phase = 6, fit = narrow ? 13 : 9;
    std::memcpy(block.data() + sdinputs::kCallUpPage, &page, sizeof page);
    std::memcpy(block.data() + sdinputs::kEcamPhase, &phase, sizeof phase);
    std::memcpy(block.data() + sdinputs::kAircraftFit, &fit, sizeof fit);
    block[sdinputs::kCallUpFlag] = 1;
    block[56968] = block[57320] = 1;
    block[fcdc_fields::kFcdc1Operative] = 1;
    block[159640] = 1;  // narrow brake data
    DmcSd formatter(0, block.data(), &data);
    SdPageData record{};
    formatter.SetDisplayRecord(&record);
    for (auto _ : state) {
        formatter.Iterate(0, 0, 1.0 / 60.0);
        benchmark::DoNotOptimize(record);
    }
    // Checks the exact code, so a narrow page that came out in its wide form counts as an error as
    // well, and so does a call-up that was not followed.
    if (record.header.page != code) state.SkipWithError("not on the page");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SdBuild)
    ->Arg(sdpage::kElecAc)
    ->Arg(sdpage::kElecDc)
    ->Arg(sdpage::kApu)
    ->Arg(sdpage::kStatus)
    ->Arg(sdpage::kEngine)
    ->Arg(sdpage::kFuel)
    ->Arg(sdpage::kNarrowFuel)
    ->Arg(sdpage::kHyd)
    ->Arg(sdpage::kNarrowHyd)
    ->Arg(sdpage::kWheel)
    ->Arg(sdpage::kFltCtls)
    ->Arg(sdpage::kNarrowWheel)
    ->Arg(sdpage::kNarrowFltCtls)
    ->Arg(sdpage::kBleed)
    ->Arg(sdpage::kCabPress)
    ->Arg(sdpage::kCond)
    ->Arg(sdpage::kDoors)
    ->Arg(sdpage::kCruise)
    ->Arg(sdpage::kNarrowCond)
    ->Arg(sdpage::kNarrowDoors)
    ->Arg(sdpage::kNarrowCruise)
    ->Arg(sdpage::kNarrowBleed)
    ->Arg(sdpage::kNarrowEngine)
    ->Arg(sdpage::kNarrowCabPress)
    ->Arg(sdpage::kNarrowElec)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
