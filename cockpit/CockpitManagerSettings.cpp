// The cockpit sections of a saved situation: "[COCKPIT]" with the switch
// states of the panels' output areas and "[FCU]" with the FCU's selections.
#include <cmath>
#include <memory>

#include "AdirsPanelArea.h"
#include "AfcsFields.h"
#include "AirDataArea.h"
#include "BlockField.h"
#include "CNavPanel.h"
#include "ClockPanelArea.h"
#include "CockpitManager.h"
#include "GenericBlockMap.h"
#include "Ini_File_Reader.h"
#include "LandingGearPanelArea.h"
#include "OverheadEnginePanelAreas.h"
#include "OverheadPanelAreas.h"
#include "PedestalPanelAreas.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"
#include "Z26_ClockOut.h"

namespace {

constexpr double kKnotsPerMetrePerSecond = 1.94384;

// Arrays of booleans: key prefix, count and first byte of the generic block.
struct ByteArray {
    const char* prefix;
    int count;
    std::size_t first;
};
// The panels' output areas: the first of their push-button bytes.
constexpr ByteArray kHyd{"HYD", 10, HydPanelOutputs::kOffset + offsetof(HydPanelOutputs, button)};
constexpr ByteArray kElex{"ELEX", 14, ElecPanelOutputs::kOffset + offsetof(ElecPanelOutputs, button)};
constexpr ByteArray kAdiru{"ADIRU", 6, AdirsPanelArea::kOffset + offsetof(AdirsPanelArea, adrPushButton)};
constexpr ByteArray kFlt1{"FLT1", 3, FltCtlPanelOutputs::kLeftOffset + offsetof(FltCtlPanelOutputs, button)};
constexpr ByteArray kFlt2{"FLT2", 3, FltCtlPanelOutputs::kRightOffset + offsetof(FltCtlPanelOutputs, button)};
constexpr ByteArray kFuel{"FUEL", 12, FuelPanelOutputs::kOffset + offsetof(FuelPanelOutputs, button)};
constexpr ByteArray kAir{"AIR", 14, AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, button)};
constexpr ByteArray kFireE{"FIRE_E", 7, EngFireOutputs::kOffset + offsetof(EngFireOutputs, button)};
constexpr ByteArray kFireA{"FIRE_A", 3, ApuFireOutputs::kOffset + offsetof(ApuFireOutputs, button)};
constexpr ByteArray kEngMan{"ENG_MAN", 4, ManEngOutputs::kOffset + offsetof(ManEngOutputs, button)};
constexpr ByteArray kGearP{"GEARP", 8, LndGearOutputs::kOffset + offsetof(LndGearOutputs, keys)};
constexpr ByteArray kNavL{"NAV_L", 7, NavPanelOutputs::kOffset + offsetof(NavPanelOutputs, button)};
constexpr ByteArray kNavR{"NAV_R", 7, NavPanelOutputs::kOffset + sizeof(NavPanelOutputs) + offsetof(NavPanelOutputs, button)};
constexpr std::size_t kGear = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);
constexpr std::size_t kUtcSelector = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, utc);
constexpr std::size_t kEtSelector = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, elapsedTime);
constexpr std::size_t kEtValue = clock_out::kFlightTime;
constexpr std::size_t kFlapDetent = FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent);
constexpr std::size_t kEngineMaster = EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master);
constexpr struct {
    const char* key;
    std::size_t byte;
} kSingles[] = {{"FLAPUP", kFlapDetent},
                {"FLAP1", kFlapDetent + 1},
                {"FLAP2", kFlapDetent + 2},
                {"FLAP3", kFlapDetent + 3},
                {"FLAP4", kFlapDetent + 4},
                {"BRAKE", ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn)},
                {"ENG_L", kEngineMaster},
                {"ENG_R", kEngineMaster + 1}};
