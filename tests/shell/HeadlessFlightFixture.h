#pragma once
// The sample situation flown in the headless main dialog, faster than real
// time, with the inputs a pilot gives: the block read by its names, frames of
// the main loop at the installation's rate (20 Hz, three model steps each),
// the panels through the external cockpit link, the left
// MCDU's keys through its key record and its scratch pad through the
// dialog's own MCDU panel, and the start that brings the aircraft to an
// available autopilot. Every other write goes through FlightInputs, which
// takes only the cockpit's inputs.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "AeroInputFields.h"
#include "AfcsFields.h"
#include "CDualFmc.h"
#include "CockpitFieldCopy.h"
#include "CockpitShm.h"
#include "ElexBusTable.h"
#include "FcuPanelOutputs.h"
#include "FlightInputs.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "InstructorDialogs.h"
#include "McduKeyRecord.h"
#include "McduScratchPad.h"
#include "McduScreenBlock.h"
#include "PedestalPanelAreas.h"
#include "QuickStartData.h"
#include "RepoDialogData.h"
#include "RepoDialogSources.h"
#include "RepoEditor.h"
#include "SampleSituationFixture.h"
#include "TestSupport.h"
#include "ShellFields.h"
#include "Z26_EnginesOut.h"

// The instructor dialogs of a flight: Quick Start answers with the choice the
// test made; Repositions runs as the window runs it, with the choice the test
// makes in it (none: not available).
class FlightDialogs : public InstructorDialogs {
public:
    int quickStart = QuickStartData::kEngines;
    std::function<void(RepoEditor&)> reposition;
    std::string repositionMessage;  // the message box the dialog's choice asked for
    Result RunQuickStart(QuickStartData& r) override {
        r.Choice = quickStart;
        return kOk;
    }
    Result RunRepositions(RepoDialogData& r) override {
        if (!reposition) return kNotAvailable;
        RepoEditor editor(r, MakeRepoSources(r));
        editor.Open();
        reposition(editor);
        repositionMessage = editor.PendingMessage().Text;
        return editor.Confirm() ? kOk : kCancel;
    }
};

class HeadlessFlightTest : public SampleSituationShellTest {
protected:
    static constexpr double kFoot = 0.3048;
    static constexpr double kKnot = 0.514444;
    // The MCDU's function keys as its panel codes them.
    static constexpr int kPerfKey = 3, kFlightPlanKey = 5, kRadNavKey = 7;

