#pragma once
// The warning engine over a real generic block, stepped as the warning logic
// steps it each frame: inputs and system data read, phase flags, CLR, one
// Run of 1/60 s. The block starts as a healthy aircraft on the ground (BSCU
// channels, A/SKID N/WS switch and GPWS TERR push-button on, hydraulic
// pressure in the three systems, the electrical buses powered, the fuel
// transfer valves closed, the flight-control and slat/flap computers
// healthy with the flap lever at zero, bleed pressure on both sides, the
// PFDs' maximum speed, no panel key).
// The engine can offer test records of its own at every always-group call.
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "EcamDataCollector.h"
#include "EcamInputReader.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "EwdLineArea.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "WarningDescriptor.h"

namespace warningtest {

inline constexpr double kDt = 1.0 / 60.0;
inline constexpr std::size_t kPanelKeys = 97784;
inline constexpr std::size_t kButtonWord = kPanelKeys + 4;  // i32, last pressed button (1 EMER CANC)
inline constexpr std::size_t kClrKey = kPanelKeys + 8;
inline constexpr std::size_t kRclKey = kPanelKeys + 9;
inline constexpr std::size_t kPhaseWord = 52264;
inline constexpr std::size_t kClockWord = 5988;

// A healthy aircraft in the given ECAM flight phase, nothing pressed.
inline void SetHealthy(void* block, std::int32_t phase) {
    auto* b = static_cast<unsigned char*>(block);
    b[60038] = 1;  // BSCU channels
    b[60039] = 1;
    b[97504] = 1;  // A/SKID and N/W STRG
    b[97469] = 1;  // GPWS TERR
    b[59544] = 1;  // hydraulic monitoring unit
    for (std::size_t pressure : {59336u, 59416u, 59496u}) SetField<double>(block, pressure, 207.0);  // bar
    // AC 1, AC 2, AC ESS, AC ESS SHED, DC 1, DC 2 powered; bus tie and
    // generator push-buttons on; the four transformer-rectifiers healthy.
    for (std::size_t bus : {55312u, 55392u, 55472u, 55552u, 56032u, 56112u}) b[bus] = 1;
    for (std::size_t pb : {97097u, 97100u, 97101u}) b[pb] = 1;
    for (std::size_t tr : {57355u, 57375u, 57395u, 57415u}) b[tr] = 1;
    // The fuel computer's trim and outer transfer valves closed (4).
    KTP0001_02_ArincBus bus3(3, ArincBusArea::InBlock(block, 3));
    bus3.SetLriPowered(true, 41);
    for (int signal : {101, 103}) {
        bus3.SetSource(signal, 0, 41);
        for (int valve : {5, 6}) bus3.SetDiscreteBit(signal, valve, 4, 41, 0);
    }
    // Both engine interface units powered; both throttle-box levers at idle.
    b[47423] = 1;
    b[47647] = 1;
    b[59552] = 1;  // both LGCIUs
    b[59553] = 1;
    for (std::size_t detent : {47936u, 47940u}) SetField<std::int32_t>(block, detent, 2);
    // PRIM 1 to 3 and SEC 1, 2 operative; both SFCCs healthy, lever at zero.
    for (std::size_t computer = 0; computer < 5; ++computer) SetField<std::int32_t>(block, 44472 + 24 * computer, 4);
    b[62621] = 1;
    b[62653] = 1;
    SetField<std::int32_t>(block, 62808, -1);
    // Bleed pressure above ambient on both sides (Pa).
    SetField<float>(block, 49620, 200000.0f);
    SetField<float>(block, 49632, 200000.0f);
    // Both PFDs' maximum speed (m/s, 350 kt).
    SetField<float>(block, 89420, 180.0f);
    SetField<float>(block, 89692, 180.0f);
    SetField<std::int32_t>(block, kButtonWord, -1);
    SetField<std::int32_t>(block, kPhaseWord, phase);
    SetField<std::int32_t>(block, kClockWord, 1000);
}

// An engine that can offer records of the test's own.
class TestEngine : public CEcamWarningEngine {
public:
    struct TestRecord {
        CEcamWarningRecord record;
        std::string title;
        std::int32_t alertClass;
        std::int32_t colour;
        int visibleLines;
        bool active;
    };