constexpr ByteArray kWrittenArrays[] = {kHyd, kElex, kAdiru, kFlt1, kFlt2, kFuel, kAir, kFireE, kFireA, kEngMan};
constexpr ByteArray kReadFirst[] = {kElex, kHyd, kAdiru, kFlt1, kFlt2, kFuel, kAir, kFireE, kFireA, kEngMan};
constexpr const char* kCockpit = "COCKPIT";

void ArrayKey(char* key, int n, const char* prefix, int index) { FormatText(key, n, "%s%d", prefix, index); }

void WriteArray(SettingsFileClass& file, const std::uint8_t* block, const ByteArray& a) {
    char key[30];
    for (int i = 0; i < a.count; ++i) {
        ArrayKey(key, sizeof key, a.prefix, i);
        file.WriteBool(key, block[a.first + i] != 0);
    }
}

// A key the file lacks leaves its byte as it is.
void ReadBool(Ini_File_Reader& reader, const char* key, std::uint8_t& byte) {
    bool value = byte != 0;
    if (reader.LookForValue(kCockpit, key, value)) byte = value ? 1 : 0;
}

// The ADR buttons (ADIRU0 to ADIRU2) are momentary: a Save made while one is
// in (as the panel's start leaves them until its first mouse-free step) holds
// a press, not a state, and the file's TRUE put back would press it again,
// the rising edge turning that ADR off. They are left as the load finds them.
constexpr int kMomentaryAdrButtons = 3;

void ReadArray(Ini_File_Reader& reader, std::uint8_t* block, const ByteArray& a) {
    char key[30];
    for (int i = a.first == kAdiru.first ? kMomentaryAdrButtons : 0; i < a.count; ++i) {
        ArrayKey(key, sizeof key, a.prefix, i);
        ReadBool(reader, key, block[a.first + i]);
    }
}
}  // namespace

void CockpitManager::SaveSettings(SettingsFileClass* file) {
    auto* block = static_cast<const std::uint8_t*>(BasePanel::GetSharedMemory());
    if (!file || !block) return;
    file->WriteLine("[COCKPIT]");
    for (const ByteArray& a : kWrittenArrays) WriteArray(*file, block, a);
    file->WriteBool("GEAR", block[kGear] != 0);
    for (const ByteArray& a : {kGearP, kNavL, kNavR}) WriteArray(*file, block, a);
    file->WriteInt("UTC_SEL", block[kUtcSelector]);
    file->WriteInt("ET_SEL", block[kEtSelector]);
    file->WriteDouble("ET_VAL", GetField<double>(block, kEtValue));
    for (const auto& s : kSingles) file->WriteBool(s.key, block[s.byte] != 0);

    FcuSettingRecord fcu;
    fcu_.GetSettings(fcu);
    // With the speed managed, the speed it flies, in knots: the knob holds the
    // one last selected (it follows the managed target only while the panel
    // is drawn), and an air situation's load selects the file's speed, which
    // would slow or speed up the aircraft the file holds.
    const double knots = GetField<double>(block, AirDataArea::kCalibratedAirspeed) * kKnotsPerMetrePerSecond;
    if (block[afcs_fields::kSpeedManaged] && std::isfinite(knots) && knots >= 100.0 && knots < 400.0) {
        fcu.speed = static_cast<int>(std::lround(knots));
        fcu.mach = 0;
    }
    file->WriteLine("[FCU]");
    file->WriteFormattedLine("FCUSPD\t= %d", fcu.speed);
    file->WriteFormattedLine("FCUHDG\t= %d", fcu.heading);
    file->WriteFormattedLine("FCUALT\t= %d", fcu.altitude);
    file->WriteFormattedLine("FCUA100 = %d", fcu.altitude100);
    file->WriteBool("ALT100", fcu.alt100 != 0);
    file->WriteBool("MACH", fcu.mach != 0);
    file->WriteBool("FPA", fcu.trkFpa != 0);
}