    // The dialog started on a copy of the sample with these dialogs, the
    // cockpit link opened for the panels a test works from outside, and the
    // sample loaded through the Load command.
    void StartFlight(FlightDialogs* dialogs) {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(dialogs));
        ASSERT_NO_FATAL_FAILURE(OpenLink(dialogs));
        LoadSample();
    }
    // The cockpit link opened for the panels a test works from outside.
    void OpenLink(FlightDialogs* dialogs) {
        flightDialogs_ = dialogs;
        link_ = static_cast<unsigned char*>(Peek(linkBlock_, CockpitShm::kName, CockpitShm::kBlockSize));
        ASSERT_NE(link_, nullptr);
        inputs_.Attach(block_, link_);
    }

    double D(std::size_t offset) const { return Field<double>(block_, offset); }
    std::int32_t I(std::size_t offset) const { return Field<std::int32_t>(block_, offset); }
    int B(std::size_t offset) const { return Field<std::uint8_t>(block_, offset); }
    double Time() const { return dialog_->GetSimulationTime(); }
    double AltitudeFt() const { return D(flight_model_out::kAltitude) / kFoot; }
    double CasKt() const { return D(aero_fields::kAirDataCalibratedAirspeed) / kKnot; }

    // One frame of the main loop; a flight that watches its phases adds to it.
    virtual void Frame() { IterateFrame(); }
    // The main loop's frame and the left MCDU panel's scratch pad drawn after
    // it. The headless dialog draws no panel, yet its panels read their
    // screens at every step: the scratch pad is composed here as the panel
    // composes it when drawn, which writes its line (the pilot's entry or the
    // flight management's message standing there) into the key record.
    void IterateFrame() {
        dialog_->IterateFrame();
        Pad().Compose();
    }
    McduScratchPad& Pad() { return dialog_->GetCockpitManager().GetMcdu(0).GetScratchPad(); }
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
    // RUN again, at once, once a reposition or the load has ended frozen.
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

    // The installation's start as a pilot meets it: START's first frames,
    // RUN, and the frames until the ground cart powers both AC buses.
    void RunOnTheGroundCart() {
        for (int i = 0; i < 60; ++i) dialog_->IterateStep(dialog_->GetStepTime());
        dialog_->OnStateButton();  // RUN
        Release();
        const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(block_);
        ASSERT_TRUE(FlyUntil(30.0, [&] { return buses->bus[kBusAc1].powered && buses->bus[kBusAc2].powered; }))
            << "the ground cart on line";
    }

    // A panel of the cockpit link as an outside cockpit interface works it:
    // the panel's whole record, with its flag set.
    template <class Panel>
    Panel& LinkPanel() {
        if (Panel* panel = inputs_.LinkPanel<Panel>()) return *panel;
        static Panel none{};
        return none;
    }
    // A panel's record in the cockpit link (the same record LinkPanel gives).
    template <class Panel>
    Panel& Linked() {
        return LinkPanel<Panel>();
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
    // The parking brake released on its panel's link record, which then holds it off.
    void ReleaseParkBrake() {
        LinkPanel<ParkBrakeOutputs>().parkBrakeOn = 0;
        Frames(10);
    }

    // The left MCDU's keys as the MCDU panel writes them.
    const McduKeyRecord& McduKeys() const {
        return *reinterpret_cast<const McduKeyRecord*>(static_cast<const unsigned char*>(block_) +
                                                        McduKeyRecord::kWideBodyOffset);
    }
    // A line-select or arrow key, pressed and let go; a line-select key hands
    // the scratch pad's entry to the page, which the pad then empties or keeps
    // by the page's verdict.
    void McduKey(int key) {
        inputs_.SetMcduKey<std::int32_t>(0, offsetof(McduKeyRecord, keyCode), key);
        if (key >= 1 && key <= 12) Pad().LineKeyPressed();
        Frames(20);
        inputs_.SetMcduKey<std::int32_t>(0, offsetof(McduKeyRecord, keyCode), 0);
        Frames(20);
    }
    // A function key (PERF, F-PLN, RAD NAV ...), pressed and let go.
    void McduFunctionKey(int key) {
        inputs_.SetMcduKey<std::int32_t>(0, offsetof(McduKeyRecord, functionKey), key);
        Frames(20);
        inputs_.SetMcduKey<std::int32_t>(0, offsetof(McduKeyRecord, functionKey), 0);
        Frames(20);
    }
    // Characters typed one key at a time into the left MCDU's scratch pad,
    // a key's frames apart. The key record has no code for a character key:
    // each press adds to the panel's entry, which the panel sends as the
    // scratch-pad text it composes (over a message standing there).
    void TypeOnMcdu(const std::string& text) {
        for (char c : text) {
            Pad().AddCharacter(c, true);
            Frames(12);
        }
    }
    // The CLR key as the panel's scan hands it to the scratch pad and writes
    // it into the key record.
    void ScanClr(bool held) {
        Pad().ProcessClr(held, I(GenericBlock::kModelStepCounter));
        const bool onMessage = held && !Pad().ShowsEntry() && !Pad().UsedPress();
        inputs_.SetMcduKey<std::uint8_t>(0, offsetof(McduKeyRecord, clrOnMessage), onMessage ? 1 : 0);
        inputs_.SetMcduKey<std::uint8_t>(0, offsetof(McduKeyRecord, clrHeld), held ? 1 : 0);
    }
    // The entry cleared by CLR held on the panel (its first press takes the
    // last character, the held key the rest).
    void ClearScratchPad() {
        ScanClr(false);
        for (int i = 0; i < 100 && Pad().ShowsEntry(); ++i) {
            ScanClr(true);
            Frame();
        }
        ScanClr(false);
        Frames(10);
    }
    // CLR pressed once, for a few frames (less than the hold that empties the line), and let go.
    void PressClr() {
        ScanClr(false);
        for (int i = 0; i < 3; ++i) {
            ScanClr(true);
            Frame();
        }
        ScanClr(false);
        Frames(10);
    }
    // Typed into the scratch pad and put on a line by its key.
    void EnterOnMcdu(const std::string& text, int key) {
        TypeOnMcdu(text);
        McduKey(key);
    }

    // The left MCDU's screen.
    const McduScreenBlock& McduScreen() const { return GenericBlock::AreaAt<McduScreenArea>(block_)->side[0]; }
    static std::string McduText(const McduCell* line) {
        std::string text;
        for (int c = 0; c < 24; ++c) text += line[c].character ? line[c].character : ' ';
        return text;
    }
    std::string McduTitle() const { return McduText(McduScreen().titleLine); }

    // An ILS typed into the scratch pad of the RAD NAV page, reached by its
    // key, and put on its ILS line.
    void TuneIlsOnRadNav(const char* ident) {
        McduFunctionKey(kRadNavKey);
        EXPECT_NE(McduTitle().find("RADIO NAV"), std::string::npos) << "RAD NAV shows '" << McduTitle() << "'";
        EnterOnMcdu(ident, 3);
    }
    // The row (0..5) of the left MCDU whose data line starts with the text,
    // scrolling down the list; -1 when none. Rows from `last` on are not looked at.
    int FindRow(const std::string& start, int scrolls = 30, int last = McduScreenBlock::kRows) {
        for (int i = 0; i <= scrolls; ++i) {
            for (int r = 0; r < last; ++r)
                if (McduText(McduScreen().dataLines[r]).rfind(start, 0) == 0) return r;
            McduKey(14);
        }
        return -1;
    }
    // The arrival on the MCDU: F-PLN, the destination's lateral revision by
    // its key, ARRIVAL, then ILS 18R with the PAM 1A arrival and INSERT.
    void InsertArrival() {
        McduFunctionKey(kFlightPlanKey);
        // The destination among the plan's lines (the sixth line is the DEST line).
        const int destination = FindRow("EHAM", 30, McduScreenBlock::kRows - 1);
        ASSERT_GE(destination, 0) << "no EHAM on the F-PLN";
        McduKey(destination + 1);
        ASSERT_NE(McduTitle().find("LAT REV"), std::string::npos) << "'" << McduTitle() << "'";
        McduKey(7);  // ARRIVAL>
        ASSERT_NE(McduTitle().find("ARRIVAL"), std::string::npos) << "'" << McduTitle() << "'";
        const int ils = FindRow("{ILS18R");
        ASSERT_GE(ils, 0) << "no ILS 18R on the ARRIVAL page";
        McduKey(ils + 1);
        const int star = FindRow("{PAM1A", 0);
        ASSERT_GE(star, 0) << "no PAM 1A for ILS 18R";
        McduKey(star + 1);
        McduKey(12);  // INSERT
    }

    // The Repositions dialog opened, the choice made in it and confirmed, with
    // no message box from the dialog or the program; RUN once the reset has
    // ended frozen.
    void Reposition(const std::function<void(RepoEditor&)>& choose) {
        flightDialogs_->reposition = choose;
        flightDialogs_->repositionMessage.clear();
        view_.messages.clear();
        dialog_->OnRepositions();
        flightDialogs_->reposition = nullptr;
        EXPECT_EQ(flightDialogs_->repositionMessage, "");
        EXPECT_TRUE(view_.messages.empty()) << (view_.messages.empty() ? "" : view_.messages[0].text);
        Release();
    }

    // The aircraft started, then put near EHAM with VPB tuned.
    void NearEhamWithVpbTuned() {
        ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
        PutNearEhamWithVpbTuned();
    }
    // In the air near EHAM at 5000 ft and 220 kt, where RAD NAV finds the ILS
    // of 18R, with VPB tuned on RAD NAV by its keys.
    void PutNearEhamWithVpbTuned() {
        SimManager::AirRepositionRecord near{52.3, 5.2, 270.0, 5000.0 * kFoot, D(fuel_system_out::kFuelQuantity),
                                             220.0 * kKnot, 2.0, 0.0, 0.0, 0.0};
        dialog_->GetSimManager()->RepositionInAir(near);
        Frames(120);
        Release();
        McduKey(1);  // <FMC
        TuneIlsOnRadNav("VPB");
        Frames(120);
    }
    // From wherever the aircraft flies with the ILS tuned: Approach Reset, a
    // minute for the receivers to take the beams, AP 1 and APPR at 170 kt
    // selected, flaps 1 to 3 and the gear down once slow enough, flown until
    // G/S engages; then the speed managed.
    void DownToTheGlideSlope() {
        Reposition([&](RepoEditor& e) { e.Approach(); });
        const double reset = Time();
        FlyUntil(70.0, [&] { return Time() > reset + 60.0; });
        PressFcu(&FcuPanelOutputs::ap1Button);
        PressFcu(&FcuPanelOutputs::apprButton);
        Fcu().selectedSpeed = 170;
        Frames(30);
        PressFcu(&FcuPanelOutputs::spdKnobAction, FcuPanelOutputs::kPulled);
        FlyUntil(120.0, [&] { return CasKt() < 185.0; });
        for (int key : {'1', '2', '3', 'G'}) {
            dialog_->OnKeyDown(key);
            Frames(3);
            dialog_->OnKeyUp(key);
            Frames(key == 'G' ? 3 : 300);
        }
        ASSERT_TRUE(FlyUntil(600.0, [&] { return I(afcs_fields::kPitchModeWord) == 7; }))
            << "G/S not engaged, AP " << B(afcs_fields::kAutopilot1Engaged) << " lat "
            << I(afcs_fields::kLateralModeWord) << " vert " << I(afcs_fields::kPitchModeWord) << " alt "
            << AltitudeFt() << " ft, cas " << CasKt() << " kt";
        PressFcu(&FcuPanelOutputs::spdKnobAction, FcuPanelOutputs::kPushed);
    }

    // Running, the engines started by Quick Start and the references aligned.
    void StartTheAircraft() {
        ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
        Frames(120);
        dialog_->OnQuickStart();
        ASSERT_TRUE(FlyUntil(300.0, [&] { return B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running); }));
        flightDialogs_->quickStart = QuickStartData::kAdiru;
        dialog_->OnQuickStart();
        ASSERT_TRUE(FlyUntil(1200.0, [&] { return B(afcs_fields::kApAvailable) != 0; }));
    }

    SharedBlock linkBlock_;
    unsigned char* link_ = nullptr;
    FlightInputs inputs_;

private:
    FlightDialogs* flightDialogs_ = nullptr;
};