    TestRecord& AddTestRecord(const std::string& title, std::int32_t alertClass, std::int32_t colour,
                              int visibleLines = 0) {
        tests_.push_back(TestRecord{{}, title, alertClass, colour, visibleLines, true});
        return tests_.back();
    }

    void RunCheck(EcamCheck check) override {
        CEcamWarningEngine::RunCheck(check);
        if (check == EcamCheck::UpdateThrottleStates) OfferTestRecords();
    }

private:
    void OfferTestRecords() {
        static const char* kLineTexts[] = {"LINE 0", "LINE 1", "LINE 2", "LINE 3", "LINE 4", "LINE 5",
                                           "LINE 6", "LINE 7", "LINE 8", "LINE 9", "LINE 10", "LINE 11"};
        for (TestRecord& t : tests_) {
            std::memset(Input().LineVisible, 0, sizeof Input().LineVisible);
            if (!t.record.IsRegistered()) {
                WarningDescriptor& d = Descriptor();
                std::memset(&d, 0, sizeof d);
                d.Title = t.title.c_str();
                d.TitleAttributes.Flags = EcamLineRecord::kUnderline;
                d.TitleAttributes.Colour = t.colour;
                for (int i = 0; i < 12; ++i) SetDescriptorLine(i, d, kLineTexts[i], EcamLineRecord::kIndent, 3);
                d.SdPage = 127;
                d.AlertClass = t.alertClass;
                t.record.Register(d);
            }
            Input().Active = t.active;
            for (int i = 0; i < t.visibleLines && i < 12; ++i) Input().LineVisible[i] = true;
            if (t.record.Update(Input())) AddToActiveList(&t.record);
        }
    }

    std::list<TestRecord> tests_;
};

struct Line {
    std::string text;
    int flags;
    int colour;
    bool operator==(const Line&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << "{\"" << l.text << "\", " << l.flags << ", " << l.colour << "}";
}

class WarningRig {
public:
    explicit WarningRig(void* block) : block_(block) {
        data_.TopRecord = &blank_;
        reader_.Initialise(block, &data_);
        collector_.Initialise(block, &data_);
        collector_.SetEnabled(true);
        engine_.Initialise(block, &data_);
    }

    void Step() {
        reader_.Read(kDt, engine_.IsApOffPresented());
        collector_.Collect(kDt);
        EcamInputReader::SetPhaseFlags(data_);
        engine_.HandleClr();
        engine_.Run(kDt);
        ++frame_;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Steps up to and including the given frame (0-based).
    void ToFrame(int frame) {
        while (frame_ <= frame) Step();
    }

    // The lines of the left E/WD area of the block, empty ones left out.
    std::vector<Line> Lines() const {
        std::vector<Line> lines;
        const auto* area = reinterpret_cast<const EwdLineArea*>(static_cast<const unsigned char*>(block_) +
                                                                EwdLineArea::kWarningOffset);
        for (const EcamLineRecord& l : area->lines) {
            if (l.text[0] == '\0') continue;
            lines.push_back({std::string(l.text, strnlen(l.text, sizeof l.text)), l.flags, l.colour});
        }
        return lines;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& l : Lines()) texts.push_back(l.text);
        return texts;
    }
    // The listed record with this title, or null.
    const CEcamWarningRecord* Listed(const std::string& title) const {
        for (int i = 0; i < engine_.GetActiveListCount(); ++i)
            if (engine_.GetActiveRecord(i) && title == engine_.GetActiveRecord(i)->GetTitle())
                return engine_.GetActiveRecord(i);
        return nullptr;
    }

    TestEngine& Engine() { return engine_; }
    EcamInterfaceData& Data() { return data_; }
    int Frame() const { return frame_; }

private:
    void* block_;
    EcamInterfaceData data_{};
    CEcamWarningRecord blank_;
    EcamInputReader reader_;
    EcamDataCollector collector_;
    TestEngine engine_;
    int frame_ = 0;
};

}  // namespace warningtest
