#include "OptionsEditor.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "FiniteField.h"
#include "GenericBlockMap.h"
#include "Ini_File_Reader.h"
#include "KT_ShellOpenFile.h"
#include "LimitFunctions.h"
#include "MainIniFields.h"
#include "OptionFields.h"
#include "OptionFileWriter.h"
#include "TcasArea.h"
#include "TerrainOut.h"
#include "TextFunctions.h"

namespace {

constexpr std::size_t kCheckMouseByte = OptionFieldArea::kOffset + offsetof(OptionFieldArea, mousePicture);
constexpr std::size_t kDebugLog = OptionFieldArea::kOffset + offsetof(OptionFieldArea, debugLogging);
constexpr std::size_t kTerrainArriving = TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, externalTerrain);
constexpr std::size_t kTrafficArriving = TcasArea::kOffset + offsetof(TcasArea, trafficPresent);

OptionFieldArea* Options(void* block) { return GenericBlock::AreaAt<OptionFieldArea>(block); }

std::size_t Field(std::size_t member) { return OptionFieldArea::kOffset + member; }

// The call-out box of call-out index 0 (1000 ft) to 10 (10 ft).
std::string PathSlot(const void* block, std::size_t slot) {
    char path[PathSlotArea::kSlot + 1];
    return GetTextField(block, PathSlotArea::kOffset + slot, PathSlotArea::kSlot, path);
}

int CallOutId(int index) { return index == 0 ? OptionsEditor::kCallOut1000 : 1085 + index; }

// A block value as a trackbar position 0 to 100; no number opens at 0.
int Position(double value, double fullScale) {
    const double position = value / fullScale * 100.0;
    if (!(position > 0.0)) return 0;
    return position >= 100.0 ? 100 : static_cast<int>(position);
}

std::string Format(const char* format, double value) {
    char text[64];
    FormatText(text, sizeof(text), format, value);
    return text;
}

std::string FormatWhole(const char* format, double value) {
    char text[64];
    FormatText(text, sizeof(text), format, static_cast<int>(value));
    return text;
}

}  // namespace

OptionsEditor::OptionsEditor(const OptionsData& record, std::string optionFile)
    : record_(record), optionFile_(std::move(optionFile)) {}

OptionsEditor::State& OptionsEditor::Slot(int id) {
    const int index = id - kFirstId;
    return states_[index >= 0 && index < kIdCount ? index : 0];
}

const OptionsEditor::State& OptionsEditor::Slot(int id) const {
    const int index = id - kFirstId;
    return states_[index >= 0 && index < kIdCount ? index : 0];
}

std::uint8_t OptionsEditor::Byte(std::size_t offset) const {
    std::uint8_t value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(record_.Block) + offset, 1);
    return value;
}

void OptionsEditor::PutByte(std::size_t offset, std::uint8_t value) {
    std::memcpy(static_cast<std::uint8_t*>(record_.Block) + offset, &value, 1);
}

double* OptionsEditor::TrackbarField(int trackbar) const {
    OptionFieldArea* o = Options(record_.Block);
    OptionFieldArea::Axis* axes[] = {&o->pitch, &o->roll, &o->yaw, &o->tiller};
    OptionFieldArea::Axis* axis = axes[trackbar / 2];
    return trackbar % 2 == 0 ? &axis->sensitivity : &axis->deadBand;
}

double* OptionsEditor::GpwsField(int threshold) const {
    OptionFieldArea* o = Options(record_.Block);
    double* fields[kGpwsCount] = {&o->gpwsSinkRate, &o->gpwsPullUp,   &o->gpwsTooLowGear, &o->gpwsTooLowFlaps,
                                  &o->gpwsDontSink, &o->gpwsGlideSlope, &o->gpwsTerrain};
    return fields[threshold];
}

void OptionsEditor::Open() {
    for (State& s : states_) s = State{};
    // Shown by the template, never by the block.
    Mark(kEgpwsQuarter, false);
    Refresh();
}

