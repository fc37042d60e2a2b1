/*
 * Builds and steps two sets of computer, drive and pick-off unit that exchange their data through
 * one shared data_ record. Drive 0 moves the slats and drive 1 the flaps. Iterate first places the
 * drives if a situation was loaded or the aircraft repositioned in the air, then refreshes the
 * malfunction flags, brakes and sensor inputs, and only then steps the units. Outputs, fault
 * status and debug page follow last, so that they are written after the units have run.
 */
#include "Z26_FlapSys.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "ConfigControl.h"
#include "ElecConsumerPower.h"
#include "Ippu.h"
#include "MalfunctionRecord.h"
#include "SlatFlapDrive.h"
#include "TextFunctions.h"
#include "Z26_Sfcc.h"

using namespace slat_flap_fields;

namespace {
constexpr int kSfcc1FlapChannelFault = 50, kFlapsLocked = 51, kSlatsLocked = 54;  // malfunction records
constexpr std::size_t kBrakePower1 = ElecConsumerPower::kOffset + 10;
constexpr std::size_t kBrakePower2 = ElecConsumerPower::At(ElecConsumerPower::kDc2Supply);
// A stored flap position below this value is not restored; exactly -5 still is.
constexpr float kNoRestore = -5.0f;
}  // namespace

// data_ is cleared before the units are built, since each receives its address and may write to
// it. The table comes after them because BuildConfigTable asks computer 0 for its speeds.
Z26_FlapSys::Z26_FlapSys(void* block) : BaseModel(block) {
    std::memset(&data_, 0, sizeof data_);
    area_ = block ? static_cast<std::uint8_t*>(block) + kArea : nullptr;
    for (int i = 0; i < 2; ++i) {
        computers_[i].reset(new Z26_Sfcc(i, block, &data_));
        drives_[i].reset(new SlatFlapDrive(i, block, &data_));
        pickOffs_[i].reset(new Ippu(i, block, &data_));
    }
    BuildConfigTable();
    debug_.SetDescriptor(kDebugPageId, kDebugSubPages, "  FLAP SYSTEM ", block);
}

// Defined here, where the unit types are complete, as the unique_ptr members need. data_ is
// declared before them in the class, so the units are destroyed first and their pointers to it
// stay valid until then.
Z26_FlapSys::~Z26_FlapSys() {
    for (int i = 0; i < 2; ++i) {
    }
}

bool Z26_FlapSys::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_FlapSys",
                        {"%Z% KT-P-0032 KT-P-0032-FLAPSYS Z26_FlapSys $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLAPSYS Z26_FlapSys $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLAPSYS SlatFlapData $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLAPSYS Z26_FlapSysDebug $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLAPSYS Z26_FlapSysInops $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLAPSYS Z26_FlapSysOut $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-SFCC Z26_Sfcc $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-SFCC SlatFlapDrive $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-SFCC Ippu $Revision: 1.1 $ "});
    return true;
}

// Combines fixed surface angles with the speeds that computer 0 gives for each configuration and
// the next one. Rows can share their angles: flap 8 with slat 16 appears once for 1+F and once for
// configuration 1, so a row cannot be told by its angles alone. Full names itself as its next
// configuration.
void Z26_FlapSys::BuildConfigTable() {
    const Z26_Sfcc& c = *computers_[0];
    struct Row {
        double flap, slat;
        std::int32_t vfe, vfeNext;
    };
    static constexpr Row kRows[kConfigEntries] = {
        {0.0, 0.0, kConfigClean, kConfigOne},        {0.0, 16.0, kConfigOne, kConfigTwo},
        {8.0, 16.0, kConfigOnePlusF, kConfigTwo},    {14.0, 20.0, kConfigTwo, kConfigThree},
        {8.0, 16.0, kConfigOne, kConfigTwo},         {22.0, 23.0, kConfigThree, kConfigFull},
        {14.0, 20.0, kConfigOnePlusF, kConfigThree}, {32.0, 23.0, kConfigFull, kConfigFull},
    };
    for (int i = 0; i < kConfigEntries; ++i)
        data_.table[i] = FlapConfigEntry{kRows[i].flap, kRows[i].slat, c.GetVfe(kRows[i].vfe), c.GetVfe(kRows[i].vfeNext)};
    // A raw copy, so the layout of FlapConfigEntry is also the layout of the table in the block.
    if (block_) std::memcpy(static_cast<std::uint8_t*>(block_) + kConfigTable, data_.table, sizeof data_.table);
}

void Z26_FlapSys::Reset() {
    for (const auto& c : computers_) c->ClearMonitors();
}

// A brake is set when its surface is locked and either side can supply it: with side 1 unpowered,
// side 2 alone still sets both flap brakes.
void Z26_FlapSys::UpdateWingTipBrakes() {
    const bool side1 = GetField<std::uint8_t>(block_, kBrakePower1) && computers_[0]->IsPowered();
    const bool side2 = GetField<std::uint8_t>(block_, kBrakePower2) && computers_[1]->IsPowered();
    const bool available = side1 || side2;
    data_.flapBrake1 = data_.flapBrake2 = data_.flapsLocked && available;
    data_.slatBrake1 = data_.slatBrake2 = data_.slatsLocked && available;
}

