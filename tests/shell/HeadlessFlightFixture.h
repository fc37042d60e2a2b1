#pragma once
// The sample situation flown in the headless main dialog, faster than real
// time, with the inputs a pilot gives: the block read by its names, frames of
// the 60 Hz loop, the FCU through the external cockpit link, the left MCDU's
// keys, and the start that brings the aircraft to an available autopilot.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "AeroInputFields.h"
#include "AfcsFields.h"
#include "CDualFmc.h"
#include "CockpitFieldCopy.h"
#include "CockpitShm.h"
#include "FcuPanelOutputs.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "InstructorDialogs.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "QuickStartData.h"
#include "SampleSituationFixture.h"
#include "TestSupport.h"
#include "ShellFields.h"
#include "Z26_EnginesOut.h"

// The instructor dialogs of a flight: Quick Start answers with the choice the
// test made.
class FlightDialogs : public InstructorDialogs {
public:
    int quickStart = QuickStartData::kEngines;
    Result RunQuickStart(QuickStartData& r) override {
        r.Choice = quickStart;
        return kOk;
    }
};

class HeadlessFlightTest : public SampleSituationShellTest {
protected:
    static constexpr double kFoot = 0.3048;
    static constexpr double kKnot = 0.514444;

    // The dialog started on a copy of the sample with these dialogs, and the
    // cockpit link opened for the panels a test works from outside.
    void StartFlight(FlightDialogs* dialogs) {
        flightDialogs_ = dialogs;
        ShellTest::SetUp();
        StartAndLoadSample(dialogs);
        link_ = static_cast<unsigned char*>(Peek(linkBlock_, CockpitShm::kName, CockpitShm::kBlockSize));
        ASSERT_NE(link_, nullptr);
    }

    double D(std::size_t offset) const { return Field<double>(block_, offset); }
    std::int32_t I(std::size_t offset) const { return Field<std::int32_t>(block_, offset); }
    int B(std::size_t offset) const { return Field<std::uint8_t>(block_, offset); }
    double Time() const { return dialog_->GetSimulationTime(); }
    double AltitudeFt() const { return D(flight_model_out::kAltitude) / kFoot; }
    double CasKt() const { return D(aero_fields::kAirDataCalibratedAirspeed) / kKnot; }

