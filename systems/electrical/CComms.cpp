/*
 * Runs the radio panels, channels and audio logic on one shared memory block. SetAircraftFit
 * points the members at the areas of the wide or narrow body, and Iterate then reads supplies and
 * panel records through those pointers and writes lamps and radio data back. The channels are
 * shared by the three RMPs, which tune them, and by the output code, which publishes their
 * frequency and transmission state. The steps of Iterate build on each other's results, so their
 * order matters.
 */
#include "CComms.h"

#include <cstring>

#include "AcpInputs.h"
#include "AcpOutputs.h"
#include "BlockField.h"
#include "EfisSwitchOutputs.h"
#include "ElexBusTable.h"
#include "GenericBlockMap.h"
#include "NarrowBusTable.h"
#include "NavRadioArea.h"
#include "RadioPanelDataArea.h"
#include "RmpPanelAreas.h"
#include "RmpPanelArea.h"

namespace {
// The areas of each body type. Bus supplies are the powered bytes of the bus
// table; the narrow-body supplies are bytes of their own.
struct FitAreas {
    std::size_t rmpInput[3], rmpOutput[3], rmpSupply[3];
    std::size_t acpRecord[3], acpLamps[3], acpSupply[3];
    std::size_t audioSelector;
    std::size_t amuSupply[2], hfSupply[2];
};
// Gives the start of the bus record, which is then read as a single supply byte. This relies on
// the powered flag being the first byte of ElexBusRecord.
constexpr std::size_t Bus(int id) { return ElexBusTableArea::kOffset + sizeof(ElexBusRecord) * static_cast<std::size_t>(id); }
// What the panels write is the model's input, what they draw its output.
constexpr FitAreas kWideBody = {
    {RmpOutputs::kOffsets[0], RmpOutputs::kOffsets[1], RmpOutputs::kOffsets[2]},
    {RmpInputs::kOffsets[0], RmpInputs::kOffsets[1], RmpInputs::kOffsets[2]},
    {Bus(kBusDcEss), Bus(kBusDc1), Bus(kBusDc2)},
    {AcpOutputs::kOffsets[0], AcpOutputs::kOffsets[1], AcpOutputs::kOffsets[2]},
    {AcpInputs::kOffsets[0], AcpInputs::kOffsets[1], AcpInputs::kOffsets[2]},
    {Bus(kBusDcEss), Bus(kBusDc1), Bus(kBusDc2)},
    EfisSwitchOutputs::kOffset + offsetof(EfisSwitchOutputs, selector[3]),
    {Bus(kBusDcEss), Bus(kBusDc2)}, {Bus(kBusAcEssGnd), Bus(kBusAc2)},
};
// Apart from the addresses, the supplies are grouped differently: here ACP 2 shares DC ESS with
// ACP 1 and the second audio supply is DC 1, where the wide body uses DC 1 and DC 2.
constexpr FitAreas kNarrowBody = {
    {RmpOutputs::kNarrowBodyOffsets[0], RmpOutputs::kNarrowBodyOffsets[1], RmpOutputs::kNarrowBodyOffsets[2]},
    {RmpInputs::kNarrowBodyOffsets[0], RmpInputs::kNarrowBodyOffsets[1], RmpInputs::kNarrowBodyOffsets[2]},
    {NarrowBusPowered(kNarrowBusDcEss), NarrowBusPowered(kNarrowBusDc1), NarrowBusPowered(kNarrowBusDc2)},
    {AcpOutputs::kNarrowBodyOffsets[0], AcpOutputs::kNarrowBodyOffsets[1], AcpOutputs::kNarrowBodyOffsets[2]},
    {AcpInputs::kNarrowBodyOffsets[0], AcpInputs::kNarrowBodyOffsets[1], AcpInputs::kNarrowBodyOffsets[2]},
    {NarrowBusPowered(kNarrowBusDcEss), NarrowBusPowered(kNarrowBusDcEss), NarrowBusPowered(kNarrowBusDc2)},
    kNarrowAudioSwitchingSelector, {NarrowBusPowered(kNarrowBusDcEss), NarrowBusPowered(kNarrowBusDc1)},
    {NarrowBusPowered(kNarrowBusAcEssShed), NarrowBusPowered(kNarrowBusAc2)},
};
// Stops the build if the table layout or the bus ids move, since a shifted offset would silently
// read some other byte as a supply.
static_assert(Bus(kBusDc1) == 56032 && Bus(kBusAcEssGnd) == 55712);

// Channel set-up: low and high limits of the integer pair, id, first frequency (MHz).
constexpr struct {
    // The id is not the array index: AM sits at index 5 but has id 7, so a channel given by id has
    // to be searched for. The limits belong to the integer pair and do not restrict the frequency
    // in MHz.
    std::int32_t low, high, id;
    double frequency;
} kChannels[CComms::kChannelCount] = {
    {30000, 300000, 0, 121.5}, {30000, 300000, 1, 139.45}, {30000, 300000, 2, 0.0},
    {1000, 8000, 3, 1.535},    {1000, 8000, 4, 3.132},     {500, 15000, 7, 131.0},
};
constexpr double kVhf3VoiceFrequency = 30.001;  // MHz
// Audio switching selector: captain or first officer on ACP 3.
constexpr std::int32_t kCaptainOnAcp3 = 7;
constexpr std::int32_t kFirstOfficerOnAcp3 = 1;
}  // namespace