void CockpitManager::LoadSettings(SettingsFileClass* file) {
    auto* block = static_cast<std::uint8_t*>(BasePanel::GetSharedMemory());
    loadedFcuWindows_ = loadedGearLever_ = false;
    if (!file || !block) return;
    auto reader = std::make_unique<Ini_File_Reader>();
    if (!reader->OpenFile(file->GetFileName())) return;
    auto refresh = [this](std::initializer_list<int> ids) {
        for (int id : ids)
            if (BasePanel* panel = GetPanel(id)) panel->RefreshFromBlock();
    };

    for (const ByteArray& a : kReadFirst) ReadArray(*reader, block, a);
    refresh({0, 7, 14, 33, 17, 12, 13, 15, 16, 32});

    bool leverUp = block[kGear] != 0;
    loadedGearLever_ = reader->LookForValue(kCockpit, "GEAR", leverUp);
    if (loadedGearLever_) block[kGear] = leverUp ? 1 : 0;
    for (const ByteArray& a : {kGearP, kNavL, kNavR}) ReadArray(*reader, block, a);
    reader->LookForValue(kCockpit, "UTC_SEL", block[kUtcSelector]);
    reader->LookForValue(kCockpit, "ET_SEL", block[kEtSelector]);
    double elapsed = 0.0;
    // An elapsed time that is not a number is not taken.
    if (reader->LookForValue(kCockpit, "ET_VAL", elapsed) && std::isfinite(elapsed))
        SetField<double>(block, kEtValue, elapsed);
    if (block[kGear]) gear_.SetGearLeverUp();
    else gear_.SetGearLeverDown();
    refresh({2, 4, 5, 25});

    for (const auto& s : kSingles) ReadBool(*reader, s.key, block[s.byte]);
    refresh({19, 10, 11, 0});

    FcuSettingRecord fcu;
    fcu_.GetSettings(fcu);
    const bool speedRead = reader->LookForValue("FCU", "FCUSPD", fcu.speed);
    bool fcuRead = speedRead;
    fcuRead = reader->LookForValue("FCU", "FCUHDG", fcu.heading) || fcuRead;
    fcuRead = reader->LookForValue("FCU", "FCUALT", fcu.altitude) || fcuRead;
    fcuRead = reader->LookForValue("FCU", "FCUA100", fcu.altitude100) || fcuRead;
    bool flag = fcu.alt100 != 0;
    if (reader->LookForValue("FCU", "ALT100", flag)) {
        fcu.alt100 = flag ? 1 : 0;
        fcuRead = true;
    }
    flag = fcu.mach != 0;
    if (reader->LookForValue("FCU", "MACH", flag)) {
        fcu.mach = flag ? 1 : 0;
        fcuRead = true;
    }
    flag = fcu.trkFpa != 0;
    if (reader->LookForValue("FCU", "FPA", flag)) {
        fcu.trkFpa = flag ? 1 : 0;
        fcuRead = true;
    }
    // The loaded windows are published at once: off view the logic kept the
    // windows that the air load's systems reset had published (155 kt, HDG
    // 137, 3000 ft), and the autothrust, engaged in SPEED, held idle through
    // POS FRZ for 155 kt where the file had 220 kt. A file without FCU keys
    // (the sample's) leaves the windows as they stand, published or not: a
    // heading window moved on the ground would disarm the plan's NAV.
    loadedFcuWindows_ = fcuRead;
    if (fcuRead) PublishFcuSettings(fcu);
    // A situation saved in the air flies on at its FCU window's speed,
    // selected as the In Air reset selects its own. The FCU logic kept the
    // speed mode of the flight before: managed after a ground situation had
    // run (V2 on the ground), so that the autothrust flew the managed target
    // (250 kt where the file had 220 kt) and, the FCU in view, the window
    // followed it (189 kt, then selected there).
    const bool airborne = block[GenericBlock::kSituationLoaded] && !block[GenericBlock::kSituationOnGround];
    if (speedRead && airborne) fcu_.SelectSpeed();
}