void Z26_FlapSys::Iterate(double dt) {
    // A total freeze stops the whole step, outputs included, so the last published values remain.
    if (!block_ || GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    if (!std::isfinite(dt)) dt = 0.0;
    // A loaded situation puts the drives where it left them; one loaded in
    // the air is trimmed as a reset into the air is, below.
    const float flap = GetField<float>(block_, kFlapFloat);
    const bool trimmedInTheAir = GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress) &&
                                 GetField<std::uint8_t>(block_, GenericBlock::kRepositionMarker);
    const bool loaded = GetField<std::uint8_t>(block_, GenericBlock::kSituationLoaded) != 0;
    const bool loadedInTheAir = loaded && !GetField<std::uint8_t>(block_, GenericBlock::kSituationOnGround);
    // Told to the computers on every step, so the flag also drops again, and before their own
    // Iterate further down.
    for (const auto& c : computers_) c->SetTrimmingLoadedInTheAir(loadedInTheAir && trimmedInTheAir);
    // Stored positions win for a situation loaded on the ground, or in the air without a
    // reposition in progress. If the stored flap value is below -5 and no reposition in the air is
    // running, neither branch applies and the drives stay where they are.
    if (loaded && flap >= kNoRestore && !(loadedInTheAir && trimmedInTheAir)) {
        drives_[1]->SetPosition(flap);
        drives_[0]->SetPosition(GetField<float>(block_, kSlatFloat));
    } else if (trimmedInTheAir) {
        // A reset into the air, or a situation loaded there, puts the slats
        // and flaps where their lever sets them, as the equations of motion
        // are trimmed: surfaces still running there would leave the aircraft
        // trimmed for a configuration it no longer has once they stop (a
        // program just started, its flaps up, took an approach's file with
        // the flaps running out through the whole trim, which then ran to
        // its time-out and left the aircraft sinking after RUN).
        if (const SfccData* selected = SelectedComputer()) {
            // The targets are read before the computers run in this step. With no computer
            // selected the drives are left alone.
            drives_[0]->SetPosition(selected->slatTarget);
            drives_[1]->SetPosition(selected->flapTarget);
        }
    }
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    // These flags must be in data_ before UpdateWingTipBrakes, which sets the brakes from them.
    data_.flapsLocked = bytes[MalfunctionRecords::ActiveOffset(kFlapsLocked)] != 0;
    data_.slatsLocked = bytes[MalfunctionRecords::ActiveOffset(kSlatsLocked)] != 0;
    data_.sfcc1FlapChannelFault = bytes[MalfunctionRecords::ActiveOffset(kSfcc1FlapChannelFault)] != 0;
    UpdateWingTipBrakes();
    // Position sensors, and the published positions of the previous step.
    const bool anyPowered = computers_[0]->IsPowered() || computers_[1]->IsPowered();
    PickOffData& slats = data_.pickOffs[SlatFlapData::kSlatSensor];
    PickOffData& flaps = data_.pickOffs[SlatFlapData::kFlapSensor];
    slats.valid = flaps.valid = 1;
    slats.powered = flaps.powered = anyPowered;
    // Taken before the drives move, so the sensors work with the panel positions left by the
    // previous step.
    std::memcpy(slats.positions, data_.slatPanels, sizeof data_.slatPanels);
    std::memcpy(flaps.positions, data_.flapPanels, sizeof data_.flapPanels);
    SetField<double>(block_, kFlapPosition, (flapAverages_[0] + flapAverages_[1]) / 2.0);
    SetField<double>(block_, kSlatPosition, (slatAverages_[0] + slatAverages_[1]) / 2.0);
    data_.dt = dt;
    // The order inside the loop matters: computer, drive and pick-off unit 0 have all run before
    // computer 1 starts, so what computer 1 writes to data_ reaches the slat drive only in the
    // next step.
    for (int i = 0; i < 2; ++i) {
        computers_[i]->Iterate(dt);
        drives_[i]->Iterate(dt);
        pickOffs_[i]->Iterate(dt);
    }
    WriteOutputs();
    UpdateInops();
    WriteDebugPage();
}

const char* Z26_FlapSys::ConfigText(std::int32_t config) {
    static const char* const kTransitions[] = {"1->0", "2->1", "3->2", "4->3", "0->1", "1->2",
                                               "2->3", "3->4", "->1+F", "->1*", "->2*"};
    const char* text = "XXXX";
    switch (config) {
        case kConfigClean: text = "CLEAN"; break;
        case kConfigOne: text = "ONE"; break;
        case kConfigTwo: text = "TWO"; break;
        case kConfigThree: text = "THREE"; break;
        case kConfigFull: text = "FULL"; break;
        case kConfigOnePlusF: text = "1+F"; break;
        case kConfigOneStar: text = "1*"; break;
        case kConfigTwoStar: text = "2*"; break;
        default:
            // Codes 19 to 29 index the eleven transition texts: 19 gives "1->0", 23 gives "0->1"
            // and 29 gives "->2*". Any other unknown code keeps "XXXX".
            if (config >= 19 && config <= 29) text = kTransitions[config - 19];
            break;
    }
    // HandleText writes to the same buffer, so the returned text lasts only until the next call of
    // either method; use or copy it before asking for another.
    CopyText(nameText_, text, sizeof nameText_);
    return nameText_;
}

const char* Z26_FlapSys::HandleText(std::int32_t handle) {
    const char* text = "XXXX";
    switch (handle) {
        case kHandleUp: text = "UP"; break;
        case kHandle1: text = "ONE"; break;
        case kHandle2: text = "TWO"; break;
        case kHandle3: text = "THREE"; break;
        case kHandleFull: text = "FULL"; break;
        default: break;
    }
    CopyText(nameText_, text, sizeof nameText_);
    return nameText_;
}