void OptionsEditor::Refresh() {
    OptionFieldArea* o = Options(record_.Block);
    pilotIndex_ = o->pilotInCommand == 1 ? 1 : 0;
    rateIndex_ = o->optionRate == 30 ? 1 : o->optionRate == 60 ? 0 : 2;
    UpdateTexts();
    for (int i = 0; i < kTrackbarCount; ++i)
        positions_[i] = Position(*TrackbarField(i), i % 2 == 0 ? kFullScaleGain : 1.0);
    Slot(kSave).enabled = false;
    Mark(kFullRate, o->fullUpdate != 0);
    Mark(kStandbyFast, o->stndbySmooth != 0);
    Mark(kEngineStartFuel, o->initEng != 0);
    if (record_.CockpitRepeat) {
        Mark(kFrontRepeat, record_.CockpitRepeat[2] != 0);
        Mark(kPedestalRepeat, record_.CockpitRepeat[1] != 0);
        Mark(kOverheadRepeat, record_.CockpitRepeat[0] != 0);
    }
    for (int id : {kTrent, kCf6, kPw4000, kGeneric}) Mark(id, false);
    switch (o->engine) {
        case OptionFieldArea::kRrTrent700: Mark(kTrent, true); break;
        case OptionFieldArea::kGeCf6: Mark(kCf6, true); break;
        case OptionFieldArea::kPw4000: Mark(kPw4000, true); break;
        case OptionFieldArea::kIaeV2500:
        case OptionFieldArea::kGeCfm56:
        case OptionFieldArea::kPw6000: break;
        default:
            if (o->engine == OptionFieldArea::kGeneric || o->engine > OptionFieldArea::kPw6000) Mark(kGeneric, true);
    }
    for (int i = 0; i < OptionFieldArea::kCallOutCount; ++i) Mark(CallOutId(i), o->callOut[i] != 0);
    Mark(kMassInLbs, o->unitsKg == 0);
    Mark(kZ15FuelSd, o->z15FuelSd2 != 0);
    const bool both = o->cargoHeatFwd && o->cargoHeatAft;
    Mark(kDummyBoth, both);
    Mark(kDummyAft, o->cargoHeatAft && !both);
    Mark(kDummyFwd, o->cargoHeatFwd && !both);
    Mark(kAutoSave, o->autoSave != 0);
    UpdateGpwsTexts();

    if (!CheckProgramFile(offsetof(PathSlotArea, terrasyn), kEgpwsEnabled, kEgpwsQuarter, kStartTerrasyn)) {
        Mark(kEgpwsEnabled, false);
        Mark(kEgpwsFull, false);
        Mark(kEgpwsHalf, false);
        o->egpwsFitted = 0;
    } else {
        Mark(kEgpwsEnabled, o->egpwsFitted != 0);
        Mark(kEgpwsFull, o->egpwsRate == 100);
        Mark(kEgpwsHalf, o->egpwsRate != 100);
    }
    Slot(kStartTraffic).enabled = false;
    if (!CheckProgramFile(offsetof(PathSlotArea, trafficFile), kTcasEnabled, kShowCallSigns, kStartTraffic)) {
        Mark(kTcasEnabled, false);
        o->tcasFitted = 0;
    } else {
        Slot(kStartTraffic).enabled = o->tcasFitted != 0;
        Mark(kTcasEnabled, o->tcasFitted != 0);
    }
    Mark(kShowCallSigns, o->tcasCallsign != 0);
}

bool OptionsEditor::CheckProgramFile(std::size_t slot, int first, int last, int startButton) {
    const std::string path = PathSlot(record_.Block, slot);
    Ini_File_Reader reader;
    const bool found = reader.OpenFile(path);
    for (int id = first; id <= last; ++id) Slot(id).enabled = found;
    Slot(startButton).shown = found;
    return found;
}

void OptionsEditor::UpdateTexts() {
    for (int i = 0; i < kTrackbarCount; ++i) {
        const double value = *TrackbarField(i);
        // The read-out shows what the joystick gets; no number shows as 0.
        readouts_[i] = Format("%f", FiniteOr(value));
    }
}