CComms::CComms(void* block) : block_(block) {
    CommsChanel* pointers[kChannelCount];
    for (int c = 0; c < kChannelCount; ++c) pointers[c] = &channels_[c];
    // The three panels get pointers to the same channel objects, which live inside this object.
    for (auto& r : rmp_) {
        r = std::make_unique<RmpUnit>(block);
        r->SetChannels(pointers);
    }
    SetUpChannels();
    // Must follow the creation of the RMPs, because binding calls into them. It also fills the
    // area pointers that Iterate uses without a null check.
    SetAircraftFit(8);
    debug_.SetDescriptor(kDebugPageId, 3, "RADIO COMMS", block);
    faultReporter_ = std::make_unique<CSystemFaultReporter>(block);
}

CComms::~CComms() = default;

void CComms::SetUpChannels() {
    for (int c = 0; c < kChannelCount; ++c) {
        channels_[c].SetRange(kChannels[c].low, kChannels[c].high, kChannels[c].id);
        channels_[c].SetFrequency(kChannels[c].frequency);
    }
}

void CComms::SetAircraftFit(int fit) {
    if (!block_) return;
    const FitAreas* areas;
    if (fit >= 7 && fit <= 9)
        areas = &kWideBody;
    else if (fit >= 10 && fit <= 13)
        areas = &kNarrowBody;
    else
        return;
    // Only addresses are stored, so later steps see the live contents of the block, and the block
    // has to outlive this object.
    auto* bytes = static_cast<std::uint8_t*>(block_);
    for (int i = 0; i < kRmpCount; ++i) {
        rmp_[i]->Bind(i, i, reinterpret_cast<RmpPanelInput*>(bytes + areas->rmpInput[i]),
                      reinterpret_cast<RmpPanelOutput*>(bytes + areas->rmpOutput[i]));
        rmpSupply_[i] = bytes + areas->rmpSupply[i];
        acpRecord_[i] = reinterpret_cast<const AcpPanelRecord*>(bytes + areas->acpRecord[i]);
        acpLamps_[i] = reinterpret_cast<AcpLampArea*>(bytes + areas->acpLamps[i]);
        acpSupply_[i] = bytes + areas->acpSupply[i];
    }
    audioSelector_ = reinterpret_cast<const std::int32_t*>(bytes + areas->audioSelector);
    for (int s = 0; s < 2; ++s) {
        amuSupply_[s] = bytes + areas->amuSupply[s];
        hfSupply_[s] = bytes + areas->hfSupply[s];
    }
}

void CComms::SetChannelActive(std::int32_t id, std::int32_t value) {
    for (CommsChanel& c : channels_)
        if (c.GetId() == id) {
            c.PushActive(value);
            return;
        }
}

void CComms::Iterate() {
    if (!block_) return;
    const bool lampTest = GetField<std::uint8_t>(block_, GenericBlock::kLampTestFlag) != 0;
    // The RMPs go first because the SEL lamps compare the channels they have selected. The ACP
    // powered flags must be written before UpdateAudio and UpdateInops read them, the channel
    // supplies before WriteOutputs derives the transmitting flags, and the radio area before the
    // debug page shows it.
    for (int i = 0; i < kRmpCount; ++i) rmp_[i]->Update(Supply(rmpSupply_[i]), lampTest);
    UpdateSelLamps();
    RelayNavData();
    UpdateSupplies();
    UpdateAcpLamps(lampTest);
    UpdateAudio();
    UpdateInops();
    WriteOutputs();
    WriteDebugPage();
}

void CComms::UpdateSelLamps() {
    // The lamps are cleared first, since the loop below only switches them on. With panels 1 and 3
    // on the same radio, the pair {0, 2} lights both and panel 2 stays dark. A negative id never
    // matches.
    for (auto& r : rmp_) r->UpdateSelLamp(false);
    // Panels on the same radio both show SEL.
    const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& p : pairs) {
        const int a = rmp_[p[0]]->GetSelectedChannelId();
        if (a >= 0 && a == rmp_[p[1]]->GetSelectedChannelId()) {
            rmp_[p[0]]->UpdateSelLamp(true);
            rmp_[p[1]]->UpdateSelLamp(true);
        }
    }
}

