// The MCDU scratch-pad entry: the input is the text a pilot typed (from the
// key record another program writes), handed to every parser of the base page
// and to the accept routine of every entry type against the records of a
// flight-management record. Links mcdu.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CMcduPage.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"

namespace {

// One Rig, built on the first input and kept for the life of the process, gives the page a zeroed
// block and its own shared data, so state left by one input meets the next. Each input is cut to
// 64 bytes, run through the parsers, then set in the scratch pad and offered to ProcessEntry for
// types 0 to 21 against three records. No result is checked, so a run fails only by crashing.
struct Rig {
    // Doubles keep the block aligned for 8-byte fields, and the extra one covers the remainder of
    // the division. It must stay declared before block, which takes its address.
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* block = storage.data();
    FmcSharedData data{};
    char help[CMcduBasePage::kHelpTextSize + 1] = {};
    CMcduPage page;
    Rig() {
        data.HelpText = help;
        CMcduBasePage::SetFitWord(8);
        CMcduBasePage::SetDefaultLimitsWide();
        page.Initialise(block, 0, &data);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    static Rig* rig = new Rig;
    CMcduBasePage& p = rig->page;
    // The input has no terminator, so the copy supplies one; a zero byte inside the input still
    // ends the text early for code that reads t.
    const std::string text(reinterpret_cast<const char*>(input), size < 64 ? size : 64);
    const char* t = text.c_str();
    int i = 0, j = 0;
    double a = 0.0, b = 0.0;
    CMcduBasePage::PlaceBearingDistance pbd{};
    CMcduBasePage::SignedTime time{};
    p.GetQnh(t, &i);
    p.GetTemp(t, &i);
    p.GetWind(t, &a, &b);
    p.GetWindComponent(t, &a);
    p.GetDerate(t, &i, &j);
    p.GetFuelOrTime(t, &a);
    p.GetFuelSlashTime(t, &a);
    p.GetFuelPercent(t, &i, &a);
    p.GetEntryType(t);
    p.GetLatLong(&a, &b, t);
    p.GetPbd(&pbd, t);
    p.GetPd(&pbd, t);
    p.GetOffset(t, &a);
    p.GetCityPairPart(t, rig->help, 0);
    p.GetSignedTime(t, &time);
    p.GetTime(t, &i);
    p.GetAltitude(t, &a, true);
    p.GetAltitudeOrNo(t, &a);
    p.GetFlightLevel(t, &a);
    p.GetSpeedOrMach(t, &a);
    p.GetSpeedOrMachInteger(t, &i);
    p.GetVapp(t, &i);
    p.GetRadial(t, &i);
    p.GetCabinRate(t, &a);
    p.GetSignedInteger(t, &i);
    p.GetSlashNumber(t, &i, 90);
    p.GetWeightCgText(t, &a, &b);
    p.GetZfwZfwcgFirst(t, &a, &b);
    p.GetZfwZfwcgSecond(t, &a, &b);
    p.GetTaxiFuel(t, &a);
    p.GetFuelLoadSlash(t, &a);
    p.ParseCrzFlTemp(t);
    p.ParseTropo(t);
    p.CreateCrossingWaypoints(t);
    p.BuildRouteLines(t);
    p.ShowRouteLines(0, 5, 0);
    CMcduBasePage::AltitudeConstraint c{};
    p.SetScratchPad(t);
    CMcduBasePage::ScratchPadEntry entry = p.GetScratchPadEntry();
    // The constraint holds only a pointer, so entry has to outlive both calls below.
    c.Entry = &entry;
    p.GetConstraintAltitude(c);
    p.GetSpeedAltitude(t, &a, c);
    for (int type = 0; type <= 21; ++type) {
        // The text is set again for each type, so a type does not start from whatever the previous
        // one left in the pad; the three calls of one round share a single setting.
        p.SetScratchPad(t);
        p.ProcessEntry(type, FmcEntryRecord(&rig->data.FlightNumber));
        p.ProcessEntry(type, FmcEntryRecord(&rig->data.CostIndex));
        p.ProcessEntry(type, FmcEntryRecord(&rig->data.Zfw));
    }
    return 0;
}