void OptionsEditor::UpdateGpwsTexts() {
    OptionFieldArea* o = Options(record_.Block);
    o->gpwsSinkRate = Limit(-6000.0, o->gpwsSinkRate, -2000.0);
    gpwsTexts_[0] = FormatWhole("%d ft/min", o->gpwsSinkRate);
    o->gpwsPullUp = Limit(-6000.0, o->gpwsPullUp, o->gpwsSinkRate);
    gpwsTexts_[1] = FormatWhole("%d ft/min", o->gpwsPullUp);
    o->gpwsTooLowFlaps = Limit(100.0, o->gpwsTooLowFlaps, 1800.0);
    gpwsTexts_[3] = FormatWhole("%d ft", o->gpwsTooLowFlaps);
    o->gpwsTooLowGear = Limit(100.0, o->gpwsTooLowGear, 1800.0);
    gpwsTexts_[2] = FormatWhole("%d ft", o->gpwsTooLowGear);
    o->gpwsGlideSlope = Limit(-200.0, o->gpwsGlideSlope, -1.0);
    gpwsTexts_[5] = Format("%6.2f Dots", o->gpwsGlideSlope / 100.0);
    o->gpwsDontSink = Limit(-2000.0, o->gpwsDontSink, -100.0);
    gpwsTexts_[4] = FormatWhole("%d ft/min", o->gpwsDontSink);
    o->gpwsTerrain = Limit(-6000.0, o->gpwsTerrain, -500.0);
    gpwsTexts_[6] = FormatWhole("%d ft/min", o->gpwsTerrain);
}

void OptionsEditor::UpdateEgpwsRateButtons() {
    const std::int32_t rate = Options(record_.Block)->egpwsRate;
    Mark(kEgpwsFull, rate == 100);
    Mark(kEgpwsHalf, rate == 50);
    Mark(kEgpwsQuarter, rate == 25);
}

void OptionsEditor::SelectRate(int index) {
    Options(record_.Block)->optionRate = index == 0 ? 60 : index == 1 ? 30 : 20;
    rateIndex_ = index;
    Slot(kSave).enabled = true;
}

void OptionsEditor::SelectPilot(int index) {
    Options(record_.Block)->pilotInCommand = index == 0 ? 0 : 1;
    pilotIndex_ = index == 0 ? 0 : 1;
    Slot(kSave).enabled = true;
}

void OptionsEditor::ReleaseTrackbar(int trackbar, int position) {
    if (trackbar < 0 || trackbar >= kTrackbarCount) return;
    if (position < 0) position = 0;
    if (position > 100) position = 100;
    positions_[trackbar] = position;
    *TrackbarField(trackbar) = position / 100.0 * (trackbar % 2 == 0 ? kFullScaleGain : 1.0);
    Slot(kSave).enabled = true;
    UpdateTexts();
}

void OptionsEditor::Toggle(int id, std::size_t offset, bool enablesSave) {
    PutByte(offset, Byte(offset) ? 0 : 1);
    Mark(id, Byte(offset) != 0);
    if (enablesSave) Slot(kSave).enabled = true;
}

void OptionsEditor::SetEngine(int id, std::int32_t engine) {
    Options(record_.Block)->engine = engine;
    for (int box : {kTrent, kCf6, kPw4000, kGeneric}) Mark(box, box == id);
    Slot(kSave).enabled = true;
}

void OptionsEditor::SetEgpwsRate(std::int32_t rate) {
    Options(record_.Block)->egpwsRate = rate;
    UpdateEgpwsRateButtons();
    Slot(kSave).enabled = true;
}