void CComms::RelayNavData() {
    auto* bytes = static_cast<const std::uint8_t*>(block_);
    // Only the first two RMPs take part. The data and the key state are kept in members until
    // WriteOutputs copies them to the block.
    for (int side = 0; side < 2; ++side) {
        rmp_[side]->RelayNavData(bytes + NavRadioArea::kOffset + offsetof(NavRadioArea, tuning) +
                                 sizeof(NavTuningRecord) * static_cast<std::size_t>(side));
        navBackUpKey_[side] = rmp_[side]->GetNavBackUp(navBackUp_[side]);
    }
}

void CComms::UpdateSupplies() {
    // A VHF radio shares the supply of the RMP with the same number, so losing that supply takes
    // away both.
    for (int i = 0; i < kRmpCount; ++i) channels_[kVhf1 + i].SetPowered(Supply(rmpSupply_[i]));
    channels_[kHf1].SetPowered(Supply(hfSupply_[0]));
    channels_[kHf2].SetPowered(Supply(hfSupply_[1]));
    // Without a supply AM never counts as transmitting, although WriteOutputs marks it as
    // selected.
    channels_[kAm].SetPowered(false);
}

void CComms::UpdateAcpLamps(bool lampTest) {
    for (int i = 0; i < kAcpCount; ++i) {
        const bool powered = Supply(acpSupply_[i]);
        acpLamps_[i]->powered = powered;
        acpLamps_[i]->lampTest = lampTest && powered;
    }
}

void CComms::UpdateAudio() {
    std::int32_t selector;
    std::memcpy(&selector, audioSelector_, sizeof selector);
    const bool captainSupply = Supply(amuSupply_[0]);
    const bool officerSupply = Supply(amuSupply_[1]);
    // A side has audio only if its own supply and the ACP it uses are both powered. With selector
    // 0 and ACP 2 dead, the captain keeps audio and the first officer loses it. An unknown
    // selector value leaves both without.
    auto acp = [this](int i) { return acpLamps_[i]->powered != 0; };
    switch (selector) {
        case 0:
            audioAvailable_[0] = captainSupply && acp(0);
            audioAvailable_[1] = officerSupply && acp(1);
            break;
        case kCaptainOnAcp3:
            audioAvailable_[0] = captainSupply && acp(2);
            audioAvailable_[1] = false;
            break;
        case kFirstOfficerOnAcp3:
            audioAvailable_[0] = false;
            audioAvailable_[1] = officerSupply && acp(2);
            break;
        default: audioAvailable_[0] = audioAvailable_[1] = false; break;
    }
}

void CComms::WriteOutputs() {
    bool vhfSelected[3] = {};
    for (const AcpPanelRecord* acp : acpRecord_) {
        // Keys 0 to 2 stand for VHF 1 to 3, and higher keys select no VHF. Keys 0, 0 and 2 on the
        // three panels select VHF 1 and VHF 3 but not VHF 2.
        const std::uint16_t key = acp->Key();
        if (key <= 2) vhfSelected[key] = true;
    }
    for (int i = 0; i < 3; ++i) channels_[kVhf1 + i].SetSelected(vhfSelected[i]);
    // These have no panel selection here, so the transmitting flag of an HF radio simply follows
    // its supply.
    for (int c : {int{kHf1}, int{kHf2}, int{kAm}}) channels_[c].SetSelected(true);

    auto* out = GenericBlock::AreaAt<RadioPanelDataArea>(block_);
    // The loop ends at HF 2, so AM gets no entry in the area. The frequency is copied as the bytes
    // of an int32, and the debug page reads it back the same way.
    for (int c = kVhf1; c <= kHf2; ++c) {
        const std::int32_t khz = channels_[c].GetFrequencyKHz();
        std::memcpy(&out->channel[c].frequency, &khz, sizeof khz);
        out->channel[c].transmitting = channels_[c].IsTransmitting();
    }
    for (int i = 0; i < kAcpCount; ++i) {
        out->SetSelection(i, acpRecord_[i]->Key());
        out->panel[i][2] = acpRecord_[i]->keyHeld;
    }
    for (int side = 0; side < 2; ++side) {
        std::memcpy(out->navBackUp[side], navBackUp_[side], sizeof navBackUp_[side]);
        out->navKey[side] = navBackUpKey_[side];
        out->audioAvailable[side] = audioAvailable_[side];
    }
    // VHF 3 is set up at 0.0 MHz, so this stays false until a frequency above the threshold is
    // tuned.
    out->vhf3Voice = channels_[kVhf3].GetFrequency() > kVhf3VoiceFrequency;
}
