#pragma once
// The flight-plan pages' rig: the flight-management object on a real block
// with the sample navigation data, the aircraft in flight at 51.55 N 0.45 W,
// 3,048 m, heading 045, the FMS input block and the captain's key record
// written by the test. Screens are read as text and colour letters.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>

#include "CFltPlanAccess.h"
#include "CRouteManager.h"
#include "MainIniFields.h"
#include "McduFixture.h"
#include "TestSupport.h"

namespace fplantest {

// One colour letter per cell: g y r w c a m, blank where nothing is drawn.
inline char ColourLetter(const McduCell& c) {
    if (c.character == 0 || c.character == ' ') return ' ';
    switch (c.attribute & ~3) {
        case 4: return 'g';
        case 8: return 'y';
        case 12: return 'r';
        case 16: return 'w';
        case 20: return 'c';
        case 24: return 'a';
        default: return 'm';
    }
}

inline std::string Text(const McduCell* line) {
    std::string s;
    for (int i = 0; i < 24; ++i) s += line[i].character ? line[i].character : ' ';
    return s;
}

inline std::string Colours(const McduCell* line) {
    std::string s;
    for (int i = 0; i < 24; ++i) s += ColourLetter(line[i]);
    return s;
}

class FlightPlanRig : public mcdutest::McduTest {
protected:
    static constexpr double kLatitude = 51.55;
    static constexpr double kLongitude = -0.45;

    void SetUp() override {
        McduTest::SetUp();
        // The airway and intercept files of the sample installation.
        auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
        CopyText(slots + offsetof(PathSlotArea, airways), NAVDATA_SAMPLE_DIR "/Kpxawy.dat", GenericBlock::kPathSlotSize);
        CopyText(slots + offsetof(PathSlotArea, airwaysIntercept), NAVDATA_SAMPLE_DIR "/awyintercept.dat",
                 GenericBlock::kPathSlotSize);
        FlyAt(kLatitude, kLongitude, 45.0f);
        PowerUp();
        Step(40);
        Function(0, 5);  // F-PLN: the FMGC subsystem
        Step(2);
    }
    void FlyAt(double latitude, double longitude, float heading) {
        FmsInputBlock& in = Input();
        in.latitude = latitude;
        in.longitude = longitude;
        in.heading = heading;
        in.standardAltitude = 3048.0f;
        in.baroAltitude = 3048.0f;
        in.trueAirspeed = 130.0f;
        in.groundSpeed = 130.0f;
        in.calibratedAirspeed = 120.0f;
        in.airGround = 0;
        in.fmgsPhase = 3;
        for (FmsIrsRecord& irs : in.irs) {
            irs.powered = 1;
            irs.irsValid = 1;
            irs.trackValid = 1;
            irs.track = heading;
            irs.heading = heading;
            irs.latitude = latitude;
            irs.adiruLatitude = latitude;
            irs.adiruLongitude = longitude;
        }
    }
    void Type(const char* text) { CopyText(Keys(0).scratchPadText, text, sizeof Keys(0).scratchPadText); }
    void Clear() { Type(""); }
    // A key with the scratch pad the test typed; the pad is emptied after
    // an accepted entry, as the panel does when the page asks for it.
    void Key(int key, const char* text = nullptr) {
        if (text) Type(text);
        Press(0, key);
        if (text && Data().ScratchPadState[0] == 0) Clear();
        Step();
    }
    int PageId() { return fmc_->Mcdu(0).GetPageId(); }
    CRouteManager& Plan() { return fmc_->Active().route; }
    const McduScreenBlock& Shown() { return Screen(0); }
    std::string Title() { return Text(Shown().titleLine); }
    std::string Data(int row) { return Text(Shown().dataLines[row]); }
    std::string Label(int row) { return Text(Shown().labelLines[row]); }
    std::string DataColours(int row) { return Colours(Shown().dataLines[row]); }
    std::string LabelColours(int row) { return Colours(Shown().labelLines[row]); }
    std::string Message() { return Data().TypeOneMessage[0].Text; }
    FmcSharedData& Data() { return McduTest::Data(); }
    std::string Ident(int slot) {
        waypoint w{};
        return Plan().GetWayPointInfo(slot, &w) ? std::string(w.ident) : std::string();
    }
    int TypeOf(int slot) {
        waypoint w{};
        return Plan().GetWayPointInfo(slot, &w) ? w.type : -1;
    }
    // The captain's screen as 13 lines of text and 13 lines of colour letters.
    void SaveScreen(const std::string& step) {
        std::ofstream out(testsupport::PictureDir() + "/mcdu-" + step + ".txt");
        const McduScreenBlock& s = Shown();
        out << Text(s.titleLine) << '\n';
        for (int r = 0; r < 6; ++r) out << Text(s.labelLines[r]) << '\n' << Text(s.dataLines[r]) << '\n';
        out << Colours(s.titleLine) << '\n';
        for (int r = 0; r < 6; ++r) out << Colours(s.labelLines[r]) << '\n' << Colours(s.dataLines[r]) << '\n';
    }
#ifdef COMPANY_ROUTES_DIR
    // EGLL_EHAM_CLN1 as the active plan, with its INIT airports.
    void LoadClean1() {
        FmcSharedData& d = Data();
        CopyText(d.FromTo.Text, "EGLL/EHAM", sizeof d.FromTo.Text);
        d.FromTo.Valid = 1;
        CopyText(d.Origin, "EGLL", sizeof d.Origin);
        CopyText(d.Destination, "EHAM", sizeof d.Destination);
        CFltPlanAccess access;
        ASSERT_TRUE(access.ReadCompanyRoute(COMPANY_ROUTES_DIR "/EGLL_EHAM_CLN1.Flp", &Plan()))
            << access.GetErrorText();
        access.LoadRouteIntoFlightPlan(&Plan(), &d);
        Step(2);
        ASSERT_GT(Plan().GetNumberOfWayPoints(), 4);
    }
#endif
    // Direct to a database waypoint from the DIR key.
    void DirectTo(const char* ident) {
        Function(0, 1);
        Step();
        Key(1, ident);
        Key(1);
        Step(2);
    }
    // PPOS, then the named database waypoints from slot 1 on; the F-PLN page shown.
    void BuildPlan(std::initializer_list<const char*> idents) {
        auto it = idents.begin();
        DirectTo(*it);
        int slot = 2;
        for (++it; it != idents.end(); ++it, ++slot) {
            const int index = Plan().GetWayPointManager().FindWayPoint(*it);
            ASSERT_GE(index, 0) << *it;
            ASSERT_GE(Plan().InsertWayPoint(slot, index), 0) << *it;
        }
        Plan().UpdateAllLegs();
        Step(2);
        ASSERT_EQ(PageId(), 26);
    }
    // The revision page of the F-PLN row (1..5 from the top).
    void Revise(int row) {
        Function(0, 5);
        Step();
        Key(row);
    }
};

}  // namespace fplantest