    // One frame of the 60 Hz loop; a flight that watches its phases adds to it.
    virtual void Frame() { dialog_->IterateFrame(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the condition holds or the simulated limit has passed; true when it held.
    bool FlyUntil(double seconds, const std::function<bool()>& condition) {
        const double end = Time() + seconds;
        for (int guard = 0; guard < 60 * 60 * 60 * 3; ++guard) {
            if (condition()) return true;
            if (Time() > end) return false;
            Frame();
        }
        return false;
    }
    // RUN again once a reposition or the load has ended frozen.
    void Release() {
        for (int i = 0; i < 3000; ++i) {
            const std::int32_t word = I(GenericBlock::kSimStateWord);
            if (word == 2 || word == 9) {
                dialog_->OnStateButton();
                return;
            }
            Frame();
        }
    }

    // A panel of the cockpit link's second area as an outside cockpit
    // interface works it: the panel's whole record, with its flag set.
    template <class Panel>
    Panel& LinkPanel() {
        const CockpitFieldCopy::AreaPair& area = CockpitFieldCopy::kAreas[1];
        auto* panel = reinterpret_cast<Panel*>(link_ + area.request + (Panel::kOffset - area.outputs));
        if (!panel->external) {
            std::memcpy(panel, static_cast<unsigned char*>(block_) + Panel::kOffset, sizeof *panel);
            panel->external = 1;
        }
        return *panel;
    }
    // A panel's record in the cockpit link, found by the panel's output area
    // in the generic block; taken from the panel, with its flag set, the
    // first time.
    template <class Panel>
    Panel& Linked() {
        for (const CockpitFieldCopy::AreaPair& area : CockpitFieldCopy::kAreas)
            for (int g = 0; g < area.count; ++g) {
                const CockpitFieldCopy::Group& group = area.groups[g];
                if (area.outputs + group.output != Panel::kOffset) continue;
                unsigned char* record = link_ + area.request + group.request;
                if (!record[0]) {
                    std::memcpy(record, static_cast<unsigned char*>(block_) + Panel::kOffset, group.bytes);
                    record[0] = 1;
                }
                return *reinterpret_cast<Panel*>(record);
            }
        ADD_FAILURE() << "no link group for the panel at " << Panel::kOffset;
        static Panel none{};
        return none;
    }
    // A momentary push button of a panel record held for half a second, then let go.
    void Press(std::uint8_t& button) {
        button = 1;
        Frames(30);
        button = 0;
        Frames(30);
    }
    FcuPanelOutputs& Fcu() { return LinkPanel<FcuPanelOutputs>(); }
    // A push-button or knob byte of the FCU held for half a second, then let go.
    void PressFcu(std::uint8_t FcuPanelOutputs::*field, std::uint8_t value = 1) {
        Fcu().*field = value;
        Frames(30);
        Fcu().*field = 0;
        Frames(30);
    }

    // The left MCDU's keys as the MCDU panel writes them.
    McduKeyRecord& McduKeys() {
        return *reinterpret_cast<McduKeyRecord*>(static_cast<unsigned char*>(block_) + McduKeyRecord::kWideBodyOffset);
    }
    void McduKey(int key) {
        McduKeys().keyCode = key;
        Frames(20);
        McduKeys().keyCode = 0;
        Frames(20);
    }

    // An ILS typed into the scratch pad of the RAD NAV page and put on its ILS line.
    void TuneIlsOnRadNav(const char* ident) {
        fmc_->Mcdu(0).SetPageId(23);
        Frames(30);
        std::strcpy(McduKeys().scratchPadText, ident);
        Frames(20);
        McduKey(3);
        std::memset(McduKeys().scratchPadText, 0, sizeof McduKeys().scratchPadText);
    }
    // The row (0..5) of the left MCDU whose data line starts with the text,
    // scrolling down the list; -1 when none.
    int FindRow(const std::string& start, int scrolls = 30) {
        const McduScreenBlock& screen = GenericBlock::AreaAt<McduScreenArea>(block_)->side[0];
        for (int i = 0; i <= scrolls; ++i) {
            for (int r = 0; r < McduScreenBlock::kRows; ++r) {
                std::string text;
                for (int c = 0; c < 24; ++c) text += screen.dataLines[r][c].character ? screen.dataLines[r][c].character : ' ';
                if (text.rfind(start, 0) == 0) return r;
            }
            McduKey(14);
        }
        return -1;
    }
    // The arrival on the MCDU: ILS 18R with the PAM 1A arrival.
    void InsertArrival() {
        McduKey(1);                   // <FMC
        fmc_->Mcdu(0).SetPageId(54);  // ARRIVAL, as the destination's lateral revision opens it
        Frames(60);
        const int ils = FindRow("{ILS18R");
        ASSERT_GE(ils, 0) << "no ILS 18R on the ARRIVAL page";
        McduKey(ils + 1);
        const int star = FindRow("{PAM1A", 0);
        ASSERT_GE(star, 0) << "no PAM 1A for ILS 18R";
        McduKey(star + 1);
        McduKey(12);  // INSERT
    }

    // Running, the engines started by Quick Start and the references aligned.
    void StartTheAircraft() {
        dialog_->OnStateButton();
        Release();
        Frames(120);
        dialog_->OnQuickStart();
        ASSERT_TRUE(FlyUntil(300.0, [&] { return B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running); }));
        flightDialogs_->quickStart = QuickStartData::kAdiru;
        dialog_->OnQuickStart();
        ASSERT_TRUE(FlyUntil(1200.0, [&] { return B(afcs_fields::kApAvailable) != 0; }));
    }

    SharedBlock linkBlock_;
    unsigned char* link_ = nullptr;

private:
    FlightDialogs* flightDialogs_ = nullptr;
};