void OptionsEditor::Click(int id) {
    OptionFieldArea* o = Options(record_.Block);
    for (int i = 0; i < OptionFieldArea::kCallOutCount; ++i)
        if (id == CallOutId(i)) return Toggle(id, Field(offsetof(OptionFieldArea, callOut)) + i);
    switch (id) {
        case kFullRate: return Toggle(id, Field(offsetof(OptionFieldArea, fullUpdate)));
        case kStandbyFast: return Toggle(id, Field(offsetof(OptionFieldArea, stndbySmooth)));
        case kEngineStartFuel: return Toggle(id, Field(offsetof(OptionFieldArea, initEng)));
        case kCheckMouse: return Toggle(id, kCheckMouseByte, false);
        case kLogFile: return Toggle(id, kDebugLog, false);
        case kOverheadRepeat:
        case kPedestalRepeat:
        case kFrontRepeat: {
            if (!record_.CockpitRepeat) return;
            const int index = id == kOverheadRepeat ? 0 : id == kPedestalRepeat ? 1 : 2;
            record_.CockpitRepeat[index] = Checked(id) ? 0 : 1;
            Mark(id, record_.CockpitRepeat[index] != 0);
            return;
        }
        case kTrent: return SetEngine(id, OptionFieldArea::kRrTrent700);
        case kCf6: return SetEngine(id, OptionFieldArea::kGeCf6);
        case kPw4000: return SetEngine(id, OptionFieldArea::kPw4000);
        case kGeneric: return SetEngine(id, OptionFieldArea::kGeneric);
        case kMassInLbs:
            o->unitsKg = o->unitsKg ? 0 : 1;
            Mark(id, o->unitsKg == 0);
            Slot(kSave).enabled = true;
            return;
        case kAutoSave: return Toggle(id, Field(offsetof(OptionFieldArea, autoSave)));
        case kEgpwsEnabled: return Toggle(id, Field(offsetof(OptionFieldArea, egpwsFitted)));
        case kEgpwsFull: return SetEgpwsRate(100);
        case kEgpwsHalf: return SetEgpwsRate(50);
        case kEgpwsQuarter: return SetEgpwsRate(25);
        case kTcasEnabled:
            Toggle(id, Field(offsetof(OptionFieldArea, tcasFitted)));
            if (o->tcasFitted) Slot(kStartTraffic).enabled = true;
            return;
        case kShowCallSigns: return Toggle(id, Field(offsetof(OptionFieldArea, tcasCallsign)), false);
        default: return;
    }
}

void OptionsEditor::StepGpws(int threshold, int delta) {
    if (threshold < 0 || threshold >= kGpwsCount) return;
    double* value = GpwsField(threshold);
    *value -= threshold == 5 ? delta : delta * 10.0;
    UpdateGpwsTexts();
    Slot(kSave).enabled = true;
}

void OptionsEditor::Defaults() {
    OptionFieldArea* o = Options(record_.Block);
    for (OptionFieldArea::Axis* axis : {&o->pitch, &o->roll, &o->yaw, &o->tiller}) {
        axis->sensitivity = kDefaultGain;
        axis->deadBand = 0.0;
    }
    o->optionRate = 20;
    o->pilotInCommand = 0;
    o->fullUpdate = 0;
    o->stndbySmooth = 1;
    o->initEng = 1;
    Refresh();
}

bool OptionsEditor::Save(std::string& error) { return OptionFileWriter::Write(record_.Block, optionFile_.c_str(), error); }

bool OptionsEditor::StartProgram(std::size_t runningFlag, std::size_t fitted, std::size_t slot, const char* what,
                                 std::string& error) {
    if (Byte(runningFlag) || !Byte(fitted)) return true;
    const std::string path = PathSlot(record_.Block, slot);
    // Only a program is started, by its path; a missing one is reported.
    if (path.empty()) {
        error = std::string("No program is set for ") + what;
        return false;
    }
    if (access(path.c_str(), X_OK) != 0) {
        error = std::string("Cannot start ") + what + "\n" + path + "\n" + std::strerror(errno);
        return false;
    }
    KT_ShellOpenFile launcher(path.c_str(), nullptr);
    if (!launcher.ShowHelpFile(true, "open")) {
        error = launcher.GetErrorText();
        return false;
    }
    return true;
}

bool OptionsEditor::StartTerrain(std::string& error) {
    return StartProgram(kTerrainArriving, Field(offsetof(OptionFieldArea, egpwsFitted)),
                        offsetof(PathSlotArea, terrainProg), "Terrasyn", error);
}

bool OptionsEditor::StartTraffic(std::string& error) {
    return StartProgram(kTrafficArriving, Field(offsetof(OptionFieldArea, tcasFitted)),
                        offsetof(PathSlotArea, tcasProg), "Traffic", error);
}
